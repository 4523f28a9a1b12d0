/*
 * Turns a reward's database row into an amount, a draw weight and a filled-in text, and pays the
 * reward out when it is taken. Getters that need the row or the texts call RetrieveDBData first,
 * which fills the mutable members once per load. Currency rewards pay through the coins or the
 * wallet. Choice rewards open a screen, or draw a weapon by the chances of the run's current map
 * and pass it to the hero.
 */
#include "abilities/data/WaveRewardsSO.h"

#include <algorithm>

#include "battle_ui/choices/ChooseRelicUI.h"
#include "battle_ui/choices/ChooseSkillUpgradeUI.h"
#include "battle_ui/choices/ChooseTraitUI.h"
#include "battle_ui/choices/ShowDropObtainedUI.h"
#include "battle_ui/hud/CollectCoinUI.h"
#include "core/master_data/DataContainer.h"
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "defenders/CurrenciesManager.h"
#include "defenders/data/WeaponListSO.h"
#include "defenders/hero/WeaponManager.h"
#include "engine/content/ContentLibrary.h"
#include "engine/platform/Failure.h"
#include "engine/scene/Find.h"
#include "run/RunManager.h"
#include "run/data/MapListSO.h"

namespace keepward {

void WaveRewardsSO::OnLoaded() {
  // Lowering the flag makes the next getter read the row and follow the texts again.
  isDataRetrieved = false;
  texts.Reset();
}

void WaveRewardsSO::CheckContent() const {
  if (!LastRow(DataContainer::Get().waveRewardsData, &WaveRewardsDB::WaveRewardId, waveRewardId)) {
    throw Failure("WaveRewardsDB has no row '" + waveRewardId + "'");
  }
  if (!sprite) throw Failure("wave reward '" + waveRewardId + "' has no sprite");
}

void WaveRewardsSO::RetrieveDBData() const {
  if (isDataRetrieved) return;
  // Raised even if the row turns out to be missing, so the bug is logged once per load and not at
  // every getter.
  isDataRetrieved = true;
  // Without its row a reward is worth nothing and weighs nothing, so it is never offered.
  if (const WaveRewardsDB* row = LastRow(DataContainer::Get().waveRewardsData,
                                         &WaveRewardsDB::WaveRewardId, waveRewardId)) {
    value = row->Value;
    probW1 = row->WeightW1;
    probWN = row->WeightWN;
  } else {
    CustomDebug::LogBug("WaveRewardsDB has no row for the wave reward {}", waveRewardId);
  }
  const std::string key = "WaveRewardId." + waveRewardId;
  texts.Follow(this, {"Descriptions", key + ".DisplayName"}, {"Descriptions", key + ".Description"},
               [this] { OnLocalizationUpdated.Raise(); });
}

float WaveRewardsSO::GetValue() const {
  RetrieveDBData();
  return value;
}

// A map of one wave has no way from its first wave to its last: that wave weighs as a first.
float WaveRewardsSO::GetProb(int waveNumber, int lastWaveNumber) const {
  RetrieveDBData();
  if (lastWaveNumber <= 1) return probW1;
  // Waves count from 1, so the first gives 0 and the last gives 1. With weights 10 and 2, wave 5
  // of 9 gives 4 / 8 = 0.5 and a weight of 10 + 0.5 * (2 - 10) = 6. The casts keep the division
  // from dropping the fraction.
  const float progress =
      static_cast<float>(waveNumber - 1) / static_cast<float>(lastWaveNumber - 1);
  return probW1 + progress * (probWN - probW1);
}

std::string WaveRewardsSO::GetStatValueString(Stat /*stat*/) const {
  throw Failure("a wave reward has no stat values");
}

std::string WaveRewardsSO::GetDescriptionLevel(int /*level*/) const {
  RetrieveDBData();
  const std::string text = texts.isDescriptionLocalized ? texts.descriptionLocalized : "";
  // Six significant digits at most, so that 0.15 reads 15% and not 15.000001%.
  return UtilsClass::GetLocalizedSentenceKeywords(
      text,
      {{"{value}", fmt::format("{:g}", value)}, {"{valuePct}", fmt::format("{:g}%", value * 100)}});
}

bool WaveRewardsSO::IsLocalized() const {
  RetrieveDBData();
  return texts.IsLocalized();
}

void CurrencyWaveRewardsSO::CheckContent() const {
  // This override replaces the base check, so the row and sprite are only verified because it is
  // called here.
  WaveRewardsSO::CheckContent();
  if (prodRate && currency != Currency::Resources) {
    throw Failure("wave reward '" + waveRewardId + "' raises a production other than Resources");
  }
}

void CurrencyWaveRewardsSO::Obtain() {
  // The cast drops the fraction: a value of 12.9 gives 12.
  const int amount = static_cast<int>(GetValue());
  if (prodRate) {
    if (const auto wallet = CurrenciesManager::Instance) {
      wallet->IncreaseProductionRate(currency, amount, true);
    }
    return;
  }
  // Either the coins or the wallet gets the amount, never both, or the player would be paid twice.
  if (const auto coins = CollectCoinUI::Instance) {
    coins->CollectCurrency(currency, amount);
  } else if (const auto wallet = CurrenciesManager::Instance) {
    // A scene without the coins still pays.
    wallet->AddCurrency(currency, amount);
  }
}

namespace {

// Inactive objects are searched too, since a screen may be switched off until it is opened. A
// missing screen yields null, which Obtain then stores in chooseUI.
template <class Screen>
Ref<ChooseUI> OpenScreen() {
  const Ref<Screen> screen = FindOfType<Screen>(Inactive::Include);
  if (!screen) {
    CustomDebug::LogBug("The scene has no {} to open", typeid(Screen).name());
    return nullptr;
  }
  screen->InitialiseChooseUI(std::nullopt);
  return screen;
}

// Asks the screen without opening it. A missing screen counts as having nothing to offer.
template <class Screen>
bool ScreenHasOption() {
  const Ref<Screen> screen = FindOfType<Screen>(Inactive::Include);
  return screen && screen->HasOptionToOffer();
}

}  // namespace

bool ChooseDropWaveRewardsSO::HasSomethingToGive() const {
  switch (dropType) {
    case DropType::Trait:
      return ScreenHasOption<ChooseTraitUI>();
    case DropType::SkillUpgrade:
      return ScreenHasOption<ChooseSkillUpgradeUI>();
    case DropType::Relic:
      return ScreenHasOption<ChooseRelicUI>();
    case DropType::Weapon:
    case DropType::Skill:
      break;
  }
  return true;
}

// The three screen kinds overwrite chooseUI, with null if the screen is missing; a weapon leaves
// it as it was.
void ChooseDropWaveRewardsSO::Obtain() {
  switch (dropType) {
    case DropType::Weapon:
      ObtainRandomWeapon();
      break;
    case DropType::Trait:
      chooseUI = OpenScreen<ChooseTraitUI>();
      break;
    case DropType::SkillUpgrade:
      chooseUI = OpenScreen<ChooseSkillUpgradeUI>();
      break;
    case DropType::Relic:
      chooseUI = OpenScreen<ChooseRelicUI>();
      break;
    case DropType::Skill:
      break;
  }
}

void ChooseDropWaveRewardsSO::ObtainRandomWeapon() {
  const auto runs = RunManager::Instance;
  // Without a run there is no map, and the chances below stay at 0.
  const Ref<MapSO> map =
      runs ? Content().Catalogue<MapListSO>()->GetMapSOForActMapN(runs->Act, runs->MapN) : nullptr;
  float p2 = 0;
  float p3 = 0;
  float p4 = 0;
  if (map) {
    const MapsDB& row = map->GetMapsDB();
    p2 = row.ProbLvl2;
    p3 = row.ProbLvl3;
    p4 = row.ProbLvl4;
  }
  // Level 1 gets what the others leave: chances of 0.3, 0.15 and 0.05 leave it 0.5, and without a
  // map it gets 1. The clamp stops it from going below 0 when the others add up to more than 1.
  const float p1 = std::clamp(1 - p2 - p3 - p4, 0.0f, 1.0f);
  const auto [options, optionWeights] =
      Content().Catalogue<WeaponListSO>()->GetWeaponOptionWeights(p1, p2, p3, p4);
  // A level without a chance is never drawn, not even by a roll of exactly 0.
  std::vector<ItemShop> candidates;
  std::vector<float> weights;
  // Options and weights are matched by index, so an option and its weight must be kept or skipped
  // together.
  for (size_t i = 0; i < options.size(); ++i) {
    if (optionWeights[i] <= 0) continue;
    candidates.push_back(options[i]);
    weights.push_back(optionWeights[i]);
  }
  const std::vector<ItemShop> drawn =
      UtilsClass::DrawObjectsWithoutReplacementWithWeights(candidates, weights, 1);
  // The empty test has to come first, as front() on an empty vector is undefined.
  const Ref<WeaponSO> weapon = drawn.empty() ? nullptr : drawn.front().item.As<WeaponSO>();
  if (!weapon) {
    CustomDebug::Log("No weapon is left to draw for the wave reward {}", waveRewardId);
    return;
  }
  const auto popup = ShowDropObtainedUI::Instance;
  // The weapon is captured by value because the popup may call this after the function has
  // returned. The hero is looked up at that moment, not at the draw.
  const auto give = [weapon] {
    const auto hero = FindWithTag("Player");
    if (const auto weapons = hero ? hero->GetComponent<WeaponManager>() : nullptr) {
      weapons->ObtainNewWeapon(weapon);
    }
  };
  if (popup) {
    popup->ShowITooltipDisplayableUI(weapon, give, false);
  } else {
    give();
  }
}

}  // namespace keepward
