/*
 * Listens to the save list from Awake to OnDestroy and rebuilds the links on each notice; without
 * a list only the base menu's behaviour remains.
 */
#include "input/navigation/LoadCampaignUINavigation.h"

#include "engine/scene/Find.h"
#include "menus/saves/LoadingCampaignSaves.h"

namespace keepward {

void LoadCampaignUINavigation::Awake() {
  MenuUINavigation::Awake();
  slots = FindOfType<LoadingCampaignSaves>(Inactive::Include);
  if (slots) slots->OnUpdateSaveSlot.Subscribe(this, &LoadCampaignUINavigation::HandleSlotsRebuilt);
}

void LoadCampaignUINavigation::OnDestroy() {
  if (slots) slots->OnUpdateSaveSlot.Unsubscribe(this);
}

}  // namespace keepward
