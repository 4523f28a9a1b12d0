/*
 * Starts the built program as a child process and judges it from outside, by pixels on a virtual
 * desktop, its exit status and its output. Launch() puts the command line together with the test's
 * own data folder, so runs leave other saves alone. Two tests wait for a picture, click and then
 * end the game with Terminate(); the other two expect it to stop by itself with status 1 and a
 * short complaint. Waits on the picture also stop when the process ends, so a crash fails at once
 * with the game's output.
 */
#include <fstream>
#include <thread>

#include "app/BuildInfo.h"
#include "support/VirtualDesktop.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using testing::HasSubstr;

/// Runs the real `keepward`, on the test's data folder.
class ApplicationTest : public WorldTest {
 protected:
  /// `environment` is as the `env` program takes it.
  ChildProcess Launch(const std::vector<std::string>& options,
                      const std::vector<std::string>& environment = {}) {
    // The order matters to `env`: its options and assignments must come before the program's name,
    // and whatever follows the name goes to the program.
    std::vector<std::string> command = {"env"};
    command.insert(command.end(), environment.begin(), environment.end());
    command.insert(command.end(), {BuildInfo::BinaryDir() / "keepward", "--data-dir", dataDir});
    command.insert(command.end(), options.begin(), options.end());
    return ChildProcess(command);
  }
};

TEST_F(ApplicationTest, AClickInTheRealWindowChangesThePictureAndSigtermEndsItCleanly) {
  constexpr uint32_t kRed = 0xff0000;
  constexpr uint32_t kGreen = 0x00ff00;
  const VirtualDesktop desktop({640, 360}, dataDir);
  ChildProcess game = Launch({"--fixtures", "--scene", "ClickSample", "--size", "640x360"});
  // Waits at a point near the bottom right corner. The wait also stops if the game ends, and the
  // second check then turns that into a failure instead of letting it pass for the colour.
  const auto backdropBecomes = [&](uint32_t color) {
    return Eventually([&] {
             return game.HasEnded() || desktop.ColorAt({630, 350}) == color;
           }) &&
           !game.HasEnded();
  };

  ASSERT_TRUE(backdropBecomes(kRed)) << game.Output();
  EXPECT_NE(desktop.ColorAt({160, 90}), kRed) << "the button is not drawn";
  // 270 is 360 - 90, the button's height mirrored, so a picture drawn upside down would fail here.
  EXPECT_EQ(desktop.ColorAt({160, 270}), kRed);

  desktop.Do({"mousemove", "160", "90", "click", "1"});
  EXPECT_TRUE(backdropBecomes(kGreen)) << game.Output();
  EXPECT_EQ(game.Terminate(), 0) << game.Output();
}

TEST_F(ApplicationTest, ItOpensOnTheMainMenuWhoseStartButtonLeadsIntoTheCampaign) {
  const VirtualDesktop desktop({640, 360}, dataDir);
  ChildProcess game = Launch({"--size", "640x360"});
  // The middle of the start button, and a point of the blue field of the title picture's shield.
  const Vec2Int button(320, 181);
  const Vec2Int shield(302, 54);
  // Colours are 0xRRGGBB: 0xf0c040 has red 240 and blue 64 and passes as golden, while white fails
  // on its blue of 255.
  const auto isGolden = [](uint32_t color) { return (color >> 16) > 200 && (color & 0xff) < 120; };
  const auto isBlue = [](uint32_t color) { return (color & 0xff) > ((color >> 16) & 0xff) + 60; };

  ASSERT_TRUE(Eventually([&] { return game.HasEnded() || isGolden(desktop.ColorAt(button)); }) &&
              !game.HasEnded())
      << game.Output();
  EXPECT_TRUE(isBlue(desktop.ColorAt(shield)));

  desktop.Do({"mousemove", std::to_string(button.x), std::to_string(button.y), "click", "1"});
  // The menu gives way to the loading screen and then the campaign, whose map is drawn anew for
  // each run, so only the menu's going away and the game's going on can be told from the pixels.
  EXPECT_TRUE(Eventually([&] {
                return game.HasEnded() ||
                       (!isGolden(desktop.ColorAt(button)) && !isBlue(desktop.ColorAt(shield)));
              }) &&
              !game.HasEnded())
      << game.Output();
  // A crash while the campaign loads or begins may come after the menu has gone, so the game gets
  // three more seconds to show one.
  std::this_thread::sleep_for(std::chrono::seconds(3));
  EXPECT_FALSE(game.HasEnded()) << game.Output();
  EXPECT_EQ(game.Terminate(), 0) << game.Output();
}

TEST_F(ApplicationTest, WithoutADisplayOrOpenGlItSaysSoInOneLine) {
  // `-u` takes a variable out of the environment, while `SDL_VIDEODRIVER=` leaves it set but
  // empty; both must lead to the same complaint. The dummy driver gets past the display check and
  // fails at OpenGL instead.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"-uDISPLAY", "-uWAYLAND_DISPLAY", "-uSDL_VIDEODRIVER"}, "no display"},
      {{"-uDISPLAY", "-uWAYLAND_DISPLAY", "SDL_VIDEODRIVER="}, "no display"},
      {{"SDL_VIDEODRIVER=dummy"}, "OpenGL"}};
  for (const auto& [environment, complaint] : cases) {
    ChildProcess game = Launch({}, environment);
    EXPECT_EQ(game.ExitStatus(), 1);
    EXPECT_THAT(game.Output(), HasSubstr(complaint));
    EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
  }
}

TEST_F(ApplicationTest, BrokenContentAnywhereStopsItBeforeTheWindowOpens) {
  std::filesystem::create_directories(dataDir / "content/templates");
  // Nothing refers to this template, so it is found only if the whole folder is checked. The
  // unknown component stands on the second line, hence the `:2: ` expected below.
  std::ofstream(dataDir / "content/templates/Unused.yaml") << "components:\n  Nonsense: {}\n";
  ChildProcess game = Launch({"--content", dataDir / "content"}, {"SDL_VIDEODRIVER=dummy"});
  EXPECT_EQ(game.ExitStatus(), 1);
  EXPECT_THAT(game.Output(), HasSubstr("templates/Unused.yaml:2: "));
  // With the dummy driver, opening the window would have brought the OpenGL complaint, so its
  // absence shows that the content was checked first.
  EXPECT_THAT(game.Output(), testing::Not(HasSubstr("OpenGL")));
}

}  // namespace
}  // namespace keepward
