// The touchscreen alone: a tap on what is wanted, on the map as on the interface; the on-screen
// stick walks the hero (a tap on the ground if there is none), and a skill's pad, pushed towards
// the foe and let go, casts it. A drag scrolls the camera to a plot out of sight; at random it
// also drags and pinches.

#include <fmt/format.h>

#include <array>
#include <set>

#include "InputDriver.h"
#include "battle_ui/hud/SkillTouchpatWrapper.h"
#include "engine/graphics/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Find.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/OnScreenJoystick.h"

namespace keepward {
namespace {

/// A finger rests on the glass for a few frames in a tap, as a real one does.
constexpr int kTapFrames = 4;
/// The steps of a drag or a pinch, a frame each.
constexpr int kGestureSteps = 8;
/// A walk by the stick is thought over again after this many frames, or once the hero is this
/// near, in world units.
constexpr int kMostWalkFrames = 45;
constexpr float kWalkedNear = 0.5f;
/// Frames that a skill's pad is held pushed before it is let go.
constexpr int kPadHoldFrames = 4;

Vec2 CentreOf(const Ref<UiRect>& rect) { return rect->LocalToScreen(rect->LocalRect().Center()); }

/// Half the width of a stick on the screen, in pixels.
float RadiusOf(const Ref<UiRect>& rect) {
  const Rect local = rect->LocalRect();
  return Distance(CentreOf(rect), rect->LocalToScreen(Vec2(local.max.x, local.Center().y)));
}

/// A stick that is shown, and its place; the movement stick if `slot` is 0, else that skill's pad.
Ref<UiRect> StickOf(int slot) {
  for (const Ref<OnScreenJoystick>& stick : FindAllOfType<OnScreenJoystick>()) {
    if (!stick->IsActiveAndEnabled()) continue;
    const Ref<SkillTouchpatWrapper> pad = stick->GetComponentInParent<SkillTouchpatWrapper>();
    if (slot == 0 ? !pad : pad && pad->GetSlotSkillIdx() == slot) return stick->GetRect();
  }
  return nullptr;
}

Ref<SceneObject> Hero() { return FindWithTag("Player"); }

class TouchDriver final : public InputDriver {
 public:
  bool Press(const Ref<SceneObject>& control) override {
    const Ref<UiRect> rect = control->GetComponent<UiRect>();
    Tap(rect->LocalToScreen(rect->LocalRect().Center()));
    return true;
  }

  void ClickAt(Vec2 point) override { Tap(point); }

  void SendHeroTo(Vec2 point) override {
    const Ref<UiRect> stick = StickOf(0);
    const Ref<Camera> camera = Camera::Main();
    if (!stick || !camera || !Hero()) {
      Complain("there is no stick to walk with: tapping the ground");
      return Tap(point);
    }
    walk = Walk{camera->ScreenToWorld(point), NewFinger(), CentreOf(stick), RadiusOf(stick)};
    pending.emplace_back(TouchEvent{TouchPhase::Began, walk->centre, walk->finger});
  }

  bool Cast(int slot, Vec2 point) override {
    const Ref<UiRect> pad = StickOf(slot);
    const Ref<SceneObject> hero = Hero();
    const Ref<Camera> camera = Camera::Main();
    if (!pad || !hero || !camera) {
      Complain(fmt::format("there is no pad for the skill of slot {}", slot));
      return false;
    }
    // Pushed all the way towards the foe: off the middle, which would call the skill off.
    const Vec2 centre = CentreOf(pad);
    const Vec2 towards = Normalized(point - camera->WorldToScreen(hero->Position()));
    const Vec2 pushed = centre + towards * RadiusOf(pad);
    const long long finger = NewFinger();
    pending.emplace_back(TouchEvent{TouchPhase::Began, centre, finger});
    pending.emplace_back(TouchEvent{TouchPhase::Moved, pushed, finger});
    Wait(kPadHoldFrames);
    pending.emplace_back(TouchEvent{TouchPhase::Ended, pushed, finger});
    return true;
  }

  bool Reaches(Vec2 point) const override {
    return Rect{Vec2(0), Vec2(Screen::Size())}.Contains(point);
  }

  /// A drag towards it scrolls the camera that way.
  bool BringIntoView(Vec2 point) override {
    if (!ViewChangedSinceLastCall()) return false;
    const Vec2 centre = Vec2(Screen::Size()) / 2.0f;
    constexpr float kDragPixels = 160;
    Drag(centre, centre + Normalized(point - centre) * kDragPixels);
    return true;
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

 protected:
  /// The stick is held towards where the hero goes, until he is there or the walk is thought
  /// over again.
  bool Steer() override {
    if (!walk) return false;
    const Ref<SceneObject> hero = Hero();
    const Ref<UiRect> stick = StickOf(0);
    const bool done = !hero || !stick || ++walk->frames > kMostWalkFrames ||
                      Distance(hero->Position(), walk->target) < kWalkedNear;
    if (done) {
      Send(TouchEvent{TouchPhase::Ended, walk->at, walk->finger});
      walk.reset();
      return true;
    }
    const Vec2 at = walk->centre + Normalized(walk->target - hero->Position()) * walk->radius;
    if (Distance(at, walk->at) >= 1) {
      walk->at = at;
      Send(TouchEvent{TouchPhase::Moved, at, walk->finger});
    }
    return true;
  }

 private:
  struct Walk {
    Vec2 target;
    long long finger;
    Vec2 centre;
    float radius;
    Vec2 at = centre;
    int frames = 0;
  };

  long long NewFinger() { return ++lastFinger; }

  void Tap(Vec2 point) {
    const long long finger = NewFinger();
    pending.emplace_back(TouchEvent{TouchPhase::Began, point, finger});
    Wait(kTapFrames - 1);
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

  std::optional<Walk> walk;
  long long lastFinger = 0;
  std::set<std::string> complaints;
};

}  // namespace

std::unique_ptr<InputDriver> MakeTouchDriver() { return std::make_unique<TouchDriver>(); }

}  // namespace keepward
