/*
 * Opens the card screens from the keyboard. Waking finds the screens and fixes what they will
 * offer; each update then only checks keys and hands the stored offers over. An offer that was
 * never set stays an empty optional, which leaves the drawing to the screen.
 */
#include "devtools/cheats/ChooseCheat.h"

#include "abilities/data/RelicSO.h"
#include "abilities/data/SkillSO.h"
#include "battle_ui/choices/ChooseRelicUI.h"
#include "battle_ui/choices/ChooseSkillUI.h"
#include "battle_ui/choices/ChooseSkillUpgradeUI.h"
#include "battle_ui/choices/ChooseTraitUI.h"
#include "battle_ui/choices/ChooseWaveRewardUI.h"
#include "defenders/data/TraitSO.h"
#include "engine/devices/Devices.h"
#include "engine/scene/Find.h"
#include "engine/scene/World.h"

namespace keepward {
namespace {

// Empty slots in a designer's list are dropped. A list with nothing in it still gives a set,
// though empty, list of offers, which is not the same as no override.
template <typename T>
ChooseUI::Offers AsOffers(const std::vector<Ref<T>>& items) {
  ChooseUI::Offers offers;
  for (const Ref<T>& item : items) {
    if (item) offers.push_back(item);
  }
  return offers;
}

}  // namespace

void ChooseCheat::Awake() {
  if (!World::IsEditor()) {
    GetObject()->SetActive(false);
    return;
  }
  // Inactive objects are searched too, since a screen that is switched off would otherwise not be
  // found.
  chooseRelicUI = FindOfType<ChooseRelicUI>(Inactive::Include);
  chooseSkillUI = FindOfType<ChooseSkillUI>(Inactive::Include);
  chooseSkillUpgradeUI = FindOfType<ChooseSkillUpgradeUI>(Inactive::Include);
  chooseTraitUI = FindOfType<ChooseTraitUI>(Inactive::Include);
  chooseWaveRewardUI = FindOfType<ChooseWaveRewardUI>(Inactive::Include);
  // The lists are read once, here; editing them later does not change the offers.
  if (_overrideDisplayablesList) {
    relicOptions = AsOffers(_listRelics);
    skillOptions = AsOffers(_listSkills);
    skillUpgradeOptions = AsOffers(_listSkillUpgrades);
    traitOptions = AsOffers(_listTraits);
  }
}

void ChooseCheat::Update() {
  if (!World::IsEditor()) return;
  const auto& devices = World::Get<Devices>();
  // A screen that was not found makes its key do nothing.
  const auto open = [&](Key key, const auto& screen, const std::optional<ChooseUI::Offers>& offers,
                        const char* what) {
    if (!devices.WasKeyPressed(key) || !screen) return;
    CustomDebug::Log("Cheat: opening the {} choice", what);
    screen->InitialiseChooseUI(offers);
  };
  open(Key::J, chooseRelicUI, relicOptions, "relic");
  open(Key::O, chooseSkillUI, skillOptions, "skill");
  open(Key::U, chooseSkillUpgradeUI, skillUpgradeOptions, "skill upgrade");
  open(Key::V, chooseTraitUI, traitOptions, "trait");
  open(Key::Digit9, chooseWaveRewardUI, std::nullopt, "wave reward");
}

}  // namespace keepward
