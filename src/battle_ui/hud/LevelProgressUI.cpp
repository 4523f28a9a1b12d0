/*
 * Shows the hero's level and his progress in it through two widgets that share the helpers below.
 * Both listen for gained experience and read the numbers from the hero's stats rather than from
 * the event. Each keeps the last level it has shown, which decides whether the level feedback
 * plays. LevelProgressUI also listens for level-ups and redraws after a load, while RKXPBar
 * redraws on Start and on each gain.
 */
#include "battle_ui/hud/LevelProgressUI.h"

#include <cmath>

#include "core/stats/StatsSystem.h"
#include "defenders/hero/HeroExperience.h"
#include "defenders/hero/PlayerController.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/platform/Failure.h"
#include "engine/scene/Find.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/AnimatedProgressBar.h"

namespace keepward {
namespace {

Ref<StatsSystem> HeroStats() {
  const auto hero = FindOfType<PlayerController>();
  return hero ? hero->GetComponent<StatsSystem>() : nullptr;
}

template <class T>
Ref<T> At(const Ref<SceneObject>& root, std::string_view path) {
  const auto object = root->Find(path);
  return object ? object->GetComponent<T>() : nullptr;
}

/// How far into his level the hero is, from 0 to 1. The last level asks for nothing more, and
/// counts as full.
float Progress(const StatsSystem& stats) {
  // Also keeps the division below from meeting a zero.
  if (stats.ExpToNextLevel <= 0) return 1;
  return stats.CurrentLevelExp / stats.ExpToNextLevel;
}

/// Shows the level, and plays the feedback when it grew.
void ShowLevel(const StatsSystem& stats, int& currentLevel, const Ref<Text>& levelText,
               const Ref<FeedbackPlayer>& onLevelUp, bool withFeedback) {
  // The record belongs to the calling widget and is raised here, so a level reported by both the
  // level-up and the experience event plays its feedback once. A jump from 3 to 5 also plays it
  // once.
  if (stats.CurrentLevel > currentLevel) {
    if (withFeedback && onLevelUp) onLevelUp->Play();
    currentLevel = stats.CurrentLevel;
  }
  if (levelText) levelText->SetText(std::to_string(stats.CurrentLevel));
}

}  // namespace

void LevelProgressUI::Awake() {
  heroExperience = FindOfType<HeroExperience>();
  heroStats = HeroStats();
  levelText = At<Text>(GetObject(), "LevelNumber/LevelNumber");
  barLevelImage = At<Image>(GetObject(), "Bar/LevelBar");
  if (heroExperience) {
    heroExperience->OnExpGained.Subscribe(this, &LevelProgressUI::HandleExpGained);
  }
  if (heroStats) heroStats->OnLevelUp.Subscribe(this, [this] { UpdateLevelNumber(true); });
}

void LevelProgressUI::Start() {
  // Taken over before the first drawing, so a hero who starts above level 1 sets off no level
  // feedback.
  if (heroStats) currentLevel = heroStats->CurrentLevel;
  UpdateLevelNumber(true);
  if (barLevelImage) barLevelImage->SetFillAmount(0);
}

void LevelProgressUI::UpdateLevelNumber(bool withFeedback) {
  if (heroStats) ShowLevel(*heroStats, currentLevel, levelText, onLevelUpFeedbacks, withFeedback);
}

void LevelProgressUI::HandleExpGained() {
  UpdateLevelNumber(true);
  UpdateBar();
  if (onExpUpFeedbacks) onExpUpFeedbacks->Play();
}

void LevelProgressUI::UpdateBar() {
  if (!heroStats) return;
  const float progress = Progress(*heroStats);
  // A half rounds away from zero: 12.5 % shows as 13 %.
  const float percent = std::round(progress * 100);
  // The value is rounded beforehand because the format alone would turn 12.5 into the even 12.
  if (xpTextTransform) xpTextTransform->SetText(fmt::format("{0:.0f}%", percent));
  if (barLevelImage) barLevelImage->SetFillAmount(progress);
}

void LevelProgressUI::LoadStateStart() {
  if (!heroStats) return;
  // Copying the level first leaves ShowLevel no growth to find. It also lowers the record when the
  // restored level is below the one shown before, so the next level gained is noticed.
  currentLevel = heroStats->CurrentLevel;
  UpdateLevelNumber(false);
  UpdateBar();
}

void RKXPBar::CheckContent() const {
  // HandleExpGained plays the experience feedback without checking it, so a missing one has to be
  // caught here.
  if (!onLevelUpFeedbacks || !onExpUpFeedbacks) {
    throw Failure("RKXPBar needs both onLevelUpFeedbacks and onExpUpFeedbacks");
  }
}

void RKXPBar::Awake() {
  heroExperience = FindOfType<HeroExperience>();
  heroStats = HeroStats();
  levelText = At<Text>(GetObject(), "LevelNumber/LevelNumber");
  // Including inactive children finds the bar even while it is switched off.
  progressBar = GetComponentInChildren<AnimatedProgressBar>(Inactive::Include);
  if (heroExperience) heroExperience->OnExpGained.Subscribe(this, &RKXPBar::HandleExpGained);
}

// The first drawing takes the same path as a gain, so the number and the bar are filled before any
// experience arrives.
void RKXPBar::Start() { HandleExpGained(); }

void RKXPBar::HandleExpGained() {
  if (!heroStats) return;
  onExpUpFeedbacks->Play();
  if (progressBar) progressBar->MoveTo(Progress(*heroStats));
  ShowLevel(*heroStats, currentLevel, levelText, onLevelUpFeedbacks, true);
}

}  // namespace keepward
