/*
 * Drives the game one frame at a time and holds the systems that do the work. The constructor
 * installs the core systems, and Get adds others on demand. RunFrame advances the clocks, runs
 * each phase over the systems in order of creation, and then flushes destroyed objects and applies
 * scene changes. The end goes in reverse: objects first, then templates, then systems from the
 * newest to the oldest.
 */
#include "engine/scene/World.h"

#include "engine/content/ContentLibrary.h"
#include "engine/platform/Failure.h"
#include "engine/platform/Guarded.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"

namespace keepward {

World::World(Platform handedIn) : platform(std::move(handedIn)) {
  if (current) throw Failure("there is a World already");
  current = this;
  Time::clock = {.scale = 1};
  try {
    Get<Lifecycle>();
    Get<RoutineScheduler>();
    Get<SceneManager>();
    Get<ContentLibrary>();
  } catch (...) {
    // No destructor runs for a constructor that throws, so the static slots and `current` must be
    // cleared here.
    TearDown();
    throw;
  }
}

World::~World() {
  Get<SceneManager>().DestroyEverything();
  // While every system still stands, since a template's components may own parts of them.
  Get<ContentLibrary>().Clear();
  TearDown();
}

void World::TearDown() {
  while (!systems.empty()) {
    // Taken off the list before it is destroyed. Its slot is cleared only afterwards, so a Get
    // from its own destructor does not install a second one.
    Installed last = std::move(systems.back());
    systems.pop_back();
    last.system.reset();
    *last.slot = nullptr;
  }
  current = nullptr;
}

World& World::Current() {
  if (!current) throw Failure("there is no World");
  return *current;
}

void World::Install(std::unique_ptr<System> system, System*& slot) {
  slot = system.get();
  systems.push_back({std::move(system), &slot});
}

void World::RunFrame(float realSeconds) {
  Time::Clock& clock = Time::clock;
  ++clock.frame;
  clock.realNow += std::max(realSeconds, 0.0f);
  // After a stall of 1 second, real time moves on by 1, but the frame counts as 0.25.
  clock.realDelta = std::clamp(realSeconds, 0.0f, Time::kLongestFrame);
  clock.delta = clock.realDelta * clock.scale;
  clock.now += clock.delta;

  for (int i = 0; i < static_cast<int>(Phase::Count); ++i) {
    const auto phase = static_cast<Phase>(i);
    if (phase == Phase::FixedStep) {
      RunFixedSteps();
    } else if (phase != Phase::Physics) {
      RunPhase(phase);
    }
  }

  Get<Lifecycle>().FlushDestroyed();
  Get<SceneManager>().ApplyChanges();
  // A new scene's duplicate of a kept manager destroys itself as it wakes, and must never start.
  Get<Lifecycle>().FlushDestroyed();
}

void World::RunFixedSteps() {
  Time::Clock& clock = Time::clock;
  // Inside the steps Delta reads as the fixed step, and the frame's value is put back at the end.
  // A frame of 0.05 runs two steps and carries about 0.01 over.
  const float frameDelta = std::exchange(clock.delta, Time::kFixedStep);
  clock.unstepped += frameDelta;
  // The scale is read again each round, so a step that pauses the game also ends the loop.
  while (clock.unstepped >= Time::kFixedStep && clock.scale > 0) {
    clock.unstepped -= Time::kFixedStep;
    RunPhase(Phase::FixedStep);
    RunPhase(Phase::Physics);
  }
  clock.delta = frameDelta;
}

void World::RunPhase(Phase phase) {
  // By index, because a system may make another.
  for (size_t i = 0; i < systems.size(); ++i) {
    System& system = *systems[i].system;
    if (system.phaseBits & 1u << static_cast<int>(phase)) Guarded([&] { system.Run(phase); });
  }
}

void World::NotifyPause(bool paused) {
  Lifecycle::NotifyPause(paused);
  OnPause.Raise(paused);
}

void World::NotifyQuit() {
  if (std::exchange(quitNotified, true)) return;
  Lifecycle::NotifyQuit();
  OnQuit.Raise();
}

}  // namespace keepward
