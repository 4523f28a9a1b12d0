// The hero's level and experience on the HUD.

#include "battle_ui/hud/LevelProgressUI.h"
#include "core/stats/StatsSystem.h"
#include "defenders/hero/HeroExperience.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/AnimatedProgressBar.h"
#include "menus/tooltips/TooltipTrigger.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

// Feeds levels and experience to a hero's stats and reads how three displays follow: a hand-made
// level panel, the badge of the HUD bar and a bar that slides. Gain writes the stats first and
// raises the experience event second, since the event has no figures of its own and a listener
// reads them from the stats. The panel is laid out in the constructor with the child names its
// component looks for, and its feedbacks are short enough to finish within the seconds the tests
// run.
class LevelBarsTest : public WorldTest {
 protected:
  LevelBarsTest() {
    const auto hero = Make("components: {PlayerController: , StatsSystem: , HeroExperience: }");
    stats = hero->GetComponent<StatsSystem>();
    experience = hero->GetComponent<HeroExperience>();
    // Set before the HUD exists, so that its first drawing shows level 1 and a later Gain to level
    // 1 is no level-up.
    stats->CurrentLevel = 1;
    // The number, the bar and the percentage, as a screen may lay them out.
    hud = Make(R"(
components: {Canvas: }
children:
  Level:
    components:
      LevelProgressUI: {xpTextTransform: Percent, onLevelUpFeedbacks: LevelNumber, onExpUpFeedbacks: Bar}
    children:
      LevelNumber:
        components: {FeedbackPlayer: {steps: [{kind: Scale, to: 1.35, ease: Pulse, seconds: 0.5}]}}
        children: {LevelNumber: {components: {Text: {text: "1"}}}}
      Bar:
        components: {FeedbackPlayer: {steps: [{kind: Scale, to: [1, 1.25], seconds: 0.2}]}}
        children: {LevelBar: {components: {Image: {fill: FromLeft, fillAmount: 0}}}}
      Percent: {components: {Text: {text: "0%"}}}
)");
    RunFrames();
  }

  Ref<SceneObject> Level() const { return hud->Find("Level"); }
  std::string Shown(std::string_view path) const {
    return Level()->Find(path)->GetComponent<Text>()->GetText();
  }
  float Fill() const { return Level()->Find("Bar/LevelBar")->GetComponent<Image>()->FillAmount(); }
  Ref<FeedbackPlayer> LevelUp() const {
    return Level()->Find("LevelNumber")->GetComponent<FeedbackPlayer>();
  }
  /// The hero's figures, as his experience hands them to his stats.
  void Gain(int level, float gathered, float needed) const {
    // The stats take the needed amount before the gathered one, the reverse of this helper.
    // Swapping them would turn 45 of 60 into 60 of 45.
    stats->UpdateLevelData(level, needed, gathered);
    experience->OnExpGained.Raise();
  }

  Ref<StatsSystem> stats;
  Ref<HeroExperience> experience;
  Ref<SceneObject> hud;
};

TEST_F(LevelBarsTest, TheBarAndItsPercentShowTheShareOfTheLevelGathered) {
  EXPECT_EQ(Shown("LevelNumber/LevelNumber"), "1");
  EXPECT_EQ(Fill(), 0);
  const struct {
    float gathered, needed;
    std::string percent;
    float fill;
  } cases[] = {{45, 60, "75%", 0.75f},
               {1, 3, "33%", 1 / 3.0f},
               {2, 3, "67%", 2 / 3.0f},
               // A half rounds away from zero.
               {1, 8, "13%", 0.125f},
               // The last level asks for nothing more.
               {0, 0, "100%", 1}};
  // The level stays at 1 in every case, so only the share changes. With 0 of 0 there is nothing to
  // divide by, and the bar must come out full.
  for (const auto& [gathered, needed, percent, fill] : cases) {
    Gain(1, gathered, needed);
    EXPECT_EQ(Shown("Percent"), percent) << gathered << "/" << needed;
    // No frame runs after Gain, so this plain bar has to jump to its share at once; the sliding
    // one below gets time instead.
    EXPECT_FLOAT_EQ(Fill(), fill) << gathered << "/" << needed;
  }
}

