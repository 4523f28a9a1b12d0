#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace keepward {

class GridLayout;
class RelicsCollection;
class RelicSO;

/// The book's page of the relics the hero has found in this run, in the order found, one slot
/// each in the page's grid. With `fitSlotCollectionPanel` the cells shrink to squares when a row
/// would no longer hold them all; they never grow back.
class RelicsCollectionUI final : public Component {
 public:
  void RedrawPanel();
  void AdjustItemSizes(int nRelics);

  /// Children "Image" and "Level", with a `TooltipFiller` and a `MultiTooltipsFiller`.
  Template slotTemplate;
  bool fitSlotCollectionPanel = false;

 private:
  void Awake() override;
  void Start() override { RedrawPanel(); }

  void Setup(const Ref<SceneObject>& slot, const Ref<RelicSO>& relic, int level);

  Ref<RelicsCollection> relicsCollection;
  Ref<GridLayout> grid;
  float widthAvailable = 0;
  float initialCellWidth = 0;

  DESIGNER_FIELDS(RelicsCollectionUI, slotTemplate, fitSlotCollectionPanel)
};

}  // namespace keepward
