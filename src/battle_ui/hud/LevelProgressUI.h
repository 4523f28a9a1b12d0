#pragma once

#include "core/contracts/ISaveable.h"
#include "engine/scene/Component.h"

namespace keepward {

class AnimatedProgressBar;
class FeedbackPlayer;
class HeroExperience;
class Image;
class StatsSystem;
class Text;

/// The hero's level and how far into it he is: a number, a filled bar and a percentage. A gained
/// level plays a feedback, and so does every gain of experience.
class LevelProgressUI final : public Component, public ISaveable {
 public:
  void SaveState() override {}
  void LoadStateAwake() override {}
  /// Shows the restored level and progress, without a feedback.
  void LoadStateStart() override;

  Ref<FeedbackPlayer> onLevelUpFeedbacks;
  Ref<FeedbackPlayer> onExpUpFeedbacks;
  Ref<Text> xpTextTransform;

 private:
  void Awake() override;
  void Start() override;

  void HandleExpGained();
  void UpdateLevelNumber(bool withFeedback);
  void UpdateBar();

  Ref<HeroExperience> heroExperience;
  Ref<StatsSystem> heroStats;
  Ref<Text> levelText;
  Ref<Image> barLevelImage;
  int currentLevel = 1;

  DESIGNER_FIELDS(LevelProgressUI, onLevelUpFeedbacks, onExpUpFeedbacks, xpTextTransform)
};

/// The hero's level as a number beside a bar that slides to his progress in it.
class RKXPBar final : public Component {
 public:
  Ref<FeedbackPlayer> onLevelUpFeedbacks;
  Ref<FeedbackPlayer> onExpUpFeedbacks;

 private:
  void Awake() override;
  void Start() override;
  void CheckContent() const override;

  void HandleExpGained();

  Ref<HeroExperience> heroExperience;
  Ref<StatsSystem> heroStats;
  Ref<Text> levelText;
  Ref<AnimatedProgressBar> progressBar;
  int currentLevel = 1;

  DESIGNER_FIELDS(RKXPBar, onLevelUpFeedbacks, onExpUpFeedbacks)
};

}  // namespace keepward
