#pragma once

#include <vector>

#include "engine/content/Definition.h"
#include "engine/devices/ActionDesign.h"

namespace keepward {

/// A file of `content/input`: action maps and control schemes. An `ActionSet` brings it to life.
class ActionSheet final : public Definition {
 public:
  std::vector<ActionMapDesign> maps;
  std::vector<ControlScheme> schemes;

 protected:
  void OnLoaded() override;

 private:
  DESIGNER_FIELDS(ActionSheet, maps, schemes)
};

}  // namespace keepward
