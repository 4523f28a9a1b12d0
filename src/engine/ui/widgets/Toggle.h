#pragma once

#include "engine/ui/widgets/Selectable.h"

namespace keepward {

/// A box that a click or a submit ticks and unticks.
class Toggle final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  bool IsOn() const { return isOn; }
  void SetOn(bool value);

  /// Raised only when the value changed, whether by the player or by code.
  Event<bool> OnValueChanged;

  void OnPointerClick(const PointerEvent& event) override;
  void OnSubmit() override;

 protected:
  void Awake() override { ShowValue(); }

 private:
  void ShowValue();

  bool isOn = false;
  /// Shown while it is on.
  Ref<SceneObject> checkmark;

  DESIGNER_FIELDS(Toggle, isOn, checkmark)
};

}  // namespace keepward
