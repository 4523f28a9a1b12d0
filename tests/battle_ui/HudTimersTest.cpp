// The HUD's countdowns: the hero's portrait and the ring beside the fallen hero.

#include "battle_ui/hud/HeroRespawnBattleUI.h"
#include "battle_ui/hud/HeroRespawnTimerUI.h"
#include "defenders/HeroTest.h"
#include "defenders/hero/HeroAnimate.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "run/StartRunDecisions.h"
#include "support/TestUnit.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

// Kills a hero whose respawn takes ten seconds and reads the two countdowns to his return: the
// portrait in the HUD bar and the ring parented to him. Both are read through what they draw, the
// whole seconds and the ring's fill, and through their timers where exact values matter. Time is
// advanced by Play in single frames of game time, so a test first calls Die and then plays up to
// the moment it checks. A second fixture with a full hero covers the side on which the ring
// stands.
class HudTimersTest : public WorldTest {
 protected:
  HudTimersTest() {
    Make("components: {DontDestroyOnLoadManager: , StartRunDecisions: }");
    hero = TestUnit::Hero({{Stat::RespawnTime, 10}});
    hero.object->SetTag("Player");
    hud = Make(R"(
components: {Canvas: }
children:
  Bar: {extends: hud/HeroBar}
)");
    ring = Make("extends: hud/HeroRespawnTimer", hero.object);
    RunFrames();
  }

  Ref<SceneObject> Portrait() const { return hud->Find("Bar/Slots/Portrait"); }
  std::string Seconds() const {
    return Portrait()->Find("Seconds")->GetComponent<Text>()->GetText();
  }
  std::string Face() const {
    return Portrait()->Find("Face")->GetComponent<Image>()->GetSprite().Name();
  }
  float RingFill() const { return ring->Find("Ring")->GetComponent<Image>()->FillAmount(); }
  std::string RingSeconds() const { return ring->Find("Seconds")->GetComponent<Text>()->GetText(); }
  // The damage is far beyond a hero's health, so a single blow starts the countdowns.
  void Die() const { hero.health->Damage(100000); }
  /// Game time, in frames as the game has them.
  void Play(float seconds) {
    // Adding kFrame over and over can end a hair below the target. The margin of 0.001 keeps that
    // rounding from running one frame too many.
    for (float played = 0; played < seconds - 0.001f; played += kFrame) RunFrames();
  }

  TestUnit hero;
  Ref<SceneObject> hud;
  Ref<SceneObject> ring;
};

TEST_F(HudTimersTest, TheFallenHerosFaceAndRingCountDownToHisReturn) {
  EXPECT_EQ(Face(), "characters/WarriorFace");
  EXPECT_EQ(Seconds(), "");
  Die();
  EXPECT_EQ(Face(), "characters/WarriorFaceDead");

  // The seconds played, and what both countdowns show then.
  const std::pair<float, std::string> shown[] = {{6.4f, "4"}, {7.7f, "2"}, {9.7f, "0"}};
  float played = 0;
  for (const auto& [at, text] : shown) {
    // Plays only the difference from the last check, so 7.7 runs 1.3 seconds after 6.4. Of the ten
    // seconds 3.6, 2.3 and 0.3 are then left, shown as 4, 2 and 0.
    Play(at - played);
    played = at;
    EXPECT_EQ(Seconds(), text) << at;
    EXPECT_EQ(RingSeconds(), text) << at;
    // The ring fills as the numbers fall: after 6.4 seconds it stands at 0.64.
    EXPECT_NEAR(RingFill(), at / 10, 0.02f) << at;
  }
  // This passes the tenth second, at 10.2, so the hero is back and both countdowns are cleared.
  Play(0.5f);
  EXPECT_EQ(Seconds(), "");
  EXPECT_EQ(RingSeconds(), "");
  EXPECT_EQ(RingFill(), 0);
  EXPECT_EQ(Face(), "characters/WarriorFace");
}

