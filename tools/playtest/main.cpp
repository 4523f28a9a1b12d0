// Plays the game without a window, as fast as it can, and tells how the play ended.

#include <fmt/format.h>
#include <signal.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>

#include "Playtester.h"
#include "app/GamePlatform.h"
#include "app/TouchMode.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "menus/settings/SettingsManager.h"

namespace keepward {
namespace {

// mkdtemp overwrites the six X's in place and creates the folder, so the template has to be a
// writable string and what comes back is the real name. A failure throws, which main turns into a
// message and exit status 1.
std::filesystem::path FreshFolder() {
  std::string folder = std::filesystem::temp_directory_path() / "keepward-playtest-XXXXXX";
  if (!mkdtemp(folder.data())) throw std::runtime_error("no temporary folder");
  return folder;
}

// The separator depends on whether anything has been written yet, so no comma leads or trails: the
// names a and b give ["a", "b"], and an empty list gives [].
std::string JsonList(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names)
    list += fmt::format("{}\"{}\"", list.empty() ? "" : ", ", name);
  return "[" + list + "]";
}

// A std::map runs in key order, so equal counts always print as the same text, whatever order they
// were counted in. No counts give {}.
std::string JsonCounts(const std::map<std::string, int>& counts) {
  std::string object;
  for (const auto& [name, count] : counts)
    object += fmt::format("{}\"{}\": {}", object.empty() ? "" : ", ", name, count);
  return "{" + object + "}";
}

std::string JsonShopOffers(const std::vector<ShopOffer>& offers) {
  std::string list;
  for (const ShopOffer& offer : offers) {
    // fmt reads a doubled brace as a literal one, so the outer pairs print the object's own braces
    // while {} takes a value.
    list += fmt::format(
        "{}{{\"map\": {}, \"gold\": {}, \"items\": {}, \"cheapest\": {}, \"total\": {}}}",
        list.empty() ? "" : ", ", offer.map, offer.gold, offer.items, offer.cheapest, offer.total);
  }
  return "[" + list + "]";
}

/// A figure of the process's memory from /proc/self/status, such as "VmRSS" (what it holds now) or
/// "VmHWM" (the most it has held), in MiB.
double MemoryMegabytes(std::string_view field) {
  // Where this file can't be opened the first getline fails, and the figure is reported as 0.
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The colon must follow directly, so a longer field name that merely begins the same is passed
    // over. The size test comes first to keep the index inside the line.
    if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
      // strtod skips the blanks before the number and stops at the unit after it. The kernel
      // counts in kB, so 204800 kB becomes 200.
      return std::strtod(line.c_str() + field.size() + 1, nullptr) / 1024;
    }
  }
  return 0;
}

// Prints the lines meant for people first and the JSON object last, on a single line, so a script
// can take the last line of each play's report.
void Report(const PlayResult& result) {
  if (!result.inputSummary.empty()) fmt::print("{}\n", result.inputSummary);
  fmt::print("{}\n", result.slowestFramesSummary);
  fmt::print("cards taken: {}, skills cast: {}, aims confirmed: {}, shops visited: {}\n",
             result.cardsTaken, result.skillsCast, result.aimsConfirmed, result.shopsVisited);
  // The memory figures are read here, as the report is printed, and belong to the whole process:
  // in a series of plays the peak covers the earlier ones too. The hash goes out as a string of 16
  // hex digits, since a JSON reader that keeps numbers as doubles would round a 64-bit value.
  fmt::print(
      "{{\"result\": \"{}\", \"map\": {}, \"wave\": {}, \"errors\": {}, \"resumed\": {}, "
      "\"game_seconds\": {:.2f}, \"wall_seconds\": {:.2f}, \"kills\": {}, "
      "\"endless_seconds\": {:.2f}, \"castle_falls\": {}, \"retried\": {}, \"scene\": \"{}\", "
      "\"tutorial_screens\": {}, \"build\": \"{}\", \"towers_built\": {}, "
      "\"tower_upgrades\": {}, \"skill_casts\": {}, \"shop_offers\": {}, \"time_scale\": {:.2f}, "
      "\"open_panels\": {}, \"play\": {}, \"language\": \"{}\", "
      "\"rss_mb\": {:.1f}, \"peak_rss_mb\": {:.1f}, \"state_hash\": \"{:016x}\"}}\n",
      result.result, result.map, result.wave, result.errors, result.resumed, result.gameSeconds,
      result.wallSeconds, result.kills, result.endlessSeconds, result.castleFalls, result.retried,
      result.scene, JsonList(result.tutorialScreens), result.build, JsonCounts(result.towersBuilt),
      JsonCounts(result.towerUpgrades), JsonCounts(result.skillCasts),
      JsonShopOffers(result.shopOffers), result.timeScale, result.openPanels, result.play,
      result.language, MemoryMegabytes("VmRSS"), MemoryMegabytes("VmHWM"), result.stateHash);
  // Stdout is buffered in blocks when it goes to a pipe or a file. Without the flush a play's
  // report could sit there while the next plays run.
  std::fflush(stdout);
}

