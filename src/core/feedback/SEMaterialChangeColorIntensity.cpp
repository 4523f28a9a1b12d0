/*
 * Turns poison and burn stacks into a colour and an intensity among the renderer's properties.
 * Awake builds the colour table and subscribes to the handler on the parent object; each status
 * event then picks the colour of the present combination and works out the intensity from the
 * stacks. Enabling refreshes only the intensity.
 */
#include "core/feedback/SEMaterialChangeColorIntensity.h"

#include <stdexcept>

#include "abilities/status/StatusEffectHandler.h"
#include "core/util/CustomDebug.h"
#include "engine/graphics/Renderer.h"

namespace keepward {
namespace {

constexpr float kStacksForFullDye = 20;

}  // namespace

void SEMaterialChangeColorIntensity::CheckContent() const {
  if (!MaterialProperties::FindColor(_propertyNameColor) ||
      !MaterialProperties::FindFloat(_propertyNameIntensity)) {
    throw std::invalid_argument(fmt::format("'{}' and '{}' are not a material's colour and number",
                                            _propertyNameColor, _propertyNameIntensity));
  }
}

void SEMaterialChangeColorIntensity::Awake() {
  for (const SEColorMapping& mapping : _seColorMappings) {
    // If a combination is listed twice the first colour wins, as try_emplace leaves an existing
    // entry alone.
    _seColorMappingDictionary.try_emplace(mapping.seHolder, mapping.color);
  }
  _statusEffectHandler = Owner().Parent()->GetComponent<StatusEffectHandler>();
  // Without a handler nothing is subscribed, and OnEnable tests the same pointer before stacks are
  // read.
  if (!_statusEffectHandler) return;
  const auto handler = &SEMaterialChangeColorIntensity::HandleStatusChanged;
  _statusEffectHandler->OnSEApplied.Subscribe(this, handler);
  _statusEffectHandler->OnSERemoved.Subscribe(this, handler);
}

void SEMaterialChangeColorIntensity::OnEnable() {
  if (_statusEffectHandler) ApplyIntensity();
}

Ref<Renderer> SEMaterialChangeColorIntensity::BoundRenderer() const {
  return GetComponent<Renderer>();
}

void SEMaterialChangeColorIntensity::HandleStatusChanged() {
  ApplyColor();
  ApplyIntensity();
}

void SEMaterialChangeColorIntensity::ApplyColor() {
  const bool poisoned = _statusEffectHandler->HasStatusEffect(StatusEffect::Poison);
  const bool burning = _statusEffectHandler->HasStatusEffect(StatusEffect::Burn);
  // The sum relies on the order of SEHolder: poison is 1, burn 2 and both together 3.
  const auto combination = static_cast<SEHolder>((poisoned ? 1 : 0) + (burning ? 2 : 0));
  // The last colour may stay: at the least intensity it does not show.
  if (combination == SEHolder::None || combination == currentSEHolder) return;
  currentSEHolder = combination;
  const auto mapping = _seColorMappingDictionary.find(combination);
  // A combination without an authored colour turns white instead of keeping the previous dye.
  BoundRenderer()->properties.SetColor(
      _propertyNameColor,
      mapping != _seColorMappingDictionary.end() ? mapping->second : Color::White());
}

void SEMaterialChangeColorIntensity::ApplyIntensity() {
  const int stacks = _statusEffectHandler->GetStatusEffectStacks(StatusEffect::Burn) +
                     _statusEffectHandler->GetStatusEffectStacks(StatusEffect::Poison);
  // With the default range, 4 burn and 6 poison stacks give 10 / 20, halfway from 0.25 to 0.5, so
  // 0.375.
  const float intensity =
      Lerp(_minIntensity, _maxIntensity, static_cast<float>(stacks) / kStacksForFullDye);
  const float value = std::min(intensity, 1.0f);
  // A renderer has one set of properties for all of its slots.
  CustomDebug::Log("Setting intensity in {} - {} - {}", Owner().Name(), 1, value);
  BoundRenderer()->properties.SetFloat(_propertyNameIntensity, value);
}

}  // namespace keepward
