/*
 * Follows text from its source to the quads drawn on the overlay: shaping and pixel alignment,
 * localized strings, and letter-by-letter typing. The tests read three kinds of evidence, namely
 * the quads, the rect sizes and the typesetter's shaping count. Sizes and quads are read after
 * frames have run, whereas GetText is also expected to be right immediately after a locale change.
 */
#include "engine/content/Template.h"
#include "engine/platform/Screen.h"
#include "engine/text/Typesetter.h"
#include "engine/ui/Text.h"
#include "engine/ui/TypewriterText.h"
#include "support/InterfaceChecks.h"

namespace keepward {
namespace {

class TextTest : public WorldTest {
 protected:
  Ref<SceneObject> canvas = Make("components: {Canvas: }");
};

TEST_F(TextTest, AnyWindowShowsTheSameShapingPixelForPixel) {
  const auto panel = Instantiate(Template::Named("canvas/ScriptsPanel"), canvas);
  const auto title = panel->Find("Title")->GetComponent<Text>();
  RunFrames();
  const size_t quadCount = OverlayQuads().size();
  const int shapings = World::Get<Typesetter>().ShapingCount();
  const float height = UiRect::Of(panel)->Height();

  // None of the steps in this loop may cause a new shaping: a new window size, an equal text,
  // another colour, or hiding and showing the panel.
  for (const Vec2Int screen : {Vec2Int(1280, 720), Vec2Int(3840, 2160), Vec2Int(1024, 768)}) {
    Screen::SetSize(screen);
    title->SetText(title->GetText());
    title->SetColor(Color::Black());
    panel->SetActive(false);
    panel->SetActive(true);
    RunFrames();
    // Heights are in canvas units, so they do not vary with the window.
    EXPECT_EQ(UiRect::Of(panel)->Height(), height);
    const auto quads = OverlayQuads();
    ASSERT_EQ(quads.size(), quadCount);
    const Rect letter = BoundsOf(quads.back().quad);
    // Corners 0 and 2 lie opposite each other, so their difference in uv, times the page size, is
    // the letter's size in texels. It must equal the size on screen, one texel per pixel, with the
    // corner on a whole pixel.
    const Vec2 texels =
        (quads.back().quad[2].uv - quads.back().quad[0].uv) * float{GlyphAtlas::kPageSize};
    EXPECT_EQ(letter.min, glm::round(letter.min));
    EXPECT_EQ(letter.Size(), texels);
  }
  EXPECT_EQ(World::Get<Typesetter>().ShapingCount(), shapings);

  title->SetText("Changed");
  RunFrames();
  EXPECT_EQ(World::Get<Typesetter>().ShapingCount(), shapings + 1);
}

TEST_F(TextTest, FollowsTheLanguageUntilItIsGivenPlainText) {
  Content().AddFile("strings/locales.yaml", "[{code: en, name: English}, {code: de, name: D}]");
  Content().AddFile("strings/en/Signs.yaml", "{Go: Go, Wave: 'Wave {n}'}");
  Content().AddFile("strings/de/Signs.yaml", "{Go: Vorwärts, Wave: 'Welle {n}'}");
  const auto text =
      Make("components: {UiRect: , Text: {localized: Signs/Go}, ContentFitter: {width: true}}",
           canvas)
          ->GetComponent<Text>();
  RunFrames();
  const float width = text->GetRect()->Width();
  // Locales are selected by their index in locales.yaml, so 1 is German.
  LocalizationTables::SelectLocale(1);
  RunFrames();
  EXPECT_EQ(text->GetText(), "Vorwärts");
  EXPECT_GT(text->GetRect()->Width(), 2 * width);

  text->SetLocalized({"Signs", "Wave"}, {{"n", "3"}});
  EXPECT_EQ(text->GetText(), "Welle 3");
  // No frame runs from here on and the canvas is inactive, yet the text must still follow the
  // locale and keep its argument n.
  canvas->SetActive(false);
  LocalizationTables::SelectLocale(0);
  EXPECT_EQ(text->GetText(), "Wave 3");

  // Plain text ends the link to the localized entry, so the next locale change must leave it
  // alone.
  text->SetText("7");
  LocalizationTables::SelectLocale(1);
  EXPECT_EQ(text->GetText(), "7");
}

TEST_F(TextTest, ATypewriterRevealsLettersInPlaceWhileTheGameIsPaused) {
  const auto typewriter =
      Make("components: {Text: , TypewriterText: {charactersPerSecond: 10}}", canvas)
          ->GetComponent<TypewriterText>();
  Time::SetScale(0);
  typewriter->ShowText("<b>Ho</b>ldfast");
  EXPECT_TRUE(OverlayQuads().empty());
  // At ten characters per second, 0.35 seconds reveal three letters. The tags count for nothing,
  // and the zero time scale does not slow the typing.
  RunSeconds(0.35f);
  const auto early = OverlayQuads();
  EXPECT_EQ(early.size(), 3);

  RunSeconds(0.5f);
  EXPECT_FALSE(typewriter->IsTyping());
  ASSERT_EQ(OverlayQuads().size(), 8);
  // The first letter already stood at its final place while the rest were hidden, so the line does
  // not shift as it grows.
  EXPECT_EQ(OverlayQuads()[0].quad[0].position, early.at(0).quad[0].position);
}

}  // namespace
}  // namespace keepward
