/*
 * Builds the driver that an input name asks for and plays out its queue of events, one entry a
 * step, turning to Steer only when none is left.
 */
#include "InputDriver.h"

#include <stdexcept>

#include "engine/devices/Devices.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/World.h"

namespace keepward {

std::unique_ptr<InputDriver> MakeMouseDriver();
std::unique_ptr<InputDriver> MakeGamepadDriver();
std::unique_ptr<InputDriver> MakeTouchDriver();

std::unique_ptr<InputDriver> InputDriver::Make(const std::string& input) {
  if (input == "mouse") return MakeMouseDriver();
  if (input == "gamepad") return MakeGamepadDriver();
  if (input == "touch") return MakeTouchDriver();
  throw std::invalid_argument("no such input: " + input);
}

bool InputDriver::Step() {
  // A press that Steer itself queues is thus fed in full before Steer runs again.
  if (pending.empty()) return Steer();
  if (pending.front()) Send(*pending.front());
  pending.pop_front();
  return true;
}

bool InputDriver::ViewChangedSinceLastCall() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return false;
  const Rect view = camera->View();
  const bool changed = !lastView || view.min != lastView->min || view.max != lastView->max;
  // Forgetting the view after a no lets a later attempt start over: three calls on an unmoving
  // view answer yes, no, yes.
  lastView = changed ? std::optional(view) : std::nullopt;
  return changed;
}

void InputDriver::Wait(int frames) { pending.insert(pending.end(), frames, std::nullopt); }

void InputDriver::Send(const DeviceEvent& event) { World::Get<Devices>().Feed(event); }

}  // namespace keepward
