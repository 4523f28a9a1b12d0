#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class Text;

/// Tells the player, for a few seconds, of the slots that could not be continued and were kept
/// aside. It sits over every panel of the menu and takes no clicks, so it never stands in the way.
class SaveProblemNotice final : public Component {
 public:
  Ref<SceneObject> panel;
  Ref<Text> text;
  float showSeconds = 10;

 protected:
  void Start() override;
  void Update() override;
  void CheckContent() const override;

 private:
  Routine HideLater();

  DESIGNER_FIELDS(SaveProblemNotice, panel, text, showSeconds)
};

}  // namespace keepward
