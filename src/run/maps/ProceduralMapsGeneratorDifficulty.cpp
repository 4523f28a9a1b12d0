// How hard a generated try is to defend, and whether it is kept.

#include <map>

#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "defenders/data/BuildingTypeListSO.h"
#include "engine/content/ContentLibrary.h"
#include "engine/storage/Files.h"
#include "run/maps/ProceduralMapsGenerator.h"

namespace keepward {
namespace {

/// Points are counted by value.
struct PointOrder {
  // Orders by x and then by y, so (2, 0) comes after (1, 5) and before (2, 3). Two points share a
  // map key when both coordinates are exactly equal.
  bool operator()(Vec2 a, Vec2 b) const { return a.x != b.x ? a.x < b.x : a.y < b.y; }
};

}  // namespace

// Counts how waypoints lie around the building nodes, turns the counts into ratios and lets
// CalculateDifficultyScore weigh them; a higher result means a harder map. wayPointsPathsList must
// be set and hold at least one path, and no path may be empty, because the code below takes
// paths.front() and path.end() - 1.
float ProceduralMapsGenerator::CalculateMapDifficulty() const {
  const std::vector<WaypointPath>& paths = *wayPointsPathsList;
  std::vector<Vec2> points;
  for (const WaypointPath& path : paths) points.insert(points.end(), path.begin(), path.end());
  const int nWP = static_cast<int>(points.size());

  std::vector<float> ranges;
  // The shortest attack range in the catalogue. It starts at 99, so a larger range leaves it
  // unchanged.
  float rmin = 99;
  for (const Ref<BuildingTypeSO>& type : Content().Catalogue<BuildingTypeListSO>()->list) {
    ranges.push_back(type->GetBaseStat(Stat::AttackRangeRadius, 1));
    rmin = std::min(rmin, ranges.back());
  }

  int inRange = 0;
  // This count and inRange feed the log line alone; the score rests on inMin.
  int inRange15 = 0;
  int inMin = 0;
  for (const Vec2 node : buildingNodesFinal) {
    for (const Vec2 point : points) {
      const float d = UtilsClass::DistanceScaled2D(node, point);
      for (const float r : ranges) {
        // rmin was copied from one of these ranges, so the exact float comparison holds. Building
        // types that tie for the shortest range each add to inMin.
        if (r == rmin && d <= r) ++inMin;
        if (static_cast<double>(d) <= 1.5 * static_cast<double>(r)) ++inRange15;
        if (d <= r) ++inRange;
      }
    }
  }

  // The lead-in point before each start is left out: it lies outside the map.
  std::map<Vec2, int, PointOrder> shared;
  for (const WaypointPath& path : paths) {
    for (size_t i = 0; i + 1 < path.size(); ++i) ++shared[path[i]];
  }
  int sharedSum = 0;
  int sharedExtra = 0;
  for (const Vec2 node : buildingNodesFinal) {
    for (const auto& [point, count] : shared) {
      // A point used three times and near two nodes adds 3 + 3 to sharedSum and 2 + 2 to
      // sharedExtra, so the score sees the passes beyond the first.
      if (count < 2 || Distance(node, point) > rmin) continue;
      sharedSum += count;
      sharedExtra += count - 1;
    }
  }

  int uncovered = 0;
  int single = 0;
  for (const WaypointPath& path : paths) {
    int covering = 0;
    for (const Vec2 node : buildingNodesFinal) {
      const bool covers = std::any_of(path.begin(), path.end() - 1,
                                      [&](Vec2 point) { return Distance(node, point) <= rmin; });
      // The score tells apart no node, one node and more than one, so counting can stop at two.
      if (covers && ++covering == 2) break;
    }
    if (covering == 0) ++uncovered;
    if (covering == 1) ++single;
  }

  size_t minLen = paths.front().size();
  for (const WaypointPath& path : paths) minLen = std::min(minLen, path.size());

  const float width = static_cast<float>(mapWidth);
  // Map width over the mean number of points per path: width 12 with 40 points on two paths gives
  // 12 / 20 = 0.6. Longer paths lower it.
  const float kpi1 = width / (static_cast<float>(nWP) / static_cast<float>(paths.size()));
  const float kpi2 = 1 - static_cast<float>(sharedExtra) / static_cast<float>(nWP);
  // Reaches 0 when a point has three hits at the shortest range on average, and goes negative
  // beyond that.
  const float kpi3 = 1 - static_cast<float>(inMin) / (3 * static_cast<float>(nWP));
  // Counts when the shortest path has fewer points than the map is wide: 9 points at width 12 add
  // 0.25.
  const float extra1 = std::max(0.0f, 1 - static_cast<float>(minLen) / width);
  const float extra2 = static_cast<float>(uncovered);
  const float extra3 = static_cast<float>(single);
  const float score = CalculateDifficultyScore(kpi1, kpi2, kpi3, extra1, extra2, extra3);

  if (Log::WantsInfo()) {
    // At least 1, so that an empty catalogue does not lead to a division by zero.
    const int nTypes = std::max(1, static_cast<int>(ranges.size()));
    const int inRangeEach = inRange / nTypes;
    const int inRange15Each = inRange15 / nTypes;
    CustomDebug::Log(
        "Difficulty of {} points: {:.3f} (kpi {:.3f} {:.3f} {:.3f}, extra {:.3f} {} {}); shared "
        "{}, in min range {} ({:.3f}), in range {} ({:.3f}), in 1.5 range {} ({:.3f})",
        nWP, score, kpi1, kpi2, kpi3, extra1, uncovered, single, sharedSum, inMin,
        static_cast<float>(inMin) / static_cast<float>(nWP), inRangeEach,
        static_cast<float>(inRangeEach) / static_cast<float>(nWP), inRange15Each,
        static_cast<float>(inRange15Each) / static_cast<float>(nWP));
  }
  // A map with a single start gets a fixed 0.7 whatever was measured; the score is still worked
  // out for the log.
  return _nStartingPoints == 1 ? 0.7f : score;
}

float ProceduralMapsGenerator::CalculateDifficultyScore(float kpi1, float kpi2, float kpi3,
                                                        float extra1, float extra2,
                                                        float extra3) const {
  const float c = 1 - 0.2f - 0.7f;
  // The first three weights add up to 1. With kpis 0.6, 0.9 and 0.5, extra1 0.25, one uncovered
  // path and two single ones: 0.12 + 0.63 + 0.05 + 0.25 + 0.2 + 0.2 = 1.45.
  float score = 0.2f * kpi1 + 0.7f * kpi2 + c * kpi3 + extra1 + 0.2f * extra2 + 0.1f * extra3;
  // Paths that few nodes reach weigh more on the later maps.
  if (_currentMap >= 4) score += 0.1f * extra2 + 0.1f * extra3;
  return score;
}

bool ProceduralMapsGenerator::CheckMapDifficultyInRange(float pctTriesLeft) const {
  // Late in a generation any complete try will do, so that there always is a map.
  if (pctTriesLeft < 0.15f) return true;
  const float d = CalculateMapDifficulty();
  const float c = GetCurseValue(DifficultyItem::MapDifficulty) + (_currentMap >= 4 ? 0.05f : 0);
  const float min = mapDB->MinDiffMetric;
  const float max = mapDB->MaxDiffMetric;
  if (d < min + c) {
    CustomDebug::Log("xx Map Too Easy: {} ({} + {}, {} + {})", d, min, c, max, c);
    return false;
  }
  // Each extra start lowers this limit by 0.05: a maximum of 0.9 with c 0.05 and two extra starts
  // gives 0.85.
  if (static_cast<double>(max) + c - 0.05 * _nExtraStartingPoints < d) {
    CustomDebug::Log("xx Map Too Hard: {} ({} + {}, {} + {})", d, min, c, max, c);
    return false;
  }
  return min <= d && d <= max;
}

void ProceduralMapsGenerator::WriteToCSV(const std::string& filePath, int act, int map,
                                         float avgPathLength, float totalCoverage,
                                         float totalFreeWP, float nCellsInRange, int nWayPoints,
                                         int nTowers, int mapWidth, int nPaths) {
  // The whole file is read, extended by one row and written back. A missing or empty file starts
  // with the header, whose column order the row below must follow.
  std::string text = Files::ReadText(filePath).value_or("");
  if (text.empty()) {
    text =
        "Act; MapN; MapWidth;NPaths;NTowers;NWayPoints;AvgPathLength;TotalCoverage;"
        "TotalFreeWP;NcellsInRange\n";
  }
  // At most two decimals, and no trailing zeros.
  const auto figure = [](float value) {
    // The fixed two decimals guarantee a point, where the trimming of zeros stops: 100.00 becomes
    // 100 and 2.50 becomes 2.5.
    std::string written = fmt::format("{:.2f}", value);
    while (written.back() == '0') written.pop_back();
    if (written.back() == '.') written.pop_back();
    return written;
  };
  text += fmt::format("{};{};{};{};{};{};{};{};{};{}\n", act, map, mapWidth, nPaths, nTowers,
                      nWayPoints, figure(avgPathLength), figure(totalCoverage), figure(totalFreeWP),
                      figure(nCellsInRange));
  if (!Files::WriteText(filePath, text)) Log::Warning("Could not write {}", filePath);
}

}  // namespace keepward
