#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/devices/DeviceEvent.h"
#include "engine/platform/Random.h"
#include "engine/scene/SceneObject.h"

namespace keepward {

/// The player's hands on one kind of device. The playtester's styles decide what to do; a driver
/// does it with the events of its device alone, one event a frame, as a hand cannot do two
/// things at once.
class InputDriver {
 public:
  virtual ~InputDriver() = default;

  /// The mouse and keyboard, the gamepad or the touchscreen, by the name of `--input`.
  static std::unique_ptr<InputDriver> Make(const std::string& input);

  /// Called once as the play begins, before the first frame: plugs the device in.
  virtual void Begin() {}
  /// Feeds the next event of what was asked. False once all of it is done, and the player is
  /// free to think again.
  bool Step();

  /// Presses a control of the interface. False while the hands are only on their way to it (a
  /// selection moved towards it); ask again once they are free.
  virtual bool Press(const Ref<SceneObject>& control) = 0;
  /// Clicks a point of the screen: a plot, the signpost, where an aimed skill goes off.
  virtual void ClickAt(Vec2 point) = 0;
  /// Orders the hero to walk to a point of the screen.
  virtual void SendHeroTo(Vec2 point) = 0;
  /// Casts the hero's skill of a slot (1 or 2) towards a point of the screen. False if this
  /// device has no way to.
  virtual bool Cast(int slot, Vec2 point) = 0;
  /// Whether the hands can point at a point of the screen. The playtester's mouse reaches
  /// anywhere, even off the screen; a cursor or a finger only the screen.
  virtual bool Reaches(Vec2 /*point*/) const { return true; }
  /// Brings a point that is out of reach a step nearer into view. False, and nothing done, if the
  /// step before left the camera's view as it was.
  virtual bool BringIntoView(Vec2 /*point*/) { return false; }
  /// Goes on: the next line of a story, a notice that waits for any key.
  virtual void Accept() = 0;
  /// Backs out of what is open.
  virtual void Cancel() = 0;
  /// Closes a panel that has a close button: the button, or the device's own way back.
  virtual void Close(const Ref<SceneObject>& closeButton) { Press(closeButton); }
  /// How the hands went about it, for the play's report; nothing if there is nothing to tell.
  virtual std::string Summary() const { return {}; }
  /// Something at random, for the random style: a key or a button of the device, or a touch.
  virtual void Fidget(RandomGenerator& chooser) = 0;

 protected:
  /// Work that is steered frame by frame, such as a cursor on its way; true while it goes on.
  /// It may feed one event.
  virtual bool Steer() { return false; }
  void Send(const DeviceEvent& event);
  /// Holds what is held for some frames.
  void Wait(int frames);
  /// Whether the camera's view changed since the last call; the first call says yes. Once it says
  /// no, the next call starts afresh.
  bool ViewChangedSinceLastCall();

  /// What is left to do, an event a frame; nothing in a frame that only waits.
  std::deque<std::optional<DeviceEvent>> pending;
  std::optional<Rect> lastView;
};

}  // namespace keepward
