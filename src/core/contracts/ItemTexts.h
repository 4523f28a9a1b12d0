#pragma once

#include <functional>
#include <string>

#include "engine/content/LocalizedString.h"

namespace keepward {

class Object;

/// An item's display name and description in the player's language, looked up again at every
/// change of language. A missing entry counts as no text, so that the item does not claim to be
/// localised, and the last text that did arrive is kept.
struct ItemTexts {
  /// Looks both up now and whenever the language changes, for as long as `owner` lives;
  /// `arrived` runs each time one of them arrives while the other is there.
  void Follow(const Object* owner, LocalizedString name, LocalizedString text,
              std::function<void()> arrived);
  /// Forgets whether they were found, as an item does when it is loaded again.
  void Reset() { isDisplayNameLocalized = isDescriptionLocalized = false; }
  bool IsLocalized() const { return isDisplayNameLocalized && isDescriptionLocalized; }

  LocalizedString DisplayName;
  LocalizedString Description;
  bool isDisplayNameLocalized = false;
  bool isDescriptionLocalized = false;
  std::string displayNameLocalized;
  std::string descriptionLocalized;

 private:
  void Take(bool isName, const std::string& localized, const std::function<void()>& arrived);
};

}  // namespace keepward
