/*
 * Keeps the counters over a unit in step with its status effects. Waking looks up one element and
 * one text for each stacking effect and subscribes to the handler's two events. Those events then
 * drive `HandleStacksChanged`, which reads the count back from the handler. Each change to an
 * element ends in `FollowElements`, which decides whether the bar shows and whether `LateUpdate`
 * has a health bar to track.
 */
#include "abilities/status/StatusEffectsBar.h"

#include "core/health/HealthSystem.h"
#include "engine/content/Fields.h"
#include "engine/platform/Failure.h"
#include "engine/ui/Text.h"

namespace keepward {

void StatusEffectsBar::Awake() {
  // Health is optional, unlike the handler: without it the row simply changes with the stacks
  // alone.
  if (const auto health = GetComponent<HealthSystem>()) {
    health->OnDied.Subscribe(this, &StatusEffectsBar::HideAll);
    health->OnManualKilled.Subscribe(this, &StatusEffectsBar::HideAll);
  }
  _statusEffectHandler = GetComponent<StatusEffectHandler>();
  if (!_statusEffectHandler) throw Failure(Owner().Path() + " has a status bar but no handler");
  _statusEffectHandler->OnSEApplied.Subscribe(this, &StatusEffectsBar::HandleStacksChanged);
  _statusEffectHandler->OnSERemoved.Subscribe(this, &StatusEffectsBar::HandleStacksChanged);

  if (!_statusEffectsBar) throw Failure(Owner().Path() + " has a status bar without its bar");
  for (const StatusEffect effect : kStackingEffects) {
    // The child is found by the effect's enum name, so renaming an enum value also means renaming
    // the child in content.
    const auto element = _statusEffectsBar->Find(EnumName(effect));
    const auto number = element ? element->Find("Number") : nullptr;
    const auto text = number ? number->GetComponent<Text>() : nullptr;
    if (!text) {
      throw Failure(fmt::format("{} needs a child {} with a Number that has a Text",
                                _statusEffectsBar->Path(), effect));
    }
    _statusEffectsBarElements[effect] = element;
    _statusEffectStackTexts[effect] = text;
  }
  // The scales as authored are the baseline for growth, so they are read before `FollowElements`
  // first rescales the bar.
  _barScale = _statusEffectsBar->LocalScale();
  if (_healthBar) _healthBarScale = _healthBar->LocalScale().y;
  FollowElements();
}

void StatusEffectsBar::HandleStacksChanged(const StatusEffectHandler::OnSEStacksArgs& args) {
  // Some relic events report `None`, which has no element.
  const auto element = _statusEffectsBarElements.find(args.StatusEffect);
  if (element == _statusEffectsBarElements.end()) return;
  // The count now, which may already differ from the one that the notice carries.
  const int stacks = _statusEffectHandler->GetStatusEffectStacks(args.StatusEffect);
  // Must come before `FollowElements`, which reads these switches to decide on the bar.
  element->second->SetActive(stacks > 0);
  if (stacks > 0) _statusEffectStackTexts.at(args.StatusEffect)->SetText(std::to_string(stacks));
  FollowElements();
}

void StatusEffectsBar::HideAll() {
  for (const auto& [effect, element] : _statusEffectsBarElements) element->SetActive(false);
  FollowElements();
}

void StatusEffectsBar::FollowElements() {
  const bool any = std::ranges::any_of(
      _statusEffectsBarElements, [](const auto& entry) { return entry.second->IsActiveSelf(); });
  _statusEffectsBar->SetActive(any);
  // Nothing to follow while nothing shows.
  SetEnabled(any && _healthBar);
  // Places the bar at once, so that it does not first appear where the health bar used to be.
  FollowHealthBar();
}

void StatusEffectsBar::FollowHealthBar() {
  if (!_healthBar || !_statusEffectsBar->IsActiveSelf()) return;
  // An authored scale of 0.5 that is now 1 gives a growth of 2, so a height of 0.2 becomes 0.4. An
  // authored scale of 0 cannot be divided by and counts as no growth.
  const float growth = _healthBarScale != 0 ? _healthBar->LocalScale().y / _healthBarScale : 1;
  _statusEffectsBar->SetLocalScale(_barScale * growth);
  _statusEffectsBar->SetLocalPosition(_healthBar->LocalPosition() +
                                      Vec2(0, _heightAboveHealthBar * growth));
}

}  // namespace keepward
