// The touchscreen alone: a tap on what is wanted, on the map as on the interface; a tap on the
// ground sends the hero. At random it also drags and pinches.

#include <fmt/format.h>

#include <array>
#include <set>

#include "InputDriver.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UiRect.h"

namespace keepward {
namespace {

/// The steps of a drag or a pinch, a frame each.
constexpr int kGestureSteps = 8;

class TouchDriver final : public InputDriver {
 public:
  bool Press(const Ref<SceneObject>& control) override {
    const Ref<UiRect> rect = control->GetComponent<UiRect>();
    Tap(rect->LocalToScreen(rect->LocalRect().Center()));
    return true;
  }

  void ClickAt(Vec2 point) override { Tap(point); }

  void SendHeroTo(Vec2 point) override { Tap(point); }

  bool Cast(int /*slot*/, Vec2 /*point*/) override {
    Complain("there are no skill pads to cast with");
    return false;
  }

  bool Reaches(Vec2 point) const override {
    return Rect(Vec2(0), Vec2(Screen::Size())).Contains(point);
  }

  /// A drag towards it scrolls the camera that way.
  void BringIntoView(Vec2 point) override {
    const Vec2 centre = Vec2(Screen::Size()) / 2.0f;
    constexpr float kDragPixels = 160;
    Drag(centre, centre + Normalized(point - centre) * kDragPixels);
  }

  /// A tap in the middle of the screen: the story's next line, or any key.
  void Accept() override { Tap(Vec2(Screen::Size()) / 2.0f); }

  void Cancel() override { Complain("there is no way to back out of a panel"); }

  void Fidget(RandomGenerator& chooser) override {
    const Vec2 size(Screen::Size());
    const Vec2 from(chooser.Range(0.0f, size.x), chooser.Range(0.0f, size.y));
    if (chooser.Range(0, 2) == 0) {
      Drag(from, Vec2(chooser.Range(0.0f, size.x), chooser.Range(0.0f, size.y)));
    } else {
      constexpr float kNarrowest = 40;
      constexpr float kWidest = 400;
      Pinch(from, chooser.Range(kNarrowest, kWidest), chooser.Range(kNarrowest, kWidest));
    }
  }

 private:
  long long NewFinger() { return ++lastFinger; }

  void Tap(Vec2 point) {
    const long long finger = NewFinger();
    pending.emplace_back(TouchEvent{TouchPhase::Began, point, finger});
    pending.emplace_back(TouchEvent{TouchPhase::Ended, point, finger});
  }

  /// One finger from one point to another.
  void Drag(Vec2 from, Vec2 to) {
    const long long finger = NewFinger();
    pending.emplace_back(TouchEvent{TouchPhase::Began, from, finger});
    for (int step = 1; step <= kGestureSteps; ++step) {
      const float done = static_cast<float>(step) / kGestureSteps;
      pending.emplace_back(TouchEvent{TouchPhase::Moved, from + (to - from) * done, finger});
    }
    pending.emplace_back(TouchEvent{TouchPhase::Ended, to, finger});
  }

  /// Two fingers about a centre, from one spread to another, in pixels.
  void Pinch(Vec2 centre, float from, float to) {
    const std::array fingers{NewFinger(), NewFinger()};
    const auto place = [&](int which, float spread) {
      return centre + Vec2(which == 0 ? -spread : spread, 0) / 2.0f;
    };
    for (int which = 0; which < 2; ++which) {
      pending.emplace_back(TouchEvent{TouchPhase::Began, place(which, from), fingers[which]});
    }
    for (int step = 1; step <= kGestureSteps; ++step) {
      const float spread = from + (to - from) * static_cast<float>(step) / kGestureSteps;
      for (int which = 0; which < 2; ++which) {
        pending.emplace_back(TouchEvent{TouchPhase::Moved, place(which, spread), fingers[which]});
      }
    }
    for (int which = 0; which < 2; ++which) {
      pending.emplace_back(TouchEvent{TouchPhase::Ended, place(which, to), fingers[which]});
    }
  }

  void Complain(const std::string& what) {
    if (complaints.insert(what).second) fmt::print(stderr, "--input touch: {}\n", what);
  }

  long long lastFinger = 0;
  std::set<std::string> complaints;
};

}  // namespace

std::unique_ptr<InputDriver> MakeTouchDriver() { return std::make_unique<TouchDriver>(); }

}  // namespace keepward
