#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class ScrollView;

/// Writes its scroll view's vertical position (1 at the top, 0 at the bottom) to the log every
/// frame.
class ScrollDebug final : public Component {
 private:
  void Awake() override;
  void Update() override;

  Ref<ScrollView> scrollRect;
};

}  // namespace keepward
