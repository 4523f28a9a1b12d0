/*
 * Translates road cells between bit codes and direction letters, and turns a code into the
 * walkable nodes of the cell's 10 x 10 block. Two parallel tables tie letters to bits, and their
 * order fixes the spelling of decoded text. GetNodesTile joins the parts: it decodes the code,
 * takes the middle square, adds an arm for each open side and finishes with the junction corners.
 * The functions keep no state. Curves are recognised by their exact spelling, so text should come
 * from DecoTileDirections.
 */
#include "run/maps/UtilsMapEncoding.h"

#include <array>

namespace keepward {
namespace {

// Index i here belongs to index i in kBits, so the two must be reordered together. A new order
// would also change decoded text and break the comparisons with "UR", "RD", "DL" and "UL".
constexpr std::array<char, 4> kLetters{'U', 'R', 'D', 'L'};
constexpr std::array<TileCode, 4> kBits{8, 4, 2, 1};

bool Opens(std::string_view directions, char side) {
  return directions.find(side) != std::string_view::npos;
}

// Both ends are included: x 3 to 6 and y 7 to 9 add 4 x 3 = 12 nodes.
void AddBlock(std::vector<Vec2Int>& nodes, int fromX, int toX, int fromY, int toY) {
  for (int x = fromX; x <= toX; ++x) {
    for (int y = fromY; y <= toY; ++y) nodes.emplace_back(x, y);
  }
}

}  // namespace

TileCode UtilsMapEncoding::EncodeTileDirections(std::string_view directions) {
  if (directions == "E") return TileCodes::kEnd;
  if (directions == "C") return TileCodes::kCastle;
  TileCode code = 0;
  // Goes through the known letters, not the text, so a repeated letter counts once and an unknown
  // one is ignored: "UL" and "LUL" both give 8 + 1 = 9.
  for (size_t i = 0; i < kLetters.size(); ++i) {
    if (Opens(directions, kLetters[i])) code += kBits[i];
  }
  return code;
}

// The special codes are tested first because they lie above 15, where the range check would return
// empty text. Code 6 has the bits 4 and 2 and gives "RD".
std::string UtilsMapEncoding::DecoTileDirections(TileCode code) {
  if (code == TileCodes::kCastle) return "C";
  if (code == TileCodes::kEnd) return "E";
  std::string directions;
  if (code <= 0 || code > 15) return directions;
  for (size_t i = 0; i < kLetters.size(); ++i) {
    if (code & kBits[i]) directions += kLetters[i];
  }
  return directions;
}

TileCode UtilsMapEncoding::GetEncodingOfDirection(std::string_view direction) {
  for (size_t i = 0; i < kLetters.size(); ++i) {
    // A view of exactly one character, since the letters have no terminator. Longer text such as
    // "UR" matches nothing.
    if (direction == std::string_view(&kLetters[i], 1)) return kBits[i];
  }
  return 0;
}

std::string UtilsMapEncoding::GetContraryDirection(std::string_view direction) {
  if (direction == "U") return "D";
  if (direction == "D") return "U";
  if (direction == "R") return "L";
  if (direction == "L") return "R";
  return "";
}

// Compares spelling, not sides: "RU" is no curve here.
bool UtilsMapEncoding::IsCurve(std::string_view directions) {
  return directions == "UR" || directions == "RD" || directions == "DL" || directions == "UL";
}

std::vector<Vec2Int> UtilsMapEncoding::GetMiddleTileNodes(std::string_view directions) {
  // A curve keeps the half of the middle square on the inside of its bend, and three nodes of
  // that corner, so that the road's width holds round the turn.
  std::vector<Vec2Int> nodes;
  const auto keep = [&](auto inside) {
    for (int x = 3; x <= 6; ++x) {
      for (int y = 3; y <= 6; ++y) {
        if (inside(x, y)) nodes.emplace_back(x, y);
      }
    }
  };
  if (directions == "UR") {
    // Drops the corner away from the bend: (3, 3) sums to 6 and goes, (3, 6) sums to 9 and stays.
    // That leaves 10 of the 16 nodes.
    keep([](int x, int y) { return x + y >= 9; });
    nodes.insert(nodes.end(), {{7, 7}, {7, 8}, {8, 7}});
  } else if (directions == "UL") {
    keep([](int x, int y) { return y >= x; });
    nodes.insert(nodes.end(), {{2, 7}, {1, 7}, {2, 8}});
  } else if (directions == "RD") {
    keep([](int x, int y) { return x >= y; });
    nodes.insert(nodes.end(), {{7, 2}, {7, 1}, {8, 2}});
  } else if (directions == "DL") {
    keep([](int x, int y) { return x + y <= 9; });
    nodes.insert(nodes.end(), {{2, 2}, {1, 2}, {2, 1}});
  } else {
    // Straights, junctions, the end cell and the castle keep all 16 nodes.
    keep([](int, int) { return true; });
  }
  return nodes;
}

std::vector<Vec2Int> UtilsMapEncoding::GetExtraTileNodesCorners(std::string_view directions) {
  std::vector<Vec2Int> nodes;
  // Curves already got their inner corner from GetMiddleTileNodes; adding it here would list the
  // node twice.
  if (directions.size() <= 2) return nodes;
  const bool up = Opens(directions, 'U');
  const bool right = Opens(directions, 'R');
  const bool down = Opens(directions, 'D');
  const bool left = Opens(directions, 'L');
  if (up && right) nodes.emplace_back(7, 7);
  if (up && left) nodes.emplace_back(2, 7);
  if (right && down) nodes.emplace_back(7, 2);
  if (down && left) nodes.emplace_back(2, 2);
  return nodes;
}

// The parts do not overlap, so no node is listed twice. A straight has 16 + 12 + 12 = 40 nodes, a
// curve 13 + 24 = 37 and a full crossing 16 + 48 + 4 = 68.
std::vector<Vec2Int> UtilsMapEncoding::GetNodesTile(TileCode code) {
  std::vector<Vec2Int> nodes;
  if (code <= 0) return nodes;
  const std::string directions = DecoTileDirections(code);
  nodes = GetMiddleTileNodes(directions);
  // The end cell and the castle run straight through from left to right.
  const bool through = code == TileCodes::kEnd || code == TileCodes::kCastle;
  if (Opens(directions, 'U')) AddBlock(nodes, 3, 6, 7, 9);
  if (Opens(directions, 'D')) AddBlock(nodes, 3, 6, 0, 2);
  if (through || Opens(directions, 'L')) AddBlock(nodes, 0, 2, 3, 6);
  if (through || Opens(directions, 'R')) AddBlock(nodes, 7, 9, 3, 6);
  const std::vector<Vec2Int> corners = GetExtraTileNodesCorners(directions);
  nodes.insert(nodes.end(), corners.begin(), corners.end());
  return nodes;
}

}  // namespace keepward
