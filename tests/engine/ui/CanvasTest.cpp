/*
 * Checks how canvases scale to the screen, which graphics a point hits and which pixels are drawn.
 * Make builds the scenes from text; the tests then ask Canvas::GraphicsAt for hits, OverlayQuads
 * for quads or a screenshot for colours. Screen positions are pixels counted from the lower left,
 * whereas sizes in an overlay are canvas units, so some tests convert between the two.
 */
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/InterfaceChecks.h"
#include "support/PixelTest.h"

namespace keepward {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> NamesAt(Vec2 point) {
  std::vector<std::string> names;
  for (const auto& hit : Canvas::GraphicsAt(point)) names.push_back(hit->GetObject()->Name());
  return names;
}

using CanvasTest = WorldTest;

TEST_F(CanvasTest, AnOverlayFillsAnyScreenAndNeverHasLessThanTheReferenceSize) {
  const auto canvas = Make(R"(
    components: {Canvas: }
    children: {Corner: {components: {UiRect: {anchor: TopRight, size: 120}}}})");
  // The scale is the smaller of width / 1920 and height / 1080, so neither side falls below the
  // reference: 1024 x 768 gives 0.533 and hence 1920 x 1440 units, while 2520 x 1080 gives 1 and
  // keeps its width.
  const struct {
    Vec2 screen, units;
  } cases[] = {{{1280, 720}, {1920, 1080}},
               {{3840, 2160}, {1920, 1080}},
               {{1024, 768}, {1920, 1440}},
               {{2520, 1080}, {2520, 1080}}};
  for (const auto& [screen, units] : cases) {
    Screen::SetSize(screen);
    RunFrames();
    EXPECT_LT(Distance(UiRect::Of(canvas)->Size(), units), 0.01f);
    const auto corners = UiRect::Of(canvas->Find("Corner"))->WorldCorners();
    EXPECT_LT(Distance(corners[2], screen), 0.01f);
    EXPECT_LT(Distance(corners[0], screen - 120 * screen.x / units.x), 0.01f);
  }
}

TEST_F(CanvasTest, HitsComeFrontToBackAndRespectMasksAndGroups) {
  const auto root = Make(R"(
    children:
      Camera: {components: {Camera: {orthographicSize: 5.4}}}
      Sign: {position: [1, 0], scale: 0.01, components: {Canvas: {mode: World}, UiRect: {size: 300}, Image: }}
      Hud:
        components: {Canvas: }
        children:
          Window:
            components: {UiRect: {size: 200}, Image: , Mask: {cornerRadius: 100}, CanvasGroup: }
            children:
              Popup: {components: {Canvas: {sortingOrder: 5}, UiRect: {size: [600, 20]}, Image: }}
              Page: {components: {UiRect: {size: 1000}, Image: }}
              Label: {components: {Text: {text: Through}}}
          Later: {components: {UiRect: {size: 10}, Image: }})");
  const Vec2 middle(960, 540);
  // The nested canvas comes first for its sorting order of 5, then later siblings before earlier
  // ones and children before their parent, and the world canvas last. Label, a bare text, takes no
  // hit.
  EXPECT_THAT(NamesAt(middle), ElementsAre("Popup", "Later", "Page", "Window", "Sign"));
  // This point is 127 from the centre: inside the window's square of 200, but outside the circle
  // that a corner radius of 100 makes of it. The mask cuts off Page, but not the window that
  // carries it.
  EXPECT_THAT(NamesAt(middle + Vec2(-90, 90)), ElementsAre("Window"));
  EXPECT_THAT(NamesAt(middle + Vec2(240, 0)), ElementsAre("Popup", "Sign"));
  // At 100 pixels to the world unit the sign's centre lies 100 pixels right of the middle, and its
  // scale of 0.01 makes one pixel one canvas unit.
  EXPECT_LT(Distance(UiRect::Of(root->Find("Sign"))->ScreenToLocal(middle), {-100, 0}), 0.01f);

  const auto group = root->Find("Hud/Window")->GetComponent<CanvasGroup>();
  group->SetBlocksRaycasts(false);
  // The nested canvas escapes the mask but not the group, so Popup goes with the window.
  EXPECT_THAT(NamesAt(middle), ElementsAre("Later", "Sign"));
  group->SetInteractable(false);
  EXPECT_FALSE(CanvasGroup::AllowsInteraction(root->Find("Hud/Window/Popup")));
  EXPECT_TRUE(CanvasGroup::AllowsInteraction(root->Find("Hud/Later")));

  root->SetActive(false);
  EXPECT_THAT(NamesAt(middle), IsEmpty());
}

TEST_F(CanvasTest, WhatIsAboutToBeDestroyedIsNotDrawnBesideItsReplacement) {
  const auto canvas = Make("{components: {Canvas: }, children: {Old: {components: {Image: }}}}");
  Destroy(canvas->Find("Old"));
  Make("components: {Image: }", canvas);
  EXPECT_EQ(OverlayQuads().size(), 1);
}

/// One pixel for ten canvas units.
class CanvasPixelTest : public PixelTest {
 protected:
  CanvasPixelTest() { Screen::SetSize({192, 108}); }
  static Vec2 At(float x, float y) { return Vec2(96, 54) + Vec2(x, y) / 10.0f; }

