#pragma once

#include <string>
#include <vector>

#include "core/types/Archetype.h"
#include "core/types/DropType.h"
#include "core/types/StatusEffect.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

class RelicSO;

/// A developer's shortcut to a ready hero: under `--developer`, key 2 (or a call from another
/// cheat) gives the hero the level, best weapon, traits, skills and relics of one archetype, as
/// much of each as its row of `progressMaps` says. A component gives its build once.
class BuildCheat final : public Component {
 public:
  /// How big a build is on one map.
  struct ProgressMap {
    int startingLevel = 1;
    int nTraitPoints = 0;
    int nRelics = 0;
    /// Carried with the row; nothing grants skill upgrades by it.
    int nSkillUpgrades = 0;
    /// Levels of the element's own power trait.
    int maxSETraits = 0;

    DESIGNER_FIELDS(ProgressMap, startingLevel, nTraitPoints, nRelics, nSkillUpgrades, maxSETraits)
  };

  /// Gives the build, unless this component gave it already. A positive `overrideMap` first
  /// reads the active row again.
  void GrantBuild(int overrideMap);

  bool HasProvidedBuild() const { return providedBuild; }
  const ProgressMap& GetActiveValues() const { return active; }
  const OrderedMap<DropType, std::vector<std::string>>& GetArchetypeChoices() const {
    return archetypeChoicesCollection;
  }

  Archetype mainArchetype = Archetype::WarriorTank;
  StatusEffect element = StatusEffect::None;
  std::vector<ProgressMap> progressMaps;
  /// Which row of `progressMaps` the build takes.
  int mapN = 2;
  /// The level in the ids of the listed weapons.
  int weaponLevel = 2;
  /// Adds the waves already played on this map to the starting level.
  bool useMapWaveLevel = true;
  /// Gives no more relics than the row's `nRelics`.
  bool capNumbersLevel = true;
  /// Always given, after the build's own relics.
  std::vector<Ref<RelicSO>> manualCheatRelics;
  /// Relics naming one of these are left out; the build's own element is taken off when it wakes.
  std::vector<std::string> statusEffectsStrings{"Poison", "Break", "Freeze", "Burn"};

 private:
  void Awake() override;
  void Update() override;

  void CacheArchetypeChoices();
  void CopyActiveValues();
  void GrantLevel();
  void GrantWeapon(const std::vector<std::string>& weaponIds);
  void GrantTraits(const std::vector<std::string>& traitIds);
  void GrantSkills(std::vector<std::string>& skillIds);
  void GrantRelics(const std::vector<std::string>& relicIds);
  /// The listed ids of a drop type, or null.
  std::vector<std::string>* Listed(DropType dropType);

  OrderedMap<DropType, std::vector<std::string>> archetypeChoicesCollection;
  Ref<SceneObject> hero;
  bool providedBuild = false;
  /// The row in use, copied from `progressMaps`.
  ProgressMap active;

  DESIGNER_FIELDS(BuildCheat, mainArchetype, element, progressMaps, mapN, weaponLevel,
                  useMapWaveLevel, capNumbersLevel, manualCheatRelics, statusEffectsStrings)
};

}  // namespace keepward