// Runs all the plays in one world and returns the exit status. `safeArea` is either empty, which
// leaves the safe area alone, or holds the four numbers X, Y, W, H.
int Run(PlayOptions options, const std::vector<int>& safeArea) {
  // Noted before the folder is filled in, because afterwards the path is no longer empty and
  // nothing would tell a folder made here from one the user named.
  const bool temporary = options.dataDir.empty();
  if (temporary) options.dataDir = FreshFolder();

  Platform platform = GamePlatform();
  platform.dataDir = options.dataDir;
  platform.seed = options.seed;
  // One day for every play, so that nothing hangs on the date.
  platform.calendar = [] {
    // The same moment on every call, 20000 days after the clock's epoch, so the game's calendar
    // stands still even during a long play.
    return std::chrono::system_clock::time_point(std::chrono::hours(24 * 20000));
  };
  Log::SetEcho(Log::Echo::Problems);

  // As closing the game's window does: the play stops at the next frame, "stopped", and the
  // world quits as it always does, writing what is still to be written.
  struct sigaction stop {};
  // A lambda without captures converts to the plain function pointer that sigaction wants. It does
  // no more than set a lock-free atomic, one of the few things a signal handler may do.
  stop.sa_handler = [](int) { Playtester::StopSoon(); };
  for (const int signal : {SIGTERM, SIGINT}) sigaction(signal, &stop, nullptr);

  bool failed = false;
  {
    // The inner block ends the world's life before its data folder is removed below. The platform
    // is moved away here, so later code must use `options`, which still has its own copy of the
    // folder's path.
    World world(std::move(platform));
    Screen::SetSize({options.size.first, options.size.second});
    // As on a phone, the way `keepward --touch` plays.
    if (options.input == "touch") TouchMode::Enable();
    if (safeArea.size() == 4) {
      // Turns a corner and a size into two opposite corners: 0,40,1920,1000 becomes the rectangle
      // from (0, 40) to (1920, 1040).
      const Vec2 corner(safeArea[0], safeArea[1]);
      Screen::SetSafeArea({corner, corner + Vec2(safeArea[2], safeArea[3])});
    }
    // One play after another in the same world, as a player plays run after run without leaving
    // the game; each tells how it ended as soon as it has.
    for (int play = 1; play <= options.plays; ++play) {
      // Made anew for each play, so one play's counts and notes are gone before the next begins.
      // Only the world and what it holds carry over.
      Playtester tester(options, play);
      const PlayResult result = tester.Play();
      Report(result);
      // One bad play fails the whole process, though the plays after it still run. Being stopped
      // early or losing the castle does not count as a failure in itself.
      failed = failed || result.result == "stuck" || result.errors > 0;
      // Asked after the report, so an interrupted play still tells how it stood. The flag is not
      // cleared between plays, so going on would only start plays that end at once.
      if (Playtester::StopAsked()) break;
    }
    world.NotifyQuit();
  }
  // A folder given with --data-dir is kept, so that a later --resume can find its run. The
  // overload with an error code does not throw, so a failed clean-up leaves the exit status as the
  // plays decided it.
  if (temporary) {
    std::error_code ignored;
    std::filesystem::remove_all(options.dataDir, ignored);
  }
  return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace keepward

int main(int argc, char** argv) try {
  keepward::PlayOptions options;
  CLI::App app("Plays Keepward without a window, as fast as it can, and prints how it ended.");
  // Options copy these defaults when they are added, so this has to come before the first
  // add_option for the help to show each default value.
  app.option_defaults()->always_capture_default();
  app.add_option("--mode", options.mode, "The game mode")
      ->check(CLI::IsMember({"campaign", "endless", "tutorial"}));
  app.add_option("--hero", options.hero, "The hero")->check(CLI::IsMember({"Warrior", "Archer"}));
  app.add_option("--build", options.build,
                 "The hero's starting build, by its name; the one his page shows first if unset");
  app.add_option("--difficulty", options.difficulty, "How many curses every map draws")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--input", options.input, "The device to play with")
      ->check(CLI::IsMember({"mouse", "gamepad", "touch"}));
  app.add_option("--style", options.style,
                 "careful plays to win, idle only dismisses screens, "
                 "random presses and clicks anything but Quit")
      ->check(CLI::IsMember({"careful", "idle", "random"}));
  app.add_option("--seed", options.seed, "The random seed");
  app.add_option("--until-map", options.untilMap, "Stop once this many maps are won")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--minutes", options.minutes,
                 "Stop each play after this many minutes of the real clock")
      ->check(CLI::PositiveNumber);
  app.add_option("--plays", options.plays,
                 "Play this many times in one process, each from the main menu")
      ->check(CLI::PositiveNumber);
  app.add_option("--data-dir", options.dataDir, "The data folder; a fresh temporary one if unset");
  app.add_flag("--resume", options.resume, "Continue slot 1 if it holds a run");
  app.add_option("--retries", options.retries,
                 "Try again from the last save this many times when the castle falls")
      ->check(CLI::NonNegativeNumber);
  // 1280x720 is split at the x into the pair's two numbers, and each must be positive.
  app.add_option("--size", options.size, "WIDTHxHEIGHT in pixels")
      ->delimiter('x')
      ->default_str("1920x1080")
      ->check(CLI::PositiveNumber);
  std::vector<int> safeArea;
  app.add_option("--safe-area", safeArea,
                 "X,Y,W,H: the pixels that no notch covers, from the screen's bottom left")
      ->delimiter(',')
      ->expected(4);
  app.add_option("--shots", options.shots,
                 "Save a PNG of each screen when first met, and of each map in mid-battle");
  app.add_option("--language", options.language,
                 "Choose the language at this place of the settings panel's list (0 English) "
                 "before the run")
      ->check(CLI::Validator(
          [](const std::string& value) -> std::string {
            // Checks run during parsing, before Run makes the world, so the list of names has to
            // be available without one.
            const auto& names = keepward::SettingsManager::LanguageNames();
            int index = -1;
            // The cast comes first, so text that is no number is refused before the index is
            // compared. With five names, 4 passes and 5 does not.
            if (!CLI::detail::lexical_cast(value, index) || index < 0 ||
                index >= std::ssize(names)) {
              return fmt::format(
                  "{} is not a place in the list of languages, which runs from 0 "
                  "({}) to {} ({})",
                  value, names.front(), names.size() - 1, names.back());
            }
            // An empty string tells CLI11 that the value is valid; any other text is shown as the
            // error.
            return {};
          },
          "INDEX"));
  // On a bad option, and for --help too, the macro prints the text and returns from main itself,
  // so Run sees only checked options.
  CLI11_PARSE(app, argc, argv);
  return keepward::Run(options, safeArea);
} catch (const std::exception& error) {
  fmt::print(stderr, "keepward-playtest: {}\n", error.what());
  return 1;
}
