#pragma once

#include <string>

#include "core/types/DifficultyItem.h"
#include "engine/scene/Component.h"

namespace keepward {

class Button;
class Text;
class TooltipTrigger;

/// A picker for one difficulty item: plus and minus buttons set a number of units, which is
/// remembered between sessions under "Difficulty." and the item's name.
class DifficultySlotUI final : public Component {
 public:
  /// The units stay within 0 and the item's most.
  void TryToModifyUnitsAssigned(int delta);
  void SetValue();
  /// "+30%" for a fraction, "+2" for whole numbers, with the sign of the value per unit.
  std::string GetValueTextFormated() const { return FormatValue(valuePerUnit, unitsAssigned); }
  static std::string FormatValue(float valuePerUnit, int units);
  void UpdateTooltip();
  void TryDisablePlusMinusButtons();
  void SaveNewValue() const;
  void SetItemPoints();
  void SetPlusMinusButtons();

  DifficultyItem GetItem() const { return difficultyItem; }
  int GetUnitsAssigned() const { return unitsAssigned; }
  int GetItemDifficultyPoints() const { return unitsAssigned * pointsPerUnit; }
  int GetItemMaxDifficultyPoints() const { return maxNUnits * pointsPerUnit; }
  float GetTotalValue() const { return valuePerUnit * static_cast<float>(unitsAssigned); }

  Event<> onUnitsAssignedChanged;

  DifficultyItem difficultyItem{};
  Ref<Text> itemNameTransform;
  Ref<Text> valueTransform;
  Ref<Text> pointsTransform;
  Ref<Button> plusButton;
  Ref<Button> minusButton;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void CheckContent() const override;

 private:
  std::string PreferenceKey() const;
  std::string LocalizationKey(std::string_view part) const;
  void ShowTexts();

  float valuePerUnit = 0;
  int maxNUnits = 0;
  int pointsPerUnit = 0;
  bool isLocalizedDescription = false;
  Ref<TooltipTrigger> tooltip;
  int unitsAssigned = 0;
  bool listensToLanguage = false;

  DESIGNER_FIELDS(DifficultySlotUI, difficultyItem, itemNameTransform, valueTransform,
                  pointsTransform, plusButton, minusButton)
};

}  // namespace keepward
