/*
 * Keeps an item's two texts in step with the language, passing each lookup through Take, which
 * records whether it was found.
 */
#include "core/contracts/ItemTexts.h"

#include "engine/content/LocalizationTables.h"

namespace keepward {

void ItemTexts::Follow(const Object* owner, LocalizedString name, LocalizedString text,
                       std::function<void()> arrived) {
  DisplayName = std::move(name);
  Description = std::move(text);
  // The callback holds `this`, so these texts must stay in place for as long as the owner's
  // subscription can fire.
  const auto deliver = [this, arrived = std::move(arrived)] {
    Take(true, LocalizationTables::Find(DisplayName.table, DisplayName.key).value_or(""), arrived);
    Take(false, LocalizationTables::Find(Description.table, Description.key).value_or(""), arrived);
  };
  LocalizationTables::OnLocaleChanged().Subscribe(owner, deliver);
  deliver();
}

void ItemTexts::Take(bool isName, const std::string& localized,
                     const std::function<void()>& arrived) {
  bool& found = isName ? isDisplayNameLocalized : isDescriptionLocalized;
  found = !localized.empty();
  if (!found) return;
  (isName ? displayNameLocalized : descriptionLocalized) = localized;
  // On a first load only the second text gets here with the other found. On a later change of
  // language both can, so `arrived` may run twice.
  if (isName ? isDescriptionLocalized : isDisplayNameLocalized) arrived();
}

}  // namespace keepward
