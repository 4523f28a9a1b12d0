#include "battle_ui/shop/ShopDiscountManager.h"

#include "core/scenes/DontDestroyOnLoadManager.h"
#include "core/stats/GlobalSpecialStatsManager.h"
#include "engine/platform/Random.h"

namespace keepward {
namespace {

float GlobalStat(SpecialStat stat) {
  const auto stats = GlobalSpecialStatsManager::Instance;
  return stats ? stats->GetSpecialStatValue(stat) : 0;
}

}  // namespace

void ShopDiscountManager::Awake() { BecomeUnique(Instance, this); }

float ShopDiscountManager::GetDiscountAmount() const {
  return _baseDiscountAmount + GlobalStat(SpecialStat::DiscountAmount);
}

float ShopDiscountManager::GetDiscountProb() const {
  return _baseDiscountProb + GlobalStat(SpecialStat::DiscountChance);
}

float ShopDiscountManager::AssignDiscountItem() const {
  // Both ends are included, so a chance of 1 always hits and one of 0 only on a roll of 0.
  return Random::Value() <= GetDiscountProb() ? GetDiscountAmount() : 0;
}

}  // namespace keepward
