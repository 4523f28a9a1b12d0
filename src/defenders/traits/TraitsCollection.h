#pragma once

#include "core/contracts/ISaveable.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

class StatModifiers;
class TraitRarity;
class TraitSO;

/// One owned trait: the levels and gains of every offer taken of it, and its place in the order in
/// which the traits arrived.
struct TraitsSlotLevel {
  int level = 0;
  float gain = 0;
  int slot = 0;
};

/// The traits that the hero owns in this run. Each new gain goes to the trait's target: the hero's
/// own modifiers, or the castle and the tower types through the buildings registry, which also
/// gives it to towers built later. It decides whether an offer may still be taken, and is saved
/// with the run; a restore adds every trait again, which gives every target its gains back.
class TraitsCollection final : public Component, public ISaveable {
 public:
  void AddToCollection(const TraitRarity& offer);
  /// Takes no account of the cap: the callers ask `CanAddToCollection` first.
  void AddToCollection(const Ref<TraitSO>& trait, int level, float gain);
  /// While the trait's cap leaves room for the offer's level.
  bool CanAddToCollection(const TraitRarity& offer) const;
  /// While the cap leaves room for the trait's weakest offer.
  bool CanAddToCollection(const TraitSO& trait) const;
  int FindFreeSlot() const { return static_cast<int>(traitsActiveDict.size()); }
  void UpdateStatModifiers(const Ref<TraitSO>& trait, float gain);
  /// 0 if not owned.
  int GetLevelTrait(const Ref<TraitSO>& trait) const;
  const OrderedMap<Ref<TraitSO>, TraitsSlotLevel>& GetTraitsDict() const {
    return traitsActiveDict;
  }
  /// Gives that part the summed gain of every owned trait of the hero, as a restored summon gets.
  void InitializeHeroTraitsModifiers(StatModifiers& target) const;
  void DisplayTraitsCollection() const;

  void SaveState() override;
  void LoadStateAwake() override;
  void LoadStateStart() override {}

  /// After each addition, and once more after a restore.
  Event<> OnTraitAdded;

 private:
  void Awake() override;

  OrderedMap<Ref<TraitSO>, TraitsSlotLevel> traitsActiveDict;
  Ref<StatModifiers> heroStatsModifiers;
};

}  // namespace keepward
