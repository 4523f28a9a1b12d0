#pragma once

#include "battle_ui/ChooseUI.h"

namespace keepward {

class BuildingNode;
class BuildingTypeSO;
class Camera;
class ProjectileSO;
class StatsSystem;
class TowerUpgradeListSO;
class TowerUpgradeSO;

/// The tower menu over a building node: the kinds of tower to build on an empty plot, or the
/// options of the tower's next level, all at once in two rows, each with its stats against the
/// tower's own and a preview of its range. It follows the node on screen, builds and upgrades
/// through `BuildingsMaster`, and its arrows step to the neighbouring nodes. It counts as an open
/// panel that pauses the game only if the player asked for that.
class TowerUI final : public ChooseUI {
 public:
  static inline Ref<TowerUI> Instance;

  void InitialiseBuildTowerUI(Vec2 position);
  void InitialiseUpgradeTowerUI(Ref<BuildingTypeSO> tower, int level,
                                const std::string& currentTowerId, Vec2 position);
  /// Always with all of `listOptions`, in order; a list handed in is ignored.
  void InitialiseChooseUI(const std::optional<Offers>& overrideDisplayablesList) override;

  bool PausesOnlyOnRequest() const override { return true; }

  /// The stat rows of a stats block, in order.
  static constexpr std::array<Stat, 5> kStatRows = {Stat::AttackPower, Stat::AttackSpeed,
                                                    Stat::AttackRangeRadius, Stat::AreaOfEffectType,
                                                    Stat::NTargets};
  /// "Healing", a status effect's name, or empty.
  static std::string GetStatusEffectName(const Ref<ProjectileSO>& projectile);

  /// The node it was opened over.
  Vec2 nodePosition{0};
  bool isTowerUpgrade = false;
  /// Added to the node's screen point.
  Vec2 offset{0};
  float verticalOffsetLayer2 = 120;
  static constexpr float _optionsTransitionDuration = 0.65f;

 protected:
  void Awake() override;
  float CardsSlideSeconds() const override { return _optionsTransitionDuration; }
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  Offers DrawOptions(const Offers& candidates, int /*n*/, bool /*isOverride*/) override {
    return candidates;
  }
  bool IsValidOption(const Ref<IDisplayable>& /*option*/) override { return true; }
  void ChooseOption(const Ref<IDisplayable>& option) override;

 private:
  void MoveUIToTransformPosition();
  /// Where the menu may stand: the battle's safe area, a little inside.
  static Rect Sight();
  /// What moves `bounds` least to bring them inside `sight`.
  static Vec2 ShiftInto(const Rect& bounds, const Rect& sight);
  /// Around the cards, the stats blocks, the arrows and the sell button, in the panel's units.
  Rect ContentExtent() const;
  Ref<BuildingNode> ActiveNode() const;
  void FillNewTowerStats(const Ref<SceneObject>& block, const BuildingTypeSO& type) const;
  void FillCurrentTowerStats(const Ref<SceneObject>& block, const BuildingNode& node,
                             bool withTooltip) const;
  void FillUpgradeStats(const Ref<SceneObject>& block, const BuildingNode& node,
                        const TowerUpgradeSO& upgrade) const;
  static void BlankStats(const Ref<SceneObject>& block);
  Routine MoveStatsToPosWhenReady(Ref<SceneObject> card);
  void HandleCancel();
  void MoveTo(int step);

  Ref<Camera> mainCamera;
  std::vector<Ref<BuildingTypeSO>> buildingOptions;
  Ref<TowerUpgradeListSO> towerUpradeList;
  std::vector<Ref<TowerUpgradeSO>> upgradeOptions;
  Ref<SceneObject> panelStats;
  /// Where the template puts the stats of the tower standing there.
  Vec2 panelStatsAt{0};
  static constexpr float kSightMargin = 8;

  DESIGNER_FIELDS(TowerUI, offset, verticalOffsetLayer2)
};

}  // namespace keepward
