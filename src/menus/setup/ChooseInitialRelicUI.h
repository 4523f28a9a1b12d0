#pragma once

#include <vector>

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace keepward {

class Button;
class RelicSO;

/// A list of relics to set out with, built from a designer's list: one option each, with its
/// picture, its description and its tooltip. The chosen option cannot be pressed; the first is
/// chosen when the list is built and each time it is shown again.
class ChooseInitialRelicUI final : public Component {
 public:
  void SelectRelic(Ref<RelicSO> relic, Ref<Button> button);
  /// Makes the chosen relic the run's again, after something else wrote another one there.
  void ReapplySelection();
  const std::vector<Ref<Button>>& GetButtons() const { return allButtons; }

  /// In the order shown; at least one.
  std::vector<Ref<RelicSO>> listRelicsOptions;
  /// "Panel/ItemImage", a text, a `MultiTooltipsFiller` and a button.
  Template relicOptionPrefab;

 protected:
  void OnEnable() override;
  void Start() override;
  void CheckContent() const override;

 private:
  std::vector<Ref<Button>> allButtons;
  Ref<RelicSO> selectedRelic;

  DESIGNER_FIELDS(ChooseInitialRelicUI, listRelicsOptions, relicOptionPrefab)
};

}  // namespace keepward
