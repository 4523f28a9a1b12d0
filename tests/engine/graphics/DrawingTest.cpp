/*
 * Draws small scenes and reads the pixels back, with expected counts that follow from sizes in
 * world units: the test square, one unit wide, covers 100 * 100 pixels. A test makes objects with
 * Show() or Square(), or draws through an overlay, takes a picture with Shoot(), and often changes
 * something and takes another. LastFrame() adds what a picture cannot show, such as the number of
 * quads, draw calls and atlas pages.
 */
#include <deque>

#include "engine/graphics/Camera.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/OutlineHighlight.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Stage.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/TileMap.h"
#include "engine/graphics/gl/Batch.h"
#include "engine/platform/Screen.h"
#include "support/PixelTest.h"

namespace keepward {
namespace {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xffffff;
constexpr uint32_t kRed = 0xff0000;
constexpr uint32_t kGreen = 0x00ff00;
constexpr uint32_t kBlue = 0x0000ff;
constexpr uint32_t kYellow = 0xffff00;

// Hands the drawing to a function of the test and registers itself with the Stage, so a test only
// has to create one. The function runs when a picture is drawn, so whatever it captures by
// reference must live as long, and a change to it shows in the next Shoot().
struct TestOverlay final : Object, Overlay {
  explicit TestOverlay(std::function<void(DrawList&)> draw, int order = 0)
      : draw(std::move(draw)), order(order) {
    World::Get<Stage>().AddOverlay(this);
  }
  int OverlayOrder() const override { return order; }
  void DrawOverlay(DrawList& list) const override { draw(list); }

  std::function<void(DrawList&)> draw;
  int order;
};

/// A black view of 2 x 2 world units on 200 x 200 pixels: a pixel for each SVG unit.
class DrawingTest : public PixelTest {
 protected:
  DrawingTest() { Screen::SetSize({200, 200}); }

  static Ref<SpriteRenderer> Show(const std::string& fields, Vec2 position = {},
                                  Ref<SceneObject> parent = {}) {
    const auto object = Make("components: {SpriteRenderer: {" + fields + "}}", parent);
    object->SetPosition(position);
    return object->GetComponent<SpriteRenderer>();
  }
  static Ref<SpriteRenderer> Square(uint32_t rgb, Vec2 position = {},
                                    Ref<SceneObject> parent = {}) {
    // Padded to six digits, since blue would otherwise come out as ff, and quoted, since # can
    // begin a comment in YAML.
    return Show(fmt::format("sprite: drawing/square, color: '#{:06x}'", rgb), position, parent);
  }

