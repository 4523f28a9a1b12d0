#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class FeedbackPlayer;
class Image;
class SkillCooldownStore;
class SkillManager;
class SkillSO;
class SkillsStore;
class Text;

/// One of the hero's skill slots on the HUD: the skill's icon and key, a glow while its effect
/// lasts, the cooldown shrinking over it, and two badges that upgrades switch on, for a shorter
/// cooldown and a longer effect. It stays hidden until its slot gets a skill.
class SkillSlotUI final : public Component {
 public:
  bool IsSlotForSkill(std::string_view skillId) const;
  void ShowCDUpgradeIcon(bool show) { showCDUpgradeIcon = show; }
  void ShowDurationUpgradeIcon(bool show) { showDurationUpgradeIcon = show; }
  /// Whether the badges come up while the skill cools down or lasts.
  bool ShowsCDUpgradeIcon() const { return showCDUpgradeIcon; }
  bool ShowsDurationUpgradeIcon() const { return showDurationUpgradeIcon; }
  int GetSlotSkillIdx() const { return slotIndex; }
  bool IsOnCooldown() const { return _isOnCooldown; }

  /// The hero's slot shown, from 1 to 4.
  int slotIndex = 1;
  Ref<Image> skillIcon;
  /// Filled in proportion to the cooldown left.
  Ref<Image> cooldownOverlay;
  /// Shown through its own "_Alpha" while the effect lasts.
  Ref<Image> activeSkillOverlay;
  Ref<SceneObject> skillCDUpgradeIcon;
  Ref<SceneObject> skillDurationUpgradeIcon;
  Ref<Text> skillKeyBinding;
  Ref<FeedbackPlayer> onSkillActivatedFeedbacks;
  Ref<FeedbackPlayer> onSkillNotUsedFeedbacks;
  Ref<FeedbackPlayer> onSkillBackFromCooldownFeedbacks;
  Ref<FeedbackPlayer> onSkillUsedFeedbacks;

  /// The skill's use has ended.
  Event<> OnSkillEffectFinished;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  void UpdateKeyBinding();
  void HandleSkillActivated();
  void HandleSkillUsed();
  void HandleSkillNotUsed();
  void HandleSkillEffectFinished();
  void SetActiveAlpha(float alpha);

  Ref<SkillsStore> skillsStore;
  Ref<SkillCooldownStore> cooldownStore;
  Ref<SkillManager> skillManager;
  Ref<SkillSO> skill;
  bool _isOnCooldown = false;
  bool showCDUpgradeIcon = false;
  bool showDurationUpgradeIcon = false;

  DESIGNER_FIELDS(SkillSlotUI, slotIndex, skillIcon, cooldownOverlay, activeSkillOverlay,
                  skillCDUpgradeIcon, skillDurationUpgradeIcon, skillKeyBinding,
                  onSkillActivatedFeedbacks, onSkillNotUsedFeedbacks,
                  onSkillBackFromCooldownFeedbacks, onSkillUsedFeedbacks)
};

}  // namespace keepward
