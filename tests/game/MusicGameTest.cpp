// The music of the menu and of a campaign, recognised in the mix as the speakers would play it.

#include <cmath>

#include "battle_ui/scores/AfterGameUI.h"
#include "battle_ui/scores/BeatLevelUI.h"
#include "battle_ui/shop/ShopUI.h"
#include "enemies/WaveManager.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundFile.h"
#include "engine/scene/Time.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/widgets/Slider.h"
#include "menus/audio/MusicPlayer.h"
#include "menus/pause/ButtonsFunctions.h"
#include "menus/pause/PauseUI.h"
#include "menus/settings/GameOptions.h"
#include "menus/settings/UIMusicVolumeSlider.h"
#include "run/RunManager.h"
#include "support/Ear.h"
#include "support/GameSceneTest.h"

namespace keepward {
namespace {

constexpr const char* kTracks[] = {"music/main_menu", "music/battle_prep", "music/battle",
                                   "music/boss",      "music/transition",  "music/shop"};
/// Enough of a track to tell it from the others, even where it is quiet.
constexpr float kListenSeconds = 0.75f;
constexpr int64_t kMostLatency = 256;

/// A track as it was baked, to be looked for in the mix.
struct Score {
  std::string name;
  /// Left and right interleaved.
  std::vector<int16_t> samples;

  int64_t Frames() const { return static_cast<int64_t>(samples.size() / 2); }
};

/// What the mix sounds like: the track it matches and how loud that is against the baked file.
struct Heard {
  std::string track;
  float gain = 0;
};

/// How much louder the music is at one setting of its slider than at another.
float GainRatio(float setting, float reference) {
  return GameOptions::ConvertToLinearVolume(setting) /
         GameOptions::ConvertToLinearVolume(reference);
}

class MusicGameTest : public GameSceneTest {
 protected:
  MusicGameTest() {
    for (const char* name : kTracks) {
      SoundFile file(AudioClip::Named(name).File());
      EXPECT_EQ(file.SampleRate(), Mixer::kLoopbackSampleRate) << name;
      EXPECT_EQ(file.Channels(), 2) << name;
      scores.push_back({name, file.Read(file.Frames(), false)});
    }
    Listen();
  }

  /// Opens the ears on a new launch, before anything plays. Only the music is to be heard.
  void Listen() {
    ear.emplace();
    // As the settings would keep it, for every scene loads them.
    PreferenceStore::Set("SoundsVolume", 0.0f);
    GameOptions::Get().ChangeSoundVolume(0);
    FeedbackPlayer::SetEffectsVolume(0);
  }

  /// Listens to a track that should have begun since the last listening.
  Heard HeardFromStart() { return Hear(true); }
  /// Listens on to the track that played at the last listening, from where it had got to.
  Heard HeardOn() { return Hear(false); }

  /// Listens past a moment that is not to be judged.
  void Skip(float seconds) { playhead += static_cast<int64_t>(ear->Listen(seconds).left.size()); }

  Heard Hear(bool fromStart) {
    const Recording mix = ear->Listen(kListenSeconds);
    if (fromStart) playhead = 0;
    const int64_t from = playhead;
    playhead += static_cast<int64_t>(mix.left.size());
    if (mix.IsSilent()) return {"silence", 0};
    Heard best{"noise", 0};
    double bestLikeness = 0.95;
    for (const Score& score : scores) {
      int64_t delay = latency;
      if (fromStart) {
        // The mixer starts a voice a little after it is asked to.
        double likeness = 0;
        for (int64_t each = 0; each <= kMostLatency; ++each) {
          const double atDelay = Compare(mix, kMostLatency, kMostLatency * 4, score, -each).first;
          if (atDelay > likeness) std::tie(likeness, delay) = std::pair(atDelay, each);
        }
      }
      const auto [likeness, gain] = Compare(mix, static_cast<size_t>(from == 0 ? delay : 0),
                                            mix.left.size(), score, from - delay);
      if (likeness > bestLikeness) {
        bestLikeness = likeness;
        best = {score.name, static_cast<float>(gain)};
        if (fromStart) latency = delay;
      }
    }
    return best;
  }

  /// How alike the mix's frames [begin, end) are to the track's from `start` on (a correlation,
  /// 1 if they are the same), and the track's gain in the mix.
  static std::pair<double, double> Compare(const Recording& mix, size_t begin, size_t end,
                                           const Score& score, int64_t start) {
    double both = 0;
    double heard = 0;
    double baked = 0;
    for (size_t i = begin; i < end; ++i) {
      // Music loops, so a track may be heard past its end.
      const auto at = static_cast<size_t>((start + static_cast<int64_t>(i)) % score.Frames());
      const double left = score.samples[2 * at] / 32768.0;
      const double right = score.samples[2 * at + 1] / 32768.0;
      both += mix.left[i] * left + mix.right[i] * right;
      heard += mix.left[i] * mix.left[i] + mix.right[i] * mix.right[i];
      baked += left * left + right * right;
    }
    if (heard == 0 || baked == 0) return {0, 0};
    return {both / std::sqrt(heard * baked), both / baked};
  }

