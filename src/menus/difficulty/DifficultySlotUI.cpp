/*
 * Keeps the unit count of one difficulty item in step with its labels, buttons, tooltip and stored
 * preference. Awake copies the item's figures from its data row, restores the stored count within
 * the item's limit and then enables the buttons to match. Each click goes through
 * TryToModifyUnitsAssigned, which clamps the count, redraws, saves and only then tells listeners.
 * A change of language runs ShowTexts again.
 */
#include "menus/difficulty/DifficultySlotUI.h"

#include <algorithm>
#include <cmath>

#include "core/master_data/DataContainer.h"
#include "core/util/UtilsClass.h"
#include "engine/content/LocalizationTables.h"
#include "engine/platform/Failure.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "menus/tooltips/TooltipTrigger.h"

namespace keepward {

namespace {

const DifficultyItemsDB* RowOf(DifficultyItem item) {
  return LastRow(DataContainer::Get().difficultyItemsData, &DifficultyItemsDB::ItemId, item);
}

}  // namespace

void DifficultySlotUI::CheckContent() const {
  if (!RowOf(difficultyItem)) {
    throw Failure(fmt::format("the difficulty item {} has no row in DifficultyItemsDB",
                              EnumName(difficultyItem)));
  }
}

std::string DifficultySlotUI::PreferenceKey() const {
  return fmt::format("Difficulty.{}", EnumName(difficultyItem));
}

std::string DifficultySlotUI::LocalizationKey(std::string_view part) const {
  return fmt::format("DiffItem.{}.{}", EnumName(difficultyItem), part);
}

void DifficultySlotUI::Awake() {
  // Without a row the limit stays 0, so the count below is clamped to 0 and both buttons end up
  // disabled.
  if (const DifficultyItemsDB* row = RowOf(difficultyItem)) {
    valuePerUnit = row->ValuePerUnit;
    maxNUnits = row->MaxNUnits;
    pointsPerUnit = row->PointsPerUnit;
  }
  tooltip = GetComponentInChildren<TooltipTrigger>(Inactive::Include);
  SetItemPoints();
  // The stored count may exceed the item's present limit: 5 stored with a limit of 3 becomes 3.
  unitsAssigned = std::clamp(PreferenceStore::Get<int>(PreferenceKey(), 0), 0, maxNUnits);
  ShowTexts();
  LocalizationTables::OnLocaleChanged().Subscribe(this, &DifficultySlotUI::ShowTexts);
  listensToLanguage = true;
  SetPlusMinusButtons();
}

void DifficultySlotUI::OnDestroy() {
  // The flag is set only once Awake has subscribed, so a slot that never woke has nothing to undo.
  if (listensToLanguage) LocalizationTables::OnLocaleChanged().Unsubscribe(this);
}

void DifficultySlotUI::ShowTexts() {
  if (itemNameTransform)
    itemNameTransform->SetText(
        LocalizationTables::Get("Descriptions", LocalizationKey("DisplayName")));
  // Has to be set before the call below, because UpdateTooltip returns early until it is.
  isLocalizedDescription = true;
  UpdateTooltip();
}

void DifficultySlotUI::SetItemPoints() {
  if (pointsTransform) pointsTransform->SetText(fmt::format("{}", pointsPerUnit));
}

void DifficultySlotUI::SetPlusMinusButtons() {
  if (plusButton) plusButton->OnClick.Subscribe(this, [this] { TryToModifyUnitsAssigned(+1); });
  if (minusButton) minusButton->OnClick.Subscribe(this, [this] { TryToModifyUnitsAssigned(-1); });
  TryDisablePlusMinusButtons();
}

// At a limit of 3, a step of +1 from 3 leaves 3, yet the value is still saved and the event
// raised. The event comes last, so listeners read the new count.
void DifficultySlotUI::TryToModifyUnitsAssigned(int delta) {
  unitsAssigned = std::clamp(unitsAssigned + delta, 0, maxNUnits);
  SetValue();
  SaveNewValue();
  TryDisablePlusMinusButtons();
  onUnitsAssignedChanged.Raise();
}

void DifficultySlotUI::SetValue() {
  if (valueTransform) {
    valueTransform->SetText(GetValueTextFormated());
    valueTransform->SetColor(unitsAssigned > 0 ? Color{1, 0, 0, 1} : Color{1, 1, 1, 1});
  }
  UpdateTooltip();
}

// The sign and the choice of format follow the value of a single unit, not the total. So 0.15 with
// 2 units gives "+30%", 0.5 with 4 units gives "+200%" rather than "+2", and -2 with 3 units gives
// "-6". With no units, 0.15 still shows "+0%".
std::string DifficultySlotUI::FormatValue(float valuePerUnit, int units) {
  const std::string_view sign = valuePerUnit > 0 ? "+" : valuePerUnit < 0 ? "-" : "";
  const float magnitude = std::abs(valuePerUnit * static_cast<float>(units));
  if (std::abs(valuePerUnit) >= 1) return fmt::format("{}{}", sign, magnitude);
  // Halves go to the even neighbour, as the default rounding of the floating-point unit does.
  return fmt::format("{}{}%", sign, static_cast<int>(std::nearbyint(magnitude * 100)));
}

void DifficultySlotUI::UpdateTooltip() {
  if (!isLocalizedDescription || !tooltip) return;
  tooltip->SetText("BodyText",
                   UtilsClass::GetLocalizedSentenceKeywords(
                       LocalizationTables::Get("Descriptions", LocalizationKey("Description")),
                       {{"{value}", GetValueTextFormated()}}));
}

void DifficultySlotUI::SaveNewValue() const {
  PreferenceStore::Set(PreferenceKey(), unitsAssigned);
  PreferenceStore::Save();
}

void DifficultySlotUI::TryDisablePlusMinusButtons() {
  if (plusButton) plusButton->SetInteractable(unitsAssigned < maxNUnits);
  if (minusButton) minusButton->SetInteractable(unitsAssigned > 0);
}

}  // namespace keepward
