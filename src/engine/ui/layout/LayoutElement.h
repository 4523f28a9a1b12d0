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
  void SetMinHeight(std::optional<float> value) { SetLayoutField(minHeight, value); }
  void SetMaxWidth(std::optional<float> value) { SetLayoutField(maxWidth, value); }
  void SetMaxHeight(std::optional<float> value) { SetLayoutField(maxHeight, value); }
  void SetPreferredWidth(std::optional<float> value) { SetLayoutField(preferredWidth, value); }
  void SetPreferredHeight(std::optional<float> value) { SetLayoutField(preferredHeight, value); }
  void SetFlexibleWidth(std::optional<float> value) { SetLayoutField(flexibleWidth, value); }
  void SetFlexibleHeight(std::optional<float> value) { SetLayoutField(flexibleHeight, value); }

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
