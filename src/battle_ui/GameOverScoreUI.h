#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// The screen at the end of a run, won or lost, or of endless play.
/// TODO: the score and damage tables, the counts of games played and won, emptying the slot, and
/// what its continue offers.
class GameOverScoreUI : public Component {
 public:
  static inline Ref<GameOverScoreUI> Instance;

  virtual void ShowGameOverUI(bool win, bool endless);

  Event<> OnOpenUI;

 protected:
  void Awake() override { Instance = this; }
};

}  // namespace keepward
