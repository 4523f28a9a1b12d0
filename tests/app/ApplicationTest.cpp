#include <fstream>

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
  const auto backdropBecomes = [&](uint32_t color) {
    return Eventually([&] {
             return game.HasEnded() || desktop.ColorAt({630, 350}) == color;
           }) &&
           !game.HasEnded();
  };

  ASSERT_TRUE(backdropBecomes(kRed)) << game.Output();
  EXPECT_NE(desktop.ColorAt({160, 90}), kRed) << "the button is not drawn";
  EXPECT_EQ(desktop.ColorAt({160, 270}), kRed);

  desktop.Do({"mousemove", "160", "90", "click", "1"});
  EXPECT_TRUE(backdropBecomes(kGreen)) << game.Output();
  EXPECT_EQ(game.Terminate(), 0) << game.Output();
}

TEST_F(ApplicationTest, WithoutADisplayOrOpenGlItSaysSoInOneLine) {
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
  std::ofstream(dataDir / "content/templates/Unused.yaml") << "components:\n  Nonsense: {}\n";
  ChildProcess game = Launch({"--content", dataDir / "content"}, {"SDL_VIDEODRIVER=dummy"});
  EXPECT_EQ(game.ExitStatus(), 1);
  EXPECT_THAT(game.Output(), HasSubstr("templates/Unused.yaml:2: "));
  EXPECT_THAT(game.Output(), testing::Not(HasSubstr("OpenGL")));
}

}  // namespace
}  // namespace keepward
