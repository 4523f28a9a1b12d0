// The clock of play, the save notice and the curved text.

#include "battle_ui/hud/PlaytimeTimerUI.h"
#include "core/saving/SaveManager.h"
#include "engine/ui/Text.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

class SmallHudWidgetsTest : public WorldTest {
 protected:
  /// Game time, in frames as the game has them.
  void Play(float seconds) {
    // Each pass runs a frame of kFrame, so the length asked for is unscaled and Time::Scale
    // stretches what the game sees of it. The 0.001 absorbs rounding in the sum, which could
    // otherwise add a frame.
    for (float played = 0; played < seconds - 0.001f; played += kFrame) RunFrames();
  }
};

TEST_F(SmallHudWidgetsTest, TheClockShowsMinutesAndSeconds) {
  // Fractions are cut off, not rounded, so 59.9 stays at 00:59, and minutes do not roll over into
  // hours: 6000 / 60 gives 100:00.
  const std::pair<float, std::string> cases[] = {
      {0, "00:00"}, {59.9f, "00:59"}, {61, "01:01"}, {600, "10:00"}, {6000, "100:00"}};
  for (const auto& [seconds, text] : cases) {
    EXPECT_EQ(PlaytimeTimerUI::Format(seconds), text) << seconds;
  }
}

TEST_F(SmallHudWidgetsTest, TheClockCountsOnlyPlay) {
  const auto clock = Make("components: {Canvas: }\nchildren: {Clock: {extends: hud/Clock}}");
  const auto timer = clock->Find("Clock")->GetComponent<PlaytimeTimerUI>();
  // Two seconds at scale 1, none while paused and 1.5 at double speed come to 2 + 0 + 3 = 5.
  Play(2);
  Time::SetScale(0);
  RunSeconds(30);
  Time::SetScale(2);
  Play(1.5f);
  Time::SetScale(1);
  EXPECT_NEAR(timer->GetTime(), 5, 0.05f);
  RunFrames();
  EXPECT_EQ(clock->Find("Clock/Time")->GetComponent<Text>()->GetText(), "00:05");
}

TEST_F(SmallHudWidgetsTest, TheSaveNoticeStaysForTwoSecondsOfPlay) {
  Make("components: {DontDestroyOnLoadManager: , SaveManager: }");
  const auto notice =
      Make("components: {Canvas: }\nchildren: {Saved: {extends: hud/SavedNotice}}")->Find("Saved");
  RunFrames();
  EXPECT_FALSE(notice->IsActiveSelf());

  SaveManager::Instance->OnSaved.Raise();
  EXPECT_TRUE(notice->IsActiveSelf());
  // On real time these 5 s would outlast the notice. Afterwards 1.9 s of play fall short of two,
  // and 0.2 more pass them.
  Time::SetScale(0);
  RunSeconds(5);
  EXPECT_TRUE(notice->IsActiveSelf()) << "a paused game keeps it up";
  Time::SetScale(1);
  Play(1.9f);
  EXPECT_TRUE(notice->IsActiveSelf());
  Play(0.2f);
  EXPECT_FALSE(notice->IsActiveSelf());
}

TEST_F(SmallHudWidgetsTest, ACurvedTextLiftsEachLetterByTheCurveAtItsPlace) {
  const auto texts = Make(R"(
components: {Canvas: }
children:
  Straight:
    components: {UiRect: {size: [400, 80]}, Text: {text: abcde, wrap: false}}
  Bent:
    components:
      UiRect: {size: [400, 80]}
      Text: {text: abcde, wrap: false}
      StaticCurveText: {curve: [[0, 0], [0.5, 1], [1, 0]], curveScale: 10}
  Flat:
    components:
      UiRect: {size: [400, 80]}
      Text: {text: abcde, wrap: false}
      StaticCurveText: {}
)");
  RunFrames(2);
  // Keyed by the letter's index and read afresh at each call, so a later call sees what later
  // frames did to the glyphs.
  const auto glyphs = [&texts](std::string_view name) {
    const auto glyphs = texts->Find(name)->GetComponent<Text>()->Block().Glyphs();
    std::map<int, float> bottoms;
    for (const auto& glyph : glyphs) bottoms[glyph.character] = glyph.corners[0].y;
    return bottoms;
  };
  const auto straight = glyphs("Straight");
  const auto bent = glyphs("Bent");
  ASSERT_EQ(straight.size(), 5u);
  EXPECT_FLOAT_EQ(bent.at(0), straight.at(0));
  // The second of five letters sits at 1/4 of the line, where the curve is at 0.5; times the scale
  // of 10 that is 5.
  EXPECT_FLOAT_EQ(bent.at(1), straight.at(1) + 5);
  EXPECT_FLOAT_EQ(bent.at(2), straight.at(2) + 10);
  EXPECT_FLOAT_EQ(bent.at(4), straight.at(4));
  EXPECT_EQ(glyphs("Flat"), straight) << "the default curve leaves the line straight";

  // If the curve were added to glyphs already lifted, these frames would raise the middle letter
  // well past 10.
  RunFrames(3);
  EXPECT_FLOAT_EQ(glyphs("Bent").at(2), straight.at(2) + 10) << "the lift does not pile up";
}

}  // namespace
}  // namespace keepward
