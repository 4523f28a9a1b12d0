#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class RelicSO;

/// What the player chose before the run began.
/// TODO: the hero, its weapon and skills, and the difficulty; keep and save them.
class StartRunDecisions final : public Component {
 public:
  /// For the tutorial.
  void ResetDecisions() {
    StartingRelic = nullptr;
    Act = 0;
  }

  Ref<RelicSO> StartingRelic;
  int Act = 1;
};

}  // namespace keepward
