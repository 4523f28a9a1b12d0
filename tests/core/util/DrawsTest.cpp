/*
 * Checks the random draws by fixing the roll where the outcome matters and by repeating them where
 * only the set of results does. Roll makes the shared random source return one constant, so a
 * weighted draw becomes a plain lookup of which item's stretch the roll falls in. The last test
 * uses this to measure the weights behind relic offers, which the draw itself does not reveal.
 */
#include <numeric>

#include "abilities/SkillsStore.h"
#include "abilities/data/RelicSO.h"
#include "abilities/data/SkillSO.h"
#include "core/contracts/IDisplayable.h"
#include "core/master_data/DataContainer.h"
#include "core/util/UtilsClass.h"
#include "defenders/ArchetypeAffinityCalculator.h"
#include "support/TestUnit.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class DrawsTest : public WorldTest {
 protected:
  /// Makes every roll fall at that share of its range.
  static void Roll(double share) {
    // The share fills the top 24 bits of the 64-bit number: 0 gives the lowest roll and 1 sets all
    // 24. It holds for each following roll, also within one call, until Roll is called again.
    Random::Source().Inject([share] { return static_cast<uint64_t>(share * 0xffffff) << 40; });
  }
};

// With weights 0, 1 and 3 a share of 0.2 rolls 0.8 of 4. The running sums are 0, 1 and 4, so b is
// taken; then 0.6 of the remaining 3 takes c, and a is left. A share of 0 takes a despite its
// weight of 0, because a sum equal to the roll is enough.
TEST_F(DrawsTest, RoulettesTakeTheFirstWhoseRunningSumReachesTheRoll) {
  const std::vector<char> items = {'a', 'b', 'c'};
  for (const auto& [share, expected] :
       std::map<double, std::string>{{0, "abc"}, {0.2, "bca"}, {0.3, "cba"}, {1, "cba"}}) {
    SCOPED_TRACE(share);
    Roll(share);
    std::vector<std::pair<char, float>> pairs = {{'a', 0}, {'b', 1}, {'c', 3}};
    const auto all = testing::ElementsAreArray(expected);
    // Drawing with replacement leaves the pairs as they are, so the same roll takes the same item
    // twice.
    EXPECT_THAT(UtilsClass::DrawObjectsWithWeightsTuple(pairs, 2, true),
                ElementsAre(expected[0], expected[0]));
    // Without replacement the caller's own list is used up, and asking for 5 of 3 ends when it is
    // empty.
    EXPECT_THAT(UtilsClass::DrawObjectsWithWeightsTuple(pairs, 5, false), all);
    EXPECT_THAT(pairs, IsEmpty());
    EXPECT_THAT(UtilsClass::DrawObjectsWithoutReplacementWithWeights(items, {0, 1, 3}, 5), all);
    EXPECT_THAT(UtilsClass::ShuffleArrayProbabilities({'a', 'b', 'c'}, {0, 1, 3}), all);
  }
  ExpectError("same number of elements");
  EXPECT_THAT(UtilsClass::DrawObjectsWithWeights(items, {1}, 1), IsEmpty());
}

TEST_F(DrawsTest, ShufflesNeitherLoseNorRepeatAnything) {
  const std::vector<int> values = {4, 4, 7, 9};
  std::set<std::vector<int>> seen;
  for (int i = 0; i < 200; ++i) {
    seen.insert(UtilsClass::DrawValuesWithoutReplacement(values, 4));
    seen.insert(UtilsClass::ShuffleArray(values));
  }
  // Four values with one pair have 4! / 2! = 12 different orders, and 400 tries are plenty to meet
  // them all. Missing orders would point to a biased shuffle.
  EXPECT_EQ(seen.size(), 12u);
  EXPECT_THAT(seen, testing::Each(UnorderedElementsAre(4, 4, 7, 9)));
  // Indexes are looked up by value, so both fours report the first place, 0, and index 1 never
  // appears. Callers cannot rely on distinct indexes when values repeat.
  EXPECT_THAT(UtilsClass::DrawIndexesWithoutReplacement(values, 4),
              UnorderedElementsAre(0, 0, 2, 3));
  EXPECT_THAT(UtilsClass::DrawValuesWithoutReplacement(std::vector<int>(), 2), IsEmpty());
}

/// A relic of no kind, whose numbers are all that counts here.
struct Trinket : RelicSO {};

// Favours a single relic by a fixed affinity, so its effect on the weights can be told apart from
// cost and requirements.
struct FondOfCharms : ArchetypeAffinityCalculator {
  float CalculateAffinityWithNewDrop(DropType, const std::string& id) const override {
    return id == "Charm" ? 0.3f : 0;
  }
};

TEST_F(DrawsTest, OffersAreWeighedByCostAffinityAndUse) {
  EXPECT_THAT(UtilsClass::DrawDropTypesWeights({}, 3, DropType::Relic, 1, false), IsEmpty());

  Register<Trinket, FondOfCharms>();
  RegisterTestUnitTypes(Content().Types());
  std::vector<Ref<IDisplayable>> offers;
  const auto offer = [&](RelicsDB row) {
    auto& rows = const_cast<DataContainer&>(DataContainer::Get()).relicsData;
    // Reserves room for all four rows on the first call, so that later ones do not move the rows
    // already added and addresses into them stay valid. A fifth offer would need a larger number
    // here.
    rows.reserve(rows.size() + (offers.empty() ? 4 : 0));
    rows.push_back(row);
    Content().AddFile(fmt::format("definitions/test/{}.yaml", row.RelicId),
                      fmt::format("{{type: Trinket, relicId: {}}}", row.RelicId));
    offers.emplace_back(Content().Find<Trinket>(row.RelicId));
  };
  offer({.RelicId = "Bauble", .Cost = 50});
  offer({.RelicId = "Charm", .Cost = 100});
  offer({.RelicId = "Horn", .Requirement = RelicRequirement::Summons, .Cost = 100});
  offer({.RelicId = "Plate", .RequirementStat = Stat::Armor, .RequirementValue = 40, .Cost = 100});
  const auto hero =
      TestUnit::Hero({{Stat::Armor, 20}}, {0, 0}, "SkillsStore: , RelicsCollection: ");
  hero.object->SetTag("Player");
  Make("components: {FondOfCharms: , DifficultyManager: }");

  // Rolls just inside both ends of each offer's stretch, so a weight that is off by more than a
  // few thousandths picks a neighbour. The charm's stretch, for instance, runs from 2 to 3.75 of
  // 4.325 in total. The offers must be listed in the order of their weights.
  const auto expectWeights = [&](std::vector<double> weights) {
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    double sum = 0;
    for (size_t i = 0; i < weights.size(); sum += weights[i++]) {
      for (double roll : {sum + 0.001, sum + weights[i] - 0.001}) {
        Roll(roll / total);
        EXPECT_THAT(UtilsClass::DrawDropTypesWeights(offers, 1, DropType::Relic, 0.1f, false),
                    ElementsAre(offers[i]))
            << i;
      }
    }
  };
  // The charm: a quarter of the aid, which is 60 x 0.5 x 0.1.
  expectWeights({2, 1.75, 0.05, 0.525});

  SkillSO call;
  call.skillId = "SpawnValkyrie";
  hero.Get<SkillsStore>()->skillsOwned = {&call};
  // Owning a summoning skill meets the horn's requirement and restores its full weight of 1; the
  // others stay as they were.
  expectWeights({2, 1.75, 1, 0.525});
}

}  // namespace
}  // namespace keepward
