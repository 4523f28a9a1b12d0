#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace keepward {

/// The panel of a fallen castle, which offers to retry from the last save or to give up.
/// TODO: the panel and its two buttons.
class RetryLastWaveManager : public Component {
 public:
  static inline Ref<RetryLastWaveManager> Instance;

  /// Pauses the game. A surrender runs the action.
  virtual void ShowRetryLastWaveUI(std::function<void()> onSurrenderAction);
  /// Gives up the run, as the panel's surrender button does.
  void Surrender();

 protected:
  void Awake() override { Instance = this; }

 private:
  std::function<void()> surrenderAction;
};

}  // namespace keepward
