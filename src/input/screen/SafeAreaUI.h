#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "input/screen/ScreenShape.h"

namespace keepward {

/// Ties its rectangle's anchors to the part of the screen that no notch or rounded corner covers,
/// so that what it holds stays in sight on any phone. Its parent is taken to fill the screen.
class SafeAreaUI final : public Component {
 public:
  /// Fits now, whether or not the screen changed.
  void ApplySafeArea();

 private:
  void Start() override { ApplySafeArea(); }
  void Update() override;

  std::optional<ScreenShape> fittedTo;
};

}  // namespace keepward
