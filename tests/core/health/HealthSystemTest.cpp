/*
 * Drives a HealthSystem through damage, healing, death, revival, resizing and saving, and checks
 * both the resulting amount and the exact order of events. Recording starts after a unit has been
 * brought to its starting health, so setting it up leaves no trace. All recorded units write to
 * one list, which tests with several units empty between cases.
 */
#include "engine/storage/SaveStore.h"
#include "support/DeviceTest.h"
#include "support/TestUnit.h"

namespace keepward {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HealthSystemTest : public DeviceTest {
 protected:
  /// A unit at that health, whose events are recorded from then on.
  Ref<HealthSystem> At(int amount, int max) {
    const auto health = Make("components: {HealthSystem: }")->GetComponent<HealthSystem>();
    health->SetHealthAmountMax(max);
    // Reaching an amount of 0 goes through a real death, which is why the events are hooked up
    // only afterwards.
    health->Damage(max - amount);
    Record(*health);
    return health;
  }

  void Record(HealthSystem& health) {
    const auto note = [this](Event<>& event, const char* name) {
      event.Subscribe(&listener, [this, name] { events.push_back(name); });
    };
    note(health.OnDamaged, "damaged");
    note(health.OnHealed, "healed");
    note(health.OnDied, "died");
    note(health.OnRevived, "revived");
    note(health.OnManualKilled, "removed");
    note(health.OnHealthAmountMaxChanged, "max");
  }
  // Hands over the list and leaves an empty one, so the next case starts clean.
  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

  std::vector<std::string> events;
};

TEST_F(HealthSystemTest, StartsFullAndFollowsTheHPStat) {
  // TestBaseStats is a type of the test support and must be registered before the description
  // below can use it.
  RegisterTestUnitTypes(Content().Types());
  const auto unit =
      Make("components: {HealthSystem: , StatsSystem: , TestBaseStats: {values: {HP: 40.9}}}");
  const auto health = unit->GetComponent<HealthSystem>();
  Record(*health);
  EXPECT_FALSE(health->IsDead());

  RunFrames();
  unit->GetComponent<StatsSystem>()->UpdateStats();
  // The fraction of 40.9 is cut off. Taking over the stat changes the amount too, yet it is
  // reported as a new maximum and not as damage or healing.
  EXPECT_EQ(health->GetHealthAmount(), 40);
  EXPECT_THAT(events, ElementsAre("max"));
}

TEST_F(HealthSystemTest, ANewMaximumKeepsTheShareButNeverKillsOrRevives) {
  const struct {
    int amount, max, newMax, expected;
  } cases[] = {{30, 40, 60, 45}, {1, 3, 10, 3},  {1, 100, 50, 1},
               {0, 40, 60, 0},   {0, 0, 25, 25}, {5, 10, 0, 0}};
  for (const auto& each : cases) {
    const auto health = At(each.amount, each.max);
    health->SetHealthAmountMax(each.newMax);
    EXPECT_EQ(health->GetHealthAmount(), each.expected) << each.amount << " of " << each.max;
    EXPECT_THAT(TakeEvents(), ElementsAre("max"));
  }
}

TEST_F(HealthSystemTest, DiesOnceAndIgnoresWhatChangesNothing) {
  const auto health = At(40, 40);
  health->Damage(0);
  health->Damage(-5);
  health->Heal(5);
  EXPECT_THAT(events, IsEmpty());

  health->Damage(10);
  // Adding INT_MAX to 30 would overflow an int, so the heal has to be limited to the missing 10
  // first.
  health->Heal(INT_MAX);
  EXPECT_EQ(health->GetHealthAmount(), 40);
  health->Damage(100);
  health->Damage(100);
  EXPECT_EQ(health->GetHealthAmount(), 0);
  EXPECT_THAT(events, ElementsAre("damaged", "healed", "damaged", "died"));
}

TEST_F(HealthSystemTest, AListenerThatHealsAvertsTheDeath) {
  const auto health = At(10, 40);
  // Death is decided after the damage event: health is at 0 when this listener runs, and the 1 it
  // restores is seen by the check that follows.
  health->OnDamaged.Subscribe(&listener, [&] { health->Heal(1); });
  health->Damage(99);
  EXPECT_THAT(events, ElementsAre("damaged", "healed"));
}

TEST_F(HealthSystemTest, EachWayOutAndBackHasItsOwnEvents) {
  const auto health = At(45, 45);
  health->ManualKill();
  EXPECT_TRUE(health->IsDead());
  // Revive without a share fills the unit silently, so the list below has nothing between
  // "removed" and "died". With a share it reports "revived" and "healed", and 45 x 0.5 = 22.5 is
  // cut to 22.
  health->Revive();
  EXPECT_TRUE(health->IsFullHealth());
  health->KillRaise();
  health->Revive(0.5f);
  EXPECT_EQ(health->GetHealthAmount(), 22);
  EXPECT_THAT(events, ElementsAre("removed", "died", "revived", "healed"));
}

TEST_F(HealthSystemTest, IsRestoredExactly) {
  At(17, 60)->SaveState("enemy3");
  EXPECT_EQ(SaveStore::Load<int>("enemy3_healthAmountMax"), 60);

  const auto restored = At(40, 40);
  restored->LoadState("enemy3");
  // Nothing was saved under this name, and loading it must leave the 17 of 60 as they are.
  restored->LoadState("enemy4");
  EXPECT_EQ(restored->GetHealthAmount(), 17);
  EXPECT_EQ(restored->GetHealthAmountMax(), 60);
  EXPECT_THAT(events, ElementsAre("max", "max"));
}

TEST_F(HealthSystemTest, PartsHideOnDeathOrRemovalAndOnlyTheListedOnesReturn) {
  const auto unit = Make(R"(
components:
  HealthSystem:
  HideOnDie: {_objectToHide: [Shadow, Aura], _objectToUnhide: [Shadow]}
children: {Shadow: {}, Aura: {}}
)");
  const auto health = unit->GetComponent<HealthSystem>();
  health->SetHealthAmountMax(10);
  // Both ways of dying have to hide the parts, so the same round runs once through each method
  // pointer.
  for (const auto kill : {&HealthSystem::KillRaise, &HealthSystem::ManualKill}) {
    (*health.*kill)();
    EXPECT_FALSE(unit->Find("Shadow")->IsActiveSelf());
    health->Revive(1);
    EXPECT_TRUE(unit->Find("Shadow")->IsActiveSelf());
    EXPECT_FALSE(unit->Find("Aura")->IsActiveSelf());
  }
}

TEST_F(HealthSystemTest, TheHurtKeyWorksForDevelopersOnly) {
  for (const bool developer : {false, true}) {
    Restart([&](Platform& platform) { platform.developer = developer; });
    const auto health = At(40, 40);
    Send(KeyEvent{Key::T, true});
    // The key is not released during these three frames, yet it costs 5 health once and not once
    // per frame.
    RunFrames(3);
    EXPECT_EQ(health->GetHealthAmount(), developer ? 35 : 40);
  }
}

}  // namespace
}  // namespace keepward
