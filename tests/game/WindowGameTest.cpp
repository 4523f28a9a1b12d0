// What the game asks of the window, and a battle through whatever the window goes through, without
// a window.

#include "engine/graphics/Camera.h"
#include "engine/graphics/OffscreenView.h"
#include "engine/platform/Display.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UiRect.h"
#include "support/GameSceneTest.h"

namespace keepward {
namespace {

bool IsFinite(const Rect& rect) {
  return std::isfinite(rect.min.x) && std::isfinite(rect.min.y) && std::isfinite(rect.max.x) &&
         std::isfinite(rect.max.y);
}

TEST_F(HeroSceneTest, ABattleDrawnAtAnySizeComesBackAsItWas) {
  EnterRun();
  OffscreenView view;
  Screen::SetSize({640, 360});
  view.CaptureFrame(1 / 60.f);
  const Ref<Camera> camera = Camera::Main();
  ASSERT_TRUE(camera);
  const float size = camera->orthographicSize;
  const Vec2 position = camera->GetObject()->Position();

  for (const Vec2Int screen :
       {Vec2Int(1, 1), Vec2Int(64, 64), Vec2Int(7680, 4320), Vec2Int(1, 4320), Vec2Int(640, 360)}) {
    Screen::SetSize(screen);
    for (int frame = 0; frame < 3; ++frame) view.CaptureFrame(1 / 60.f);
    for (const Ref<UiRect>& rect : FindAllOfType<UiRect>()) {
      EXPECT_TRUE(IsFinite(rect->WorldBounds()))
          << rect->GetObject()->Name() << " at " << screen.x << "x" << screen.y;
    }
    ASSERT_TRUE(hero) << screen.x << "x" << screen.y;
  }
  EXPECT_EQ(Camera::Main(), camera);
  EXPECT_FLOAT_EQ(camera->orthographicSize, size);
  EXPECT_LT(Distance(camera->GetObject()->Position(), position), 1e-3f);
}

// Drawn in software every frame costs the player's processor, so only a map being played takes as
// many as the player allows.
TEST_F(GameSceneTest, TheMenuAndTheLoadingScreenTakeFewerFramesThanAPlayedMap) {
  const auto& display = World::Get<Display>();
  LoadScene("MainMenu");
  RunFrames(3);
  EXPECT_EQ(display.EffectiveFrameLimit(), 30);
  World::Get<Display>().SetFrameLimit(24);
  EXPECT_EQ(display.EffectiveFrameLimit(), 24) << "the player's lower limit holds";
  World::Get<Display>().SetFrameLimit(Display::kNoFrameLimit);

  Loader::Load("Run");
  RunFrames(3);
  EXPECT_GT(display.DrawingLimit(), 0);
  ASSERT_TRUE(RunUntil([] { return !FindOfType<LoadingProgressBar>(); }, 30));
  EXPECT_EQ(display.DrawingLimit(), 0);
  EXPECT_EQ(display.EffectiveFrameLimit(), display.FrameLimit()) << "the player's own";
}

}  // namespace
}  // namespace keepward
