/*
 * Applies obtained items to the game and keeps the record that offers and saves are made from. The
 * run's start and a restore both go through `AddToCollection`, which applies the item, files it in
 * one of two lists, raises that list's event and gathers its exclusions. It does not ask
 * `CanAddToCollection`, so a caller who must respect that answer asks first. Only ids are saved,
 * because adding the items again also rebuilds the exclusions and the summon relics.
 */
#include "abilities/RelicsCollection.h"

#include "abilities/SkillsStore.h"
#include "abilities/data/RelicSO.h"
#include "abilities/data/RelicsListSO.h"
#include "abilities/data/SkillSO.h"
#include "abilities/data/SkillUpgradesListSO.h"
#include "core/saving/SaveManager.h"
#include "core/util/CustomDebug.h"
#include "defenders/summons/SummonPoolManager.h"
#include "defenders/summons/SummonStatModifiers.h"
#include "defenders/towers/BuildingsMaster.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/World.h"
#include "engine/storage/SaveStore.h"
#include "run/StartRunDecisions.h"

namespace keepward {
namespace {

constexpr Target kTowerTargets[] = {Target::AllTowers, Target::ArcherTower, Target::Mortar,
                                    Target::MageTower, Target::BarbarianHut};

// Keeps order and repeats. Entries must not be null, which `AddToCollection` ensures for its own
// by turning null away.
std::vector<std::string> IdsOf(const std::vector<Ref<RelicSO>>& relics) {
  std::vector<std::string> ids;
  ids.reserve(relics.size());
  for (const Ref<RelicSO>& relic : relics) ids.push_back(relic->relicId);
  return ids;
}

}  // namespace

void RelicsCollection::Start() {
  const auto decisions = StartRunDecisions::Instance;
  // A loaded run gets its starting relic back through the saved ids, so adding it here too would
  // apply it twice. With no save manager the run counts as new.
  const bool isNewRun = !SaveManager::Instance || SaveManager::Instance->IsNewLoad();
  if (decisions && decisions->StartingRelic && isNewRun) {
    AddToCollection(decisions->StartingRelic);
  }
  if (World::IsEditor()) {
    for (const Ref<RelicSO>& relic : manualCheatRelics) AddToCollection(relic);
  }
}

void RelicsCollection::AddToCollection(Ref<RelicSO> relic) {
  if (!relic) return;
  ActivateRelic(relic);
  // Each branch records before it raises, so a listener finds the item already in its list.
  if (relic->IsSkillUpgrade()) {
    _skillUpgradesCollectionList.push_back(relic);
    CustomDebug::Log("Skill upgrade {} obtained", relic->relicId);
    OnSkillUpgradeAdded.Raise();
  } else {
    _relicsCollectionList.push_back(relic);
    CustomDebug::Log("Relic {} obtained", relic->relicId);
    OnRelicAdded.Raise();
  }
  const auto& excluded = relic->GetExcludedRelics();
  _excludedRelicsList.insert(_excludedRelicsList.end(), excluded.begin(), excluded.end());
}

void RelicsCollection::ActivateRelic(const Ref<RelicSO>& relic) {
  // One match is enough: a relic for two tower kinds goes to the registry once.
  if (std::ranges::any_of(kTowerTargets, [&](Target t) { return relic->DoesRelicTarget(t); })) {
    if (BuildingsMaster::Instance) {
      BuildingsMaster::Instance->AddRelic(relic);
    } else {
      CustomDebug::LogBug("No buildings registry for the towers of relic {}", relic->relicId);
    }
  }
  // A relic that targets both the hero and a skill still takes effect once here. The branches are
  // not exclusive, so it may act on towers and summons as well.
  if (relic->DoesRelicTarget(Target::Hero) || relic->DoesRelicTargetSkill()) {
    relic->ActivateRelicEffect(GetObject());
  }
  if (relic->DoesRelicTarget(Target::Summons)) {
    if (SummonPoolManager::Instance) {
      for (const Ref<SceneObject>& summon : SummonPoolManager::Instance->GetAllActiveSummons()) {
        relic->ActivateRelicEffect(summon);
      }
    }
    _summonsRelics.push_back(relic);
  }
  relic->ActivateVisualEffectUpgrade();
}

bool RelicsCollection::CanAddToCollection(const Ref<RelicSO>& relic) const {
  if (!relic) return false;
  if (std::ranges::count(_relicsCollectionList, relic) ||
      std::ranges::count(_skillUpgradesCollectionList, relic)) {
    return false;
  }
  // Exclusion works one way: if A lists B, owning A bars B, but owning B bars A only if B lists A.
  if (std::ranges::count(_excludedRelicsList, relic)) return false;
  if (relic->IsLockedContent()) return false;
  const std::string& skillId = relic->GetRequiredSkill();
  if (skillId.empty()) return !relic->IsSkillUpgrade();
  const auto store = GetComponent<SkillsStore>();
  return store && std::ranges::any_of(store->skillsOwned, [&](const Ref<SkillSO>& skill) {
           return skill && skill->skillId == skillId;
         });
}

void RelicsCollection::ActivateSummonRelics(SummonStatModifiers& summon) {
  for (const Ref<RelicSO>& relic : _summonsRelics) relic->ActivateRelicEffect(summon.GetObject());
}

std::vector<Ref<RelicSO>> RelicsCollection::GetObtainedSkillUpgradesList(
    const std::string& skillId) const {
  std::vector<Ref<RelicSO>> found;
  for (const Ref<RelicSO>& upgrade : _skillUpgradesCollectionList) {
    if (upgrade->GetRequiredSkill() == skillId) found.push_back(upgrade);
  }
  return found;
}

void RelicsCollection::SaveState() {
  // `LoadStateStart` reads these same two keys, so they must change together.
  SaveStore::Save("relicIdsList", IdsOf(_relicsCollectionList));
  SaveStore::Save("skillUpgradeIdsList", IdsOf(_skillUpgradesCollectionList));
}

void RelicsCollection::LoadStateStart() {
  const auto relics = Content().Catalogue<RelicsListSO>();
  _relicsCollectionList.clear();
  for (const auto& id : SaveStore::Load<std::vector<std::string>>("relicIdsList")) {
    // An id without an entry in the catalogue is skipped, and the rest are still restored.
    if (const Ref<RelicSO> relic = relics ? relics->GetRelicSOById(id) : nullptr) {
      AddToCollection(relic);
    }
  }
  _skillUpgradesCollectionList.clear();
  const auto upgradeIds = SaveStore::Load<std::vector<std::string>>("skillUpgradeIdsList");
  // A run without upgrades asks nothing of their catalogue.
  const auto upgrades = upgradeIds.empty() ? nullptr : Content().Catalogue<SkillUpgradesListSO>();
  for (const auto& id : upgradeIds) {
    if (const Ref<RelicSO> upgrade = upgrades ? upgrades->GetRelicSOById(id) : nullptr) {
      AddToCollection(upgrade);
    }
  }
}

}  // namespace keepward
