/*
 * Checks the two places where special stats are kept: on a single unit, and in one table shared by
 * the whole run. In both a later value replaces an earlier one instead of adding to it. They
 * differ in how they treat zero: on a unit the mere presence of an on-hit effect switches it on,
 * while the run's switch stays off at 0.
 */
#include "core/stats/GlobalSpecialStatsManager.h"
#include "core/stats/TargetSpecialStatsManager.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using SpecialStatsTest = WorldTest;

TEST_F(SpecialStatsTest, AUnitsLaterValueWinsAndEvenZeroSwitchesOn) {
  const auto stats = Make(R"(
components:
  TargetSpecialStatsManager:
  ProvideSpecialStat:
    _providedSpecialStats:
      - {specialStat: DistanceBoost, value: 3}
      - {specialStat: OnHitBurn, value: 0}
      - {specialStat: DistanceBoost, value: 0.4}
)")
                         ->GetComponent<TargetSpecialStatsManager>();
  // The provided stats reach the manager once frames have run; until then the multiplier is a
  // neutral 1.
  EXPECT_EQ(stats->GetDistanceModMultiplier(0, 4), 1);
  RunFrames();

  EXPECT_TRUE(stats->ShouldApplyOnHitSE(StatusEffect::Burn));
  EXPECT_FALSE(stats->ShouldApplyOnHitSE(StatusEffect::Freeze));
  // The multiplier rises evenly with distance over range, from 0.8 at no distance to 1 + 0.4 at
  // full range, so half the range gives 1.1. Beyond the range it is held at 1.4. The earlier value
  // of 3 plays no part.
  EXPECT_FLOAT_EQ(stats->GetDistanceModMultiplier(0, 4), 0.8f);
  EXPECT_FLOAT_EQ(stats->GetDistanceModMultiplier(2, 4), 1.1f);
  EXPECT_FLOAT_EQ(stats->GetDistanceModMultiplier(9, 4), 1.4f);
}

TEST_F(SpecialStatsTest, TheRunKeepsItsFirstTable) {
  Make("components: {GlobalSpecialStatsManager: }");
  const auto table = GlobalSpecialStatsManager::Instance;
  table->AddSpecialStat(SpecialStat::BurnExtraDuration, 1);
  table->AddSpecialStat(SpecialStat::BurnExtraDuration, 2);
  table->AddSpecialStat(SpecialStat::TowSEPrio, 0);

  const auto second = Make("components: {GlobalSpecialStatsManager: }");
  RunFrames();
  // A second manager removes itself and leaves Instance and its contents alone. Burn therefore
  // still reads 2, the later of the two values rather than their sum of 3.
  EXPECT_FALSE(second);
  EXPECT_EQ(GlobalSpecialStatsManager::Instance->GetSEExtraDuration(StatusEffect::Burn), 2);
  EXPECT_EQ(table->GetSEExtraDuration(StatusEffect::Freeze), 0);
  table->AddSpecialStat(SpecialStat::PoisonExtraDuration, 3);
  EXPECT_EQ(table->GetSEExtraDuration(StatusEffect::Poison), 3);
  // Effects without an entry for extra duration, and None itself, give 0 rather than an error.
  EXPECT_EQ(table->GetSEExtraDuration(StatusEffect::Taunt), 0);
  EXPECT_EQ(table->GetSEExtraDuration(StatusEffect::None), 0);
  EXPECT_FALSE(table->ShouldApplySEPrio());
}

}  // namespace
}  // namespace keepward
