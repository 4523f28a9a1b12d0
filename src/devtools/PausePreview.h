#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// Placed in a level scene by hand to look at the pause menu: once the level has begun and its
/// first wave is announced, it waits `openAfter` seconds of play and opens the menu, as Escape
/// would, with the list of the waves to come unfolded if `unfoldFutureWaves` says so.
class PausePreview final : public Component {
 public:
  float openAfter = 1;
  bool unfoldFutureWaves = true;

 private:
  void Start() override { StartRoutine(Preview()); }
  Routine Preview();

  DESIGNER_FIELDS(PausePreview, openAfter, unfoldFutureWaves)
};

}  // namespace keepward