TEST_F(LevelBarsTest, TwoLevelsGainedAtOnceCelebrateOnce) {
  int plays = 0;
  // Counts finished plays, not started ones, so each second run below has to be longer than the
  // half-second feedback.
  LevelUp()->OnComplete.Subscribe(&listener, [&plays] { ++plays; });
  Gain(3, 10, 150);
  RunSeconds(1);
  // The same figures are announced again. The level is still 3, so the event alone must not play
  // the feedback a second time.
  experience->OnExpGained.Raise();
  RunSeconds(1);
  EXPECT_EQ(plays, 1);
  EXPECT_EQ(Shown("LevelNumber/LevelNumber"), "3");
}

TEST_F(LevelBarsTest, ARestoredLevelShowsWithoutAFeedback) {
  // The fields are written directly and no event is raised, as after a load. LoadStateStart has to
  // read all three itself, 10 of 40 giving 25%, and take level 5 as its starting point without
  // celebrating it.
  stats->CurrentLevel = 5;
  stats->CurrentLevelExp = 10;
  stats->ExpToNextLevel = 40;
  Level()->GetComponent<LevelProgressUI>()->LoadStateStart();
  EXPECT_FALSE(LevelUp()->IsPlaying());
  EXPECT_EQ(Shown("LevelNumber/LevelNumber"), "5");
  EXPECT_EQ(Shown("Percent"), "25%");
  EXPECT_FLOAT_EQ(Fill(), 0.25f);
}

// The hero levels up with every wave held, with no experience gathered: the HUD's badge follows.
TEST_F(LevelBarsTest, TheHudsBadgeShowsEveryLevelGainedByTheWavesAndExplainsItself) {
  const auto bar = Make("components: {Canvas: }\nchildren: {Bar: {extends: hud/HeroBar}}");
  RunFrames();
  const auto badge = bar->Find("Bar/Slots/Portrait/LevelNumber");
  ASSERT_TRUE(badge);
  const auto number = [&badge] {
    return badge->Find("LevelNumber")->GetComponent<Text>()->GetText();
  };
  EXPECT_EQ(number(), "1");
  // Only the level is set here and the experience event is not raised, so the badge must listen to
  // the stats themselves.
  stats->ManualSetUpCurrentLevel(2);
  EXPECT_EQ(number(), "2");
  EXPECT_TRUE(badge->GetComponent<FeedbackPlayer>()->IsPlaying());
  EXPECT_FALSE(bar->Find("Bar/Level")) << "no bar that no experience could ever fill";
  // The badge is also the place that tells the player how levels are gained, hence the check of
  // its tooltip text.
  const auto tip = badge->GetComponent<TooltipTrigger>();
  ASSERT_TRUE(tip);
  EXPECT_THAT(tip->GetText("BodyText"), testing::HasSubstr("every wave"));
}

TEST_F(LevelBarsTest, TheAnimatedBarSlidesToTheShareAndTellsTheLevel) {
  const auto bar = Make(R"(
components:
  Canvas:
  RKXPBar: {onLevelUpFeedbacks: LevelNumber, onExpUpFeedbacks: Bar}
children:
  LevelNumber:
    components: {FeedbackPlayer: {steps: [{kind: Scale, to: 1.2, seconds: 0.1}]}}
    children: {LevelNumber: {components: {Text: }}}
  Bar:
    extends: ui/ProgressBar
    components: {FeedbackPlayer: {steps: [{kind: Scale, to: 1.1, seconds: 0.1}]}}
)");
  RunFrames();
  Gain(2, 45, 60);
  EXPECT_TRUE(bar->Find("LevelNumber")->GetComponent<FeedbackPlayer>()->IsPlaying());
  // The fill is animated, so it is read only after two seconds, once it has come to rest at 45 /
  // 60 = 0.75.
  RunSeconds(2);
  EXPECT_FLOAT_EQ(bar->Find("Bar")->GetComponent<AnimatedProgressBar>()->Fill(), 0.75f);
  EXPECT_EQ(bar->Find("LevelNumber/LevelNumber")->GetComponent<Text>()->GetText(), "2");
}

}  // namespace
}  // namespace keepward
