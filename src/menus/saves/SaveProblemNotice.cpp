/*
 * Polls for damaged save slots each frame and, when there are some, names them in one translated
 * sentence on a panel that hides itself after showSeconds.
 */
#include "menus/saves/SaveProblemNotice.h"

#include <fmt/format.h>

#include "core/saving/SaveProblems.h"
#include "engine/content/LocalizationTables.h"
#include "engine/platform/Failure.h"
#include "engine/ui/Text.h"

namespace keepward {

void SaveProblemNotice::CheckContent() const {
  if (!panel || !text) throw Failure("the save notice needs its panel and its text");
}

void SaveProblemNotice::Start() {
  if (panel) panel->SetActive(false);
}

void SaveProblemNotice::Update() {
  // Polled, for the slots are read both before the menu opens and as its slot screen starts.
  const auto damaged = SaveProblems::TakeDamaged();
  if (damaged.empty() || !panel || !text) return;
  std::string sentence = LocalizationTables::Get(
      "UIElements", damaged.size() == 1 ? "Slots.Damaged" : "Slots.DamagedMany");
  // Several names are joined as "A, B" and put in place of the first "{0}"; a translation without
  // that mark is shown unchanged.
  const std::string names = fmt::format("{}", fmt::join(damaged, ", "));
  if (const auto at = sentence.find("{0}"); at != std::string::npos) sentence.replace(at, 3, names);
  text->SetText(std::move(sentence));
  panel->SetActive(true);
  // Stops the countdown of an earlier notice, which would otherwise hide this one too soon.
  StopAllRoutines();
  StartRoutine(HideLater());
}

Routine SaveProblemNotice::HideLater() {
  co_await RealSeconds(showSeconds);
  panel->SetActive(false);
}

}  // namespace keepward
