#pragma once

#include "core/contracts/ISaveable.h"
#include "engine/scene/Component.h"

namespace keepward {

/// Starts each fresh level, and tells the screens whether one is under way.
class LevelInitializer : public Component, public ISaveable {
 public:
  static inline Ref<LevelInitializer> Instance;

  void SaveState() override;
  void LoadStateAwake() override {}
  void LoadStateStart() override;

  virtual void InitialiseLevel();
  /// Counts as initialised without starting anything.
  void Initialize() { IsInitialized = true; }

  bool IsInitialized = false;
  /// Raised after a fresh start, but not after a restore.
  Event<> OnLevelInitialized;

 protected:
  void Awake() override { Instance = this; }
};

}  // namespace keepward
