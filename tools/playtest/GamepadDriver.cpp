// The gamepad alone: the menus by moving the selection with the left stick and the south button,
// the map by the virtual cursor on the right stick, whose south button clicks, whose stick press
// sends the hero and whose west and east buttons are the skills.

#include <fmt/format.h>

#include <array>
#include <set>

#include "InputDriver.h"
#include "engine/devices/Device.h"
#include "engine/devices/Devices.h"
#include "engine/graphics/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Find.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/events/EventSystem.h"
#include "input/gamepad/VirtualMouseUI.h"

namespace keepward {
namespace {

constexpr std::array kDirections{MoveDirection::Up, MoveDirection::Down, MoveDirection::Left,
                                 MoveDirection::Right};
/// The cursor is on its mark this near, in pixels.
constexpr float kOnTheMark = 4;
/// Nearer than this the stick is pushed less, so that the cursor does not overshoot.
constexpr float kSlowingDistance = 160;
/// Pushed less than this, the cursor's stick counts as let go.
constexpr float kLeastPush = 0.45f;
/// A cursor that has not reached its mark in this many frames gives up.
constexpr int kMostAimingFrames = 5 * 60;
/// A cursor that stays put for this many frames while its stick is pushed is held still.
constexpr int kMostStillFrames = 30;
/// Moves of the selection towards one control before the cursor is taken instead.
constexpr int kMostMoves = 40;

Vec2 VectorOf(MoveDirection direction) {
  constexpr std::array<Vec2, 4> kVectors{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
  return kVectors[static_cast<int>(direction)];
}

Vec2 CentreOf(const Ref<SceneObject>& control) {
  const Ref<UiRect> rect = control->GetComponent<UiRect>();
  return rect ? rect->LocalToScreen(rect->LocalRect().Center()) : control->Position();
}

class GamepadDriver final : public InputDriver {
 public:
  void Begin() override { Send(PadConnectedEvent{kPad}); }

  bool Press(const Ref<SceneObject>& control) override {
    const Ref<SceneObject> selected = World::Get<EventSystem>().Selected();
    Learn(selected, control);
    if (selected == control) {
      PressButton(GamepadButton::South);
      ++pressedBySelection;
      return true;
    }
    if (selected && selected->IsActiveInHierarchy() && movesTowardsTarget < kMostMoves) {
      if (const std::optional<MoveDirection> move = WayTowards(selected, control)) {
        Nudge(selected, *move);
        return false;
      }
    }
    // No selection leads there: the cursor goes and clicks it.
    if (!Cursor()) {
      Complain(fmt::format("nothing selected leads to {} and there is no cursor to click it",
                           control->Name()));
      return false;
    }
    aiming = Aim{CentreOf(control), GamepadButton::South, control, true};
    ++pressedByCursor;
    return true;
  }

  std::string Summary() const override {
    return fmt::format("gamepad: {} controls pressed by the selection ({} moves), {} by the cursor",
                       pressedBySelection, moves, pressedByCursor);
  }

  void ClickAt(Vec2 point) override { AimThenPress(point, GamepadButton::South); }

  void SendHeroTo(Vec2 point) override { AimThenPress(point, GamepadButton::RightStickPress); }

  bool Cast(int slot, Vec2 point) override {
    AimThenPress(point, slot == 1 ? GamepadButton::West : GamepadButton::East);
    return true;
  }

  /// The cursor is kept a little off the screen's edges.
  bool Reaches(Vec2 point) const override {
    const Vec2 screen(Screen::Size());
    return Rect{screen * VirtualMouseUI::kEdgeMargin, screen * (1 - VirtualMouseUI::kEdgeMargin)}
        .Contains(point);
  }

  /// A trigger held zooms the camera out: the one that did, should the other have zoomed in. The
  /// cursor cannot scroll the camera, so once it is zoomed out all the way the camera is made to
  /// follow the hero (the left stick's press), and the left stick walks him that way.
  bool BringIntoView(Vec2 point) override {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    if (!ViewChangedSinceLastCall()) {
      Complain("the cursor cannot reach past the screen: walking the hero there, followed");
      const Ref<SceneObject> hero = FindWithTag("Player");
      if (!hero) return false;
      if (!following) PressButton(GamepadButton::LeftStickPress);
      following = true;
      constexpr int kWalkFrames = 30;
      pending.emplace_back(PadStickEvent{
          Stick::Left, Normalized(point - camera->WorldToScreen(hero->Position())), kPad});
      Wait(kWalkFrames);
      pending.emplace_back(PadStickEvent{Stick::Left, Vec2(0), kPad});
      return true;
    }
    const float height = camera->View().Size().y;
    if (lastHeight && height < *lastHeight) {
      widening = widening == GamepadButton::LeftTrigger ? GamepadButton::RightTrigger
                                                        : GamepadButton::LeftTrigger;
    }
    lastHeight = height;
    constexpr int kZoomFrames = 20;
    pending.emplace_back(PadButtonEvent{widening, 1, kPad});
    Wait(kZoomFrames);
    pending.emplace_back(PadButtonEvent{widening, 0, kPad});
    return true;
  }

  void Accept() override { PressButton(GamepadButton::South); }

  void Cancel() override { PressButton(GamepadButton::East); }

  /// The east button backs out; a close button beside the panel is not one of its controls.
  void Close(const Ref<SceneObject>& /*closeButton*/) override { Cancel(); }

  void Fidget(RandomGenerator& chooser) override {
    constexpr std::array kButtons{
        GamepadButton::LeftStickPress, GamepadButton::DpadLeft,     GamepadButton::RightTrigger,
        GamepadButton::DpadRight,      GamepadButton::LeftTrigger,  GamepadButton::South,
        GamepadButton::Select,         GamepadButton::Start,        GamepadButton::West,
        GamepadButton::East,           GamepadButton::North,        GamepadButton::DpadUp,
        GamepadButton::LeftShoulder,   GamepadButton::RightShoulder};
    PressButton(kButtons[chooser.Range(0, static_cast<int>(kButtons.size()))]);
  }

 protected:
  bool Steer() override {
    if (!aiming) return false;
    const Ref<Device> cursor = Cursor();
    if (!cursor) {
      Complain("there is no cursor to point with");
      aiming.reset();
      return false;
    }
    // The cursor stops where it is as soon as its stick is let go, and it is let go on the mark.
    // A control is followed as it slides into place, and forgotten if it goes.
    if (aiming->followsControl) {
      if (!aiming->control || !aiming->control->IsActiveInHierarchy()) {
        aiming.reset();
        PushStick(Vec2(0));
        return true;
      }
      aiming->mark = CentreOf(aiming->control);
    }
    const Vec2 position = cursor->Position();
    const Vec2 offset = aiming->mark - position;
    const float distance = Length(offset);
    if (++aiming->frames >= kMostAimingFrames) {
      Complain("the cursor did not reach its mark in time");
      aiming.reset();
      PushStick(Vec2(0));
      return true;
    }
    // A cursor that the game holds still, as a notice that waits for any button does: the
    // button is pressed where it stands.
    aiming->stillFrames = position == aiming->last ? aiming->stillFrames + 1 : 0;
    aiming->last = position;
    if (distance > kOnTheMark && aiming->stillFrames < kMostStillFrames) {
      const float push = std::clamp(distance / kSlowingDistance, kLeastPush, 1.0f);
      PushStick(offset / distance * push);
      return true;
    }
    // On the mark, at rest: the stick is let go, then the button pressed.
    const GamepadButton button = aiming->button;
    aiming.reset();
    PushStick(Vec2(0));
    PressButton(button);
    return true;
  }

 private:
  static constexpr int kPad = 1;

  struct Aim {
    Vec2 mark;
    GamepadButton button;
    /// A control whose place is the mark, as it moves.
    Ref<SceneObject> control = nullptr;
    bool followsControl = false;
    int frames = 0;
    Vec2 last{0};
    int stillFrames = 0;
  };

  /// A move of the selection that was tried, and where it led.
  struct Edge {
    Ref<SceneObject> from;
    MoveDirection direction;
    Ref<SceneObject> to;
  };

  /// The gamepad's cursor, once the game has added it.
  static Ref<Device> Cursor() {
    for (const Ref<Device>& mouse : World::Get<Devices>().AllOf(DeviceKind::Mouse)) {
      if (!mouse->IsNative() && mouse->Name() == "VirtualMouse") return mouse;
    }
    return nullptr;
  }

  void AimThenPress(Vec2 mark, GamepadButton button) { aiming = Aim{mark, button}; }

  /// Only a change is sent, at most one a frame.
  void PushStick(Vec2 value) {
    if (value == rightStick) return;
    rightStick = value;
    Send(PadStickEvent{Stick::Right, value, kPad});
  }

  void PressButton(GamepadButton button) {
    pending.emplace_back(PadButtonEvent{button, 1, kPad});
    pending.emplace_back(PadButtonEvent{button, 0, kPad});
  }

  /// A flick of the left stick, which moves the selection one step.
  void Nudge(const Ref<SceneObject>& from, MoveDirection direction) {
    tried = Edge{from, direction, nullptr};
    ++movesTowardsTarget;
    ++moves;
    pending.emplace_back(PadStickEvent{Stick::Left, VectorOf(direction), kPad});
    pending.emplace_back(PadStickEvent{Stick::Left, Vec2(0), kPad});
  }

  /// What the last move did is remembered, for as long as the same control is sought.
  void Learn(const Ref<SceneObject>& selected, const Ref<SceneObject>& target) {
    if (target != sought) {
      sought = target;
      edges.clear();
      tried.reset();
      movesTowardsTarget = 0;
    }
    if (!tried) return;
    tried->to = selected;
    edges.push_back(*tried);
    tried.reset();
  }

  /// The first move on the way to the control, over the moves learnt so far; else the most
  /// promising move not yet tried from a control that can be reached. Nothing if every move has
  /// been tried.
  std::optional<MoveDirection> WayTowards(const Ref<SceneObject>& from,
                                          const Ref<SceneObject>& target) const {
    struct Reached {
      Ref<SceneObject> node;
      std::optional<MoveDirection> first;
      int depth = 0;
    };
    std::vector<Reached> reached{{from, std::nullopt, 0}};
    std::set<const SceneObject*> seen{from.Get()};
    const Vec2 goal = CentreOf(target);
    std::optional<MoveDirection> best;
    float bestScore = 0;
    for (size_t index = 0; index < reached.size(); ++index) {
      const Reached here = reached[index];
      for (const MoveDirection direction : kDirections) {
        const auto known = std::ranges::find_if(edges, [&](const Edge& edge) {
          return edge.from == here.node && edge.direction == direction;
        });
        const MoveDirection first = here.first.value_or(direction);
        if (known == edges.end()) {
          // Untried: the fewer moves away and the straighter towards the goal, the better.
          constexpr float kCostOfAMove = 0.5f;
          const Vec2 toGoal = goal - CentreOf(here.node);
          const float along = glm::dot(VectorOf(direction), Normalized(toGoal));
          const float score = along - kCostOfAMove * static_cast<float>(here.depth);
          if (!best || score > bestScore) {
            best = first;
            bestScore = score;
          }
          continue;
        }
        if (!known->to) continue;
        if (known->to == target) return first;
        if (seen.insert(known->to.Get()).second) {
          reached.push_back({known->to, first, here.depth + 1});
        }
      }
    }
    return best;
  }

  void Complain(const std::string& what) {
    if (complaints.insert(what).second) fmt::print(stderr, "--input gamepad: {}\n", what);
  }

  std::optional<Aim> aiming;
  /// The trigger that zooms out, as far as is known, and the view's height before it was held.
  GamepadButton widening = GamepadButton::LeftTrigger;
  std::optional<float> lastHeight;
  /// Whether the camera was made to follow the hero.
  bool following = false;
  Vec2 rightStick{0};
  Ref<SceneObject> sought;
  std::vector<Edge> edges;
  std::optional<Edge> tried;
  int movesTowardsTarget = 0;
  int pressedBySelection = 0;
  int pressedByCursor = 0;
  int moves = 0;
  std::set<std::string> complaints;
};

}  // namespace

std::unique_ptr<InputDriver> MakeGamepadDriver() { return std::make_unique<GamepadDriver>(); }

}  // namespace keepward
