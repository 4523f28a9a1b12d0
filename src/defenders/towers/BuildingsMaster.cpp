/*
 * Keeps the books on towers by node position: which nodes exist, which tower type stands where and
 * which options each node took. Nodes must be tracked before anything can be built, upgraded or
 * restored, since those paths look the node up first. Trait gains and relics are stored per tower
 * type or for the castle as they arrive, handed at once to what already stands, and replayed in
 * full on whatever is built later. Winning a level clears nodes, towers and counts but leaves
 * those run-wide totals. A restore goes through the same build and upgrade calls as play, only
 * free of charge.
 */
#include "defenders/towers/BuildingsMaster.h"

#include <set>

#include "abilities/data/RelicSO.h"
#include "battle_ui/scores/BeatLevelUI.h"
#include "core/stats/StatModifiers.h"
#include "core/stats/TargetSpecialStatsManager.h"
#include "core/util/CustomDebug.h"
#include "defenders/Castle.h"
#include "defenders/CurrenciesManager.h"
#include "defenders/data/BuildingTypeListSO.h"
#include "defenders/data/TowerUpgradeListSO.h"
#include "defenders/data/TraitSO.h"
#include "defenders/towers/BuildingNode.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/Find.h"
#include "engine/storage/SaveStore.h"
#include "run/RunManager.h"

