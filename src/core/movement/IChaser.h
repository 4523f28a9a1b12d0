#pragma once

namespace keepward {

/// An attack that runs after its targets, as the hero's does. The unit's `Mover` holds it back
/// during a move order and frees it when the walk ends.
class IChaser {
 public:
  virtual ~IChaser() = default;

  virtual void SetCanChase(bool canChase) = 0;
  virtual void SetCanChangeTarget(bool canChangeTarget) = 0;
};

}  // namespace keepward
