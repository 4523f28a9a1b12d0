#pragma once

#include <vector>

#include "menus/tooltips/TooltipTrigger.h"

namespace keepward {

/// Hands the pointer and selection notices of an element on to the tooltip triggers below it, so
/// that selecting a whole row shows the tooltips of its parts.
class TooltipChildTrigger final : public Component,
                                  public IPointerEnterHandler,
                                  public IPointerExitHandler,
                                  public ISelectHandler,
                                  public IDeselectHandler,
                                  public IPointerDownHandler,
                                  public IPointerUpHandler {
 public:
  /// Collects them again.
  void ResetChildren();
  const std::vector<Ref<TooltipTrigger>>& Children() const { return _childTooltipTriggers; }

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void Awake() override;
  void Collect();
  template <class Call>
  void Forward(std::string_view notice, Call call);

  std::vector<Ref<TooltipTrigger>> _childTooltipTriggers;
  bool _isInitialized = false;
};

}  // namespace keepward