namespace keepward {
namespace {

// What a trait for all towers expands to, and what a relic is tested against. The enumerator names
// double as tower type ids, so a target whose name is no catalogue id is logged and skipped.
constexpr std::array kTowerTargets = {Target::ArcherTower, Target::Mortar, Target::MageTower,
                                      Target::BarbarianHut};
/// Options from this level on are restored a frame after the one before.
constexpr int kDelayedRestoreLevel = 3;

// False when there is no run manager, so a scene without one is treated as being inside a level.
bool IsBetweenMaps() {
  return RunManager::Instance && RunManager::Instance->Phase != PhaseType::Level;
}

}  // namespace

// Ties the spelling of the enumerator to the ids in the building catalogue; renaming one without
// the other makes traits and relics miss that type.
std::string BuildingsMaster::TargetToTowerId(Target target) {
  return std::string(EnumName(target));
}

void BuildingsMaster::Awake() {
  Instance = this;
  if (const auto beatLevel = FindOfType<BeatLevelUI>(Inactive::Include)) {
    beatLevel->OnOpenUI.Subscribe(this, &BuildingsMaster::ResetBuildings);
  }
  specialStatsManager = GetComponent<TargetSpecialStatsManager>();
  for (const Ref<BuildingTypeSO>& type : Content().Catalogue<BuildingTypeListSO>()->list) {
    // Indexing creates an empty entry for each catalogue type. Later `contains` checks use these
    // keys to tell a real tower id from an unknown one.
    towerTraitsDict[type->towerId];
    towerRelicsDict[type->towerId];
  }
  ResetTowerMaps();
  if (RunManager::Instance) {
    RunManager::Instance->OnStartLevelPhase.Subscribe(this,
                                                      &BuildingsMaster::HandleStartLevelPhase);
    subscribedToRun = true;
  }
}

// Second chance to subscribe, for when the run manager was not yet set during `Awake`. The flag
// keeps the handler from being attached twice.
void BuildingsMaster::Start() {
  if (!subscribedToRun && RunManager::Instance) {
    RunManager::Instance->OnStartLevelPhase.Subscribe(this,
                                                      &BuildingsMaster::HandleStartLevelPhase);
    subscribedToRun = true;
  }
}

// Clears positions, options and counts together, because the counts are derived from the towers.
// Traits and relics are deliberately untouched.
void BuildingsMaster::ResetTowerMaps() {
  towerNodesDict = {};
  for (const Ref<BuildingTypeSO>& type : Content().Catalogue<BuildingTypeListSO>()->list) {
    towerNodesDict[type->towerId];
  }
  towerUpgradesDict = {};
  _towerCount = _distinctTowerCount = _maxTowerLevel = 0;
}

// Nodes

void BuildingsMaster::TrackAllBuildingNodes() {
  // Nodes that are gone belong to a map that was replaced, as by a restore: track the new ones.
  if (buildNodesDict && std::ranges::all_of(*buildNodesDict, [](const auto& entry) {
        // A single missing or doomed node is enough to track everything again; otherwise the known
        // nodes stay and no event is raised.
        return entry.second && !entry.second->GetObject()->IsDoomed();
      })) {
    return;
  }
  buildNodesDict.emplace();
  towerUpgradesDict = {};
  const Ref<SceneObject> chosenMap =
      RunManager::Instance ? RunManager::Instance->GetChosenMap() : nullptr;
  if (chosenMap) {
    for (const Ref<BuildingNode>& node : chosenMap->GetComponentsInChildren<BuildingNode>()) {
      // A replaced map's nodes can still be found as children until they are really destroyed.
      if (node->GetObject()->IsDoomed()) continue;
      (*buildNodesDict)[node->Position()] = node;
      // Gives every tracked node an options entry, empty until its first upgrade.
      towerUpgradesDict[node->Position()];
      CustomDebug::Log("Tracking building node at {:.2f}, {:.2f}", node->Position().x,
                       node->Position().y);
    }
  }
  OnBuildingsTracked.Raise();
}

void BuildingsMaster::ResetBuildings() {
  // Dropping the whole map, rather than emptying it, is what makes `IsTrackingBuildingNodes` false
  // again.
  buildNodesDict.reset();
  ResetTowerMaps();
}

Ref<BuildingNode> BuildingsMaster::GetBuildingNode(Vec2 nodePosition) const {
  if (buildNodesDict) {
    if (const auto found = buildNodesDict->find(nodePosition); found != buildNodesDict->end()) {
      return found->second;
    }
  }
  CustomDebug::Log("No Building in {:.2f}, {:.2f}", nodePosition.x, nodePosition.y);
  return nullptr;
}

std::vector<Ref<BuildingNode>> BuildingsMaster::GetAllBuildingNodes() const {
  std::vector<Ref<BuildingNode>> nodes;
  if (!buildNodesDict) return nodes;
  for (const auto& [position, node] : *buildNodesDict) nodes.push_back(node);
  return nodes;
}

std::vector<Vec2> BuildingsMaster::GetTowerPositions(std::string_view towerId) const {
  for (const auto& [id, positions] : towerNodesDict) {
    if (id == towerId) return positions;
  }
  return {};
}

// Returns a copy, and an empty list for an unknown position, so callers need not check first.
std::vector<Ref<TowerUpgradeSO>> BuildingsMaster::GetTowerUpgrades(Vec2 nodePos) const {
  const auto found = towerUpgradesDict.find(nodePos);
  return found == towerUpgradesDict.end() ? std::vector<Ref<TowerUpgradeSO>>{} : found->second;
}

// Building, upgrading and selling

void BuildingsMaster::BuildNew(Vec2 nodePosition, Ref<BuildingTypeSO> buildingType, bool isFree) {
  const Ref<BuildingNode> node = GetBuildingNode(nodePosition);
  if (!node || !buildingType) return;
  if (node->IsBuilt()) {
    CustomDebug::Log("A tower already stands at {:.2f}, {:.2f}", nodePosition.x, nodePosition.y);
    return;
  }
  // Charged only after the checks above, so a refused build costs nothing.
  if (!isFree && CurrenciesManager::Instance) {
    CurrenciesManager::Instance->SpendCurrency(Currency::Resources, buildingType->GetCost());
  }
  node->UpdateLevel(1);
  node->UpdateBuildingType(buildingType);
  towerNodesDict[buildingType->towerId].push_back(nodePosition);

  if (const Ref<SceneObject> tower = node->GetTowerTransform()) {
    if (const auto modifiers = tower->GetComponent<StatModifiers>()) {
      // A new tower receives the summed gain in one step: increments of 0.1 and 0.2 gathered
      // earlier arrive as 0.3.
      for (const auto& [trait, gain] : towerTraitsDict[buildingType->towerId]) {
        modifiers->AddTraitStatModifiers(*trait, gain);
      }
    }
    for (const Ref<RelicSO>& relic : towerRelicsDict[buildingType->towerId]) {
      relic->ActivateRelicEffect(tower);
    }
  }
  ++_towerCount;
  RecalculateDistinctTowerCount();
  CustomDebug::Log("Built {} at {:.2f}, {:.2f}", buildingType->towerId, nodePosition.x,
                   nodePosition.y);
  // Raised last, so listeners already see the new position and both counts.
  OnNewBuildingPlaced.Raise({nodePosition});
}

void BuildingsMaster::UpgradeTower(Vec2 nodePosition, Ref<TowerUpgradeSO> upgrade, bool isFree) {
  const Ref<BuildingNode> node = GetBuildingNode(nodePosition);
  if (!node || !upgrade) return;
  if (!node->IsBuilt()) {
    CustomDebug::Log("No tower at {:.2f}, {:.2f} takes {}", nodePosition.x, nodePosition.y,
                     upgrade->towerLevelId);
    return;
  }
  if (!isFree && CurrenciesManager::Instance) {
    CurrenciesManager::Instance->SpendCurrency(Currency::Resources, upgrade->GetCost());
  }
  node->UpdateLevel(upgrade->GetLevel());
  node->UpgradeTower(upgrade);
  // The order of this list matters: it is saved as it stands, replayed on restore, and
  // distinguishes one build from another.
  towerUpgradesDict[nodePosition].push_back(upgrade);
  RecalculateDistinctTowerCount();
  // The highest option level since the last reset. Selling a tower does not lower it, and a tower
  // without options does not raise it.
  _maxTowerLevel = std::max(_maxTowerLevel, upgrade->GetLevel());
  OnUpgradeTower.Raise();
}

// Needs the node to still hold its type, so call it before the node is reset. Read `GetTowerCost`
// earlier still, because the options that it adds up are cleared here.
void BuildingsMaster::SellTower(Vec2 nodePos) {
  const Ref<BuildingNode> node = GetBuildingNode(nodePos);
  if (!node) {
    CustomDebug::Log("No tower found at {:.2f}, {:.2f} to sell - wrong node", nodePos.x, nodePos.y);
    return;
  }
  const Ref<BuildingTypeSO> type = node->GetBuildingType();
  if (!type) {
    CustomDebug::Log("No tower found at {:.2f}, {:.2f} to sell - wrong type", nodePos.x, nodePos.y);
    return;
  }
  std::erase(towerNodesDict[type->towerId], nodePos);
  towerUpgradesDict[nodePos].clear();
  --_towerCount;
  RecalculateDistinctTowerCount();
}

// Sums list prices, whether or not they were paid: a type costing 100 with options of 60 and 90
// gives 250, even if all were restored free. An untracked node or empty plot gives 0.
int BuildingsMaster::GetTowerCost(Vec2 nodePos) const {
  if (!buildNodesDict || !buildNodesDict->contains(nodePos)) return 0;
  const Ref<BuildingNode>& node = buildNodesDict->at(nodePos);
  if (!node || !node->IsBuilt() || !node->GetBuildingType()) return 0;
  int cost = node->GetBuildingType()->GetCost();
  for (const Ref<TowerUpgradeSO>& upgrade : GetTowerUpgrades(nodePos)) cost += upgrade->GetCost();
  return cost;
}

// Builds one key per tower from its type id followed by its option ids, and lets the set drop
// repeats. Two plain towers of one type and a third with one option make 2. The same options taken
// in another order count as another build.
void BuildingsMaster::RecalculateDistinctTowerCount() {
  std::set<std::string> builds;
  for (const auto& [towerId, positions] : towerNodesDict) {
    for (const Vec2 position : positions) {
      std::string build = towerId;
      for (const Ref<TowerUpgradeSO>& upgrade : GetTowerUpgrades(position)) {
        build += upgrade->towerLevelId;
      }
      builds.insert(std::move(build));
    }
  }
  _distinctTowerCount = static_cast<int>(builds.size());
}

// Traits and relics

Ref<StatModifiers> BuildingsMaster::FindCastleModifiers() const {
  if (IsBetweenMaps()) return nullptr;
  const Ref<SceneObject> chosenMap =
      RunManager::Instance ? RunManager::Instance->GetChosenMap() : nullptr;
  if (!chosenMap) return nullptr;
  for (const Ref<Castle>& castle : chosenMap->GetComponentsInChildren<Castle>()) {
    // The first castle that is not about to be destroyed; a replaced map may still contribute a
    // doomed one.
    if (!castle->GetObject()->IsDoomed()) return castle->GetComponent<StatModifiers>();
  }
  return nullptr;
}

void BuildingsMaster::ApplyCastleTraits() {
  const Ref<StatModifiers> castle = FindCastleModifiers();
  if (!castle) {
    CustomDebug::Log("No castle to give its traits to");
    return;
  }
  // A different castle has received nothing yet, so the record of what was given starts again from
  // zero.
  if (castle != castleTraitsModifiers) {
    castleTraitsModifiers = castle;
    castleTraitsApplied = {};
  }
  for (const auto& [trait, gain] : castleTraitsDict) {
    float& applied = castleTraitsApplied[trait];
    if (gain == applied) continue;
    // Only the difference is passed on, which makes repeated calls harmless. With a total of 0.3
    // and 0.1 already given, the castle gets 0.2; a second call finds both equal and skips the
    // trait.
    castle->AddTraitStatModifiers(*trait, gain - applied);
    applied = gain;
  }
}

void BuildingsMaster::HandleStartLevelPhase() { ApplyCastleTraits(); }

// `gain` is an increment, not a new total. It is added to the run's total for later towers, while
// standing towers, which already hold the earlier increments, receive just this one.
void BuildingsMaster::UpdateTraitStatModifiers(Ref<TraitSO> trait, float gain) {
  const Target target = trait->GetTraitTarget();
  if (target == Target::Castle) {
    castleTraitsDict[trait] += gain;
    // Between maps each option has a castle of its own: the chosen one gets it at level start.
    ApplyCastleTraits();
    return;
  }
  std::vector<Target> targets;
  if (target == Target::AllTowers) {
    targets.assign(kTowerTargets.begin(), kTowerTargets.end());
  } else {
    targets.push_back(target);
  }
  for (const Target tower : targets) {
    const std::string towerId = TargetToTowerId(tower);
    if (!towerTraitsDict.contains(towerId)) {
      CustomDebug::Log("{} is not a tower type: trait {} ignored", towerId, trait->traitId);
      continue;
    }
    towerTraitsDict[towerId][trait] += gain;
    for (const Vec2 position : GetTowerPositions(towerId)) {
      const Ref<BuildingNode> node = GetBuildingNode(position);
      const Ref<SceneObject> built = node ? node->GetTowerTransform() : nullptr;
      if (const auto modifiers = built ? built->GetComponent<StatModifiers>() : nullptr) {
        modifiers->AddTraitStatModifiers(*trait, gain);
      }
    }
  }
}

// Stores the relic under each targeted type and activates it on the towers standing now;
// `BuildNew` activates it on later ones.
void BuildingsMaster::AddRelic(Ref<RelicSO> relic) {
  for (const Target tower : kTowerTargets) {
    if (!relic->DoesRelicTarget(tower)) continue;
    const std::string towerId = TargetToTowerId(tower);
    if (!towerRelicsDict.contains(towerId)) {
      CustomDebug::Log("{} is not a valid tower Id. Not possible to add {}", towerId,
                       relic->relicId);
      continue;
    }
    towerRelicsDict[towerId].push_back(relic);
    for (const Vec2 position : GetTowerPositions(towerId)) {
      const Ref<BuildingNode> node = GetBuildingNode(position);
      if (const Ref<SceneObject> built = node ? node->GetTowerTransform() : nullptr) {
        relic->ActivateRelicEffect(built);
      }
    }
  }
}

// Saving

void BuildingsMaster::SaveState() {
  // Only towers and their options are written here, not the trait and relic totals.
  SaveStore::Save("towerNodesDict", towerNodesDict);
  OrderedMap<Vec2, std::vector<SavedUpgrade>> upgrades;
  for (const auto& [position, options] : towerUpgradesDict) {
    std::vector<SavedUpgrade>& saved = upgrades[position];
    for (const Ref<TowerUpgradeSO>& option : options) {
      // Options are stored as id and branch, the pair by which the catalogue finds them again on
      // load.
      saved.emplace_back(option->towerLevelId, option->towerId);
    }
  }
  SaveStore::Save("towerUpgradesDict", upgrades);
}

void BuildingsMaster::LoadStateStart() {
  if (IsBetweenMaps()) return;
  // Must come first: `BuildNew` refuses any position without a tracked node.
  TrackAllBuildingNodes();
  // The castle is the restored map's: its saved hit points already count its traits.
  ApplyCastleTraits();

  // A separate copy, which matters because `BuildNew` appends to `towerNodesDict` while this loop
  // runs.
  const auto saved = SaveStore::Load("towerNodesDict", towerNodesDict);
  const auto& types = *Content().Catalogue<BuildingTypeListSO>();
  for (const auto& [towerId, positions] : saved) {
    for (const Vec2 position : positions) {
      if (!buildNodesDict || !buildNodesDict->contains(position)) {
        CustomDebug::Log("The saved {} at {:.2f}, {:.2f} has no node: skipped", towerId, position.x,
                         position.y);
        continue;
      }
      BuildNew(position, types.GetBuildingTypeSOById(towerId), true);
    }
  }
  auto upgrades =
      SaveStore::Load("towerUpgradesDict", OrderedMap<Vec2, std::vector<SavedUpgrade>>{});
  // Started after all towers are rebuilt, since an option is skipped where no tower stands.
  StartRoutine(RestoreUpgrades({upgrades.begin(), upgrades.end()}));
}

// Takes the list by value because the routine can pause across frames and outlive the locals of
// its caller.
Routine BuildingsMaster::RestoreUpgrades(
    std::vector<std::pair<Vec2, std::vector<SavedUpgrade>>> saved) {
  const auto& catalogue = *Content().Catalogue<TowerUpgradeListSO>();
  for (const auto& [position, options] : saved) {
    for (const auto& [optionId, branchId] : options) {
      const Ref<TowerUpgradeSO> option = catalogue.GetTowerUpgradeByIds(optionId, branchId);
      // Looked up afresh for each option, as the nodes may have been forgotten or replaced during
      // a wait.
      const Ref<BuildingNode> node = buildNodesDict && buildNodesDict->contains(position)
                                         ? buildNodesDict->at(position)
                                         : nullptr;
      if (!option || !node || !node->IsBuilt()) {
        CustomDebug::Log("The saved option {} at {:.2f}, {:.2f} cannot be restored: skipped",
                         optionId, position.x, position.y);
        continue;
      }
      // The wait applies per option: with levels 2, 3 and 4, the first is applied at once, the
      // second a frame later and the third another frame after that.
      if (option->GetLevel() >= kDelayedRestoreLevel) co_await NextFrame();
      UpgradeTower(position, option, true);
    }
  }
}

}  // namespace keepward
