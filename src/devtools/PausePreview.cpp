/*
 * Polls until the level and its waves are ready, waits a little longer, and then opens the pause
 * menu and perhaps the wave list.
 */
#include "devtools/PausePreview.h"

#include "battle_ui/waves/FutureWavesUI.h"
#include "core/scenes/LevelInitializer.h"
#include "enemies/WaveManager.h"
#include "engine/scene/Find.h"
#include "menus/pause/PauseUI.h"

namespace keepward {

Routine PausePreview::Preview() {
  // Both objects are looked up anew at each check, so they may appear late.
  co_await Until([] {
    const auto level = FindOfType<LevelInitializer>();
    const auto waves = FindOfType<WaveManager>();
    return level && level->IsInitialized && waves && waves->totalWavesNumber > 0;
  });
  co_await Seconds(openAfter);
  const auto pause = FindOfType<PauseUI>();
  if (!pause) co_return;
  // The call toggles, so a menu already open would be closed by it.
  if (!pause->IsOpen()) pause->TogglePause();
  const auto future = FindOfType<FutureWavesUI>();
  if (unfoldFutureWaves && future && !future->IsUIOpen()) future->ToggleOpenCloseUI();
}

}  // namespace keepward
