/*
 * Loads pictures by content path and checks their measures, their parts and the pixels they are
 * drawn into. Pixels draws a sprite into a Bitmap of the size asked for, while the measures are
 * read without drawing.
 */
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "support/PixelTest.h"

namespace keepward {
namespace {

using SpriteTest = WorldTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(SpriteTest, KnowsItsMeasuresWithoutAWindow) {
  const Sprite sheet = Sprite::Load("drawing/sheet");
  EXPECT_EQ(sheet.Size(), Vec2(100, 100));
  // 100 pixels make one unit here, and the pivot is at the bottom middle: x runs from -0.5 to 0.5
  // and y from 0 to 1.
  EXPECT_EQ(sheet.Bounds(), (Rect{{-0.5f, 0}, {0.5f, 1}}));

  const Sprite frame = Sprite::Load("drawing/frame");
  EXPECT_EQ(frame.Pivot(), Vec2(30, 30));
  EXPECT_EQ(frame.Border().top, 20);
  EXPECT_EQ(frame.Border().bottom, 10);
}

TEST_F(SpriteTest, PartsOfASheetAreCroppedAndKeepTheirPlaceAndOrder) {
  const std::vector<Sprite> parts = Sprite::PartsOf("drawing/sheet");
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0].Name(), "drawing/sheet/trunk");

  const Sprite& head = parts[1];
  EXPECT_EQ(head.Size(), Vec2(44, 34));
  EXPECT_EQ(head.Pivot(), Vec2(12, 2));
  EXPECT_EQ(head.OffsetInSheet(), Vec2(0, 60));

  // A hidden alternative is a sprite of its own, but stays out of the assembled figure.
  EXPECT_THAT(parts[2].Pixels(8, 8).At(4, 4), IsColor(0x00ff00));
  EXPECT_THAT(Sprite::Load("drawing/sheet").Pixels(100, 100).At(60, 25), IsColor(0xff0000));
}

TEST_F(SpriteTest, ResizedPixelsHaveNoDarkFringe) {
  const Bitmap cursor = Sprite::Load("drawing/disc").Pixels(43, 43).Unpremultiplied();
  int edgePixels = 0;
  for (int y = 0; y < 43; ++y) {
    for (int x = 0; x < 43; ++x) {
      // Dividing by a small alpha magnifies rounding: at 64, one step of a stored channel is about
      // 4 levels, still within the tolerance of 6.
      if (cursor.At(x, y).a < 64) continue;
      edgePixels += cursor.At(x, y).a < 255;
      ASSERT_THAT(cursor.At(x, y), IsColor(0xc04020, 6));
    }
  }
  // Without enough partly covered pixels the loop would have proved nothing about the edge.
  EXPECT_GT(edgePixels, 40);
  EXPECT_EQ(cursor.At(0, 0).a, 0);
}

TEST_F(SpriteTest, ContentThatNamesWhatIsMissingFailsAtItsLine) {
  for (const auto& [field, message] :
       {std::pair("sprite: drawing/nope", ":3: there is no picture 'drawing/nope'"),
        std::pair("properties: {_Alfa: 1}", ":3: there is no material property '_Alfa'")}) {
    // The field stands on the third line of the text, hence the ':3:' in both messages.
    EXPECT_THAT(([&, field = field] {
                  Make(fmt::format("components:\n  SpriteRenderer:\n    {}", field));
                }),
                ThrowsMessage<ContentError>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace keepward
