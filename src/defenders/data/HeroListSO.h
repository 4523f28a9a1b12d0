#pragma once

#include "defenders/data/HeroSO.h"

namespace keepward {

/// The playable heroes, for the screens that show a hero's face.
class HeroListSO final : public Definition {
 public:
  /// The first of that hero, or nothing.
  Ref<HeroSO> GetHeroSOById(Hero hero) const {
    for (const Ref<HeroSO>& each : _heroList) {
      if (each && each->GetHero() == hero) return each;
    }
    return nullptr;
  }

  std::vector<Ref<HeroSO>> _heroList;

 private:
  DESIGNER_FIELDS(HeroListSO, _heroList)
};

}  // namespace keepward
