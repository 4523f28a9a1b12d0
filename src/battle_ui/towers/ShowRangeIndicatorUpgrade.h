#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/Notices.h"

namespace keepward {

/// The circle of the range that a tower or an option would have, on a building node. The tower
/// menu's cards show it while the player looks at them.
class ShowRangeIndicatorUpgrade final : public Component {
 public:
  void StartEffect() {
    if (rangeIndicator) rangeIndicator->SetActive(true);
  }
  void StopEffect() {
    if (rangeIndicator) rangeIndicator->SetActive(false);
  }
  /// The circle's size in the world.
  void SetWorldScale(Vec2 worldScale);
  bool IsShown() const { return rangeIndicator && rangeIndicator->IsActiveSelf(); }

 private:
  void Awake() override;

  /// The first child.
  Ref<SceneObject> rangeIndicator;
};

/// On each card of the tower menu: previews the card's range around the node.
class SetRangeUpgrade final : public Component {
 public:
  void SetRadiusNode(const Ref<SceneObject>& node, float newRadius);
  void ShowRangeFeedback();
  void StopRangeFeedback();

  float radius = 0;

 private:
  void Awake() override;
  void OnDestroy() override;

  Ref<ShowRangeIndicatorUpgrade> rangeIndicator;
};

/// On the button of a tower menu card: while the pointer rests on the card or the card is selected,
/// its stats block and its range preview show.
class TowerCardPreview final : public Component,
                               public IPointerEnterHandler,
                               public IPointerExitHandler,
                               public ISelectHandler,
                               public IDeselectHandler {
 public:
  void OnPointerEnter(const PointerEvent&) override { Show(true); }
  void OnPointerExit(const PointerEvent&) override { Show(false); }
  void OnSelect() override { Show(true); }
  void OnDeselect() override { Show(false); }

  void Show(bool show);
};

}  // namespace keepward
