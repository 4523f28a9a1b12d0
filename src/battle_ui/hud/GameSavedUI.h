#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace keepward {

/// A notice that the game was saved, shown for a moment of play after every save.
class GameSavedUI final : public Component {
 public:
  float showTime = 2;

 private:
  void Start() override;
  void HandleSaved();
  Routine HideLater();

  DESIGNER_FIELDS(GameSavedUI, showTime)
};

}  // namespace keepward
