#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// The screen of a won level, with its score, before the walk to the next map.
/// TODO: the score and gold animation, hiding the HUD, and its continue button.
class BeatLevelUI : public Component {
 public:
  static inline Ref<BeatLevelUI> Instance;

  virtual void ShowBeatLevelUI();

  /// The screen has opened.
  Event<> OnOpenUI;
  /// The player continues to the next map.
  Event<> OnContinueNextLevel;

 protected:
  void Awake() override { Instance = this; }
};

}  // namespace keepward
