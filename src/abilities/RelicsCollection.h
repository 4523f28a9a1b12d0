#pragma once

#include <vector>

#include "core/contracts/ISaveable.h"
#include "engine/scene/Component.h"

namespace keepward {

class RelicSO;
class SummonStatModifiers;

/// The relics and skill upgrades that the hero has obtained in this run, in the order obtained.
/// Adding one applies it at once to all it names: the towers of its types through the buildings
/// registry (which also gives it to towers built later), the hero and his skills, and the living
/// summons, and it remembers summon relics for summons cast later. It decides what may still be
/// offered, and saves the ids of both lists with the run: a restore adds each again, which applies
/// it anew.
class RelicsCollection final : public Component, public ISaveable {
 public:
  /// Applies and records the item; nothing refuses one already held.
  void AddToCollection(Ref<RelicSO> relic);
  /// Not owned, not shut out by an owned item, unlocked, and for a skill that the hero owns when
  /// it names one; a skill upgrade that names no skill is never offered.
  bool CanAddToCollection(const Ref<RelicSO>& relic) const;
  /// Gives a summon that has just been made fresh every owned relic that acts on summons.
  void ActivateSummonRelics(SummonStatModifiers& summon);

  const std::vector<Ref<RelicSO>>& GetObtainedRelicsList() const { return _relicsCollectionList; }
  int GetObtainedRelicsCount() const { return static_cast<int>(_relicsCollectionList.size()); }
  const std::vector<Ref<RelicSO>>& GetObtainedSkillUpgradesList() const {
    return _skillUpgradesCollectionList;
  }
  /// Those of one skill, in the order obtained.
  std::vector<Ref<RelicSO>> GetObtainedSkillUpgradesList(const std::string& skillId) const;
  int GetObtainedSkillUpgradesCount() const {
    return static_cast<int>(_skillUpgradesCollectionList.size());
  }

  void SaveState() override;
  void LoadStateAwake() override {}
  void LoadStateStart() override;

  std::vector<Ref<RelicSO>> _relicsCollectionList;
  /// The skill upgrades are kept as relics.
  std::vector<Ref<RelicSO>> _skillUpgradesCollectionList;
  /// Added too when a run begins in developer mode.
  std::vector<Ref<RelicSO>> manualCheatRelics;

  Event<> OnRelicAdded;
  Event<> OnSkillUpgradeAdded;

 private:
  void Start() override;
  void ActivateRelic(const Ref<RelicSO>& relic);

  std::vector<Ref<RelicSO>> _summonsRelics;
  /// Every obtained item's exclusions, repeats kept.
  std::vector<Ref<RelicSO>> _excludedRelicsList;

  DESIGNER_FIELDS(RelicsCollection, manualCheatRelics)
};

}  // namespace keepward