TEST_F(HudTimersTest, WholeSecondsRoundHalvesToTheEvenNeighbour) {
  // The halves tell this rule from the usual rounding away from zero, which would turn 2.5 into 3
  // and 0.5 into 1.
  const std::pair<float, std::string> cases[] = {{2.5f, "2"}, {3.5f, "4"}, {0.3f, "0"},
                                                 {0.5f, "0"}, {1.5f, "2"}, {9.6f, "10"}};
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(TimerUI::SecondsText(seconds), text) << seconds;
}

TEST_F(HudTimersTest, AShortRespawnCountsDownAWholeSecond) {
  hero.Set(Stat::RespawnTime, 0.4f);
  Die();
  // The 0.4 seconds are raised to 1 in both timers, so neither starts from less than a whole
  // second.
  EXPECT_FLOAT_EQ(Portrait()->GetComponent<HeroRespawnBattleUI>()->GetEventTimer(), 1);
  EXPECT_FLOAT_EQ(ring->GetComponent<HeroRespawnTimerUI>()->GetEventTimer(), 1);
}

TEST_F(HudTimersTest, APausedGameHoldsTheCountdownsAndTheirRing) {
  Die();
  Play(3);
  const float fill = RingFill();
  const float left = ring->GetComponent<HeroRespawnTimerUI>()->GetTimerCurrent();
  Time::SetScale(0);
  RunSeconds(5);
  EXPECT_EQ(RingFill(), fill);
  EXPECT_EQ(ring->GetComponent<HeroRespawnTimerUI>()->GetTimerCurrent(), left);
  EXPECT_EQ(Seconds(), "7");
  Time::SetScale(1);
}

TEST_F(HudTimersTest, ATimerUnderTheHeroResumesFromTheSaveWhereItWas) {
  Die();
  Play(6.8f);
  const auto timer = ring->GetComponent<HeroRespawnTimerUI>();
  // The argument is a prefix of the stored key, "hero_timerCurrent". After 6.8 of ten seconds, 3.2
  // are left to save.
  timer->SaveState("hero");
  EXPECT_NEAR(SaveStore::Load("hero_timerCurrent", 0.0f), 3.2f, 0.02f);

  // The second timer is made while the hero still lies dead. It must take up the saved 3.2 seconds
  // yet keep the full ten as its length, or its ring would show a wrong share.
  const auto restored = Make("extends: hud/HeroRespawnTimer", hero.object);
  RunFrames();
  const auto again = restored->GetComponent<HeroRespawnTimerUI>();
  again->LoadState("hero");
  EXPECT_FLOAT_EQ(again->GetEventTimer(), 10);
  EXPECT_NEAR(again->GetTimerCurrent(), 3.2f, 0.02f);
  EXPECT_TRUE(again->IsTimerActive());
}

using HudTimersHeroTest = HeroTest;

TEST_F(HudTimersHeroTest, TheRingStandsBehindTheFallenHero) {
  MakeHero();
  const auto ring = Make("{extends: hud/HeroRespawnTimer, position: [0.85, 0.85]}", hero);
  RunFrames();
  const auto looks = hero->GetComponent<HeroAnimate>();
  // The way he faces as he falls, and the side of him where the ring then stands.
  const std::pair<Vec2, float> cases[] = {{{1, 0}, -0.85f}, {{-1, 0}, 0.85f}, {{1, 0}, -0.85f}};
  for (const auto& [facing, x] : cases) {
    // He turns before the blow, because the ring's side is checked straight after it. The third
    // case repeats the first to show that the side comes back after a flip.
    looks->UpdateLookDirection(facing);
    health->Damage(100000);
    EXPECT_FLOAT_EQ(ring->LocalPosition().x, x) << facing.x;
    EXPECT_FLOAT_EQ(ring->LocalPosition().y, 0.85f);
    RunSeconds(stats->GetStat(Stat::RespawnTime) + 0.5f);
    ASSERT_FALSE(health->IsDead());
  }
}

}  // namespace
}  // namespace keepward
