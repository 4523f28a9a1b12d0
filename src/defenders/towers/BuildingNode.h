#pragma once

#include "core/contracts/IInteractable.h"
#include "engine/scene/Component.h"

namespace keepward {

class BuildingTypeSO;
class FeedbackPlayer;
class HighlightOutline2;
class PointerHover;
class ProjectileSO;
class ShowRangeIndicator;
class SpriteRenderer;
class TowerUI;
class TowerUpgradeSO;
class UIManager;

/// A plot beside the road where one tower may stand. Its object "BuildNode" sits under a slot, and
/// its tower is built as the node's sibling; its child "Colliders" holds its footprint. The pointer
/// and the accept action open the tower menu over it, to build or to upgrade, and the node makes
/// every visible change that an upgrade option asks for: sprites, units, skins, projectiles, aura.
class BuildingNode final : public Component, public IInteractable {
 public:
  bool IsInteractable() const override { return true; }
  /// Highlights the tower, or plays the hover feedback of an empty plot; on accept opens the menu.
  bool HandlePlayerInteraction() override;
  void HandlePlayerStopInteraction() override;
  CursorType GetCursorType() const override { return CursorType::TowerUpgrade; }

  /// Opens the tower menu for this node, to build or to upgrade, unless a panel is open.
  void BuildUpgradeTower();
  /// Builds a tower of that type here.
  void UpdateBuildingType(Ref<BuildingTypeSO> type);
  /// Applies an option to the standing tower.
  void UpgradeTower(Ref<TowerUpgradeSO> upgrade);
  /// Removes the standing tower.
  void ResetTower();

  /// What the tower fires: none for an empty plot.
  Ref<ProjectileSO> GetTowerProjectile() const;
  void ActivateRangeIndicatorUI();

  void UpdateLevel(int newLevel) { level = newLevel; }
  int GetLevel() const { return level; }
  Ref<SceneObject> GetTowerTransform() const { return buildingSpawn; }
  bool IsBuilt() const { return isBuilt; }
  Ref<BuildingTypeSO> GetBuildingType() const { return buildingType; }
  const std::string& GetCurrentTowerId() const { return currentTowerId; }
  /// Where unit `n` (from 1) of an option stands, from the attacker unit's local position.
  static Vec2 GetNewUnitPosition(int n, const TowerUpgradeSO& upgrade, Vec2 currentPosition);

 private:
  void Awake() override;

  void TryUpgradeTower(const TowerUpgradeSO& upgrade);
  void TryUpgradeProjectile(Ref<TowerUpgradeSO> upgrade);
  void TryUpgradeNUnitsBerserker(const TowerUpgradeSO& upgrade);
  Ref<SceneObject> FindAttackerUnit(const TowerUpgradeSO& upgrade) const;
  void RefreshOutline();
  Routine RefreshOutlineNextFrame(Ref<SceneObject> unit);
  Routine SwitchOnAuraNextFrame(Ref<SceneObject> unit);

  Ref<FeedbackPlayer> onHoverBuildingNodeFeedback;
  Ref<FeedbackPlayer> onClickBuildingFeedack;
  Ref<FeedbackPlayer> onBuildTowerFeedack;
  Ref<FeedbackPlayer> onUpgradeTowerFeedack;
  Ref<UIManager> managerUI;
  Ref<TowerUI> towerUI;
  Ref<SpriteRenderer> nodeSprite;
  Vec2 position{0};
  Ref<BuildingTypeSO> buildingType;
  /// The branch of the standing tower.
  std::string currentTowerId;
  bool isBuilt = false;
  /// 0 for an empty plot, 1 once built, then the level of the last option.
  int level = 0;
  Ref<SceneObject> buildingSpawn;
  Ref<HighlightOutline2> highlightOutline;
  Ref<ShowRangeIndicator> aoeIndicator;
  /// The last option that replaced the projectile.
  Ref<TowerUpgradeSO> projectileUpgrade;
  /// A picture of the projectile on the tower, if the plot's template has one.
  Ref<SceneObject> projectileSpriteTransform;
  Ref<PointerHover> pointerHover;

  DESIGNER_FIELDS(BuildingNode, onHoverBuildingNodeFeedback, onClickBuildingFeedack,
                  onBuildTowerFeedack, onUpgradeTowerFeedack, projectileSpriteTransform)
};

}  // namespace keepward
