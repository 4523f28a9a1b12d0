/*
 * Checks the markers at the spawn points: the box that lists a location's enemies and the ring
 * that counts down to the wave. The fixture fixes the plan to one squad and builds the wave
 * manager from the scene's own asset; InitiateSpawnWaves then composes a wave and fills the boxes.
 * Which path is drawn is left to chance, so the tests ask the manager for it and look up that
 * path's marker.
 */
#include "battle_ui/waves/WaveLocationEnemiesUI.h"
#include "battle_ui/waves/WaveTimerUI.h"
#include "enemies/waves/WaveTest.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/layout/GridLayout.h"
#include "run/TrackCollectionables.h"

namespace keepward {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The level's waves as the scenes have them, on map 2, whose paths come in from the left, the
/// bottom and the top.
class SpawnIndicatorTest : public WaveTest {
 protected:
  // The paths start at x = -14, y = -7.5 and y = 7.5, which puts them left, bottom and top. Each
  // of the five waves is given Pack, so whatever path is drawn has goblins and orcs to list. The
  // plan and the 4 s countdown are in place before the manager is made.
  SpawnIndicatorTest() {
    UseSquads({Squad("Pack", {{"Goblin", 3}, {"Orc", 1}}, 2, {"Map2_1", "Map2_2"})});
    MakeRun(2, {{{-14, 0}, {0, 0}, {12, 0}}, {{0, -7.5f}, {0, 0}, {12, 0}}, {{3, 7.5f}, {3, 0}}});
    for (int wave = 1; wave <= 5; ++wave) Plan()->levelSquadsPool[wave] = {"Pack"};
    Row(1, 2).InitialWaveStartTimer = 4;
    waves = Make("extends: waves/Waves")->GetComponent<WaveManager>();
    RunFrames();
  }

  // Inactive objects are searched too, because the marker of a path that was not drawn may be
  // switched off.
  Ref<WaveLocationEnemiesUI> Box(int path) const {
    return waves->GetWaveSpawnIndicator(path)->GetComponentInChildren<WaveLocationEnemiesUI>(
        Inactive::Include);
  }
  /// Each slot's count, as it reads.
  std::vector<std::string> Counts(int path) const {
    std::vector<std::string> counts;
    for (const auto& slot : Box(path)->enemiesGridLayout->GetObject()->Children()) {
      // A destroyed slot can still be among the children until the frame ends, and it must not be
      // counted.
      if (slot->IsDoomed()) continue;
      counts.push_back(slot->Find("Count")->GetComponent<Text>()->GetText());
    }
    return counts;
  }

  Ref<WaveManager> waves;
};

TEST_F(SpawnIndicatorTest, EachBoxStandsOnTheSideThatFacesIntoTheMapAndListsItsEnemies) {
  waves->InitiateSpawnWaves(true);
  EXPECT_EQ(Box(0)->GetLocationPosition(), LocationPosition::Left);
  EXPECT_EQ(Box(1)->GetLocationPosition(), LocationPosition::Bottom);
  EXPECT_EQ(Box(2)->GetLocationPosition(), LocationPosition::Top);
  for (int path = 0; path < 3; ++path) EXPECT_EQ(Box(path)->GetLocationIndex(), path);

  const int drawn = waves->waveLocationIdxsList.at(0);
  const auto counts = waves->GetWaveLocationEnemiesList(drawn);
  // The slots follow the squad's order, goblins before orcs. The numbers come from the manager, so
  // they hold however many Packs were drawn.
  EXPECT_THAT(Counts(drawn), ElementsAre(fmt::format("x{}", counts.at(Kind("Goblin"))),
                                         fmt::format("x{}", counts.at(Kind("Orc")))));
  const auto rect = UiRect::Of(Box(drawn)->GetObject());
  // One case is checked per run, the side of the drawn path. The top offset is negated because it
  // moves the upper edge down, while the bottom one moves it up.
  switch (Box(drawn)->GetLocationPosition()) {
    case LocationPosition::Left:
      EXPECT_EQ(rect->OffsetMin(), Vec2(Box(drawn)->offsetLeftLeftLocation, 0));
      EXPECT_EQ(rect->OffsetMax(), Vec2(0));
      break;
    case LocationPosition::Bottom:
      EXPECT_EQ(rect->OffsetMax(), Vec2(0, Box(drawn)->offsetBotBotLocation));
      break;
    case LocationPosition::Top:
      EXPECT_EQ(rect->OffsetMax(), Vec2(0, -Box(drawn)->offsetTopTopLocation));
      break;
  }

  // A newly met kind is marked; the next announcement draws the box again.
  const auto firstSlot = Box(drawn)->enemiesGridLayout->GetObject()->Child(0);
  EXPECT_TRUE(firstSlot->Find("New")->IsActiveSelf());
  TrackCollectionables::Instance->MarkAsSeen(CollectionablesType::Enemies, "Goblin");
  // This repeats the announcement without composing a new wave, so the box lists the same two
  // kinds. The frames that follow matter, as Child(0) does not skip doomed slots the way Counts
  // does.
  waves->RaiseOnNextWaveSet();
  RunFrames();
  EXPECT_EQ(Counts(drawn).size(), 2) << "the old slots are gone";
  EXPECT_FALSE(Box(drawn)->enemiesGridLayout->GetObject()->Child(0)->Find("New")->IsActiveSelf());
}

TEST_F(SpawnIndicatorTest, TheRingFillsAsTheWaveDrawsNearAndHoldsWhilePaused) {
  waves->InitiateSpawnWaves(true);
  const int drawn = waves->waveLocationIdxsList.at(0);
  const auto timer = waves->GetWaveSpawnIndicator(drawn)->GetComponentInChildren<WaveTimerUI>();
  ASSERT_TRUE(timer);
  EXPECT_FLOAT_EQ(timer->GetEventTimer(), 4);
  RunSeconds(2);
  // 2 s of 4 s is half the ring. The margin of 0.02 stands for 0.08 s, enough for a few frames of
  // drift.
  EXPECT_NEAR(timer->timerImage->FillAmount(), 0.5f, 0.02f);
  Time::SetScale(0);
  RunSeconds(1);
  EXPECT_NEAR(timer->timerImage->FillAmount(), 0.5f, 0.02f);
  Time::SetScale(1);
  RunSeconds(1.5f);
  // The paused second does not count: 2 + 1.5 = 3.5 s of 4 s is 0.875.
  EXPECT_NEAR(timer->timerImage->FillAmount(), 0.875f, 0.02f);

  // A restore shows the saved locations and starts their rings again from the full countdown.
  SaveStore::Save("Act", 1);
  // The act and map are stored by hand to match the run, act 1 and map 2, before the manager saves
  // and reloads its own state.
  SaveStore::Save("MapN", 2);
  waves->SaveState();
  waves->LoadStateAwake();
  // Passing false resumes the restored wave, so the path drawn before the save has to be the one
  // shown.
  waves->InitiateSpawnWaves(false);
  const auto again = waves->GetWaveSpawnIndicator(drawn);
  EXPECT_TRUE(again->IsActiveSelf());
  EXPECT_TRUE(again->Find("WaveTimerUI")->IsActiveSelf());
  const auto restarted = again->GetComponentInChildren<WaveTimerUI>();
  EXPECT_FLOAT_EQ(restarted->GetTimerCurrent(), 4);
  EXPECT_TRUE(restarted->IsTimerActive());
}

}  // namespace
}  // namespace keepward
