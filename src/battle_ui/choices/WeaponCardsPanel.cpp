/*
 * Fills three weapon cards from one routine and leaves the price text and the button to the
 * derived panel. Open takes the new weapon, reads the two held ones from the hero's weapon
 * manager, and passes the new one as the comparison for the held cards only. Cards are looked up
 * by child names and reused from one opening to the next, so looks that depend on the weapon are
 * set both ways. Closing is the derived panel's part: HidePanel neither raises OnCloseUI nor
 * changes the time scale.
 */
#include "battle_ui/choices/WeaponCardsPanel.h"

#include "core/util/Helpers.h"
#include "core/util/UtilsClass.h"
#include "defenders/data/WeaponSO.h"
#include "defenders/hero/WeaponManager.h"
#include "engine/scene/Find.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "menus/ConfirmUI.h"
#include "menus/tooltips/TooltipFiller.h"

namespace keepward {
namespace {

constexpr Stat kComparedStats[] = {Stat::AttackPower, Stat::AttackSpeed,    Stat::AttackRangeRadius,
                                   Stat::Armor,       Stat::CriticalChance, Stat::MovementSpeed};
constexpr float kLegendaryGlow = 1.8f;

// The glow is written for every rarity, because a card that last held a legendary weapon would
// otherwise keep shining.
void SetRarityLook(const Ref<Image>& image, Color colour, Rarity rarity) {
  if (!image) return;
  image->properties.Set(MaterialColor::Outline, colour);
  image->properties.Set(MaterialFloat::ShineGlow, rarity == Rarity::Legendary ? kLegendaryGlow : 0);
}

}  // namespace

int WeaponCardsPanel::GetSalvageValue(const WeaponSO& weapon) {
  // The cast drops the fraction: a price of 25 gives 12.5 and pays 12.
  return static_cast<int>(static_cast<float>(weapon.GetCost()) * _salvageWeaponMultiplier);
}

void WeaponCardsPanel::Awake() {
  panel = Owner().Find("Panel");
  if (const auto hero = FindWithTag("Player")) weaponManager = hero->GetComponent<WeaponManager>();
  confirmUI = FindOfType<ConfirmUI>(Inactive::Include);
}

void WeaponCardsPanel::Start() {
  if (panel) panel->SetActive(false);
}

bool WeaponCardsPanel::IsShown() const { return panel && panel->IsActiveSelf(); }

void WeaponCardsPanel::Open(Ref<WeaponSO> weapon) {
  if (panel) panel->SetActive(true);
  // Stored before the event below is raised, so a listener that calls GetNewWeapon gets the weapon
  // now on show.
  newWeapon = weapon;
  // Without a weapon manager both held weapons are null, and their cards are treated as empty.
  const Ref<WeaponSO> main = weaponManager ? weaponManager->GetMainWeapon() : nullptr;
  const Ref<WeaponSO> secondary = weaponManager ? weaponManager->GetSecondaryWeapon() : nullptr;
  SetUpWeaponCard(newWeaponTransform, newWeapon, WeaponPart::New, nullptr);
  SetUpWeaponCard(mainWeaponTransform, main, WeaponPart::Main, newWeapon);
  SetUpWeaponCard(secondaryWeaponTransform, secondary, WeaponPart::Secondary, newWeapon);
  Time::SetScale(0);
  OnOpenUI.Raise();
}

void WeaponCardsPanel::HidePanel() {
  if (panel) panel->SetActive(false);
}

void WeaponCardsPanel::SetUpWeaponCard(const Ref<SceneObject>& card, const Ref<WeaponSO>& weapon,
                                       WeaponPart part, const Ref<WeaponSO>& compareTo) {
  if (!card) return;
  // Returns before the price and the button are reached, so GetPriceText and SetUpButton are never
  // called from here with a null weapon.
  if (!weapon) {
    if (HidesEmptyCards()) card->SetActive(false);
    return;
  }
  // Brings back a card that an earlier opening hid for want of a weapon.
  card->SetActive(true);
  if (const auto image = card->Find("Image")) {
    if (const auto picture = image->GetComponent<Image>()) picture->SetSprite(weapon->sprite);
  }
  Helpers::SetChildText(card, "Title/Name", weapon->GetWeaponName());
  Helpers::SetChildText(card, "Cost/GoldAmount", GetPriceText(*weapon, part));
  if (const auto filler = card->GetComponentInChildren<TooltipFiller>(Inactive::Include)) {
    filler->SetDisplayable(weapon, weapon->level, Rarity::None, true);
  }
  SetUpButton(card, weapon, part);

  for (const Stat stat : kComparedStats) {
    // The row's name in the scene must equal the enum name, as in "Stats/AttackPower". A stat
    // without a row is skipped, so a card may show fewer than the six.
    const auto row = card->Find("Stats/" + std::string(EnumName(stat)));
    if (!row) continue;
    Helpers::SetChildText(row, "StatValue", weapon->GetStatValueString(stat));
    // The new weapon's own card has nothing to compare with, and its upgrade text is left alone.
    if (!compareTo) continue;
    const float mine = weapon->GetAdditiveModifiers(stat);
    const float theirs = compareTo->GetAdditiveModifiers(stat);
    // The colour judges the new weapon against the one on this card: 8 against 5 is positive, 3
    // against 5 negative, and equal values take the plain colour. It compares the additive
    // modifiers, not the printed text.
    const std::string_view colour = theirs > mine   ? UtilsClass::ColorStatsPositive
                                    : theirs < mine ? UtilsClass::ColorStatsNegative
                                                    : UtilsClass::ColorStats;
    const std::string value = compareTo->GetStatValueString(stat);
    // A stat that the new weapon has no text for is shown as 0, so the comparison is still
    // readable.
    Helpers::SetChildText(row, "StatValueUpgrade",
                          fmt::format("<color={}>{}</color>", colour, value.empty() ? "0" : value));
  }

  const Rarity rarity = weapon->GetRarity();
  const Color colour = UtilsClass::GetRarityColor(rarity);
  if (const auto name = card->Find("RarityName")) {
    if (const auto text = name->GetComponent<Text>()) {
      text->SetColor(colour);
      text->SetText(UtilsClass::GetLocalizedRarityName(rarity));
    }
  }
  if (const auto button = card->GetComponentInChildren<Button>(Inactive::Include)) {
    // Outlines the button's own image. A button without an Image passes null, which SetRarityLook
    // ignores.
    SetRarityLook(button->GetComponent<Image>(), colour, rarity);
  }
  if (const auto image = card->Find("Image"))
    SetRarityLook(image->GetComponent<Image>(), colour, rarity);
}

}  // namespace keepward
