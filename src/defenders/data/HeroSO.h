#pragma once

#include <map>

#include "core/stats/IBaseStatsHolder.h"
#include "core/types/Hero.h"
#include "engine/animation/skeleton/Rig.h"
#include "engine/content/Definition.h"
#include "engine/content/Template.h"
#include "engine/graphics/Sprite.h"

namespace keepward {

/// A playable hero: its portraits, its rig and base skin, its own death and hurt chains, and its
/// base stats. Every hero climbs the levels of the "Warrior" rows of `HeroLevels`; the archer
/// takes 60 % of their hit points, and regenerates by a fifth of that less 2. Five bonuses are the
/// hero's own, the same at every level.
class HeroSO final : public Definition, public IBaseStatsHolder {
 public:
  /// The rows' value at that level, or at the highest level there is (with a log line).
  float GetBaseStat(Stat stat, int level) const override;
  /// The number of levels in the rows, whatever the stat.
  int GetBaseStatNLevels(Stat stat) const override;

  Hero GetHero() const { return _hero; }
  const Sprite& GetHeroFace() const { return _heroFace; }
  const Sprite& GetHeroFaceDead() const { return _heroFaceDead; }
  /// Builds both tables once.
  void RetrieveDBData() const;

  Hero _hero = Hero::Warrior;
  Sprite _heroFace;
  Sprite _heroFaceDead;
  Ref<Rig> HeroSkeletonDataAsset;
  std::string SkinName = "hero";
  /// Each may be empty: the unit's own chain plays then.
  Template OnDieFeedbacks;
  Template OnHurtFeedbacks;
  float ExpBonus = 0;
  float ResourcesBonus = 0;
  float GoldBonus = 0;
  float RerollDiscount = 0;
  float ShopDiscount = 0;

  /// The rows that every hero reads.
  static constexpr std::string_view _uniqueHeroId = "Warrior";

 private:
  void OnLoaded() override;
  void RetrieveDBLevelData() const;
  void RetrieveDBFixData() const;

  std::vector<Stat> fixStatsList;
  mutable std::map<int, std::map<Stat, float>> heroLevelsDict;
  mutable std::map<Stat, float> heroFixDict;
  mutable bool isDataRetrieved = false;

  DESIGNER_FIELDS(HeroSO, _hero, _heroFace, _heroFaceDead, HeroSkeletonDataAsset, SkinName,
                  OnDieFeedbacks, OnHurtFeedbacks, ExpBonus, ResourcesBonus, GoldBonus,
                  RerollDiscount, ShopDiscount)
};

}  // namespace keepward
