#pragma once

#include <string>
#include <vector>

#include "core/contracts/IDisplayable.h"
#include "core/contracts/ISaveable.h"
#include "core/types/DropType.h"
#include "core/types/Rarity.h"
#include "engine/scene/Component.h"

namespace keepward {

class RelicSO;
class WeaponSO;

/// What each map option of the next transition grants when it is picked: one weapon or relic per
/// option, and on the last map a second relic. They are drawn once per transition, shown and handed
/// over by the map choice, kept out of the shop's relics, and saved with the run. Both arrays are
/// always one entry per option; an entry that could not be drawn stays empty.
class MapRewardsManager : public Component, public ISaveable {
 public:
  using Rewards = std::vector<Ref<IDisplayable>>;

  static inline Ref<MapRewardsManager> Instance;

  /// For the map about to be played.
  virtual void DrawMapRewards(int mapN);
  Rewards& GetMapRewards() { return _mapRewards; }
  Rewards& GetMapRewards2() { return _mapRewards2; }

  void SaveState() override;
  void LoadStateAwake() override;
  void LoadStateStart() override {}

  /// The run hero's weapons of that level, but the two he carries.
  static std::vector<Ref<IDisplayable>> GeListWeapons(int level);
  /// The relics of that rarity that the hero may still take.
  static std::vector<Ref<IDisplayable>> GeListRelics(Rarity rarity);
  /// The first catalogue that knows the id gives the item: weapons, traits, relics, skill upgrades.
  static Ref<IDisplayable> GetDisplayableById(const std::string& id);

  float w_aid_multiplier = 10;
  int _nMaps = 3;
  Rewards _mapRewards;
  Rewards _mapRewards2;

 protected:
  void Awake() override;

 private:
  /// `_nMaps` draws with replacement, the entries past a short draw left empty.
  Rewards DrawRewards(const std::vector<Ref<IDisplayable>>& candidates, DropType dropType) const;
  void LoadRewards(const std::string& key, Rewards& rewards) const;

  DESIGNER_FIELDS(MapRewardsManager, w_aid_multiplier, _nMaps)
};

}  // namespace keepward
