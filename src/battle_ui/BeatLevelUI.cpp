/*
 * Logs the win, then raises OnOpenUI for whoever has subscribed.
 */
#include "battle_ui/BeatLevelUI.h"

#include "core/util/CustomDebug.h"

namespace keepward {

void BeatLevelUI::ShowBeatLevelUI() {
  CustomDebug::Log("The level is won");
  OnOpenUI.Raise();
}

}  // namespace keepward
