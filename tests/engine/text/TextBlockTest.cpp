/*
 * Checks the way from marked-up text to quads: RichText turns tags into runs of weight and colour,
 * Typesetter shapes the text and wraps it into lines, and TextBlock fits, aligns and draws it into
 * a DrawList. The wrapping tests for single languages call Typesetter::Shape directly, while the
 * layout and drawing tests go through a block made by Set. Glyphs carry the number of their
 * character in the text without tags, which lets a test tell where a line begins.
 */
#include "engine/graphics/DrawList.h"
#include "engine/text/RichText.h"
#include "engine/text/TextBlock.h"
#include "engine/text/Typesetter.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using testing::ElementsAre;

TEST(RichTextTest, TagsNestAndAnythingElseIsText) {
  const RichText text =
      RichText::Parse("a<b><color=#FF0000>b<color=#00ff0080>c</color>d</color></b>e");
  EXPECT_EQ(text.plain, "abcde");
  using Run = RichText::Run;
  // A run holds the character at which it starts, its boldness and its colour as RRGGBBAA, and
  // lasts until the next one; six digits gain an opaque FF. Closing the inner colour brings back
  // the outer red for "d", character 3.
  EXPECT_THAT(text.runs,
              ElementsAre(Run{0, false, {}}, Run{1, true, 0xFF0000FF}, Run{2, true, 0x00FF0080},
                          Run{3, true, 0xFF0000FF}, Run{4, false, {}}));

  for (const char* literal :
       {"1 < 2 > 0", "<i>x", "<color=#12345>", "<color=#GG0000>", "<b", "<>"}) {
    EXPECT_EQ(RichText::Parse(literal).plain, literal);
  }
  // Closing tags without an opening one vanish, and an opening one needs no end.
  EXPECT_EQ(RichText::Parse("</color></b>HP < <b>5").plain, "HP < 5");
}

class TextBlockTest : public WorldTest {
 protected:
  static TextBlock Set(const std::string& text, Vec2 size, const TextStyle& style = {}) {
    TextBlock block;
    block.SetText(text);
    block.SetStyle(style);
    block.SetBox({{0, 0}, size});
    return block;
  }
  // Corners 0 and 2 are the lower left and upper right of a glyph's quad. The block must have at
  // least one glyph: its corner starts the union, so that the origin is not drawn in by mistake.
  static Rect InkOf(const TextBlock& block) {
    Rect ink{block.Glyphs()[0].corners[0], block.Glyphs()[0].corners[0]};
    for (const auto& glyph : block.Glyphs()) ink = ink.Union({glyph.corners[0], glyph.corners[2]});
    return ink;
  }

  DrawList list{{{-5000, -5000}, {5000, 5000}}};
};

TEST_F(TextBlockTest, EveryScriptHasItsLettersAndWrapsBetweenWords) {
  for (const char* text :
       {"Größe mañana œuvre château", "Удары по герою сильнее", "守住城堡，直到最后一波。",
        "ヒーローを守りましょう。", "마지막 웨이브까지 성을 지키세요", "ปกป้องปราสาทจนถึงคลื่นสุดท้าย"}) {
    for (const Typeface typeface : {Typeface::Body, Typeface::Title}) {
      const auto shaped = World::Get<Typesetter>().Shape({text, typeface, false, 6});
      EXPECT_GT(shaped->lineWidths.size(), 1) << text;
      EXPECT_LE(shaped->width, 6) << text;
      EXPECT_FALSE(shaped->splitsWord) << text;
      // Index 0 is the glyph that a font shows for a character it lacks.
      for (const auto& glyph : shaped->glyphs) EXPECT_NE(glyph.id.index, 0) << text;
    }
  }
}