  // Made before the constructor body sets the screen size, since members are initialised first;
  // the canvas has to follow the change.
  Ref<SceneObject> canvas = Make("components: {Canvas: }");
};

TEST_F(CanvasPixelTest, FillsUncoverTheirShareFromTheirSide) {
  const auto image =
      Make("components: {UiRect: {size: 800}, Image: }", canvas)->GetComponent<Image>();
  // The round fills start at the top and use eighths of a turn, at which the share of the angle
  // equals the share of the square. A clockwise 0.125 ends on the diagonal: (300, 380) lies 38
  // degrees round and shows, (380, 300) at 52 does not.
  const struct {
    FillMethod method;
    float amount;
    Vec2 shown, hidden;
  } cases[] = {{FillMethod::FromLeft, 0.25f, {-300, 0}, {-100, 0}},
               {FillMethod::FromRight, 0.5f, {100, 0}, {-100, 0}},
               {FillMethod::FromBottom, 0.75f, {0, 100}, {0, 300}},
               {FillMethod::FromTop, 0.25f, {0, 300}, {0, 100}},
               {FillMethod::Clockwise, 0.125f, {300, 380}, {380, 300}},
               {FillMethod::Clockwise, 0.75f, {-380, -380}, {-200, 200}},
               {FillMethod::Anticlockwise, 0.625f, {300, -380}, {380, -300}}};
  for (const auto& [method, amount, shown, hidden] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", method, amount));
    image->SetFillMethod(method);
    image->SetFillAmount(amount);
    const Screenshot shot = Shoot();
    EXPECT_THAT(shot.At(At(shown.x, shown.y)), IsColor(0xffffff));
    EXPECT_THAT(shot.At(At(hidden.x, hidden.y)), IsColor(0x000000));
    EXPECT_NEAR(shot.Count(0xffffff), amount * 80 * 80, 45);
  }
}

TEST_F(CanvasPixelTest, MasksCutAndGroupsFadeButANestedCanvasEscapesTheMask) {
  Make(R"(
    components: {UiRect: {size: 800}, Mask: {cornerRadius: 400}, CanvasGroup: {alpha: 0.5}}
    children:
      Popup: {components: {Canvas: , UiRect: {position: [700, 0], size: 100}, Image: {color: "#00ff00"}}}
      Page: {components: {UiRect: {size: 2000}, Image: {color: "#ff0000"}}})",
       canvas);
  const Screenshot shot = Shoot();
  // A radius of 400 units is 40 pixels, a circle of about 5027 pixels, and half of ff over black
  // gives 80.
  EXPECT_NEAR(shot.Count(0x800000, 64), kPi * 40 * 40, 100);
  EXPECT_THAT(shot.At(At(0, 0)), IsColor(0x800000));
  EXPECT_THAT(shot.At(At(350, 350)), IsColor(0x000000));
  EXPECT_THAT(shot.At(At(700, 0)), IsColor(0x008000));
}

TEST_F(CanvasPixelTest, APreviewShowsTheCroppedViewOfAWorldCanvas) {
  Make(R"(
    children:
      Camera: {components: {Camera: {orthographicSize: 1, background: "#0000ff", targetTexture: CanvasPreview}}}
      Sign: {position: [0.75, 0], components: {Canvas: {mode: World}, UiRect: {size: [0.5, 2]}, Image: {color: "#ff0000"}}})");
  Make(R"(
    components:
      UiRect: {size: 800}
      RenderTextureImage: {texture: CanvasPreview, crop: [0.5, 0, 1, 1]})",
       canvas);
  const Screenshot shot = Shoot();
  // The crop keeps the right half of the preview. In a square view from -1 to 1 the sign fills the
  // last quarter, from 0.5 on, so the right half of the cropped picture is red.
  EXPECT_THAT(shot.At(At(-100, 0)), IsColor(0x0000ff));
  EXPECT_THAT(shot.At(At(100, 0)), IsColor(0xff0000));
}

TEST_F(CanvasTest, AnImageThatKeepsItsAspectIsCentredInItsRectangle) {
  Make("components: {UiRect: {size: [900, 56]}, Image: {sprite: ui/ribbon, preserveAspect: true}}",
       Make("components: {Canvas: }"));
  const Rect drawn = BoundsOf(OverlayQuads().at(0).quad);
  const Vec2 sprite = Sprite::Load("ui/ribbon").Size();
  EXPECT_EQ(drawn.Center(), Vec2(960, 540));
  // The height of 56 is the tighter limit, so the width follows from the sprite's proportions and
  // not from the 900 on offer.
  EXPECT_NEAR(drawn.Width(), 56 * sprite.x / sprite.y, 0.01f);
}

}  // namespace
}  // namespace keepward
