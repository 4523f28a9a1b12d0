#pragma once

#include <string>

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace keepward {

class Image;
class RelicsCollection;
class SkillsStore;

/// The book's row for one of the hero's skill slots: the slot's skill and the upgrades of it that
/// the hero has found, in the order found. It stays hidden until the slot has a skill, and keeps
/// following that skill for the rest of the scene.
class SkillUpgradesCollectionUI final : public Component {
 public:
  /// Takes the slot's skill, once there is one.
  void GetSkillId();
  void SetUpSkillUI();
  void RedrawPanel();

  const std::string& SkillId() const { return skillId; }

  /// Children "Icon" and "Level", with a `TooltipFiller` and a `MultiTooltipsFiller`.
  Template slotTemplate;
  /// The skill slot followed, from 1.
  int slotIndex = 1;
  /// Its parent holds the skill's tooltip fillers.
  Ref<Image> skillIcon;
  Ref<SceneObject> upgradesTransform;

 private:
  void Awake() override;

  void HandleSkillAdded();
  void HandleSkillUpgradeAdded();

  Ref<SkillsStore> skillsStore;
  Ref<RelicsCollection> relicsCollection;
  std::string skillId;

  DESIGNER_FIELDS(SkillUpgradesCollectionUI, slotTemplate, slotIndex, skillIcon, upgradesTransform)
};

}  // namespace keepward
