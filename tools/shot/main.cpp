// Takes a screenshot of a scene without opening a window.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "app/GamePlatform.h"
#include "app/TouchMode.h"
#include "engine/graphics/OffscreenView.h"
#include "engine/graphics/PngFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace keepward {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;

/// What the command line asks for: the scene, the picture and how the game is set up to take it.
struct Options {
  std::string scene;
  std::filesystem::path output = "shot.png";
  std::pair<int, int> size{1920, 1080};
  // Thirty frames of 1/60 second come to half a second of game time before the picture is taken.
  int frames = 30;
  std::uint64_t seed = 1;
  bool fixtures = false;
  bool touch = false;
  // Empty when the option is not given, otherwise x, y, width and height in that order.
  std::vector<int> safeArea;
  std::vector<std::filesystem::path> contentDirs;
  std::vector<std::filesystem::path> bakedDirs;
};

/// False if the game logged a failure on the way.
bool Shoot(const Options& options) {
  // The platform must be complete before it is moved into the world below, so the seed and the
  // extra folders go in first.
  Platform platform = options.fixtures ? GamePlatformWithFixtures() : GamePlatform();
  platform.seed = options.seed;
  for (const auto& folder : options.contentDirs) platform.contentDirs.push_back(folder);
  for (const auto& folder : options.bakedDirs) platform.bakedDirs.push_back(folder);

  // Latches to false: one failure settles the result, and later entries cannot raise it again.
  bool sound = true;
  Object listener;
  // Subscribing before the world exists lets failures logged while it is built count too. The
  // lambda holds a reference to the flag, which is declared before the listener and so outlives
  // it.
  Log::OnProblem().Subscribe(&listener,
                             [&](const LogEntry& entry) { sound &= !entry.IsFailure(); });

  World world(std::move(platform));
  Screen::SetSize({options.size.first, options.size.second});
  if (options.touch) TouchMode::Enable();
  // The size test tells whether the option was given. The last two numbers are a size, not a
  // corner: 100,0,1720,1080 gives the corners (100, 0) and (1820, 1080).
  if (options.safeArea.size() == 4) {
    const Vec2 corner(options.safeArea[0], options.safeArea[1]);
    Screen::SetSafeArea({corner, corner + Vec2(options.safeArea[2], options.safeArea[3])});
  }
  Scenes().Load(options.scene);
  // The scene arrives at the end of a frame, so the loop runs one that does not count.
  for (int frame = 0; frame < options.frames; ++frame) world.RunFrame(kFrameSeconds);

  OffscreenView view;
  // The capture comes before the summary, which reads its counts from the view's last frame.
  WritePng(view.CaptureFrame(kFrameSeconds), options.output);
  fmt::print("{}: {} quads in {} draw calls\n", options.output.string(), view.LastFrame().quads,
             view.LastFrame().drawCalls);
  // A failure changes only the exit code; the picture has been written by now and can still be
  // looked at.
  return sound;
}

}  // namespace
}  // namespace keepward

int main(int argc, char** argv) try {
  keepward::Options options;
  CLI::App app("Runs a scene without a window and saves its last frame as a PNG file.");
  // Options copy these defaults when they are added, so this has to precede them. It makes the
  // help text show the initial values of the fields.
  app.option_defaults()->always_capture_default();
  app.add_option("scene", options.scene, "A scene of content/scenes, without .yaml")->required();
  app.add_option("-o,--output", options.output, "The file to write");
  // The delimiter splits 1280x720 into the pair's two numbers. The default is spelled out so that
  // the help shows it in the form the user types.
  app.add_option("-s,--size", options.size, "WIDTHxHEIGHT in pixels")
      ->delimiter('x')
      ->default_str("1920x1080")
      ->check(CLI::PositiveNumber);
  app.add_option("--safe-area", options.safeArea,
                 "X,Y,W,H: the pixels that no notch covers, from the screen's bottom left")
      ->delimiter(',')
      ->expected(4);
  app.add_option("-n,--frames", options.frames, "How many frames to run, at 60 a second")
      ->check(CLI::PositiveNumber);
  app.add_option("--seed", options.seed, "The random seed");
  app.add_flag("-f,--fixtures", options.fixtures, "Lay the tests' fixtures over the content");
  app.add_flag("--touch", options.touch, "Show the scene as a touch screen has it");
  // Takes one folder each time it is given, so several folders need the option repeated. Otherwise
  // the list would also swallow what follows: in "--content extra menu", menu has to remain the
  // scene.
  app.add_option("--content", options.contentDirs, "A further folder of scenes and templates")
      ->allow_extra_args(false)
      ->check(CLI::ExistingDirectory);
  app.add_option("--baked", options.bakedDirs, "A further folder of baked art and sound")
      ->allow_extra_args(false)
      ->check(CLI::ExistingDirectory);
  // Returns from main by itself on a bad argument or a request for help, so nothing is run then.
  CLI11_PARSE(app, argc, argv);
  return keepward::Shoot(options) ? 0 : 1;
} catch (const std::exception& error) {
  // Exceptions from the whole of main end here, on stderr, apart from the summary on stdout.
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
