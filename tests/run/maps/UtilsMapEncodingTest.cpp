/*
 * Checks the coding of a tile's open sides as a number, the nodes that the road of each code
 * covers in a ten by ten pattern, and the placing of a grid in the world. U counts 8, R 4, D 2 and
 * L 1, while E and C have the codes 99 and 100 of their own. The same codes run through the first
 * four tests, from letters to number to nodes; the last one deals with MapGeometry alone.
 */
#include <gmock/gmock.h>

#include <set>

#include "run/maps/UtilsMapEncoding.h"

namespace keepward {
namespace {

using testing::Contains;
using testing::Not;

TEST(UtilsMapEncodingTest, EncodesTheLettersInAnyOrderAndDecodesThemInOne) {
  // The letters combine as flags, so their order is free and a repeated one counts once: LU is 1 +
  // 8 = 9 and UU stays 8.
  for (const auto& [text, code] : std::vector<std::pair<std::string, TileCode>>{
           {"UR", 12}, {"RU", 12}, {"UU", 8}, {"", 0}, {"LU", 9}, {"E", 99}, {"C", 100}}) {
    EXPECT_EQ(UtilsMapEncoding::EncodeTileDirections(text), code) << text;
  }
  // Decoding has one fixed order, so a tile encoded from LU comes back as UL.
  EXPECT_EQ(UtilsMapEncoding::DecoTileDirections(9), "UL");
  EXPECT_EQ(UtilsMapEncoding::DecoTileDirections(5), "RL");
  EXPECT_EQ(UtilsMapEncoding::DecoTileDirections(14), "URD");
  EXPECT_EQ(UtilsMapEncoding::DecoTileDirections(-1), "");
  EXPECT_EQ(UtilsMapEncoding::DecoTileDirections(0), "");

  // The round trip leaves out -1: it decodes to empty text, which encodes to 0.
  std::vector<TileCode> codes{0, 99, 100};
  for (TileCode code = 1; code <= 15; ++code) codes.push_back(code);
  for (const TileCode code : codes) {
    EXPECT_EQ(UtilsMapEncoding::EncodeTileDirections(UtilsMapEncoding::DecoTileDirections(code)),
              code);
  }
}

TEST(UtilsMapEncodingTest, NamesSidesAndTheirOpposites) {
  EXPECT_EQ(UtilsMapEncoding::GetEncodingOfDirection("U"), 8);
  EXPECT_EQ(UtilsMapEncoding::GetEncodingOfDirection("L"), 1);
  // Only a single letter names a side; two letters give 0 here, although EncodeTileDirections
  // turns them into 12.
  EXPECT_EQ(UtilsMapEncoding::GetEncodingOfDirection("UR"), 0);
  EXPECT_EQ(UtilsMapEncoding::GetContraryDirection("R"), "L");
  EXPECT_EQ(UtilsMapEncoding::GetContraryDirection("D"), "U");
  EXPECT_EQ(UtilsMapEncoding::GetContraryDirection("X"), "");
}

TEST(UtilsMapEncodingTest, PatternsCoverTheRoadOfEachTileOnce) {
  // Straight roads have 40 nodes, four across and ten along. The junctions agree with such bands
  // plus one node in each inner corner: 40 + 12 + 2 = 54 for three sides, and 40 + 40 - 16 + 4 =
  // 68 for four.
  for (const auto& [code, count] : std::vector<std::pair<TileCode, size_t>>{{12, 37},
                                                                            {3, 37},
                                                                            {10, 40},
                                                                            {5, 40},
                                                                            {100, 40},
                                                                            {99, 40},
                                                                            {14, 54},
                                                                            {15, 68},
                                                                            {0, 0},
                                                                            {-1, 0}}) {
    SCOPED_TRACE(code);
    const std::vector<Vec2Int> nodes = UtilsMapEncoding::GetNodesTile(code);
    EXPECT_EQ(nodes.size(), count);
    const std::set<std::pair<int, int>> distinct = [&] {
      std::set<std::pair<int, int>> seen;
      for (const Vec2Int node : nodes) seen.emplace(node.x, node.y);
      return seen;
    }();
    // The set drops repeats, so equal sizes mean that no node is listed twice.
    EXPECT_EQ(distinct.size(), nodes.size());
    for (const Vec2Int node : nodes) {
      EXPECT_TRUE(node.x >= 0 && node.x <= 9 && node.y >= 0 && node.y <= 9);
    }
  }
}

TEST(UtilsMapEncodingTest, CurvesKeepTheInsideOfTheirBendAndJunctionsFillTheirCorners) {
  // Code 12 joins up and right, so the bend hugs the upper right corner and leaves out (3, 3) on
  // its outer side.
  const std::vector<Vec2Int> upRight = UtilsMapEncoding::GetNodesTile(12);
  EXPECT_THAT(upRight, Contains(Vec2Int(7, 8)));
  EXPECT_THAT(upRight, Contains(Vec2Int(6, 3)));
  EXPECT_THAT(upRight, Not(Contains(Vec2Int(3, 3))));
  EXPECT_THAT(upRight, Not(Contains(Vec2Int(1, 4))));

  // Down and left bend the other way, which puts (3, 3) on the road and (6, 6) off it.
  const std::vector<Vec2Int> downLeft = UtilsMapEncoding::GetNodesTile(3);
  EXPECT_THAT(downLeft, Contains(Vec2Int(3, 3)));
  EXPECT_THAT(downLeft, Not(Contains(Vec2Int(6, 6))));

  // Code 14 lacks L. The corners at x = 7 lie between two open sides and are filled, while those
  // at x = 2 border the closed side and stay empty.
  const std::vector<Vec2Int> noLeft = UtilsMapEncoding::GetNodesTile(14);
  EXPECT_THAT(noLeft, Contains(Vec2Int(7, 7)));
  EXPECT_THAT(noLeft, Contains(Vec2Int(7, 2)));
  EXPECT_THAT(noLeft, Not(Contains(Vec2Int(2, 7))));
  EXPECT_THAT(noLeft, Not(Contains(Vec2Int(2, 2))));
  EXPECT_TRUE(UtilsMapEncoding::GetExtraTileNodesCorners("UR").empty());
}

TEST(UtilsMapEncodingTest, CentresTheGridOnTheOriginForOddAndEvenSizes) {
  const MapGeometry odd{11, 7, 3};
  // (0.5 - 5.5) * 3 = -15 and (0.5 - 3.5) * 3 = -9; with odd sizes the middle cell sits on the
  // origin.
  EXPECT_EQ(odd.CellCenter({0, 0}), Vec2(-15, -9));
  EXPECT_EQ(odd.CellCenter({5, 3}), Vec2(0, 0));
  const MapGeometry even{12, 8, 3};
  // With even sizes the origin is a corner shared by four cells, so the centres fall half a cell
  // beside it: (0.5 - 6) * 3 = -16.5.
  EXPECT_EQ(even.CellCenter({0, 0}), Vec2(-16.5f, -10.5f));
  EXPECT_EQ(even.WorldToGrid(even.GridToWorld({2.5f, 7})), Vec2(2.5f, 7));
  // The camera's view: a tile to spare at the sides, widened to 16:9 towards the left.
  const MapGeometry first{7, 4, 3};
  // Seven columns and one spare on each side make 27, but 16:9 at a height of 21 needs about
  // 37.33. The extra 10.33 all goes to the left, so the centre moves by half of it to about -5.17
  // and the right edge stays at 13.5.
  EXPECT_NEAR(first.ViewSize().x, 21 * 16 / 9.0f, 1e-4f);
  EXPECT_EQ(first.ViewSize().y, 21);
  EXPECT_NEAR(first.ViewCenter().x, -(21 * 16 / 9.0f - 27) / 2, 1e-4f);
}

}  // namespace
}  // namespace keepward
