/*
 * Turns the archetype table into lists of ids by drop type, then grants from those lists. Waking
 * fills the lists and copies one progress row into `active`; the grant methods read their amounts
 * from that copy, not from `progressMaps`. `GrantBuild` is the single way in, for the key and for
 * other cheats, and a flag keeps it from running twice. List order matters, because traits and
 * relics are taken from the front.
 */
#include "devtools/cheats/BuildCheat.h"

#include <algorithm>

#include "abilities/data/RelicSO.h"
#include "abilities/data/RelicsListSO.h"
#include "abilities/data/SkillUpgradesListSO.h"
#include "abilities/data/SkillsListSO.h"
#include "core/master_data/DataContainer.h"
#include "core/stats/StatsSystem.h"
#include "core/util/CustomDebug.h"
#include "defenders/data/TraitsListSO.h"
#include "defenders/data/WeaponListSO.h"
#include "defenders/hero/WeaponManager.h"
#include "defenders/traits/TraitsCollection.h"
#include "enemies/WaveManager.h"
#include "engine/content/ContentLibrary.h"
#include "engine/devices/Devices.h"
#include "engine/platform/Random.h"
#include "engine/scene/Find.h"
#include "engine/scene/World.h"
#include "run/RunManager.h"

namespace keepward {
namespace {

/// A build takes at most this many traits, one of them the element's.
constexpr int kTraitsLimit = 5;
/// From map 3 on a build has at least this many skills.
constexpr int kSkillsFromMap3 = 2;

}  // namespace

void BuildCheat::Awake() {
  if (!World::IsEditor()) return;
  CacheArchetypeChoices();
  hero = FindWithTag("Player");
  // The build's own element comes off the list of names that `GrantRelics` rejects. With no
  // element set, all the names stay, so relics of every listed element are left out.
  if (element != StatusEffect::None) std::erase(statusEffectsStrings, fmt::format("{}", element));
  CopyActiveValues();
}

void BuildCheat::Update() {
  if (World::IsEditor() && World::Get<Devices>().WasKeyPressed(Key::Digit2)) GrantBuild(-1);
}

// Weapons are listed by kind, and the build takes them at its own level.
void BuildCheat::CacheArchetypeChoices() {
  archetypeChoicesCollection.clear();
  OrderedMap<DropType, std::vector<std::string>> indirect;
  for (const auto& row : DataContainer::Get().archetypesChoicesData) {
    if (row.Archetype != mainArchetype) continue;
    // A weapon's id carries its level: "Sword" at `weaponLevel` 2 is looked up as "Sword_2".
    const std::string id = row.DropType == DropType::Weapon
                               ? fmt::format("{}_{}", row.IDisplayableId, weaponLevel)
                               : row.IDisplayableId;
    archetypeChoicesCollection[row.DropType];
    (row.Indirect == 1 ? indirect : archetypeChoicesCollection)[row.DropType].push_back(id);
  }
  // Indirect ids go behind the direct ones, so they are reached only when the direct ones do not
  // fill the build.
  for (const auto& [dropType, ids] : indirect) {
    auto& list = archetypeChoicesCollection[dropType];
    list.insert(list.end(), ids.begin(), ids.end());
  }
}

// An index outside the table leaves `active` as it was, which on waking means the defaults of
// `ProgressMap`.
void BuildCheat::CopyActiveValues() {
  if (mapN < 0 || mapN >= static_cast<int>(progressMaps.size())) {
    CustomDebug::Log("The build has no progress row {}", mapN);
    return;
  }
  active = progressMaps[mapN];
}

// The pointer leads into the collection itself, so what `GrantSkills` adds through it is kept
// there.
std::vector<std::string>* BuildCheat::Listed(DropType dropType) {
  const auto found = archetypeChoicesCollection.find(dropType);
  return found != archetypeChoicesCollection.end() ? &found->second : nullptr;
}

// The key passes -1 and uses the row copied on waking; a positive number only triggers a fresh
// copy of row `mapN` and does not select a row itself.
void BuildCheat::GrantBuild(int overrideMap) {
  if (!World::IsEditor() || providedBuild) return;
  if (overrideMap > 0) CopyActiveValues();
  // The hero may not have been in the scene yet when this component woke.
  if (!hero) hero = FindWithTag("Player");
  CustomDebug::Log("Granting the {} build", mainArchetype);
  GrantLevel();
  if (const auto* weapons = Listed(DropType::Weapon)) GrantWeapon(*weapons);
  if (const auto* traits = Listed(DropType::Trait)) GrantTraits(*traits);
  if (auto* skills = Listed(DropType::Skill)) GrantSkills(*skills);
  if (const auto* relics = Listed(DropType::Relic)) GrantRelics(*relics);
  // These relics pass neither the element filter nor the cap.
  for (const Ref<RelicSO>& relic : manualCheatRelics) {
    if (relic) relic->Obtain();
  }
  providedBuild = true;
}

void BuildCheat::GrantLevel() {
  int level = active.startingLevel;
  // The wave being played does not count: a starting level of 5 on wave 3 gives 5 + 2 = 7.
  if (useMapWaveLevel && WaveManager::Instance) level += WaveManager::Instance->WaveNumber - 1;
  if (const auto stats = hero ? hero->GetComponent<StatsSystem>() : nullptr) {
    stats->ManualSetUpCurrentLevel(level);
  }
}

void BuildCheat::GrantWeapon(const std::vector<std::string>& weaponIds) {
  const auto catalogue = Content().Catalogue<WeaponListSO>();
  // The catalogue picks one weapon out of the listed ids; an empty id means that nothing is given.
  const std::string id = catalogue->GetFirstHeroWeaponFromList(weaponIds);
  const auto weapons = hero ? hero->GetComponent<WeaponManager>() : nullptr;
  if (id.empty() || !weapons) return;
  weapons->ObtainNewWeapon(catalogue->GetWeaponById(id));
}

// The element's own power trait first; the points left are shared out evenly among the first
// listed traits, and what does not divide goes to the first.
void BuildCheat::GrantTraits(const std::vector<std::string>& traitIds) {
  const auto traits = hero ? hero->GetComponent<TraitsCollection>() : nullptr;
  if (!traits) return;
  const auto catalogue = Content().Catalogue<TraitsListSO>();
  const auto give = [&](const std::string& id, int levels) {
    const Ref<TraitSO> trait = catalogue->GetTraitById(id);
    // An unknown trait or a share of zero or less is skipped, so the callers need not check
    // either.
    if (!trait || levels <= 0) return;
    traits->AddToCollection(trait, levels, trait->GetGainLevel(levels));
  };
  int limit = kTraitsLimit;
  int points = active.nTraitPoints;
  if (element != StatusEffect::None && active.maxSETraits > 0) {
    give(fmt::format("TraitHero{}Power", element), active.maxSETraits);
    limit = kTraitsLimit - 1;
    points -= active.maxSETraits;
  }
  if (traitIds.empty()) return;
  // With 12 points, 2 of them for the element and at least 4 ids, 10 points go to 4 traits: 2
  // each, and the remaining 2 to the first. With only 3 points left, 3 traits get 1 each. The
  // lower bound of 1 keeps the divisions below valid when no points are left.
  const int shared = std::max(1, std::min({limit, static_cast<int>(traitIds.size()), points}));
  for (int i = 0; i < shared; ++i) give(traitIds[i], points / shared);
  if (points % shared > 0) give(traitIds.front(), points % shared);
}

// From map 3 on a build has two skills; those drawn to make it up stay listed.
void BuildCheat::GrantSkills(std::vector<std::string>& skillIds) {
  const auto catalogue = Content().Catalogue<SkillsListSO>();
  // Only a list of at most one skill is filled up; a longer one is granted whole, on any map.
  if (skillIds.size() <= 1 && RunManager::Instance && RunManager::Instance->MapN > 2) {
    std::vector<std::string> others;
    for (const auto& skill : catalogue->GetHeroSkills()) {
      if (std::ranges::find(skillIds, skill->GetId()) == skillIds.end()) {
        others.push_back(skill->GetId());
      }
    }
    while (static_cast<int>(skillIds.size()) < kSkillsFromMap3 && !others.empty()) {
      const int drawn = Random::Range(0, static_cast<int>(others.size()));
      skillIds.push_back(others[drawn]);
      // A drawn skill leaves the pool, so it cannot be drawn twice.
      others.erase(others.begin() + drawn);
    }
  }
  for (const std::string& id : skillIds) {
    if (const auto skill = catalogue->GetSkillSOFromId(id)) skill->Obtain();
  }
}

// Relics of another element than the build's are left out; a skill upgrade is listed as a relic.
void BuildCheat::GrantRelics(const std::vector<std::string>& relicIds) {
  // The cap is taken from the unfiltered list and limited again below by what passes the filter: 6
  // ids, `nRelics` 4 and 3 candidates give 3 relics.
  const int count = capNumbersLevel ? std::min(static_cast<int>(relicIds.size()), active.nRelics)
                                    : static_cast<int>(relicIds.size());
  std::vector<std::string> candidates;
  for (const std::string& id : relicIds) {
    // An element is recognised by its name appearing anywhere in the id, so "RelicBurnAura" is
    // dropped from a Freeze build.
    const bool otherElement = std::ranges::any_of(
        statusEffectsStrings,
        [&](const std::string& name) { return id.find(name) != std::string::npos; });
    if (!otherElement) candidates.push_back(id);
  }
  const auto relics = Content().Catalogue<RelicsListSO>();
  const auto upgrades = Content().Catalogue<SkillUpgradesListSO>();
  const int given = std::min(count, static_cast<int>(candidates.size()));
  for (int i = 0; i < given; ++i) {
    Ref<RelicSO> relic = relics->GetRelicSOById(candidates[i]);
    // An id that the relic catalogue does not know is tried as a skill upgrade. If both fail, it
    // still uses up one of the `given` places.
    if (!relic) relic = upgrades->GetRelicSOById(candidates[i]);
    if (relic) relic->Obtain();
  }
}

}  // namespace keepward
