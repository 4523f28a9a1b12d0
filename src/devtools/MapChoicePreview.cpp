#include "devtools/MapChoicePreview.h"

#include "battle_ui/choices/ChooseMapUI.h"
#include "engine/scene/Find.h"
#include "run/RunManager.h"

namespace keepward {

Routine MapChoicePreview::Preview() {
  while (!RunManager::Instance || RunManager::Instance->IsGeneratingMaps()) co_await NextFrame();
  co_await NextFrame();
  RunManager::Instance->MapN = mapN - 1;
  RunManager::Instance->NextPhase();
  while (RunManager::Instance->IsGeneratingMaps()) co_await NextFrame();
  co_await NextFrame();
  if (const auto screen = FindOfType<ChooseMapUI>(Inactive::Include)) {
    screen->OpenChooseMapUI();
    screen->SelectMap(selected);
  }
}

}  // namespace keepward
