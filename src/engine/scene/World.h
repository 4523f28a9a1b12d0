#pragma once

#include <memory>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/scene/Event.h"
#include "engine/scene/System.h"
#include "engine/scene/Time.h"

namespace keepward {

/// One running game: its scenes, systems and clocks. There is one at a time, and it needs no
/// window.
class World {
 public:
  explicit World(Platform platform);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static bool Exists() { return current != nullptr; }
  static World& Current();

  /// The current world's system of that type, made if need be.
  template <class T>
  static T& Get() {
    if (!instance<T>) Current().Install(std::make_unique<T>(), instance<T>);
    return static_cast<T&>(*instance<T>);
  }
  /// The same, but null if nobody has needed it yet.
  template <class T>
  static T* TryGet() {
    return static_cast<T*>(instance<T>);
  }

  const Platform& GetPlatform() const { return platform; }
  /// True only under `keepward --developer`.
  static bool IsEditor() { return Current().platform.developer; }

  /// Runs one frame, `realSeconds` after the last.
  void RunFrame(float realSeconds);

  /// Tells the components that the application went to the background, or came back.
  void NotifyPause(bool paused);
  /// Asks whoever runs the frames to stop.
  void RequestQuit() { quitRequested = true; }
  bool IsQuitRequested() const { return quitRequested; }
  /// Tells the components that the application ends. Only the first call counts.
  void NotifyQuit();

  /// For systems; raised after the components were told.
  Event<bool> OnPause;
  Event<> OnQuit;

 private:
  /// A system, and the slot that `Get` finds it in, cleared when it goes.
  struct Installed {
    std::unique_ptr<System> system;
    System** slot;
  };

  void Install(std::unique_ptr<System> system, System*& slot);
  void RunPhase(Phase phase);
  void RunFixedSteps();
  void TearDown();

  static inline constinit World* current = nullptr;
  template <class T>
  static inline constinit System* instance = nullptr;

  Platform platform;
  std::vector<Installed> systems;
  bool quitRequested = false;
  bool quitNotified = false;
};

}  // namespace keepward