  Ref<Camera> camera = Make("components: {Camera: {orthographicSize: 1, background: '#000000'}}")
                           ->GetComponent<Camera>();
};

TEST_F(DrawingTest, SpriteIsUprightAtItsSizeAndFlips) {
  const auto sprite = Show("sprite: drawing/quarters");
  const Screenshot upright = Shoot();
  EXPECT_THAT(upright.AtWorld({-0.25f, 0.25f}), IsColor(kRed));
  EXPECT_THAT(upright.AtWorld({0.25f, -0.25f}), IsColor(kYellow));
  EXPECT_EQ(upright.Count(kRed), 50 * 50);

  sprite->flipX = true;
  EXPECT_THAT(Shoot().AtWorld({-0.25f, 0.25f}), IsColor(kGreen));
  sprite->flipY = true;
  EXPECT_THAT(Shoot().AtWorld({-0.25f, 0.25f}), IsColor(kYellow));
  sprite->SetEnabled(false);
  EXPECT_EQ(Shoot().Count(kBlack), 200 * 200);
}

TEST_F(DrawingTest, MipmapsKeepEdgesSharpCloseUpAndSmoothFarAway) {
  Show("sprite: drawing/quarters");
  camera->orthographicSize = 0.25f;
  // At size 0.25 a unit takes 400 pixels, and the red quarter fills a whole quarter of the screen,
  // 100 * 100; a blurred edge would lower the count.
  EXPECT_EQ(Shoot().Count(kRed), 100 * 100);

  // Far away, four colours fall on three pixels; sampling the finest level would skip the mix.
  camera->orthographicSize = 100.0f / 3;
  camera->GetObject()->SetPosition({0.13f, 0.13f});
  const Pixel centre = Shoot().AtWorld({0, 0});
  // No single quarter has red, green and blue in it, so all three above 10 proves that the pixel
  // mixes several.
  EXPECT_GT(std::min({centre.r, centre.g, centre.b}), 10);
}

TEST_F(DrawingTest, SortsByLayerThenOrderThenHeight) {
  const auto red = Square(kRed, {0, -0.1f});
  const auto green = Square(kGreen, {0, 0.1f});
  // With the same layer and order, the one lower down, red at -0.1, is in front.
  EXPECT_THAT(Shoot().AtWorld({0, 0}), IsColor(kRed));
  green->sortingOrder = 1;
  EXPECT_THAT(Shoot().AtWorld({0, 0}), IsColor(kGreen));
  red->sortingLayer = SortingLayer::ParticlesLayer;
  EXPECT_THAT(Shoot().AtWorld({0, 0}), IsColor(kRed));
}

TEST_F(DrawingTest, NothingComesBetweenTheMembersOfAGroup) {
  const auto group = Make("position: [0, 0.2]\ncomponents: {SortingGroup: }");
  Square(kRed, {0, -0.2f}, group)->sortingOrder = 9;
  Square(kGreen, {0, -0.3f}, group);
  Square(kBlue, {0, 0});
  // The group counts as one thing at height 0.2, so blue at 0 is in front of all of it. Red's
  // order of 9 only ranks it against green inside the group.
  EXPECT_THAT(Shoot().AtWorld({0, 0}), IsColor(kBlue));
  group->GetComponent<SortingGroup>()->sortingOrder = 1;
  EXPECT_THAT(Shoot().AtWorld({0, 0}), IsColor(kRed));
}

TEST_F(DrawingTest, WhatIsOffScreenOrOnAnotherLayerIsNotDrawn) {
  Square(kRed, {1.4f, 0});
  Square(kRed, {1.6f, 0});
  Square(kRed, {0, -40});
  Square(kGreen)->GetObject()->SetLayer(Layer("Preview"));
  camera->layers = LayerMask::Of({"Default"});
  // The first square reaches from 0.9 to 1.9 and shows 0.1 unit, 10 columns of 100 pixels. The
  // second starts at 1.1, beyond the edge. One quad in all means that the others were left out,
  // not just clipped.
  EXPECT_EQ(Shoot().Count(kRed), 10 * 100);
  EXPECT_EQ(LastFrame().quads, 1);
}

TEST_F(DrawingTest, SlicedSpriteKeepsItsBorderAndTiledOneRepeats) {
  const auto sprite = Show("sprite: drawing/frame, drawMode: Sliced, size: [1.8, 1.6]");
  Screenshot shot = Shoot();
  // This point and the next are both 0.17 units from their edge, yet the colours differ: the
  // frame's upper border is thicker than its lower one, so mixing up the two would show.
  EXPECT_THAT(shot.AtWorld({0, 0.63f}), IsColor(kRed));
  EXPECT_THAT(shot.AtWorld({0, -0.63f}), IsColor(kBlue));
  EXPECT_THAT(shot.AtWorld({0.85f, 0}), IsColor(kRed));
  EXPECT_THAT(shot.AtWorld({0.75f, 0}), IsColor(kBlue));

  sprite->sprite = Sprite::Load("drawing/quarters");
  sprite->drawMode = SpriteDrawMode::Tiled;
  sprite->size = {1.5f, 1};
  shot = Shoot();
  // 1.5 units hold one and a half copies from the left: red, green, red in the upper half.
  EXPECT_EQ(shot.Count(kRed), 2 * 50 * 50);
  EXPECT_EQ(shot.Count(kGreen), 50 * 50);
}

TEST_F(DrawingTest, TilesSitOnTheirCellsAndShowNoSeamsAtAnyZoom) {
  const auto grid = Make("components: {TileGrid: {cellSize: 3}}");
  const auto map = Make("components: {TileMap: }", grid)->GetComponent<TileMap>();
  // Cell centres lie half a cell in: (-5 + 0.5) * 3 = -13.5 and (2 + 0.5) * 3 = 7.5.
  EXPECT_EQ(map->CellCenter({-5, 2}), Vec2(-13.5f, 7.5f));

  grid->GetComponent<TileGrid>()->cellSize = Vec2(1);
  Show("sprite: drawing/quarters, sortingLayer: Background");  // A neighbour in the atlas.
  for (int x = -9; x < 9; ++x) {
    for (int y = -9; y < 9; ++y) map->SetTile({x, y}, Sprite::Load("drawing/square"));
  }
  // An odd offset keeps tile edges off the pixel grid, where seams would show. The tiles reach 9
  // units each way, enough for the largest view, 8.1 + 0.291.
  camera->GetObject()->SetPosition({0.137f, -0.291f});
  for (const float size : {0.3f, 1.0f, 2.77f, 8.1f}) {
    camera->orthographicSize = size;
    EXPECT_EQ(Shoot().Count(kWhite), 200 * 200) << size;
  }
  map->ClearAllTiles();
  EXPECT_EQ(Shoot().Count(kWhite), 0);
}

TEST_F(DrawingTest, LineFollowsItsPointsAndSurvivesRepeats) {
  Make(
      "components: {LineRenderer: {width: 0.1, points: [[-0.5, 0], [0.5, 0], [0.5, 0], [0.5, "
      "0.8]]}}");
  const Screenshot shot = Shoot();
  // Segments of 100 and 80 pixels, 10 wide. They overlap by 5 * 5 at the corner, and filling its
  // outside adds as much again. The repeated point makes a segment of length 0, which has no
  // direction.
  EXPECT_NEAR(shot.Count(kWhite, 127), 180 * 10, 20);
  EXPECT_THAT(shot.AtWorld({0.53f, -0.03f}), IsColor(kWhite)) << "the corner is filled";
}

TEST_F(DrawingTest, ViewportLeavesBarsAndPointsConvertThroughIt) {
  camera->viewport = {{0.25f, 0}, {0.75f, 1}};
  camera->background = Color::FromRgb(kBlue);
  camera->GetObject()->SetPosition({10, 0});
  EXPECT_EQ(camera->Aspect(), 0.5f);
  // The viewport is 100 pixels wide from x = 50 and shows one unit, 9.5 to 10.5, with y counted
  // upwards.
  EXPECT_EQ(camera->ScreenToWorld({50, 200}), Vec2(9.5f, 1));
  EXPECT_EQ(camera->WorldToScreen({10.5f, 0}), Vec2(150, 100));

  Square(kRed, {10.5f, 0});
  const Screenshot shot = Shoot();
  EXPECT_EQ(shot.Count(kBlack), 100 * 200);
  EXPECT_EQ(shot.Count(kRed), 50 * 100);
}

TEST_F(DrawingTest, ShakeMovesOnlyThePictureAndDiesAwayEvenWhilePaused) {
  Square(kRed);
  const Screenshot still = Shoot();
  Time::SetScale(0);
  camera->Shake(0.3f, 0.5f);
  EXPECT_GT(Shoot().CountDifferent(still), 500);
  EXPECT_EQ(camera->ScreenToWorld({100, 100}), Vec2(0));

  // The multiplier silences the shake without ending it, so it must go back to 1 for the last
  // check to mean anything.
  camera->shakeMultiplier = 0;
  EXPECT_EQ(Shoot().CountDifferent(still), 0);
  camera->shakeMultiplier = 1;
  RunSeconds(0.5f);
  EXPECT_EQ(Shoot().CountDifferent(still), 0);
}

TEST_F(DrawingTest, RenderTexturesShowWhatTheirCamerasSeeInTheSameFrame) {
  // Three side by side, as the choice of the next map shows them.
  std::vector<Ref<Camera>> previews;
  std::vector<Ref<SpriteRenderer>> sprites;
  for (const uint32_t rgb : {kRed, kGreen, kBlue}) {
    // Far apart and far from the main camera, so that each square is seen by its own preview
    // alone.
    const float x = 50.0f * static_cast<float>(previews.size() + 1);
    previews.push_back(Make(fmt::format(R"(
position: [{}, 0]
components:
  Camera: {{orthographicSize: 0.5, depth: 5, targetTexture: {{type: RenderTexture, width: 64, height: 64}}}}
)",
                                        x))
                           ->GetComponent<Camera>());
    sprites.push_back(Square(rgb, {x, 0}));
  }
  EXPECT_EQ(Camera::Main(), camera);
  const TestOverlay images([&](DrawList& list) {
    for (int i = 0; i < 3; ++i) {
      const Vec2 corner(70.0f * static_cast<float>(i), 0);
      list.AddRect(*previews[i]->targetTexture, {corner, corner + 60.0f}, {}, {});
    }
  });
  const auto seen = [&] {
    const Screenshot shot = Shoot();
    return std::vector{shot.At({30, 30}), shot.At({100, 30}), shot.At({170, 30})};
  };
  EXPECT_THAT(seen(), testing::ElementsAre(IsColor(kRed), IsColor(kGreen), IsColor(kBlue)));
  sprites[1]->color = Color::FromRgb(kYellow);
  EXPECT_THAT(seen(), testing::ElementsAre(IsColor(kRed), IsColor(kYellow), IsColor(kBlue)));
}

TEST_F(DrawingTest, OverlaysClipAndMixTexturesWithSpritesInOneDrawCall) {
  Texture glyphs(32, 32);
  const Sprite quarters = Sprite::Load("drawing/quarters");
  const TestOverlay top(
      [&](DrawList& list) {
        list.AddRect(glyphs, {{0, 0}, {8, 8}}, {}, {}, glyphs.UvOf({4, 20, 8, 8}));
        // Clips nest: what is left is 100 to 200 by 150 to 200, hence 100 * 50 white pixels below.
        // Neither function pops its clips, so bottom's must end with it, or nothing white would
        // remain.
        list.PushClip({{100, 0}, {200, 200}});
        list.PushClip({{0, 150}, {200, 200}});
        list.AddRect({}, {{-200, -200}, {200, 200}}, Affine::From({100, 100}, 30, {1, 1}), {});
      },
      1);
  const TestOverlay bottom([&](DrawList& list) {
    list.PushClip({{0, 0}, {70, 60}});
    list.AddRect(quarters, {{0, 0}, {100, 100}}, {}, {});
  });
  const Screenshot shot = Shoot();
  EXPECT_EQ(shot.Count(kWhite), 100 * 50);
  // The clip of 70 x 60 keeps the blue quarter whole and a corner of 20 * 10 of the green one.
  EXPECT_EQ(shot.Count(kGreen), 20 * 10);
  EXPECT_EQ(shot.Count(kBlue), 50 * 50);
  EXPECT_EQ(LastFrame().drawCalls, 1);

  // The texture was empty and so invisible when first drawn; writing to it afterwards must reach
  // the screen, above the sprite because of the overlay's order 1.
  glyphs.Write(Bitmap(8, 8, {255, 0, 255, 255}), 4, 20);
  EXPECT_EQ(Shoot().Count(0xff00ff), 8 * 8);
}

TEST_F(DrawingTest, AFullAtlasGrowsWithoutLosingAPicture) {
  std::deque<Texture> pages;
  for (const uint8_t red : {50, 150, 250}) pages.emplace_back(Bitmap(1100, 1100, {red, 0, 0, 255}));
  Square(kGreen);
  EXPECT_THAT(Shoot().AtWorld({0, 0}), IsColor(kGreen));
  const int pagesBefore = LastFrame().atlasPages;

  const TestOverlay overlay([&](DrawList& list) {
    for (int i = 0; i < 3; ++i) list.AddRect(pages[i], {{i * 10, 0}, {i * 10 + 10, 10}}, {}, {});
  });
  // The first shot draws the three new pictures; the second checks them once the atlas has grown.
  Shoot();
  const Screenshot shot = Shoot();
  EXPECT_GT(LastFrame().atlasPages, pagesBefore);
  for (const uint32_t rgb : {0x320000, 0x960000, 0xfa0000}) EXPECT_EQ(shot.Count(rgb), 100);
  EXPECT_THAT(shot.AtWorld({0, 0}), IsColor(kGreen));
}

TEST_F(DrawingTest, AnAtlasGrowsOnlyForWhatOneScreenNeeds) {
  // Each picture takes a page; five overflow the atlas as it grows at first.
  std::deque<Texture> first;
  std::deque<Texture> second;
  for (int i = 0; i < 5; ++i) {
    // Shades 10, 50, 90, 130 and 170; the one looked for below is 90, which is 0x5a, in green for
    // the second set and in red for the first.
    const auto shade = static_cast<uint8_t>(40 * i + 10);
    first.emplace_back(Bitmap(1100, 1100, {shade, 0, 0, 255}));
    second.emplace_back(Bitmap(1100, 1100, {0, shade, 0, 255}));
  }
  const std::deque<Texture>* shown = &first;
  const TestOverlay overlay([&](DrawList& list) {
    for (int i = 0; i < 5; ++i) list.AddRect((*shown)[i], {{i * 10, 0}, {i * 10 + 10, 10}}, {}, {});
  });
  Shoot();
  const int pages = LastFrame().atlasPages;

  // Another screen long after, as a tool that draws only now and then shows one, fills it again:
  // that says nothing of what one screen needs.
  RunFrames(400);
  shown = &second;
  EXPECT_EQ(Shoot().Count(0x005a00), 100);
  EXPECT_EQ(LastFrame().atlasPages, pages);

  // Filled again at once, it is too small for what is on screen.
  shown = &first;
  EXPECT_EQ(Shoot().Count(0x5a0000), 100);
  EXPECT_GT(LastFrame().atlasPages, pages);
}

TEST_F(DrawingTest, APictureTooLargeForTheAtlasIsLetGoSomeSecondsAfterItWasLastDrawn) {
  const Texture large(Bitmap(2100, 2100, {200, 0, 0, 255}));
  bool shown = true;
  const TestOverlay overlay([&](DrawList& list) {
    if (shown) list.AddRect(large, {{0, 0}, {10, 10}}, {}, {});
  });
  EXPECT_EQ(Shoot().Count(0xc80000), 100);
  EXPECT_EQ(LastFrame().largePictures, 1);

  // Drawn only now and then, as by a tool that pictures its screens, it is kept for as long.
  shown = false;
  RunFrames(100);
  Shoot();
  EXPECT_EQ(LastFrame().largePictures, 1);
  RunFrames(400);
  Shoot();
  EXPECT_EQ(LastFrame().largePictures, 0);
}

TEST_F(DrawingTest, EachMaterialPropertyChangesThePictureInItsOwnWay) {
  constexpr uint32_t kDisc = 0xc04020;
  constexpr Vec2 kCentre(0), kInsideRim(0.46f, 0), kOutsideRim(0.5f, 0), kUpRight(0.25f, 0.25f);
  // The expected colours come from the disc's c04020: _Alpha 0.5 halves it over black to 602010,
  // _HsvShift 120 turns the channels round to 20c040, _HsvBright 0.75 takes c0 to 90, and _Glow 5
  // brightens by about 1.4, where red stops at ff. HitEffectGlow 150 goes half way to white, so c0
  // becomes e0.
  const struct {
    const char* properties;
    Vec2 point;
    uint32_t expected;
  } cases[] = {
      {"", kCentre, kDisc},
      {"", kInsideRim, kDisc},
      {"", kOutsideRim, kBlack},
      {"_Alpha: 0.5", kCentre, 0x602010},
      {"_Color: '#00ffff'", kCentre, 0x004020},
      {"_HsvBright: 0.75", kCentre, 0x903018},
      {"_HsvShift: 120", kCentre, 0x20c040},
      {"_FadeBurnColor: '#00ff00', _FadeBurnTransition: 1", kCentre, 0x008000},
      {"_FadeBurnColor: '#00ff00', _FadeBurnTransition: 0.25", kCentre, kDisc},
      {"_OutlineColor: '#0000ff'", kOutsideRim, kBlack},
      {"_OutlineColor: '#0000ff', _OutlineAlpha: 1", kOutsideRim, kBlue},
      {"_OutlineColor: '#0000ff', _OutlineAlpha: 0.5", kOutsideRim, 0x000080},
      {"_OutlineAlpha: 1, _Alpha: 0.5", kCentre, 0x602010},
      {"_InnerOutlineThickness: 1", kInsideRim, kWhite},
      {"_InnerOutlineThickness: 1", kCentre, kDisc},
      {"_Glow: 5", kCentre, 0xff5a2d},
      {"HitEffectGlow: 150", kCentre, 0xe0a090},
      {"_ShineGlow: 1", kUpRight, 0xff9979},
      {"_ShineGlow: 1, _ShineRotate: 1.57", kUpRight, kDisc},
      {"_MainTex: [0.5, 0]", {-0.45f, 0.4f}, kDisc},
      {"_MainTex: [0.5, 0]", {0.45f, 0.4f}, kDisc},
      {"_MainTex: [0.5, 0]", {0, 0.2f}, kBlack},
      {"_MainTex: [0.5, 0], _TextureRepeat: 0", {0.45f, 0.4f}, kBlack},
  };
  for (const auto& [properties, point, expected] : cases) {
    const auto disc = Show(fmt::format("sprite: drawing/disc, properties: {{{}}}", properties));
    EXPECT_THAT(Shoot().AtWorld(point), IsColor(expected)) << properties;
    // Otherwise the discs would pile up at the centre, and a later case could show an earlier one.
    disc->SetEnabled(false);
  }

  Square(kBlue);
  Show("sprite: drawing/disc, properties: {_Additive: 1}");
  // Sums by channel: c0 + 00, 40 + 00, and 20 + ff, which stops at ff.
  EXPECT_THAT(Shoot().AtWorld(kCentre), IsColor(0xc040ff));
}

TEST_F(DrawingTest, ARenderersOwnPropertiesOverrideTheSharedMaterialForItAlone) {
  Material shared;
  shared.properties.SetColor("_Color", Color::FromRgb(kRed));
  const auto left = Square(kWhite, {-0.5f, 0});
  const auto right = Square(kWhite, {0.5f, 0});
  left->material = right->material = &shared;
  right->properties.SetFloat("_Alpha", 0.5f);
  const Screenshot shot = Shoot();
  EXPECT_THAT(shot.AtWorld({-0.5f, 0}), IsColor(kRed));
  // The right one has the shared red as well as its own alpha, so ff is halved to 80.
  EXPECT_THAT(shot.AtWorld({0.5f, 0}), IsColor(0x800000));
  EXPECT_EQ(LastFrame().drawCalls, 1);
}

TEST_F(DrawingTest, AlternatingMaterialsShareDrawCallsAndLookTheSameWhenTheyDo) {
  const std::array materials{"", "_HsvShift: 90", "_OutlineAlpha: 1", "_Glow: 3", "_ShineGlow: 1"};
  const auto row = [&](float y, int count) {
    for (int i = 0; i < count; ++i) {
      Show(fmt::format("sprite: drawing/disc, properties: {{{}}}", materials[i % 5]),
           {-0.8f + 0.4f * (i % 5), y})
          ->GetObject()
          ->SetLocalScale(Vec2(y > 0 ? 0.1f : 0.35f));
    }
  };
  const auto topHalf = [&] { return Screenshot{Shoot().bitmap.Cropped({0, 0, 200, 100})}; };
  row(0.5f, 5);
  const Screenshot alone = topHalf();
  // Neighbours in this row differ in material, so without joining, each disc would need a draw
  // call of its own.
  row(-0.5f, 300);
  EXPECT_EQ(topHalf().CountDifferent(alone, 1), 0);
  EXPECT_LE(LastFrame().drawCalls, 20);
}

TEST(JoinBatchesTest, SparesTheLargeBatchesAndNeverCrossesATexture) {
  using enum ShaderTier;
  const std::array<Batch, 6> batches{{{1, Plain, 1, 2e6f},
                                      {1, Outlined, 2, 500},
                                      {1, Plain, 3, 900},
                                      {1, Outlined, 4, 500},
                                      {2, Plain, 5, 10},
                                      {1, Plain, 6, 10}}};
  using testing::_;
  using testing::FieldsAre;
  // Batches 2, 3 and 4 become one outlined batch of 2 + 3 + 4 = 9. The first stays Plain because
  // its 2e6 makes it too large to join, and the last because a batch with texture 2 lies between.
  EXPECT_THAT(JoinBatches(batches, 1),
              testing::ElementsAre(FieldsAre(1, Plain, 1, _), FieldsAre(1, Outlined, 9, _),
                                   FieldsAre(2, Plain, 5, _), FieldsAre(1, Plain, 6, _)));
}

TEST_F(DrawingTest, HighlightDrawsOneLineAroundTheWholeFigure) {
  const auto figure = Make("components: {OutlineHighlight: {color: '#ffffff', width: 6}}");
  const auto highlight = figure->GetComponent<OutlineHighlight>();
  Square(kRed, {-0.3f, 0}, figure);
  const auto front = Square(kBlue, {0.3f, 0}, figure);
  highlight->Refresh();
  EXPECT_EQ(Shoot().Count(kWhite), 0);

  highlight->SetOn(true);
  const Screenshot shot = Shoot();
  EXPECT_THAT(shot.AtWorld({-0.83f, 0}), IsColor(kWhite));
  EXPECT_THAT(shot.AtWorld({0.83f, 0}), IsColor(kWhite));
  // The front square begins at -0.2, so a line around each part would run through this point.
  EXPECT_THAT(shot.AtWorld({-0.23f, 0}), IsColor(kRed)) << "no line where the two overlap";

  // No Refresh() follows, so the flag has to take effect by itself in the next picture.
  front->highlightable = false;
  EXPECT_THAT(Shoot().AtWorld({0.83f, 0}), IsColor(kBlack));
}

TEST_F(DrawingTest, ParticlesMoveAndChangeOverTheirLife) {
  const auto emitter = Make(R"(
components:
  ParticleSystem: {burst: 1, lifetime: 1, speed: 1, direction: 90, worldSpace: true,
                   sizeOverLife: [1, 2, 2], colorOverLife: ['#ff0000', '#00ff00', '#00ff00']}
)");
  EXPECT_EQ(Shoot().Count(kRed), 20 * 20);
  emitter->SetPosition({50, 0});
  RunFrames(35);
  const Screenshot shot = Shoot();
  // The particle is past the middle of its life, where size and colour no longer change: 20 * 2 =
  // 40 pixels wide and green. It has risen to about 0.7, while worldSpace keeps it from following
  // the emitter to x = 50.
  EXPECT_EQ(shot.Count(kGreen), 40 * 40);
  EXPECT_THAT(shot.AtWorld({0, 0.7f}), IsColor(kGreen));
}

}  // namespace
}  // namespace keepward
