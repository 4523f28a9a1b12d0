#pragma once

#include <optional>

#include "core/contracts/ISaveable.h"
#include "core/types/Target.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

class BuildingNode;
class BuildingTypeSO;
class RelicSO;
class StatModifiers;
class TargetSpecialStatsManager;
class TowerUpgradeSO;
class TraitSO;

/// The registry of the level's building nodes and towers. It knows the nodes of the map being
/// played by their positions, builds and upgrades towers on them for Resources, remembers which
/// type stands where and which options each node received, and saves and restores them. For the
/// whole run it keeps the trait gains and relics of each tower type and of the castle, and hands
/// them to every tower and castle that comes later. Its own object's stat modifiers hold for all
/// towers (`TowerCentralStatMods`).
class BuildingsMaster final : public Component, public ISaveable {
 public:
  struct OnBuildingArgs {
    Vec2 NodePosition{0};
  };
  /// An option as it is saved: its id and its branch.
  using SavedUpgrade = std::pair<std::string, std::string>;

  static inline Ref<BuildingsMaster> Instance;

  /// Builds a type on a tracked node, paying its cost unless it is free.
  void BuildNew(Vec2 nodePosition, Ref<BuildingTypeSO> buildingType, bool isFree);
  /// Applies an option to the tower on a tracked node, paying its cost unless it is free.
  void UpgradeTower(Vec2 nodePosition, Ref<TowerUpgradeSO> upgrade, bool isFree);
  /// Forgets the tower at a node; the caller resets the node and credits the refund.
  void SellTower(Vec2 nodePos);
  /// What the tower at the node cost, its options included: what selling it gives back.
  int GetTowerCost(Vec2 nodePos) const;

  /// Takes note of the building nodes of the chosen map, unless it already knows them.
  void TrackAllBuildingNodes();
  /// Forgets the level's nodes and towers; the run's traits and relics stay.
  void ResetBuildings();

  /// Passes on the increment of a trait's gain to the castle or to tower types.
  void UpdateTraitStatModifiers(Ref<TraitSO> trait, float gain);
  /// Remembers a relic for every tower type it targets, and activates it on their towers.
  void AddRelic(Ref<RelicSO> relic);

  /// None, with a log line, if no node is tracked there.
  Ref<BuildingNode> GetBuildingNode(Vec2 nodePosition) const;
  /// Empty until they are tracked.
  std::vector<Ref<BuildingNode>> GetAllBuildingNodes() const;
  /// The tracked nodes by their positions; none until they are tracked, none again after the
  /// level is won.
  const std::optional<OrderedMap<Vec2, Ref<BuildingNode>>>& GetAllBuildingNodesDict() const {
    return buildNodesDict;
  }
  bool IsTrackingBuildingNodes() const { return buildNodesDict.has_value(); }
  int GetTowerCount() const { return _towerCount; }
  int GetDistinctTowerCount() const { return _distinctTowerCount; }
  int GetMaxTowerLevel() const { return _maxTowerLevel; }
  /// The positions of the towers of a type, in build order.
  std::vector<Vec2> GetTowerPositions(std::string_view towerId) const;
  /// The options applied at a node, in order.
  std::vector<Ref<TowerUpgradeSO>> GetTowerUpgrades(Vec2 nodePos) const;

  /// The name of a tower target, which is the id of its tower type.
  static std::string TargetToTowerId(Target target);

  void SaveState() override;
  void LoadStateAwake() override {}
  void LoadStateStart() override;

  int _towerCount = 0;
  /// Towers differ by type and by the options applied to them, in order.
  int _distinctTowerCount = 0;
  int _maxTowerLevel = 0;

  /// Raised once the new tower is counted.
  Event<const OnBuildingArgs&> OnNewBuildingPlaced;
  Event<> OnUpgradeTower;
  Event<> OnBuildingsTracked;

 private:
  void Awake() override;
  void Start() override;

  void ResetTowerMaps();
  void HandleStartLevelPhase();
  void RecalculateDistinctTowerCount();
  /// The castle of the map being played, none between maps.
  Ref<StatModifiers> FindCastleModifiers() const;
  /// Gives the castle what it lacks of the run's castle traits, so that each counts once.
  void ApplyCastleTraits();
  Routine RestoreUpgrades(std::vector<std::pair<Vec2, std::vector<SavedUpgrade>>> saved);

  /// By the node's position; none until tracked, none again after the level is won.
  std::optional<OrderedMap<Vec2, Ref<BuildingNode>>> buildNodesDict;
  /// Per tower type, the positions of its towers in build order.
  OrderedMap<std::string, std::vector<Vec2>> towerNodesDict;
  /// Per tracked node, the options applied there.
  OrderedMap<Vec2, std::vector<Ref<TowerUpgradeSO>>> towerUpgradesDict;
  /// Per tower type, the summed gains of its traits, for the run.
  OrderedMap<std::string, OrderedMap<Ref<TraitSO>, float>> towerTraitsDict;
  OrderedMap<Ref<TraitSO>, float> castleTraitsDict;
  OrderedMap<std::string, std::vector<Ref<RelicSO>>> towerRelicsDict;

  Ref<TargetSpecialStatsManager> specialStatsManager;
  Ref<StatModifiers> castleTraitsModifiers;
  /// What `castleTraitsModifiers` has received of each castle trait.
  OrderedMap<Ref<TraitSO>, float> castleTraitsApplied;
  bool subscribedToRun = false;
};

}  // namespace keepward