TEST_F(TextBlockTest, ThaiLoanwordsStayWholeThoughTheDictionaryKnowsThemNot) {
  // The dictionary would cut "critical" (characters 11 to 18, in plain text and as a keyword)
  // into syllables.
  struct Case {
    std::string text;
    int first, last;
  };
  for (const auto& [text, first, last] : {Case{"ทุกการโจมตีคริติคอลของฮีโร่ลดคูลดาวน์", 11, 18},
                                          Case{"ทุกการโจมตี<b>คริติคอล</b>ของฮีโร่ลดคูลดาวน์", 11, 18}}) {
    for (const float width : {5.0f, 6.0f, 8.0f, 10.0f}) {
      const auto shaped = World::Get<Typesetter>().Shape({text, Typeface::Body, false, width});
      EXPECT_GT(shaped->lineWidths.size(), 1) << text << width;
      if (shaped->splitsWord) continue;  // Then the text shrinks until it does not.
      int line = -1;
      for (const auto& glyph : shaped->glyphs) {
        if (glyph.line == line) continue;
        line = glyph.line;
        // A line may begin at character 11, which is before the word, but 12 to 18 would lie
        // inside it. The bold tag shifts no numbers.
        EXPECT_FALSE(glyph.character > first && glyph.character <= last)
            << text << ": a line begins at character " << glyph.character << " at width " << width;
      }
    }
  }
}

// Korean breaks at its spaces only, with "100%의" as one word; a word longer than the line
// still breaks rather than running out of its box.
TEST_F(TextBlockTest, KoreanWrapsBetweenWordsOnly) {
  const std::u32string text = U"적에게 영웅 공격력의 100%의 피해를 줍니다";
  const std::string utf8 = "적에게 영웅 공격력의 100%의 피해를 줍니다";
  for (const float width : {5.f, 6.f, 8.f}) {
    const auto shaped = World::Get<Typesetter>().Shape({utf8, Typeface::Body, false, width});
    ASSERT_GT(shaped->lineWidths.size(), 1) << width;
    EXPECT_FALSE(shaped->splitsWord) << width;
    for (std::size_t i = 1; i < shaped->glyphs.size(); ++i) {
      const auto& glyph = shaped->glyphs[i];
      if (glyph.line == shaped->glyphs[i - 1].line) continue;
      // The character before the line's first must be the space at which it wrapped. It is looked
      // up in the UTF-32 copy because glyphs count characters and not bytes.
      EXPECT_EQ(text.at(static_cast<std::size_t>(glyph.character) - 1), U' ')
          << width << ": line " << glyph.line << " starts inside a word";
    }
  }
  const auto longWord =
      World::Get<Typesetter>().Shape({"웨이브까지웨이브까지", Typeface::Body, false, 3});
  EXPECT_GT(longWord->lineWidths.size(), 1);
}

TEST_F(TextBlockTest, GlyphsNumberCharactersWithoutTagsAndSurviveBrokenBytes) {
  const TextBlock block = Set("<b>Я</b> f\ni\xFF", {0, 0});
  std::vector<int> characters;
  for (const auto& glyph : block.Glyphs()) characters.push_back(glyph.character);
  // The space (1) and the line break (3) have no glyph but keep their numbers, and the stray byte
  // counts as character 5.
  EXPECT_THAT(characters, ElementsAre(0, 2, 4, 5));
  EXPECT_EQ(block.CharacterCount(), 6);
  EXPECT_EQ(block.LineCount(), 2);
}

TEST_F(TextBlockTest, WrappedLinesAreAlignedByTheirInk) {
  const auto ink = [](Alignment align) {
    return InkOf(Set("HHHH HHHH HHHH", {120, 300}, {.align = align}));
  };
  EXPECT_LT(Distance(ink(Alignment::Center).Center(), {60, 150}), 1);
  EXPECT_NEAR(ink(Alignment::TopLeft).min.x, 0, 3);
  EXPECT_NEAR(ink(Alignment::TopLeft).max.y, 300, 8);
  EXPECT_NEAR(ink(Alignment::BottomRight).min.y, 0, 8);
  // The space at which a line wraps takes no room.
  const TextBlock right = Set("HHHH HHHH", {120, 300}, {.align = Alignment::Right});
  // Glyph 3 ends the first line and glyph 7 the second, as the space between them has no glyph.
  EXPECT_NEAR(right.Glyphs()[3].corners[2].x, 120, 3);
  EXPECT_NEAR(right.Glyphs()[7].corners[2].x, 120, 3);
}

