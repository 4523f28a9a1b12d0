#pragma once

#include <optional>
#include <string_view>

namespace keepward {

/// When a binding performs its action, read from a text such as "Hold(duration=0.05),Press".
/// With both, the action is performed once: when the hold is reached, or on an earlier release.
struct Interactions {
  /// In the order of `Press(behavior=N)`.
  enum class PressTiming { OnPress, OnRelease, OnBoth };

  std::optional<float> holdSeconds;
  std::optional<PressTiming> press;

  /// Throws std::invalid_argument for an interaction or a parameter that does not exist.
  static Interactions Parse(std::string_view text);

  bool IsEmpty() const { return !holdSeconds && !press; }
  bool PerformsOnPress() const { return !holdSeconds && press != PressTiming::OnRelease; }
  bool PerformsOnRelease() const { return press && *press != PressTiming::OnPress; }
};

}  // namespace keepward
