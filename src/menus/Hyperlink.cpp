/*
 * Awake settles the address once, so a preference written later is not picked up; OpenLink hands
 * that address to the browser.
 */
#include "menus/Hyperlink.h"

#include "engine/platform/Browser.h"
#include "engine/scene/World.h"
#include "engine/storage/PreferenceStore.h"

namespace keepward {

void Hyperlink::Awake() {
  if (link.empty()) link = PreferenceStore::Get<std::string>(kFeedbackFormKey);
  if (link.empty()) Owner().SetActive(false);
}

void Hyperlink::OpenLink() {
  if (!link.empty()) World::Get<Browser>().Open(link);
}

}  // namespace keepward
