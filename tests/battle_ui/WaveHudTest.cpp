// The waves on the HUD: the next-wave box with its arrows, the start-wave button and the bar of
// the wave that spawns.

#include "battle_ui/waves/WaveInfoUI.h"
#include "battle_ui/waves/WaveProgressUI.h"
#include "enemies/waves/WaveTest.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "input/GameInput.h"
#include "run/LevelManager.h"

namespace keepward {
namespace {

/// Map 2 of the first act, whose paths come in from the left, the bottom and the top, seen by a
/// camera that shows only the middle of it.
class WaveHudTest : public WaveTest {
 protected:
  WaveHudTest() {
    UseSquads({Squad("Pack", {{"Goblin", 3}, {"Orc", 1}}, 2, {"Map2_1", "Map2_2", "Map2_5"})});
    // The order of the paths gives the spawn points their indexes: 0 comes from the left, 1 from
    // the bottom, 2 from the top. With a camera of size 5 at the origin, y = 3 is in sight while y
    // = -7.5 is below the view.
    MakeRun(2, {{{-14, 0}, {0, 0}, {12, 0}}, {{0, -7.5f}, {0, 0}, {12, 0}}, {{3, 3}, {3, 0}}});
    for (int wave = 1; wave <= 5; ++wave) Plan()->levelSquadsPool[wave] = {"Pack"};
    // Four seconds before the first wave and thirty before a later one; the countdowns checked
    // below follow from these.
    Row(1, 2).InitialWaveStartTimer = 4;
    Row(1, 2).WaveSpawnTimer = 30;
    Make("tag: MainCamera\ncomponents: {Camera: {orthographicSize: 5}}");
    Make("components: {GameInput: }");
    Make("tag: Player\ncomponents: {PlayerController: }");
    levels = Make("components: {LevelManager: }")->GetComponent<LevelManager>();
    waves = Make("extends: waves/Waves")->GetComponent<WaveManager>();
    hud = Make("components: {Canvas: }\nchildren: {Waves: {extends: hud/WaveBox}}")->Find("Waves");
    info = hud->GetComponent<WaveInfoUI>();
    RunFrames();
  }

  Ref<SceneObject> Top(std::string_view path) const { return hud->Find("Top")->Find(path); }
  // Asks for the whole chain of parents, so a part inside a hidden box counts as hidden too.
  bool Shown(std::string_view path) const { return Top(path)->IsActiveInHierarchy(); }
  std::string Countdown() const { return Top("Box/Title/Text")->GetComponent<Text>()->GetText(); }
  std::string WaveLine() const {
    return Top("Progress/Title/Text")->GetComponent<Text>()->GetText();
  }
  float Progress() const { return Top("Progress/Bar/Fill")->GetComponent<Image>()->FillAmount(); }
  Ref<Button> StartButton() const { return Top("StartWave")->GetComponent<Button>(); }
  /// Game time, in frames as the game has them.
  void Play(float seconds) {
    for (float played = 0; played < seconds - 0.001f; played += kFrame) RunFrames();
  }
  /// The kinds shown in the box, with their counts.
  std::vector<std::string> Slots() const {
    // One text for each slot, such as "Enemies/Goblin x3", so kind, count and order are compared
    // together. Slots about to be removed are passed over.
    std::vector<std::string> slots;
    for (const auto& slot : Top("Box/Enemies")->Children()) {
      if (slot->IsDoomed()) continue;
      slots.push_back(slot->Find("Image")->GetComponent<Image>()->GetSprite().Name() + " " +
                      slot->Find("Count")->GetComponent<Text>()->GetText());
    }
    return slots;
  }

