/*
 * Takes the game from its launch options to an exit status. `RunApplication` builds the world,
 * loads all content, loads the first scene and only then opens the window and the speakers.
 * `RunFrames` then loops until the world is asked to quit, pacing itself by the display's settings
 * and standing still while minimised. An exception from any of these steps ends in a printed
 * message and a failing status.
 */
#include "app/Application.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/TouchMode.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/ContentLibrary.h"
#include "engine/graphics/FrameRenderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/window/Window.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace keepward {
namespace {

constexpr int kIconSize = 128;

using ClockSeconds = std::chrono::duration<double>;

// A steady clock, so that setting the system's time cannot make a frame seem long or negative.
double Now() { return ClockSeconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// Prints each problem before giving the verdict, so one start shows them all.
bool ContentIsSound() {
  const std::vector<std::string> problems = Content().LoadEverything();
  for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
  return problems.empty();
}

/// While the window is minimised the game stands still, so that no castle falls unwatched.
void RunFrames(World& world, Window& window) {
  FrameRenderer renderer;
  renderer.SetSkipsRepeatedFrames(true);
  FramePacer pacer;
  const auto& display = World::Get<Display>();
  bool paused = false;
  // With a clock that starts at 0 or later, at least one second has passed since -1, so the first
  // frame draws under any limit: 1 / limit is at most 1.
  double lastDrawn = -1;
  while (!world.IsQuitRequested()) {
    const float elapsed = pacer.BeginFrame(
        Now(), {display.EffectiveFrameLimit(), display.VSyncCount(), window.RefreshRate(), paused});
    window.Update();
    // Compared with the last known state, so the world hears of a pause once when it begins and
    // once when it ends.
    if (paused != window.IsMinimized()) {
      paused = !paused;
      world.NotifyPause(paused);
    }
    const int drawingLimit = display.DrawingLimit();
    if (!paused) {
      // A drawing limit thins only the drawing: at 30, a frame draws once 1/30 second has passed
      // since the last drawn one, while the world still runs on every pass.
      const bool draws = drawingLimit <= 0 || Now() - lastDrawn >= 1.0 / drawingLimit;
      if (window.TakeLostPicture()) renderer.Repaint();
      renderer.SetEnabled(draws);
      renderer.SetFramebuffer(window.Framebuffer());
      world.RunFrame(elapsed);
      // The window keeps showing a still picture by itself, which spares the processor.
      if (draws && renderer.LastFrameWasPainted()) window.Present();
      if (draws) lastDrawn = Now();
    }
    // With a drawing limit set, an unpaused loop goes round again without resting here.
    if (paused || drawingLimit <= 0) {
      std::this_thread::sleep_for(ClockSeconds(pacer.TimeToRest(Now())));
    }
  }
}

}  // namespace

int RunApplication(LaunchOptions options) try {
  World world(std::move(options.platform));
  // Comes before the window, so bad content ends the start without one ever opening.
  if (!ContentIsSound()) return EXIT_FAILURE;
  // Must come before the first load, because touch mode changes only scenes placed after it
  // exists.
  if (options.touch) TouchMode::Enable();
  Scenes().Load(options.firstScene);

  // Made after the world and therefore destroyed before it, also when an exception leaves this
  // function.
  Window window({.title = "Keepward",
                 .icon = Sprite::Load("app/icon").Pixels(kIconSize, kIconSize),
                 .size = options.windowSize,
                 .safeArea = options.safeArea});
  Audio().OpenSpeakers();
  RunFrames(world, window);
  world.NotifyQuit();
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "keepward: {}\n", error.what());
  return EXIT_FAILURE;
}

}  // namespace keepward