  /// Wins the level at once, as its last wave cleared would, and waits on the road between maps.
  bool WinLevel() {
    BeatLevelUI::Instance->OnContinueNextLevel.Raise();
    return RunUntil([] {
      return RunManager::Instance->Phase == PhaseType::Transition &&
             !PhaseTransitionsManager::Instance->IsFading() &&
             !RunManager::Instance->IsGeneratingMaps();
    });
  }
  /// Walks into the next map, and waits until its first wave counts down.
  bool ChooseNextMap() {
    RunManager::Instance->SetChosenMapIdx(RunManager::Instance->maps[1]->Position());
    return RunUntil([] {
      return RunManager::Instance->Phase == PhaseType::Level &&
             !PhaseTransitionsManager::Instance->IsFading();
    });
  }
  bool StartWave() {
    bool started = false;
    WaveManager::Instance->OnWaveStarted.Subscribe(&listener, [&] { started = true; });
    WaveManager::Instance->ForceStartWave();
    const bool done = RunUntil([&] { return started; });
    WaveManager::Instance->OnWaveStarted.Unsubscribe(&listener);
    return done;
  }

  std::vector<Score> scores;
  std::optional<Ear> ear;
  /// Frames listened to since the track began.
  int64_t playhead = 0;
  /// Frames from the start of the listening to the start of the track.
  int64_t latency = 0;
};

TEST_F(MusicGameTest, EachPartOfTheRunHasItsTrackAndTheBossMusicHoldsUntilTheRoad) {
  LoadScene("MainMenu");
  RunFrames(2);
  EXPECT_EQ(HeardFromStart().track, "music/main_menu");
  const auto player = MusicPlayer::Instance;

  SaveManager::Instance->SetSavePath(SaveSlotFile(0));
  Loader::Load("Run");
  RunFrames(3);
  ASSERT_TRUE(FindOfType<LoadingProgressBar>());
  EXPECT_EQ(HeardOn().track, "music/main_menu") << "the loading screen changes nothing";
  ASSERT_TRUE(RunUntil([] { return !FindOfType<LoadingProgressBar>(); }, 30));
  EXPECT_EQ(MusicPlayer::Instance, player) << "the run's own player gave way";
  EXPECT_EQ(HeardFromStart().track, "music/battle_prep");
  ASSERT_TRUE(StartWave());
  EXPECT_EQ(HeardFromStart().track, "music/battle");

  ASSERT_TRUE(WinLevel());
  EXPECT_EQ(HeardFromStart().track, "music/transition");
  ShopUI::Instance->OpenUI();
  RunFrames(2);
  EXPECT_EQ(HeardFromStart().track, "music/shop");
  EXPECT_EQ(HeardOn().track, "music/shop");
  ShopUI::Instance->CloseUI();
  RunFrames(2);
  EXPECT_EQ(HeardFromStart().track, "music/transition");
  ASSERT_TRUE(ChooseNextMap());
  EXPECT_EQ(HeardFromStart().track, "music/battle_prep");

  // Into map 3, whose last wave brings its boss. Waves 2 to 5 go by as the first did, and the
  // last is then composed, as a cleared wave has the next one composed.
  ASSERT_TRUE(WinLevel());
  ASSERT_TRUE(ChooseNextMap());
  ASSERT_EQ(RunManager::Instance->MapN, 3);
  ASSERT_TRUE(StartWave());
  EXPECT_EQ(HeardFromStart().track, "music/battle");
  const auto waves = WaveManager::Instance;
  waves->WaveNumber = waves->GetTotalWavesNumber() - 1;
  waves->SetSpawnNextWave();
  RunFrames();
  EXPECT_EQ(HeardFromStart().track, "music/boss") << "through the last countdown";
  ASSERT_TRUE(StartWave());
  ASSERT_TRUE(waves->IsLastWave());
  EXPECT_EQ(HeardOn().track, "music/boss") << "and on through the wave, without starting over";
  ASSERT_TRUE(WinLevel());
  EXPECT_EQ(HeardFromStart().track, "music/transition");

  const auto end = FindOfType<AfterGameUI>(Inactive::Include);
  end->ShowAfterGameUI(false);
  end->EndRunAndReturnToMainMenu();
  ASSERT_TRUE(RunUntil([] { return Scenes().Active()->Name() == "MainMenu"; }));
  RunFrames(2);
  EXPECT_FALSE(player) << "the run's end took the kept player away";
  EXPECT_EQ(HeardFromStart().track, "music/main_menu");
}

TEST_F(MusicGameTest, ARetryPlaysOnAndARestoreBetweenTwoMapsGoesBackToTheRoadsMusic) {
  // Entered straight, the scene's own player waits for the first wave's countdown.
  EnterScene();
  EXPECT_EQ(HeardFromStart().track, "music/battle_prep");
  ButtonsFunctions::RestartLevel();
  RunFrames();
  ASSERT_TRUE(RunUntil([] { return !FindOfType<LoadingProgressBar>(); }, 30));
  EXPECT_EQ(HeardOn().track, "music/battle_prep") << "the same music goes on through a retry";

  // The pause menu's own slider is heard while the game stands still.
  const auto pause = FindOfType<PauseUI>();
  pause->TogglePause();
  RunFrames();
  ASSERT_TRUE(pause->IsOpen());
  const float setting = GameOptions::Get().MusicVolume;
  const Heard paused = HeardOn();
  ASSERT_EQ(paused.track, "music/battle_prep") << "the pause menu lets the music play";
  const auto slider = FindOfType<UIMusicVolumeSlider>()->GetComponentInChildren<Slider>();
  const auto slide = [&](float value) {
    slider->SetValue(value);
    Skip(0.1f);
    return HeardOn();
  };
  EXPECT_EQ(slide(0).track, "silence");
  const Heard half = slide(0.5f);
  EXPECT_EQ(half.track, "music/battle_prep");
  EXPECT_NEAR(half.gain / paused.gain, GainRatio(0.5f, setting), 0.005f);
  slide(setting);
  pause->TogglePause();
  RunFrames();

  bool between = false;
  bool saved = false;
  RunManager::Instance->OnStartTransitionPhase.Subscribe(&listener, [&] { between = true; });
  SaveManager::Instance->OnSaved.Subscribe(&listener, [&] { saved = between; });
  ASSERT_TRUE(WinLevel());
  ASSERT_TRUE(RunUntil([&] { return saved; })) << "as the shop restocks";

  Launch();
  Listen();
  LoadScene("MainMenu");
  RunFrames(2);
  EXPECT_EQ(HeardFromStart().track, "music/main_menu");
  SaveManager::Instance->SetSavePath(SaveSlotFile(0));
  EnterScene();
  ASSERT_EQ(RunManager::Instance->Phase, PhaseType::Transition);
  EXPECT_EQ(HeardFromStart().track, "music/transition");
}

TEST_F(MusicGameTest, TheTutorialHasItsOwnPlayerAndPlaysOnUnderItsPages) {
  // Entered straight, with its own player. The first page stops the game, not the music.
  EnterScene("Tutorial");
  ASSERT_TRUE(MusicPlayer::Instance);
  ASSERT_TRUE(RunUntil([] { return Time::Scale() == 0; }));
  EXPECT_EQ(HeardFromStart().track, "music/battle_prep");
  ASSERT_TRUE(StartWave());
  EXPECT_EQ(HeardFromStart().track, "music/battle");
}

TEST_F(MusicGameTest, TheMusicLoopsAndFollowsTheVolumeSettingAtOnceEvenWhenSilent) {
  LoadScene("MainMenu");
  RunFrames(2);
  const float setting = GameOptions::Get().MusicVolume;
  const Heard before = HeardFromStart();
  ASSERT_EQ(before.track, "music/main_menu");
  EXPECT_GT(before.gain, 0.2f);
  const auto change = [&](float value) {
    GameOptions::Get().ChangeMusicVolume(value);
    // The mixer eases a change of volume in over a few milliseconds, to spare a click.
    Skip(0.1f);
    return HeardOn();
  };
  const Heard half = change(0.5f);
  EXPECT_EQ(half.track, "music/main_menu");
  EXPECT_NEAR(half.gain / before.gain, GainRatio(0.5f, setting), 0.005f);
  EXPECT_EQ(change(0).track, "silence");
  const Heard full = change(1);
  EXPECT_EQ(full.track, "music/main_menu") << "it played on, unheard, and did not start over";
  EXPECT_NEAR(full.gain / before.gain, GainRatio(1, setting), 0.005f);

  // Across the end of the track, which starts again at once.
  Skip(AudioClip::Named("music/main_menu").Length() -
       static_cast<float>(playhead) / Mixer::kLoopbackSampleRate - 0.3f);
  EXPECT_EQ(HeardOn().track, "music/main_menu");
}

}  // namespace
}  // namespace keepward
