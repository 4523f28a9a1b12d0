/*
 * Looks up the scene's managers and subscribes to them, then plays a feedback for each wave
 * cleared and each boss wave started, where one is assigned.
 */
#include "menus/feedback/LevelFeedbacks.h"

#include "enemies/WaveManager.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/scene/Find.h"
#include "run/LevelManager.h"

namespace keepward {

void LevelFeedbacks::Awake() { levelManager = FindOfType<LevelManager>(); }

void LevelFeedbacks::Start() {
  levelManager->OnWaveCleared.Subscribe(this, &LevelFeedbacks::PlayWaveEndFeedback);
  // A scene without a WaveManager still gets its wave-end feedback.
  if (const Ref<WaveManager> waves = FindOfType<WaveManager>()) {
    waves->OnBossWaveStarted.Subscribe(this, [this] {
      if (onBossWaveFeedback) onBossWaveFeedback->Play();
    });
  }
}

void LevelFeedbacks::PlayWaveEndFeedback() {
  if (onWaveEndFeedback) onWaveEndFeedback->Play();
}

}  // namespace keepward
