/*
 * Turns the command line into launch options and passes them to `RunApplication`, whose result
 * becomes the exit status. The defaults are filled in first, and the options given then replace
 * them or add to them during parsing. The callbacks write straight into `options`, so it is moved
 * away only after parsing is over.
 */
#include <CLI/CLI.hpp>
#include <array>
#include <cstdlib>
#include <exception>
#include <random>
#include <sstream>

#include "app/Application.h"
#include "app/BuildInfo.h"
#include "app/GamePlatform.h"
#include "engine/platform/Log.h"

namespace keepward {
namespace {

// Reads a number, a character and a number, so "1280x720" gives 1280, 'x' and 720. Each side must
// lie between 1 and 16384.
Vec2Int ParseSize(const std::string& text) {
  constexpr int kLongestSide = 16384;
  const auto fits = [](int side) { return side > 0 && side <= kLongestSide; };
  Vec2Int size(0);
  char separator = 0;
  std::istringstream stream(text);
  stream >> size.x >> separator >> size.y;
  // Not being at the end means that something follows, as in "1280x720p". No test for a failed
  // read is needed: in "1280x" the height stays 0, and a height too big for an int is stored as
  // the largest int, so `fits` refuses both.
  if (!stream.eof() || separator != 'x' || !fits(size.x) || !fits(size.y)) {
    throw CLI::ValidationError("--size", "expected a size such as 1280x720");
  }
  return size;
}

/// "X,Y,W,H" in pixels from the screen's bottom left.
Rect ParseArea(const std::string& text) {
  std::array<int, 4> numbers{};
  char separator = ',';
  std::istringstream stream(text);
  // The separator starts as a comma to let the first number in, and a wrong one ends the loop and
  // is still there for the check below.
  for (std::size_t i = 0; i < numbers.size() && separator == ','; ++i) {
    if (i > 0) stream >> separator;
    stream >> numbers[i];
  }
  // The sizes have no upper limit here, so `fail` is what refuses a last number too big for an
  // int.
  if (!stream.eof() || stream.fail() || separator != ',' || numbers[0] < 0 || numbers[1] < 0 ||
      numbers[2] <= 0 || numbers[3] <= 0) {
    throw CLI::ValidationError("--safe-area", "expected an area such as 88,0,2224,1080");
  }
  const Vec2 corner(numbers[0], numbers[1]);
  // The rectangle takes two corners, not a size: 88,0,2224,1080 runs from (88, 0) to (2312, 1080).
  return {corner, corner + Vec2(numbers[2], numbers[3])};
}

}  // namespace
}  // namespace keepward

int main(int argc, char** argv) try {
  using namespace keepward;

  LaunchOptions options{GamePlatform()};
  Platform& platform = options.platform;
  platform.dataDir = DefaultDataDir("keepward");
  // A fresh seed for each start; no option below sets it.
  platform.seed = std::random_device()();

  CLI::App app("Keepward: a tower-defence roguelite with a hero.", "keepward");
  app.set_version_flag("--version", fmt::format("Keepward {}", BuildInfo::Version()));
  // Adds an option whose text goes to `take` during parsing, with `valueName` standing for the
  // value in the help.
  const auto addText = [&](const char* name, const char* valueName, const char* help,
                           const std::function<void(const std::string&)>& take) {
    return app.add_option_function<std::string>(name, take, help)->option_text(valueName);
  };
  addText("--data-dir", "DIR", "Keep saves and preferences in this folder",
          [&](const std::string& folder) { platform.dataDir = folder; });
  addText("--size", "WxH", "Play in a window of this size, whatever the settings say",
          [&](const std::string& size) { options.windowSize = ParseSize(size); });

  app.add_flag("--touch", options.touch, "Play with fingers on a touch screen, as on a phone");

  // Applies to the options added after it, so the order decides which ones the help lists for
  // developers.
  app.option_defaults()->group("For developers");
  app.add_flag("--developer", platform.developer, "Switch on the cheats and the developer log");
  addText("--safe-area", "X,Y,W,H",
          "Keep the interface inside these pixels from the bottom left, as if a notch hid the rest",
          [&](const std::string& area) { options.safeArea = ParseArea(area); });
  addText("--scene", "NAME", "Start in this scene instead of MainMenu",
          [&](const std::string& name) { options.firstScene = name; });
  // Appended after the game's own folders, in the same way as `GamePlatformWithFixtures` does it.
  app.add_flag_callback(
      "--fixtures",
      [&] {
        platform.contentDirs.push_back(BuildInfo::FixturesDir());
        platform.bakedDirs.push_back(BuildInfo::BakedFixturesDir());
      },
      "Lay the tests' content over the game's");
  addText("--content", "DIR", "Lay this content folder over the game's",
          [&](const std::string& folder) { platform.contentDirs.emplace_back(folder); })
      ->check(CLI::ExistingDirectory);
  addText("--baked", "DIR", "Lay this folder of baked art and sound over the game's",
          [&](const std::string& folder) { platform.bakedDirs.emplace_back(folder); })
      ->check(CLI::ExistingDirectory);
  // Returns from `main` for `--help` and `--version` too, and for a value that the parsers above
  // refuse, since CLI11 reports all of these by throwing its own parse errors.
  CLI11_PARSE(app, argc, argv);

  // Set before the game starts, so that the log of loading is echoed as well.
  if (platform.developer) Log::SetEcho(Log::Echo::Everything);
  return RunApplication(std::move(options));
} catch (const std::exception& error) {
  fmt::print(stderr, "keepward: {}\n", error.what());
  return EXIT_FAILURE;
}
