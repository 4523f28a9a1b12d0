#include "engine/graphics/Camera.h"
#include "engine/platform/Screen.h"
#include "input/screen/AspectRatioEnforcer.h"
#include "input/screen/FixedAspectRatio.h"
#include "support/InterfaceChecks.h"

namespace keepward {
namespace {

auto IsNearRect(Rect expected) {
  return testing::Truly([=](const Rect& rect) {
    return Distance(rect.min, expected.min) < 1e-3f && Distance(rect.max, expected.max) < 1e-3f;
  });
}

class ScreenFitTest : public WorldTest {
 protected:
  /// The HUD of a level: a panel that holds the interface between two bars, and a stick.
  Ref<SceneObject> MakeHud() {
    return Make(R"(
      components:
        Canvas:
        SafeAreaPillarbox: {safeAreaPanel: Panel, leftBar: Left, rightBar: Right}
      children:
        Left: {components: {UiRect: {anchor: StretchLeft}, Image: }}
        Right: {components: {UiRect: {anchor: StretchRight}, Image: }}
        Panel:
          components:
            UiRect: {anchor: Stretch, margin: [10, 0, 30, 0]}
          children:
            Stick:
              components:
                UiRect: {anchor: BottomLeft, size: 200}
                Image:
                OnScreenJoystick: {knob: Knob}
              children:
                Knob: {components: {UiRect: {size: 60}, Image: }}
        Notch:
          components:
            UiRect: {anchor: Stretch}
            SafeAreaUI:)");
  }
};

// Each screen in turn, on one camera of each kind: each fits again when the screen changes.
TEST_F(ScreenFitTest, CamerasAreBoxedToTheTargetShapeOnEveryScreenInTurn) {
  Screen::SetSize({2400, 1080});
  const auto pillared = Make("components: {Camera: {depth: 1}, FixedAspectRatio: }");
  const auto main = Make("tag: MainCamera\ncomponents: {Camera: }");
  const auto enforcer = Make("components: {AspectRatioEnforcer: }");
  const auto pillars = [&] { return pillared->GetComponent<Camera>()->viewport; };
  const auto letterbox = [&] { return main->GetComponent<Camera>()->viewport; };

  struct Case {
    Vec2Int screen;
    Rect pillars;
    Rect letterbox;
  };
  const Case cases[] = {
      {{2400, 1080}, {{0.1f, 0}, {0.9f, 1}}, {{0, 0}, {1, 1}}},
      {{1024, 768}, {{0, 0}, {1, 1}}, {{0, 0.125f}, {1, 0.875f}}},
      {{1920, 1080}, {{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}},
      {{2560, 1080}, {{0.125f, 0}, {0.875f, 1}}, {{0, 0}, {1, 1}}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.screen.x << " x " << each.screen.y);
    Screen::SetSize(each.screen);
    RunFrames();
    EXPECT_THAT(pillars(), IsNearRect(each.pillars));
    EXPECT_THAT(letterbox(), IsNearRect(each.letterbox));
  }
  EXPECT_EQ(enforcer->GetComponent<AspectRatioEnforcer>()->mainCamera.Get(),
            main->GetComponent<Camera>().Get());
}

TEST_F(ScreenFitTest, WithoutAMainCameraTheLetterboxOnlySaysSo) {
  ExpectError("no camera");
  Make("components: {AspectRatioEnforcer: }");
  Screen::SetSize({1024, 768});
  RunFrames(2);
}

TEST_F(ScreenFitTest, OnAWideScreenThePanelIsNarrowedAFrameLaterAndWidenedAgainWhenItIsNot) {
  Screen::SetSize({2400, 1080});
  const auto hud = MakeHud();
  const auto panel = hud->Find("Panel");
  RunFrames();
  // The first frame is the canvas's own; the authored panel still spans the screen.
  EXPECT_THAT(BoxOf(panel), IsBox(10, 0, 2360, 1080));

  RunFrames();
  EXPECT_THAT(BoxOf(panel), IsBox(240, 0, 1920, 1080));
  EXPECT_THAT(BoxOf(hud->Find("Left")), IsBox(0, 0, 240, 1080));
  EXPECT_THAT(BoxOf(hud->Find("Right")), IsBox(2160, 0, 240, 1080));

  // A narrower screen gets back what the designer wrote, margins and all; the bars go.
  Screen::SetSize({1920, 1080});
  RunFrames();
  EXPECT_THAT(BoxOf(panel), IsBox(10, 0, 1880, 1080));
  EXPECT_EQ(UiRect::Of(hud->Find("Left"))->Width(), 0);

  // Twice the pixels of a wide screen make the same canvas; a wider one wider bars.
  Screen::SetSize({5120, 2160});
  RunFrames();
  EXPECT_THAT(BoxOf(panel), IsBox(320, 0, 1920, 1080));
  Screen::SetSize({2560, 1080});
  RunFrames();
  EXPECT_THAT(BoxOf(panel), IsBox(320, 0, 1920, 1080));
  EXPECT_THAT(BoxOf(hud->Find("Right")), IsBox(2240, 0, 320, 1080));

  // A narrow screen is wholly the panel's, and makes the canvas taller instead.
  Screen::SetSize({1024, 768});
  RunFrames();
  EXPECT_THAT(BoxOf(panel), IsBox(10, 0, 1880, 1440));
}

TEST_F(ScreenFitTest, ThePanelFollowsTheSafeAreaAsItChanges) {
  Screen::SetSize({2400, 1080});
  Screen::SetSafeArea({{88, 0}, {2312, 1080}});
  const auto notch = UiRect::Of(MakeHud()->Find("Notch"));
  RunFrames();
  EXPECT_NEAR(notch->AnchorMin().x, 0.0367f, 1e-4f);
  EXPECT_NEAR(notch->AnchorMax().x, 0.9633f, 1e-4f);
  EXPECT_EQ(notch->AnchorMin().y, 0);
  EXPECT_EQ(notch->AnchorMax().y, 1);

  // The phone turns round: the notch is now at the other side, and lower corners are rounded.
  Screen::SetSafeArea({{0, 40}, {2312, 1080}});
  RunFrames();
  EXPECT_EQ(notch->AnchorMin(), Vec2(0, 40.0f / 1080));
  EXPECT_NEAR(notch->AnchorMax().x, 0.9633f, 1e-4f);

  // A new size makes all of the screen safe again.
  Screen::SetSize({1280, 720});
  RunFrames();
  EXPECT_EQ(notch->AnchorMin(), Vec2(0));
  EXPECT_EQ(notch->AnchorMax(), Vec2(1));
  EXPECT_THAT(BoxOf(notch->GetObject()), IsBox(0, 0, 1920, 1080));
}

}  // namespace
}  // namespace keepward
