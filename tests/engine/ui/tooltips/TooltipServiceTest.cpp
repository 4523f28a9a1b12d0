/*
 * Exercises tooltips from content to screen: filling a shared window, sizing its texts, placing it
 * against a target, fading, and hiding. A minimal source stands in for real ones; it passes the
 * window and position to the service, which works out the place. The fixture picks a screen size
 * and camera that turn canvas and world units into round pixel numbers, so positions can be worked
 * out by hand. Time stands still throughout the fixture, so fades must run on real time.
 */
#include "engine/platform/Screen.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/tooltips/TooltipService.h"
#include "support/InterfaceTest.h"

namespace keepward {
namespace {

/// The least that a source of tooltips does.
struct PlainSource final : Component, ITooltipSource {
  // Dereferences window, so the field must be set before the window is shown for this source.
  void PlaceTooltip() override {
    TooltipService::Instance->Place(*window, tip, TooltipService::Instance->BoundsOf(Owner()));
  }
  void ForceHideTooltip() override { ++forcedToHide; }

  Ref<TooltipWindow> window;
  TipPosition tip = TipPosition::Top;
  int forcedToHide = 0;
};

class TooltipServiceTest : public InterfaceTest {
 protected:
  TooltipServiceTest() {
    // Two pixels for each canvas unit, and a hundred for each world unit.
    Screen::SetSize({3840, 2160});
    Time::SetScale(0);
    Open(R"(
      children:
        Camera: {components: {Camera: {orthographicSize: 10.8}}}
        Tower: {position: [5, 0], components: {CircleCollider: {radius: 1}}}
        Tooltips: {extends: ui/Tooltips}
        Hud:
          components: {Canvas: {}}
          children: {Slot: {components: {UiRect: {size: 100}}}}
    )");
    window = TooltipService::Instance->WindowFor(Style());
  }

  static Ref<TooltipStyle> Style() { return Content().Find<TooltipStyle>("SampleTooltipStyle"); }

  // Resetting comes before filling, or fields of the previous content would linger. Every call
  // adds a new source to the target, so a test can ask the returned one what it was told.
  Ref<PlainSource> Show(const TooltipContent& content, TipPosition tip = TipPosition::Top,
                        std::string_view path = "Hud/Slot") {
    const auto source = At(path)->AddComponent<PlainSource>();
    source->window = window;
    source->tip = tip;
    window->Prepare();
    window->ResetFields();
    window->Fill(content);
    window->Show(source);
    return source;
  }
  Ref<SceneObject> Field(std::string_view path) { return window->GetObject()->Find(path); }
  std::string TextOf(std::string_view path) { return Field(path)->GetComponent<Text>()->GetText(); }
  Rect Bounds() { return window->GetRect()->WorldBounds(); }

