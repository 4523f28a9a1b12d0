#pragma once

#include "core/contracts/IInteractable.h"
#include "engine/scene/Component.h"

namespace keepward {

class ShowRangeIndicator;

/// The hero under the pointer: his attack range shows for as long as the pointer rests on him, if
/// the player's setting allows it. He never takes the click, so clicking him still moves him.
class HeroInfoHover final : public Component, public IInteractable {
 public:
  bool IsInteractable() const override { return true; }
  bool HandlePlayerInteraction() override;
  void HandlePlayerStopInteraction() override {}
  CursorType GetCursorType() const override { return CursorType::None; }

 private:
  void Awake() override;

  Ref<ShowRangeIndicator> _aoeIndicator;
};

}  // namespace keepward
