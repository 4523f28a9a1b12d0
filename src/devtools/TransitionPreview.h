#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// Placed in a campaign scene by hand to look at the walk between two maps: once the first level
/// has begun, it sends the hero off as the level-won screen's continue would, after `leaveAfter`
/// seconds, and, if `chooseAfter` is above 0, picks the option at `choice` that much later. With
/// `wonMapN` above 1 the transition screen is first set up as if that map had been won.
class TransitionPreview final : public Component {
 public:
  float leaveAfter = 1;
  float chooseAfter = 0;
  Vec2 choice{100, 0};
  int wonMapN = 1;

 private:
  void Start() override { StartRoutine(Preview()); }
  Routine Preview();

  DESIGNER_FIELDS(TransitionPreview, leaveAfter, chooseAfter, choice, wonMapN)
};

}  // namespace keepward
