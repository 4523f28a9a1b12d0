#include <SDL.h>

#include "engine/graphics/FrameRenderer.h"
#include "engine/platform/Screen.h"
#include "engine/platform/window/Window.h"
#include "support/DeviceTest.h"
#include "support/VirtualDesktop.h"

namespace keepward {
namespace {

class WindowTest : public DeviceTest {
 protected:
  /// Runs frames in the window until the condition holds.
  bool PlayUntil(const std::function<bool()>& condition) {
    return Eventually([&] {
      window.Update();
      renderer.SetFramebuffer(window.Framebuffer());
      RunFrames();
      window.Present();
      return condition();
    });
  }
  /// Runs enough frames for the desktop's answers to arrive.
  void Settle() {
    PlayUntil([frames = 0]() mutable { return ++frames == 5; });
  }
  bool ScreenBecomes(Vec2Int size) {
    return PlayUntil([=] { return Screen::Size() == size; });
  }

  VirtualDesktop desktop{{1280, 720}, dataDir};
  Window window{{.title = "Test"}};
  FrameRenderer renderer;
};

TEST_F(WindowTest, TheScreenFollowsTheChosenResolutionAndThePlayersResizing) {
  auto& display = World::Get<Display>();
  EXPECT_THAT(display.Resolutions(), testing::ElementsAre(Resolution{1280, 720, 60}));
  display.SetResolution({800, 450, 60});
  ASSERT_TRUE(ScreenBecomes({800, 450}));

  desktop.Do({"search", "--name", "^Test$", "windowsize", "700", "500"});
  ASSERT_TRUE(ScreenBecomes({700, 500}));
  display.SetResolution({800, 450, 60});
  window.Update();
  EXPECT_EQ(Screen::SafeArea(), (Rect{{0, 0}, {700, 500}}));
}

TEST_F(WindowTest, AFullWindowAtALowerResolutionStillFillsTheDesktop) {
  Make("components: {Camera: {background: '#ff0000'}}");
  Make("components: {Camera: {background: '#0000ff', depth: 1, viewport: [0.5, 0.5, 1, 1]}}");
  World::Get<Display>().SetMode(DisplayMode::FullWindow);
  World::Get<Display>().SetResolution({640, 360, 60});
  ASSERT_TRUE(PlayUntil([&] {
    return desktop.ColorAt({1, 718}) == 0xff0000 && desktop.ColorAt({1278, 1}) == 0x0000ff;
  }));
  EXPECT_EQ(Screen::Size(), Vec2Int(640, 360));

  desktop.Do({"mousemove", "1000", "120"});
  EXPECT_TRUE(PlayUntil([] { return Distance(Hardware().PointerPosition(), {500, 300}) < 1; }));

  World::Get<Display>().SetMode(DisplayMode::Windowed);
  EXPECT_TRUE(PlayUntil([&] {
    return desktop.ColorAt({1, 718}) == 0 && desktop.ColorAt({958, 181}) == 0x0000ff;
  }));
}

TEST_F(WindowTest, TheCursorFollowsTheGameAndALockedMouseIsStillHeard) {
  auto& cursor = World::Get<HardwareCursor>();
  desktop.Do({"search", "--name", "^Test$", "windowfocus", "mousemove", "400", "300"});
  ASSERT_TRUE(PlayUntil([] { return SDL_GetKeyboardFocus() && SDL_GetMouseFocus(); }));

  cursor.SetPicture(Bitmap(32, 32, {255, 0, 0, 255}), {32, 32});
  cursor.SetVisible(false);
  cursor.SetLockMode(CursorLockMode::Confined);
  window.Update();
  EXPECT_NE(SDL_GetCursor(), SDL_GetDefaultCursor());
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  EXPECT_THAT(desktop.Do({"mousemove", "0", "0", "getmouselocation"}),
              testing::Not(testing::StartsWith("x:0 y:0")));

  cursor.Warp({300, 200});
  Settle();
  const Vec2 resting = Hardware().PointerPosition();
  EXPECT_LT(Distance(resting, {300, 200}), 1);
  // Locking must not pass for a move, which would bring the hidden cursor straight back.
  for (const auto mode : {CursorLockMode::Locked, CursorLockMode::None, CursorLockMode::Locked}) {
    cursor.SetLockMode(mode);
    Settle();
    EXPECT_EQ(SDL_GetGrabbedWindow() != nullptr, mode == CursorLockMode::Locked);
    EXPECT_EQ(Hardware().PointerPosition(), resting);
  }
  cursor.SetVisible(true);
  Settle();
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  EXPECT_TRUE(PlayUntil([&] {
    desktop.Do({"mousemove_relative", "20", "0"});
    return Hardware().PointerPosition().x > resting.x;
  }));

  // A tablet or a remote desktop places the pointer instead of nudging it, and must be heard too.
  // Let go, the pointer stays where the player put it, which is where the next click lands.
  desktop.Do({"search", "--name", "^Test$", "mousemove", "--window", "%1", "500", "100"});
  const Vec2 placed(500.5f, Screen::Height() - 100.5f);
  EXPECT_TRUE(PlayUntil([&] { return Distance(Hardware().PointerPosition(), placed) < 1; }));
  cursor.SetLockMode(CursorLockMode::None);
  Settle();
  EXPECT_NE(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  desktop.Do({"click", "1"});
  EXPECT_TRUE(PlayUntil([&] {
    return Hardware().Mouse().WasPressedThisFrame(MouseButton::Left) &&
           Distance(Hardware().PointerPosition(), placed) < 1;
  }));
}

// A desktop may hide a window rather than minimise it; either way nobody sees it, and once it is
// back its picture must be painted again, as the desktop kept none.
TEST_F(WindowTest, AHiddenWindowCountsAsMinimisedAndIsRepaintedWhenShown) {
  Settle();
  window.TakeLostPicture();
  ASSERT_FALSE(window.IsMinimized());
  desktop.Do({"search", "--name", "^Test$", "windowunmap"});
  ASSERT_TRUE(PlayUntil([&] { return window.IsMinimized(); }));
  window.TakeLostPicture();

  desktop.Do({"search", "--name", "^Test$", "windowmap"});
  ASSERT_TRUE(PlayUntil([&] { return !window.IsMinimized(); }));
  EXPECT_TRUE(window.TakeLostPicture());
  EXPECT_FALSE(window.TakeLostPicture());
}

// A developer's stand-in for a notch: the part of it on the screen is safe, through any resizing.
TEST_F(DeviceTest, AStandInSafeAreaIsKeptWithinTheScreenAsItChanges) {
  VirtualDesktop desktop{{1280, 720}, dataDir};
  Window window{
      {.title = "Notch", .size = Vec2Int(1280, 720), .safeArea = Rect{{96, 0}, {1184, 720}}}};
  EXPECT_EQ(Screen::SafeArea(), (Rect{{96, 0}, {1184, 720}}));

  desktop.Do({"search", "--name", "^Notch$", "windowsize", "700", "500"});
  EXPECT_TRUE(Eventually([&] {
    window.Update();
    RunFrames();
    return Screen::Size() == Vec2Int(700, 500);
  }));
  EXPECT_EQ(Screen::SafeArea(), (Rect{{96, 0}, {700, 500}}));
}

}  // namespace
}  // namespace keepward
