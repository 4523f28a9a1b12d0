#pragma once

#include "engine/ui/UiComponent.h"

namespace keepward {

/// Overrules the room that its object asks for, or takes the object out of its parent's layout.
class LayoutElement final : public UiComponent {
 public:
  bool IgnoresLayout() const { return ignoreLayout; }
  void SetIgnoreLayout(bool value) { SetLayoutField(ignoreLayout, value); }

  /// With nothing, the content has its say again.
  void SetMinWidth(std::optional<float> value) { SetLayoutField(minWidth, value); }
  void SetMaxWidth(std::optional<float> value) { SetLayoutField(maxWidth, value); }

  SizeRequest Overrule(SizeRequest request, LayoutAxis axis) const;

 private:
  bool ignoreLayout = false;
  std::optional<float> minWidth, minHeight;
  /// Limits the preferred size, so that a text which sizes its panel wraps there.
  std::optional<float> maxWidth, maxHeight;
  std::optional<float> preferredWidth, preferredHeight;
  std::optional<float> flexibleWidth, flexibleHeight;

  DESIGNER_FIELDS(LayoutElement, ignoreLayout, minWidth, minHeight, maxWidth, maxHeight,
                  preferredWidth, preferredHeight, flexibleWidth, flexibleHeight)
};

}  // namespace keepward
