/*
 * Everything here leads to UpdateKeyBinding, which asks GameInput for the key's text, builds a
 * picture path from it and shows either the picture or the text cap. It runs when the prompt is
 * enabled, at Start, and after each change of binding or device. The subscriptions are made in
 * Start and undone in OnDestroy, with a flag to tell whether they were made.
 */
#include "input/controls/KeyBindingsKeyShow.h"

#include <fmt/format.h>

#include "core/util/CustomDebug.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "input/GameInput.h"
#include "input/MobileMaster.h"

namespace keepward {
namespace {

bool IsGamepadInUse() {
  return GameInput::Instance && GameInput::Instance->GetActiveGameDevice() == GameDevice::Gamepad;
}

void Show(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void KeyBindingsKeyShow::OnEnable() {
  if (!_keyBindingIcon || (MobileMaster::Instance && MobileMaster::Instance->IsMobile())) return;
  UpdateKeyBinding();
}

void KeyBindingsKeyShow::Start() {
  if (!_keyBindingIcon) return;
  if (MobileMaster::Instance && MobileMaster::Instance->IsMobile()) {
    // Returns before subscribing, so the flag stays false and OnDestroy has nothing to undo.
    GetObject()->SetActive(false);
    return;
  }
  if (const auto input = GameInput::Instance) {
    input->OnKeyBindingChanged.Subscribe(this, &KeyBindingsKeyShow::UpdateKeyBinding);
    input->OnGameDeviceChanged.Subscribe(this, &KeyBindingsKeyShow::UpdateKeyBinding);
    subscribed = true;
  }
  UpdateKeyBinding();
}

void KeyBindingsKeyShow::OnDestroy() {
  if (!subscribed || !GameInput::Instance) return;
  GameInput::Instance->OnKeyBindingChanged.Unsubscribe(this);
  GameInput::Instance->OnGameDeviceChanged.Unsubscribe(this);
}

void KeyBindingsKeyShow::UpdateKeyBinding() {
  const std::string key = GameInput::Instance ? GameInput::Instance->GetBindingTextRaw(_keyBinding)
                                              : std::string(GameInput::kNoBindingText);
  const bool pad = IsGamepadInUse();
  const Ref<SceneObject> icon = _keyBindingIcon ? _keyBindingIcon->GetObject() : nullptr;
  // Hides the two parts but not the object itself, and keeps the subscriptions, so a later change
  // to a gamepad brings the prompt back.
  if (!pad && _onlyShowInGamepad) {
    Show(_keyBindingTextBox, false);
    Show(icon, false);
    return;
  }
  const std::string_view folder = pad ? "Gamepad" : "Keyboard";
  // With a gamepad, "D-Pad/Left" becomes "KeyIcons/Gamepad/Gamepad_DPad_Left", which is then
  // looked up under "ui/".
  const std::string path = fmt::format("KeyIcons/{0}/{0}_{1}", folder, GetKeyTextClean(key));
  const Sprite picture = Sprite::Find("ui/" + path);
  // The cap and the icon get opposite states, so a key is not drawn twice.
  Show(_keyBindingTextBox, !picture);
  Show(icon, static_cast<bool>(picture));
  CustomDebug::Log("Key prompt {} at {}: {}", key, path, picture ? "a picture" : "no picture");
  if (picture) {
    UpdateIcon(picture);
  } else {
    UpdateKeyBindingText(key);
  }
}

std::string KeyBindingsKeyShow::GetKeyTextClean(std::string_view key) {
  std::string clean;
  for (const char letter : key) {
    if (letter == '-') continue;
    clean.push_back(letter == ' ' || letter == '/' ? '_' : letter);
  }
  return clean;
}

// The match is exact, and a key that isn't listed keeps its full name, as "Space" does. The path
// is built from the raw name, so shortening one here doesn't affect which picture is found.
std::string KeyBindingsKeyShow::GetKeyTextDisplay(std::string_view key) {
  if (key == "Escape") return "ESC";
  if (key == "Up Arrow") return "Up";
  if (key == "Down Arrow") return "Down";
  if (key == "Left Arrow") return "Left";
  if (key == "Right Arrow") return "Right";
  return std::string(key);
}

void KeyBindingsKeyShow::UpdateKeyBindingText(std::string_view key) {
  if (_keyBindingText) _keyBindingText->SetText(GetKeyTextDisplay(key));
}

void KeyBindingsKeyShow::UpdateIcon(const Sprite& picture) {
  if (_keyBindingIcon) _keyBindingIcon->SetSprite(picture);
}

}  // namespace keepward
