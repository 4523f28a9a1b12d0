#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// The circle of a unit's attack range on the ground, under a tower or the hero.
/// TODO: draw the circle at the unit's range, for half a second after each request, and heed the
/// setting that shows it on hover.
class ShowRangeIndicator final : public Component {
 public:
  /// The pointer rests on the unit.
  void StartEffect() { lastRequestFrame = Time::Frame(); }
  /// A panel asks for it, whatever the setting.
  void StartEffectUI() { lastRequestFrame = Time::Frame(); }
  /// For a tower that heals.
  void ChangeAoEColorHeal() { isHealColour = true; }

  bool IsRequested() const { return lastRequestFrame == Time::Frame(); }
  bool IsHealColour() const { return isHealColour; }

 private:
  int64_t lastRequestFrame = -1;
  bool isHealColour = false;
};

}  // namespace keepward
