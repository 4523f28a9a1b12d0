// The mouse and the keyboard: a click on what is wanted, the keys of the skills with the pointer
// on the foe, a right click that sends the hero.

#include <algorithm>
#include <array>

#include "InputDriver.h"
#include "engine/platform/Screen.h"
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

  /// A click lands only on what the screen shows.
  bool Reaches(Vec2 point) const override {
    return Rect{Vec2(0), Vec2(Screen::Size())}.Contains(point);
  }

  /// The camera scrolls while the pointer rests within a few pixels of an edge; it stays there
  /// until the next move, and the next thought sees whether the point has come into view.
  bool BringIntoView(Vec2 point) override {
    constexpr float kEdgePixels = 2;
    const Vec2 size(Screen::Size());
    pending.emplace_back(
        MouseMoveEvent{Vec2(std::clamp(point.x, kEdgePixels, size.x - kEdgePixels),
                            std::clamp(point.y, kEdgePixels, size.y - kEdgePixels))});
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
