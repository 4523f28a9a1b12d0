#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace keepward {

class TraitsCollection;
class TraitSO;

/// The book's page of the hero's traits, each with its level in Roman numerals.
class TraitsCollectionUI final : public Component {
 public:
  void RedrawTraitPanel();

  /// Children "Image" and "Level", with a `TooltipFiller` and a `MultiTooltipsFiller`.
  Template traitSlotTemplate;

 private:
  void Awake() override;
  void Start() override { RedrawTraitPanel(); }

  void Setup(const Ref<SceneObject>& slot, const Ref<TraitSO>& trait, int level);

  Ref<TraitsCollection> traitsCollection;

  DESIGNER_FIELDS(TraitsCollectionUI, traitSlotTemplate)
};

}  // namespace keepward
