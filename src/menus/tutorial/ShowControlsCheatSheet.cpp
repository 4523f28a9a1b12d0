/*
 * Hides the sheet at the start, shows it with fresh key labels once the level reports that it is
 * initialized, and hides it again after the delay. Start subscribes to that event; the handler
 * unsubscribes on its first call, stops there on a mobile device, and otherwise hands the wait to
 * the level initializer.
 */
#include "menus/tutorial/ShowControlsCheatSheet.h"

#include "core/scenes/LevelInitializer.h"
#include "core/util/Helpers.h"
#include "engine/scene/Find.h"
#include "engine/ui/Text.h"
#include "input/GameInput.h"
#include "input/MobileMaster.h"
#include "input/controls/KeyBindingsKeyShow.h"

namespace keepward {
namespace {

void Label(const Ref<SceneObject>& button, Binding binding) {
  if (!button || !GameInput::Instance) return;
  // Inactive children are searched too, because Start and the level's handler both write the
  // labels while the sheet is inactive.
  if (const auto text = button->GetComponentInChildren<Text>(Inactive::Include)) {
    text->SetText(
        KeyBindingsKeyShow::GetKeyTextDisplay(GameInput::Instance->GetBindingTextRaw(binding)));
  }
}

}  // namespace

void ShowControlsCheatSheet::Start() {
  if (const auto level = FindOfType<LevelInitializer>(Inactive::Include)) {
    level->OnLevelInitialized.Subscribe(this, &ShowControlsCheatSheet::HandleLevelInitialized);
  }
  GetObject()->SetActive(false);
  WriteLabels();
}

void ShowControlsCheatSheet::WriteLabels() {
  Label(upButton, Binding::Up);
  Label(downButton, Binding::Down);
  Label(leftButton, Binding::Left);
  Label(rightButton, Binding::Right);
  Label(skill1Button, Binding::Skill1);
  Label(skill2Button, Binding::Skill2);
  Label(swapWeaponButton, Binding::SwapWeapon);
  // No key casts a third or fourth skill.
  for (const Ref<SceneObject>& unused : {skill3Button, skill4Button}) {
    if (unused) unused->SetActive(false);
  }
}

bool ShowControlsCheatSheet::IsShown() const { return GetObject()->IsActiveSelf(); }

void ShowControlsCheatSheet::HandleLevelInitialized() {
  // The exchange sets the flag and returns its old value: false on the first call, which goes on,
  // and true on a later one, which ends here.
  if (std::exchange(shownOnce, true)) return;
  if (const auto level = FindOfType<LevelInitializer>(Inactive::Include)) {
    level->OnLevelInitialized.Unsubscribe(this);
  }
  // A touch screen has no keys to show.
  if (MobileMaster::Instance && MobileMaster::Instance->IsMobile()) return;
  WriteLabels();
  GetObject()->SetActive(true);
  // The routine runs on the scene's level initializer, which stays active while this hides.
  if (const auto level = FindOfType<LevelInitializer>(Inactive::Include)) {
    level->StartRoutine(HideLater(this));
  }
}

Routine ShowControlsCheatSheet::HideLater(Ref<ShowControlsCheatSheet> self) {
  co_await Helpers::GetWait(self->showControlsDelay);
  // The sheet can be gone by the end of the wait while the level initializer still runs the
  // routine, hence the test.
  if (self) self->GetObject()->SetActive(false);
}

}  // namespace keepward
