/*
 * Subscribes once, at wake, to the opened and closed events of the scene's modal panels; inactive
 * ones are searched too, since a panel hidden at that moment would otherwise stay silent.
 */
#include "menus/audio/PanelSounds.h"

#include "engine/scene/Find.h"
#include "input/IModalPanel.h"

namespace keepward {

void PanelSounds::Awake() {
  for (const Ref<IModalPanel>& panel : FindAllOfType<IModalPanel>(Inactive::Include)) {
    if (panel->PausesOnlyOnRequest() || panel->NeverPauses()) continue;
    panel->OpenedEvent().Subscribe(this, &PanelSounds::HandleOpened);
    panel->ClosedEvent().Subscribe(this, &PanelSounds::HandleClosed);
  }
}

void PanelSounds::HandleOpened() {
  if (onOpenFeedback) onOpenFeedback->Play();
}

void PanelSounds::HandleClosed() {
  if (onCloseFeedback) onCloseFeedback->Play();
}

}  // namespace keepward