  Ref<LevelManager> levels;
  Ref<WaveManager> waves;
  Ref<SceneObject> hud;
  Ref<WaveInfoUI> info;
};

TEST_F(WaveHudTest, TheBoxCountsTheComingWaveDownThenTheBarFollowsItsSpawning) {
  EXPECT_FALSE(Shown("Box"));
  EXPECT_FALSE(Shown("Progress"));
  waves->InitiateSpawnWaves(true);
  EXPECT_TRUE(Shown("Box"));
  // The numbers come from the wave manager, so the test checks that the box agrees with it and not
  // how many a squad brings.
  const auto counts = waves->GetWaveEnemiesQuantityDict();
  EXPECT_THAT(Slots(),
              testing::ElementsAre(fmt::format("Enemies/Goblin x{}", counts.at(Kind("Goblin"))),
                                   fmt::format("Enemies/Orc x{}", counts.at(Kind("Orc")))));
  Play(0.5f);
  // Whole seconds with the rest cut off: 4 - 0.5 leaves 3.5 and shows 3.
  EXPECT_EQ(Countdown(), "Wave 1/5 starts in 3s");
  Play(3.1f);
  EXPECT_EQ(Countdown(), "Wave 1/5 starts in 0s") << "0.4 s are left";

  ASSERT_TRUE(RunUntil([this] { return Shown("Progress"); }, 2));
  EXPECT_FALSE(Shown("Box"));
  EXPECT_EQ(WaveLine(), "Wave 1/5");
  const float spawnTime = waves->GetWaveSpawnTimer();
  // A very short spawning time would pass within a few frames, and the half-way reading below
  // would mean little.
  ASSERT_GT(spawnTime, 1);
  Play(spawnTime / 2);
  EXPECT_NEAR(Progress(), 0.5f, 0.05f);
  // One and a half times the spawning time has now passed, and the bar must stop at full.
  Play(spawnTime);
  EXPECT_FLOAT_EQ(Progress(), 1);
  EXPECT_TRUE(Shown("Progress")) << "until the next wave is announced";

  waves->SetSpawnNextWave();
  EXPECT_FALSE(Shown("Progress"));
  EXPECT_TRUE(Shown("Box"));
  Play(1.5f);
  // The later waves' timer counts here: 30 - 1.5 leaves 28.5, shown as 28.
  EXPECT_EQ(Countdown(), "Wave 2/5 starts in 28s");
}

TEST_F(WaveHudTest, TheBoxNamesNoWaveBeforeItsWaveIsSet) {
  // The level begins a few frames before its first wave is announced.
  RunManager::Instance->OnStartLevelPhase.Raise();
  Play(0.2f);
  EXPECT_TRUE(Shown("Box"));
  EXPECT_EQ(Countdown(), "");
  waves->InitiateSpawnWaves(true);
  Play(0.5f);
  EXPECT_EQ(Countdown(), "Wave 1/5 starts in 3s");

  // Nor does the next level show the last countdown of this one.
  ASSERT_TRUE(RunUntil([this] { return !Shown("Box"); }, 5));
  RunManager::Instance->OnStartLevelPhase.Raise();
  Play(0.2f);
  EXPECT_TRUE(Shown("Box"));
  EXPECT_EQ(Countdown(), "");
}

TEST_F(WaveHudTest, TheButtonOrItsKeyStartsTheWaveAtOnceAndHidesWithTheBox) {
  int started = 0;
  waves->OnWaveStarted.Subscribe(&listener, [&started] { ++started; });
  RunManager::Instance->OnStartLevelPhase.Raise();
  EXPECT_TRUE(Shown("StartWave"));
  // With 100 s to wait, a wave that starts after one second can only have been started by the
  // button. The timer has to be set before the wave is announced.
  Row(1, 2).InitialWaveStartTimer = 100;
  waves->InitiateSpawnWaves(true);
  Play(1);
  StartButton()->OnClick.Raise();
  RunFrames(2);
  EXPECT_EQ(started, 1) << "long before its countdown ends";
  EXPECT_FALSE(Shown("StartWave"));
  EXPECT_FALSE(Shown("Box"));
  EXPECT_EQ(info->GetArrow(0)->IsActiveSelf(), false);

  // After a cleared wave that is not the last, it shows again, and its key works as well.
  levels->OnWaveCleared.Raise();
  EXPECT_TRUE(Shown("StartWave"));
  waves->SetSpawnNextWave();
  Play(1);
  GameInput::Instance->OnStartWaveAction.Raise();
  RunFrames(2);
  EXPECT_EQ(started, 2);
  EXPECT_FALSE(Shown("StartWave"));

  // Makes the current wave the last one, so that clearing it leaves nothing to start.
  waves->WaveNumber = waves->totalWavesNumber;
  levels->OnWaveCleared.Raise();
  EXPECT_FALSE(Shown("StartWave")) << "after the last wave";

  // A run restored between two maps finds it shown, as a load leaves it.
  Top("StartWave")->SetActive(true);
  RunManager::Instance->OnStartTransitionPhase.Raise();
  EXPECT_FALSE(Shown("StartWave")) << "between two maps";
}

TEST_F(WaveHudTest, TheButtonRemindsThePlayerEveryTenSecondsOfPlayWhileItWaits) {
  int reminders = 0;
  Top("StartWave/Feedbacks/Reminder")
      ->GetComponent<FeedbackPlayer>()
      ->OnComplete.Subscribe(&listener, [&reminders] { ++reminders; });
  // Keeps the countdown far longer than the 21 s of play below, so the button goes on waiting
  // throughout.
  Row(1, 2).InitialWaveStartTimer = 100;
  RunManager::Instance->OnStartLevelPhase.Raise();
  waves->InitiateSpawnWaves(true);
  // Play adds up to 9.5 s, then 11 and then 21, which passes the marks at 10 and 20 once each. The
  // 20 s of pause between them must add nothing.
  Play(9.5f);
  EXPECT_EQ(reminders, 0);
  Time::SetScale(0);
  RunSeconds(20);
  Time::SetScale(1);
  EXPECT_EQ(reminders, 0) << "a paused game does not wait";
  Play(1.5f);
  EXPECT_EQ(reminders, 1);
  Play(10);
  EXPECT_EQ(reminders, 2);

  StartButton()->OnClick.Raise();
  // Long enough for two more reminders if the start had not ended them.
  Play(25);
  EXPECT_EQ(reminders, 2) << "the wave has started";
}

TEST_F(WaveHudTest, AnArrowPointsFromTheBordersToEachSpawnPointOutOfSight) {
  waves->InitiateSpawnWaves(true);
  ASSERT_EQ(info->ArrowCount(), 3);
  // The left and the top path come this time, not the bottom one.
  waves->waveLocationIdxsList = {0, 2};
  waves->RaiseOnNextWaveSet();
  int inSight = 0;
  // Subscribed before the frame runs, because the arrow for the top path is dismissed during it.
  info->OnSpawnIndicatorDisappear.Subscribe(&listener, [&inSight] { ++inSight; });
  RunFrames();

  EXPECT_TRUE(info->GetArrow(0)->IsActiveSelf());
  EXPECT_FALSE(info->GetArrow(1)->IsActiveSelf()) << "not a spawn point of this wave";
  EXPECT_FALSE(info->GetArrow(2)->IsActiveSelf()) << "the top path begins in sight";
  EXPECT_EQ(inSight, 1);
  const auto area = UiRect::Of(hud);
  const Vec2 left = info->GetArrow(0)->LocalPosition();
  // Positions count from the middle of the HUD, so its left border is at minus half the width. The
  // arrow stands one cursor size inside it.
  EXPECT_FLOAT_EQ(left.x, static_cast<float>(info->cursorSize) - area->Width() / 2);
  EXPECT_NEAR(left.y, 0, 1);
  // Pointing left may come out as 180 or -180, which is the same direction, so the sign is
  // dropped.
  EXPECT_NEAR(std::abs(info->GetArrow(0)->LocalRotation()), 180, 0.5f);

  // Changing to the bottom path alone also checks that the arrow of the wave before is taken away.
  waves->waveLocationIdxsList = {1};
  waves->RaiseOnNextWaveSet();
  RunFrames();
  EXPECT_FALSE(info->GetArrow(0)->IsActiveSelf());
  const Vec2 bottom = info->GetArrow(1)->LocalPosition();
  EXPECT_FLOAT_EQ(bottom.y, static_cast<float>(info->cursorSize) - area->Height() / 2);
  EXPECT_NEAR(bottom.x, 0, 1);
  // Minus 90 degrees points down, towards the spawn point below the view.
  EXPECT_NEAR(info->GetArrow(1)->LocalRotation(), -90, 0.5f);
}

TEST_F(WaveHudTest, ALoadBetweenMapsLeavesTheBoxHidden) {
  waves->InitiateSpawnWaves(true);
  ASSERT_TRUE(Shown("Box"));
  // The phase is set directly, without its event, so it is the load that has to hide a box already
  // on show.
  RunManager::Instance->Phase = PhaseType::Transition;
  info->LoadStateStart();
  EXPECT_FALSE(Shown("Box"));
}

}  // namespace
}  // namespace keepward
