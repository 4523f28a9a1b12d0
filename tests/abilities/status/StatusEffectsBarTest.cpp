/*
 * Checks, on a live unit in a small world, that the bar of status effects mirrors the stacks its
 * handler holds, and that an effect's duration can be lengthened. The fixture builds a unit with
 * 1000 HP, a handler and a bar, and the first test reads the bar back as a map from effect to
 * text. Stacks go in through the handler, then time or death takes them away. The second test
 * needs no unit: it asks the catalogue's Burn entry for its duration before and after global
 * bonuses are added.
 */
#include "abilities/data/StatusEffectsListSO.h"
#include "abilities/status/StatusEffectsBar.h"
#include "core/stats/GlobalSpecialStatsManager.h"
#include "engine/content/ContentLibrary.h"
#include "engine/ui/Text.h"
#include "support/TestUnit.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using enum StatusEffect;

class StatusEffectsBarTest : public WorldTest {
 protected:
  StatusEffectsBarTest() {
    RegisterTestUnitTypes(Content().Types());
    unit = Make(R"({extends: TestUnit, components: {
        TestBaseStats: {values: {HP: 1000}},
        StatusEffectHandler: {},
        StatusEffectsBar: {_statusEffectsBar: StatusBar}},
      children: {StatusBar: {extends: status/StatusBar}}})");
    handler = unit->GetComponent<StatusEffectHandler>();
  }

  /// The counts that the bar shows, by effect.
  std::map<StatusEffect, std::string> Shown() const {
    std::map<StatusEffect, std::string> shown;
    const auto bar = unit->Find("StatusBar");
    // A hidden bar counts as showing nothing, whatever state its elements are in.
    if (!bar->IsActiveInHierarchy()) return shown;
    for (const StatusEffect effect : {Poison, Break, Burn, Freeze}) {
      const auto element = bar->Find(EnumName(effect));
      if (element->IsActiveSelf()) {
        shown[effect] = element->Find("Number")->GetComponent<Text>()->GetText();
      }
    }
    return shown;
  }

  Ref<SceneObject> unit;
  Ref<StatusEffectHandler> handler;
};

TEST_F(StatusEffectsBarTest, ShowsTheCountOfEachEffectWhileItLasts) {
  using Shows = std::map<StatusEffect, std::string>;
  EXPECT_EQ(Shown(), Shows());
  handler->ApplyStatusEffect(Poison, 3, true);
  handler->ApplyStatusEffect(Burn, 25, true);
  // 25 stacks of Burn went in and 20 are shown, so the count stops at a cap.
  EXPECT_EQ(Shown(), (Shows{{Poison, "3"}, {Burn, "20"}}));

  // Relic events may report a removal of no effect at all.
  handler->RemoveAllStacks(None);
  // Burn stacks last 4 s and Poison stacks 8 s.
  RunSeconds(4.6f);
  EXPECT_EQ(Shown(), (Shows{{Poison, "3"}}));

  handler->ApplyStatusEffect(Freeze, 1, true);
  // 5000 damage against 1000 HP kills the unit while Poison still has time left.
  unit->GetComponent<HealthSystem>()->Damage(5000);
  EXPECT_EQ(Shown(), Shows());
  // Shown() is already empty once the bar is hidden, so the Poison element is asked directly.
  EXPECT_FALSE(unit->Find("StatusBar/Poison")->IsActiveSelf());
}

TEST_F(StatusEffectsBarTest, ADurationTakesInTheExtraSecondsOfItsOwnEffectOnly) {
  const auto global = Make("components: {GlobalSpecialStatsManager: {}}")
                          ->GetComponent<GlobalSpecialStatsManager>();
  const auto burn = Content().Catalogue<StatusEffectsListSO>()->GetStatusEffectSO(Burn);
  EXPECT_EQ(burn->GetDuration(), 4);
  global->AddSpecialStat(SpecialStat::BurnExtraDuration, 1);
  global->AddSpecialStat(SpecialStat::PoisonExtraDuration, 3);
  // 4 + 1 = 5; had the Poison bonus leaked in, this would be 8.
  EXPECT_EQ(burn->GetDuration(), 5);
  EXPECT_EQ(burn->GetStat(), Stat::BurnPower);
  EXPECT_EQ(burn->GetResisStat(), Stat::BurnResistance);
}

}  // namespace
}  // namespace keepward
