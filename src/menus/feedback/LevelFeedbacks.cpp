#include "menus/feedback/LevelFeedbacks.h"

#include "engine/animation/FeedbackPlayer.h"
#include "engine/scene/Find.h"
#include "run/LevelManager.h"

namespace keepward {

void LevelFeedbacks::Awake() { levelManager = FindOfType<LevelManager>(); }

void LevelFeedbacks::Start() {
  levelManager->OnWaveCleared.Subscribe(this, &LevelFeedbacks::PlayWaveEndFeedback);
}

void LevelFeedbacks::PlayWaveEndFeedback() {
  if (onWaveEndFeedback) onWaveEndFeedback->Play();
}

}  // namespace keepward
