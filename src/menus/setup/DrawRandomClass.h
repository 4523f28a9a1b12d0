#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace keepward {

class ChooseInitialBuildUI;

/// Chooses one build of a hero's row at random, for a player who would rather let the dice say.
class DrawRandomClass final : public Component {
 public:
  void DrawRandom();

  std::vector<Ref<ChooseInitialBuildUI>> _buildsButtons;

 private:
  DESIGNER_FIELDS(DrawRandomClass, _buildsButtons)
};

}  // namespace keepward