  const TooltipContent brief{.texts = {{.name = "BodyText", .value = "Gold"}}};
  Ref<TooltipWindow> window;
};

TEST_F(TooltipServiceTest, AStyleHasOneWindowThatKeepsNothingOfItsLastContent) {
  EXPECT_EQ(TooltipService::Instance->WindowFor(Style()), window);
  EXPECT_FALSE(window->IsShown());

  Show({.texts = {{.name = "TitleText", .placeholder = "%TitleText%", .value = "Adder Flask"},
                  {.name = "TitleText1", .value = "+10% and %BodyText1%"},
                  {.name = "BodyText1", .value = "5%"},
                  {.name = "Unknown", .value = "?"}},
        .pictures = {{.name = "ItemImage", .replacement = Sprite::Load("ui/knob")}},
        .sections = {{"Extra1", true}, {"Extra9", true}}});
  EXPECT_EQ(TextOf("Header/TitleText"), "Adder Flask");
  EXPECT_EQ(TextOf("Extra1"), "<b>+10% and %BodyText1%</b>: 5%");
  EXPECT_TRUE(Field("Extra1")->IsActiveInHierarchy());
  EXPECT_TRUE(Field("Header/ItemImage")->IsActiveInHierarchy());

  // Brief content names only the body, so the title, picture and extra section must disappear by
  // themselves.
  Show(brief);
  EXPECT_EQ(TextOf("BodyText"), "Gold");
  for (const char* unused : {"Header/TitleText", "Header/ItemImage", "Extra1"}) {
    EXPECT_FALSE(Field(unused)->IsActiveInHierarchy()) << unused;
  }
}

TEST_F(TooltipServiceTest, TextsAreSizedBetweenTheLimitsBeforeTheWindowIsPlaced) {
  const auto body = Field("BodyText")->GetComponent<UiRect>();
  Show(brief);
  // A short text is widened to the lower limit of 100, and the long one below wraps at the upper
  // limit of 200.
  EXPECT_FLOAT_EQ(body->Width(), 100);
  const float oneLine = body->Height();

  Show({.texts = {
            {.name = "BodyText", .value = "Hits on the hero poison the attacker for a time"}}});
  EXPECT_FLOAT_EQ(body->Width(), 200);
  EXPECT_GT(body->Height(), 2 * oneLine);
  RunFrames();
  // The slot's centre is at 1080 and its half height is 100 pixels; 16 more are the gap. Placing
  // the window by its height before wrapping would miss this.
  EXPECT_NEAR(Bounds().min.y, 1080 + 100 + 16, 0.5f);
}

TEST_F(TooltipServiceTest, ItIsPlacedAgainstAnElementAWorldObjectThePointerOrTheCanvas) {
  hand.MoveTo({500, 600});
  // pointOfWindow is a fraction of the window's size, from its lower left corner, so the expected
  // points do not depend on how large the window is.
  const struct {
    TipPosition tip;
    const char* target;
    Vec2 pointOfWindow;
    // The slot covers 1820 to 2020 by 980 to 1180 pixels. Left therefore puts the window's right
    // edge at 1820 - 16 = 1804. The tower's centre is at 1920 + 5 * 100 = 2420. The pointer case
    // moves 16 left and up from 500, 600, and the canvas cases keep 16 from the screen's edge
    // whatever the target.
    Vec2 expected;
  } cases[] = {
      {TipPosition::Left, "Hud/Slot", {1, 0.5f}, {1804, 1080}},
      {TipPosition::BottomRight, "Hud/Slot", {0, 1}, {2036, 964}},
      {TipPosition::Top, "Tower", {0.5f, 0}, {2420, 1196}},
      {TipPosition::PointerTopLeft, "Hud/Slot", {1, 0}, {484, 616}},
      {TipPosition::CanvasTop, "Hud/Slot", {0.5f, 1}, {1920, 2144}},
      {TipPosition::CanvasBottom, "Tower", {0.5f, 0}, {1920, 16}},
  };
  for (const auto& [tip, target, pointOfWindow, expected] : cases) {
    Show(brief, tip, target);
    EXPECT_LT(Distance(Bounds().min + Bounds().Size() * pointOfWindow, expected), 0.5f)
        << EnumName(tip);
  }
}

TEST_F(TooltipServiceTest, ItFadesInWhilePausedBlocksOnlyIfAskedAndHidesOnRequest) {
  const auto group = window->GetComponent<CanvasGroup>();
  Show(brief);
  // Read before a frame has run, so the fade is still at its start.
  EXPECT_EQ(group->Alpha(), 0);
  RunSeconds(0.3f);
  EXPECT_EQ(group->Alpha(), 1);
  EXPECT_FALSE(EventSystem::IsOverInterface(Bounds().Center()));

  // Set before the next Show, which the following check relies on to make the window catch the
  // pointer.
  window->isBlocking = true;
  const auto source = Show(brief);
  EXPECT_TRUE(EventSystem::IsOverInterface(Bounds().Center()));
  TooltipService::Instance->HideAll();
  EXPECT_FALSE(window->IsShown());
  // The source is told as well, so it can drop its own idea of being shown.
  EXPECT_EQ(source->forcedToHide, 1);
}

TEST(TipPositionTest, AnOverflowSuggestsTheOtherSide) {
  using enum TipPosition;
  const Rect screen{{0, 0}, {100, 100}};
  // The windows are 20 by 20. A centre at height 95 reaches 105 and flips Top to Bottom; a centre
  // at 95 across makes Top lean left instead. Overflowing on two sides flips both parts of the
  // position. A window that fits keeps its position, and so does one tied to the canvas.
  const struct {
    TipPosition tip;
    Vec2 windowCenter;
    TipPosition expected;
  } cases[] = {
      {Top, {50, 95}, Bottom},        {Top, {95, 50}, TopLeft},
      {Left, {5, 50}, Right},         {PointerBottomRight, {95, 5}, PointerTopLeft},
      {TopRight, {50, 50}, TopRight}, {CanvasTop, {50, 95}, CanvasTop},
  };
  for (const auto& [tip, center, expected] : cases) {
    EXPECT_EQ(SuggestAfterOverflow(tip, Rect::FromCenter(center, {20, 20}), screen), expected)
        << EnumName(tip);
  }
}

}  // namespace
}  // namespace keepward
