#include "battle_ui/hud/HudPrompts.h"

#include "engine/ui/Text.h"
#include "input/MobileMaster.h"

namespace keepward {

void ShowKeyPrompt(const Ref<Text>& prompt, std::string key) {
  if (!prompt) return;
  // Fingers press no keys.
  const bool touch = MobileMaster::Instance && MobileMaster::Instance->IsMobile();
  const bool hasKey = !key.empty() && !touch;
  prompt->SetText(std::move(key));
  // A prompt that is a cap's text hides the cap with it.
  if (const auto cap = prompt->GetObject()->Parent(); cap && cap->Name() == "Key") {
    cap->SetActive(hasKey);
  }
}

Ref<SceneObject> FindDescendant(const Ref<SceneObject>& root, std::string_view name) {
  if (!root) return nullptr;
  for (const Ref<SceneObject>& child : root->Children()) {
    if (child->Name() == name) return child;
    if (auto found = FindDescendant(child, name)) return found;
  }
  return nullptr;
}

}  // namespace keepward
