/*
 * Looks up a greeting and has it typed out whenever OnOpenShopUI is raised, with a key built from
 * the map and story mode of that moment.
 */
#include "battle_ui/shop/MerchantChatDialogue.h"

#include "battle_ui/shop/ShopUI.h"
#include "engine/content/LocalizationTables.h"
#include "engine/scene/Find.h"
#include "engine/ui/TypewriterText.h"
#include "menus/dialogues/DialogueMaster.h"
#include "run/RunManager.h"

namespace keepward {

// Map 2 in story mode 1 gives "M2.Merchant.Story1", which must match a key of the "Story" table.
std::string MerchantChatDialogue::GreetingKey(int mapN, int storyMode) {
  return fmt::format("M{}.Merchant.Story{}", mapN, storyMode);
}

void MerchantChatDialogue::Awake() {
  shop = FindOfType<ShopUI>(Inactive::Include);
  if (shop) shop->OnOpenShopUI.Subscribe(this, &MerchantChatDialogue::Greet);
}

void MerchantChatDialogue::OnDestroy() {
  if (shop) shop->OnOpenShopUI.Unsubscribe(this);
}

void MerchantChatDialogue::Greet() {
  if (!_dialogueText) return;
  // Map and story mode both fall back to 1 when their owner is not in the scene.
  const int mapN = RunManager::Instance ? RunManager::Instance->MapN : 1;
  const auto story = FindOfType<DialogueMaster>(Inactive::Include);
  const int storyMode = story ? story->_storyMode : 1;
  _dialogueText->ShowText(LocalizationTables::Get("Story", GreetingKey(mapN, storyMode)));
}

}  // namespace keepward
