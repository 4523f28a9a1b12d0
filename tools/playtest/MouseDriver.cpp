// The mouse and the keyboard: a click on what is wanted, the keys of the skills with the pointer
// on the foe, a right click that sends the hero.

#include <array>

#include "InputDriver.h"
#include "engine/ui/UiRect.h"

namespace keepward {
namespace {

class MouseDriver final : public InputDriver {
 public:
  bool Press(const Ref<SceneObject>& control) override {
    const Ref<UiRect> rect = control->GetComponent<UiRect>();
    ClickAt(rect->LocalToScreen(rect->LocalRect().Center()));
    return true;
  }

  void ClickAt(Vec2 point) override { PointAndPress(point, MouseButton::Left); }

  void SendHeroTo(Vec2 point) override { PointAndPress(point, MouseButton::Right); }

  bool Cast(int slot, Vec2 point) override {
    constexpr std::array kSkillKeys{Key::Q, Key::E};
    pending.emplace_back(MouseMoveEvent{point});
    PressKey(kSkillKeys.at(slot - 1));
    return true;
  }

  void Accept() override { PressKey(Key::Enter); }

  void Cancel() override { PressKey(Key::Escape); }

  void Fidget(RandomGenerator& chooser) override {
    constexpr std::array kKeys{Key::Space, Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4,
                               Key::Enter, Key::Tab,    Key::Escape, Key::Q,      Key::E};
    PressKey(kKeys[chooser.Range(0, static_cast<int>(kKeys.size()))]);
  }

 private:
  void PointAndPress(Vec2 point, MouseButton button) {
    pending.emplace_back(MouseMoveEvent{point});
    pending.emplace_back(MouseButtonEvent{button, true});
    pending.emplace_back(MouseButtonEvent{button, false});
  }

  void PressKey(Key key) {
    pending.emplace_back(KeyEvent{key, true});
    pending.emplace_back(KeyEvent{key, false});
  }
};

}  // namespace

std::unique_ptr<InputDriver> MakeMouseDriver() { return std::make_unique<MouseDriver>(); }

}  // namespace keepward
