#pragma once

#include <string>
#include <string_view>

#include "core/types/Binding.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

namespace keepward {

class Image;
class Text;

/// A key prompt: the key or button of one control on the device in use, as its picture from
/// `ui/KeyIcons/Keyboard` or `ui/KeyIcons/Gamepad`, or as text on a cap where there is none. It
/// follows rebinding and the change of device, and hides on a touch screen.
class KeyBindingsKeyShow final : public Component {
 public:
  void UpdateKeyBinding();
  /// "Up Arrow" is "Up_Arrow", "D-Pad/Left" is "DPad_Left": the end of its picture's name.
  static std::string GetKeyTextClean(std::string_view key);
  /// The short text of a key on its cap: "ESC", "Up".
  static std::string GetKeyTextDisplay(std::string_view key);
  void UpdateKeyBindingText(std::string_view key);
  void UpdateIcon(const Sprite& picture);

  Binding _keyBinding = Binding::Up;
  Ref<Text> _keyBindingText;
  /// The cap that holds the text, shown when the key has no picture.
  Ref<SceneObject> _keyBindingTextBox;
  Ref<Image> _keyBindingIcon;
  /// Hidden while the keyboard and mouse are played with.
  bool _onlyShowInGamepad = false;

 private:
  /// Shows the key at once, so that a prompt on a page that has just opened is never drawn empty.
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  bool subscribed = false;

  DESIGNER_FIELDS(KeyBindingsKeyShow, _keyBinding, _keyBindingText, _keyBindingTextBox,
                  _keyBindingIcon, _onlyShowInGamepad)
};

}  // namespace keepward
