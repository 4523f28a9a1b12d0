// The gamepad alone: the menus by moving the selection with the left stick and the south button,
// the map by the virtual cursor on the right stick, whose south button clicks, whose stick press
// sends the hero and whose west and east buttons are the skills.

#include <fmt/format.h>

#include <array>
#include <set>

#include "InputDriver.h"
#include "engine/devices/Device.h"
#include "engine/devices/Devices.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/Selectable.h"

namespace keepward {
namespace {

constexpr std::array kDirections{MoveDirection::Up, MoveDirection::Down, MoveDirection::Left,
                                 MoveDirection::Right};
/// The cursor is on its mark this near, in pixels.
constexpr float kOnTheMark = 4;
/// Nearer than this the stick is pushed less, so that the cursor does not overshoot.
constexpr float kSlowingDistance = 160;
/// Pushed less than this, a stick would not be heard past its dead zone.
constexpr float kLeastPush = 0.3f;
/// A cursor that has not reached its mark in this many frames presses where it is.
constexpr int kMostAimingFrames = 5 * 60;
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
    AimThenPress(CentreOf(control), GamepadButton::South);
    return true;
  }

  void ClickAt(Vec2 point) override { AimThenPress(point, GamepadButton::South); }

  void SendHeroTo(Vec2 point) override { AimThenPress(point, GamepadButton::RightStickPress); }

  bool Cast(int slot, Vec2 point) override {
    AimThenPress(point, slot == 1 ? GamepadButton::West : GamepadButton::East);
    return true;
  }

  void Accept() override { PressButton(GamepadButton::South); }

  void Cancel() override { PressButton(GamepadButton::East); }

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
    const Vec2 offset = aiming->mark - cursor->Position();
    const float distance = Length(offset);
    if (distance > kOnTheMark && ++aiming->frames < kMostAimingFrames) {
      const float push = std::clamp(distance / kSlowingDistance, kLeastPush, 1.0f);
      PushStick(offset / distance * push);
      return true;
    }
    // On the mark: the stick is let go, then the button pressed.
    const GamepadButton button = aiming->button;
    aiming.reset();
    if (rightStick != Vec2(0)) PushStick(Vec2(0));
    PressButton(button);
    return true;
  }

 private:
  static constexpr int kPad = 1;

  struct Aim {
    Vec2 mark;
    GamepadButton button;
    int frames = 0;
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

  void PushStick(Vec2 value) {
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
  Vec2 rightStick{0};
  Ref<SceneObject> sought;
  std::vector<Edge> edges;
  std::optional<Edge> tried;
  int movesTowardsTarget = 0;
  std::set<std::string> complaints;
};

}  // namespace

std::unique_ptr<InputDriver> MakeGamepadDriver() { return std::make_unique<GamepadDriver>(); }

}  // namespace keepward