TEST_F(TextBlockTest, ShrinksNoFurtherThanItMustOrMay) {
  const TextStyle style{.fontSize = 60, .minFontSize = 20};
  EXPECT_EQ(Set("Go", {200, 100}, style).FittedFontSize(), 60);
  EXPECT_EQ(Set("Far too much for so little room", {60, 30}, style).FittedFontSize(), 20);

  const TextBlock word = Set("Unbreakable", {200, 500}, style);
  EXPECT_EQ(word.LineCount(), 1);
  // Allows 187 to 201 in a box 200 wide: the word just fits, so it shrank no more than it had to.
  EXPECT_NEAR(word.FittedSize().x, 194, 7);
  const TextBlock lines = Set("Several words that need a few lines", {250, 100}, style);
  EXPECT_GT(lines.FittedFontSize(), 25);
  EXPECT_LE(lines.FittedSize().y, 100.5f);
}

TEST_F(TextBlockTest, OutlinesLieUnderAllLettersAndTagsKeepTheAlpha) {
  Set("a<color=#FF0000>b</color>", {0, 0}, {.outline = 3}).Draw(list, {}, {0, 0, 1, 0.5f});
  const auto quads = list.Entries();
  // Both outlines come first, then both letters: "a" takes the colour given to Draw, "b" the red
  // of its tag with the alpha of Draw. An outline of 3 adds 3 on either side, hence the 6 below.
  ASSERT_EQ(quads.size(), 4);
  EXPECT_EQ(quads[1].quad[0].color.WithAlpha(1), TextStyle::kInk);
  EXPECT_EQ(quads[2].quad[0].color, (Color{0, 0, 1, 0.5f}));
  EXPECT_EQ(quads[3].quad[0].color, (Color{1, 0, 0, 0.5f}));
  EXPECT_NEAR(BoundsOf(quads[0].quad).Width() - BoundsOf(quads[2].quad).Width(), 6, 1.5f);
}

TEST_F(TextBlockTest, BendingShowsAndDoesNotAddUp) {
  TextBlock block = Set("HH", {0, 0});
  // RebuildGlyphs gives back the unbent corners, so three rounds of 10 leave a shift of 10 and not
  // 30.
  for (int frame = 0; frame < 3; ++frame) {
    for (Vec2& corner : block.RebuildGlyphs()[1].corners) corner.y += 10;
  }
  block.Draw(list, {}, {}, TextBlock::Finish::Sharp);
  EXPECT_EQ(list.Entries()[1].quad[0].position.y - list.Entries()[0].quad[0].position.y, 10);
}

TEST_F(TextBlockTest, TheAtlasStartsAfreshInsteadOfGrowingForEver) {
  const GlyphAtlas& atlas = World::Get<Typesetter>().Atlas();
  int mostPages = 0;
  for (float size = 300; size < 380; ++size) {
    RunFrames();
    list.Reset(list.View(), 1);
    Set("MW", {0, 0}, {.fontSize = size}).Draw(list, {}, {}, TextBlock::Finish::Sharp);
    ASSERT_EQ(list.Entries().size(), 2);
    mostPages = std::max(mostPages, atlas.PageCount());
  }
  // The atlas may pass kPagesKept by one page before it starts afresh. Equality shows both that
  // the 80 sizes fill it that far and that it goes no further.
  EXPECT_EQ(mostPages, GlyphAtlas::kPagesKept + 1);
}

}  // namespace
}  // namespace keepward
