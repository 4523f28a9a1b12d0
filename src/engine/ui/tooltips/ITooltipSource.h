#pragma once

namespace keepward {

/// Whoever a tooltip window is shown for.
struct ITooltipSource {
  virtual ~ITooltipSource() = default;

  /// The window has its size and is about to fade in: put it somewhere, as a rule with
  /// `TooltipService::Place`.
  virtual void PlaceTooltip() = 0;
  /// All tooltips are being hidden: give up this one, and any that is about to open.
  virtual void ForceHideTooltip() = 0;
};

}  // namespace keepward
