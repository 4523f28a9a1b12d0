#pragma once

namespace keepward {

/// A once-per-scene component that keeps its state in the saved run. The save coordinator finds it.
class ISaveable {
 public:
  virtual ~ISaveable() = default;

  virtual void SaveState() = 0;
  /// The first pass of a restore, which must not rely on anything else being restored yet.
  virtual void LoadStateAwake() = 0;
  /// The second pass, after every first one.
  virtual void LoadStateStart() = 0;
};

}  // namespace keepward
