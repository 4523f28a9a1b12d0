/*
 * Shows one skill slot by listening to its SkillManager, which it reaches through the hero's
 * SkillsStore. Awake finds the hero's stores, and Start needs them to subscribe and to choose
 * between showing the slot and hiding it. From then on the events drive the glow, the badges and
 * the feedbacks, while Update does work only during a cooldown. The flag _isOnCooldown links the
 * two: the end of the effect sets it, and Update clears it once nothing of the cooldown is left.
 */
#include "battle_ui/hud/SkillSlotUI.h"

#include "abilities/SkillCooldownStore.h"
#include "abilities/SkillManager.h"
#include "abilities/SkillsStore.h"
#include "abilities/data/SkillSO.h"
#include "battle_ui/hud/HudPrompts.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/scene/Find.h"
#include "engine/ui/Image.h"
#include "input/GameInput.h"
#include "menus/tooltips/TooltipFiller.h"

namespace keepward {

void SkillSlotUI::Awake() {
  if (const auto hero = FindWithTag("Player")) {
    skillsStore = hero->GetComponent<SkillsStore>();
    cooldownStore = hero->GetComponent<SkillCooldownStore>();
  }
}

void SkillSlotUI::Start() {
  // Without a hero or a store the manager is null; nothing is subscribed below and the slot ends
  // up hidden.
  skillManager = skillsStore ? skillsStore->GetSkillManager(slotIndex) : nullptr;
  if (skillManager) {
    skillManager->OnSkillActivated.Subscribe(this, &SkillSlotUI::HandleSkillActivated);
    skillManager->OnSkillUsed.Subscribe(this, &SkillSlotUI::HandleSkillUsed);
    skillManager->OnSkillNotUsed.Subscribe(this, &SkillSlotUI::HandleSkillNotUsed);
    skillManager->OnSkillEffectFinished.Subscribe(this, &SkillSlotUI::HandleSkillEffectFinished);
  }
  if (const auto input = GameInput::Instance) {
    input->OnKeyBindingChanged.Subscribe(this, &SkillSlotUI::UpdateKeyBinding);
    input->OnGameDeviceChanged.Subscribe(this, &SkillSlotUI::UpdateKeyBinding);
  }
  UpdateKeyBinding();
  if (skillCDUpgradeIcon) skillCDUpgradeIcon->SetActive(false);
  if (skillDurationUpgradeIcon) skillDurationUpgradeIcon->SetActive(false);
  // A skill that the slot got before the HUD began, as from a restored run, shows at once.
  if (skillManager && skillManager->skill) {
    HandleSkillActivated();
    return;
  }
  // Hidden only after subscribing, so that a later HandleSkillActivated can bring the slot back.
  GetObject()->SetActive(false);
}

void SkillSlotUI::UpdateKeyBinding() {
  // An index other than 2, 3 or 4 shows the key of the first skill.
  Binding binding = Binding::Skill1;
  if (slotIndex == 2) binding = Binding::Skill2;
  if (slotIndex == 3) binding = Binding::Skill3;
  if (slotIndex == 4) binding = Binding::Skill4;
  const auto input = GameInput::Instance;
  std::string key = input ? input->GetBindingTextRaw(binding) : "";
  // The slots beyond the second have no key: their cap stays hidden.
  if (key == GameInput::kNoBindingText) key.clear();
  ShowKeyPrompt(skillKeyBinding, std::move(key));
}

bool SkillSlotUI::IsSlotForSkill(std::string_view skillId) const {
  // While the slot is empty it matches no id.
  return skill && skill->skillId == skillId;
}

void SkillSlotUI::HandleSkillActivated() {
  GetObject()->SetActive(true);
  // Kept here as well, since Update and IsSlotForSkill read this copy and not the manager's.
  skill = skillManager->skill;
  if (skill && skillIcon) skillIcon->SetSprite(skill->GetImage());
  const auto displayable = skill.As<ITooltipDisplayable>();
  if (const auto tooltip = GetComponent<TooltipFiller>()) {
    tooltip->SetDisplayable(displayable, 0, Rarity::None, true);
  }
  if (const auto keywords = GetComponentInChildren<MultiTooltipsFiller>(Inactive::Include)) {
    keywords->SetDisplayable(displayable, 0, false);
  }
  if (onSkillActivatedFeedbacks) onSkillActivatedFeedbacks->Play();
  // A newly given skill counts as ready, even if the one before it was still cooling down.
  _isOnCooldown = false;
}

void SkillSlotUI::HandleSkillUsed() {
  SetActiveAlpha(1);
  if (showDurationUpgradeIcon && skillDurationUpgradeIcon)
    skillDurationUpgradeIcon->SetActive(true);
  if (onSkillUsedFeedbacks) onSkillUsedFeedbacks->Play();
}

void SkillSlotUI::HandleSkillNotUsed() {
  if (onSkillNotUsedFeedbacks) onSkillNotUsedFeedbacks->Play();
}

void SkillSlotUI::HandleSkillEffectFinished() {
  SetActiveAlpha(0);
  if (showCDUpgradeIcon && skillCDUpgradeIcon) skillCDUpgradeIcon->SetActive(true);
  if (showDurationUpgradeIcon && skillDurationUpgradeIcon) {
    skillDurationUpgradeIcon->SetActive(false);
  }
  // Raised before the flag below is set, so a listener that asks IsOnCooldown does not see this
  // cooldown yet.
  OnSkillEffectFinished.Raise();
  _isOnCooldown = true;
}

void SkillSlotUI::SetActiveAlpha(float alpha) {
  if (activeSkillOverlay) activeSkillOverlay->properties.SetFloat("_Alpha", alpha);
}

void SkillSlotUI::Update() {
  if (!_isOnCooldown || !skill) return;
  // Without a cooldown store this is 0, which ends the cooldown at the first update.
  const float remaining = cooldownStore ? cooldownStore->GetFractionRemaining(skill) : 0;
  // Written before the test for the end, so the last pass also draws the 0 and empties the
  // overlay.
  if (cooldownOverlay) cooldownOverlay->SetFillAmount(remaining);
  if (remaining > 0) return;
  // Cleared here so that the feedback below plays once for each cooldown.
  _isOnCooldown = false;
  if (onSkillBackFromCooldownFeedbacks) onSkillBackFromCooldownFeedbacks->Play();
  if (showCDUpgradeIcon && skillCDUpgradeIcon) skillCDUpgradeIcon->SetActive(false);
}

}  // namespace keepward
