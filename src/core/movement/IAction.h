#pragma once

namespace keepward {

/// Something a unit does to the exclusion of everything else: walking, attacking, casting.
class IAction {
 public:
  virtual ~IAction() = default;

  /// Another action is taking its place.
  virtual void Cancel() = 0;
};

}  // namespace keepward
