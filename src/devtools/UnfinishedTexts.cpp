/*
 * Runs a caller's test over texts and tooltip fields and lists the matches; the search for
 * unfinished texts is the same scan with a fixed test.
 */
#include "devtools/UnfinishedTexts.h"

#include "engine/scene/Find.h"
#include "engine/ui/Text.h"
#include "menus/tooltips/TooltipTrigger.h"

namespace keepward {

bool IsUnfinishedText(std::string_view text) {
  // The search is case-sensitive, and one brace of either kind is enough: "Deal {0" counts,
  // "Error" does not.
  return text.find("[missing text") != text.npos || text.find("ERROR") != text.npos ||
         text.find_first_of("{}") != text.npos;
}

std::vector<std::string> FindUnfinishedTexts() { return TextsInSight(IsUnfinishedText); }

std::vector<std::string> TextsInSight(const std::function<bool(std::string_view)>& matches) {
  std::vector<std::string> found;
  const auto check = [&](const SceneObject& owner, std::string_view text) {
    if (matches(text)) found.push_back(fmt::format("{}: {}", owner.Path(), text));
  };
  for (const Ref<Text>& text : FindAllOfType<Text>()) {
    if (text->IsEnabled()) check(*text->GetObject(), text->GetText());
  }
  for (const Ref<TooltipTrigger>& trigger : FindAllOfType<TooltipTrigger>()) {
    if (!trigger->IsEnabled()) continue;
    // Fields are read from the trigger itself, so no tooltip has to be open.
    for (const TooltipText& field : trigger->TextFields())
      check(*trigger->GetObject(), field.value);
  }
  return found;
}

}  // namespace keepward
