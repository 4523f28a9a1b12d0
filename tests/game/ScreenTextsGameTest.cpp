// Every screen as a player meets it, in the sample scenes that open each one over the game's own
// content: no text, and no tooltip behind it, shows a missing entry, an "ERROR" unit or a
// placeholder in braces left unfilled.

#include "devtools/UnfinishedTexts.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "support/Hand.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using ScreenTextsGameTest = WorldTest;

TEST_F(ScreenTextsGameTest, TheAuditFindsEachKindOfUnfinishedText) {
  for (const std::string_view text :
       {"[missing text: UIElements/Nothing]", "12ERROR: This STAT doesn't have units", "{0} Gold",
        "Deals {damage}", "a } stray"}) {
    EXPECT_TRUE(IsUnfinishedText(text)) << text;
  }
  for (const std::string_view text : {"", "Wave 2/4", "<b><color=#573105>Hero</color></b> +20%"}) {
    EXPECT_FALSE(IsUnfinishedText(text)) << text;
  }
  Make(R"(
components: {Canvas: }
children:
  Fine: {components: {Text: {text: "Start wave"}}}
  Raw: {components: {Text: {text: "Costs {price}"}}}
  Tip: {components: {TooltipTrigger: {parameterizedTextFields: [{name: BodyText, value: "{0}%"}]}}}
)");
  RunFrames();
  const std::vector<std::string> found = FindUnfinishedTexts();
  ASSERT_EQ(found.size(), 2u);
  EXPECT_THAT(found[0] + found[1], testing::AllOf(testing::HasSubstr("Raw: Costs {price}"),
                                                  testing::HasSubstr("Tip: {0}%")));
}

TEST_F(ScreenTextsGameTest, NoScreenShowsAnUnfinishedText) {
  // Each sample scene, and how long it takes to open its screen and fill it.
  const std::pair<std::string_view, int> scenes[] = {
      {"MainMenu", 120},
      {"Run", 900},
      {"ConfirmDialog", 120},
      {"DismantleWeapon", 240},
      {"EndlessOffer", 240},
      {"Forge", 240},
      {"ItemObtained", 240},
      {"LevelWon", 480},
      {"MapChoice", 480},
      {"MapChoiceLast", 480},
      {"PauseMenu", 480},
      {"PauseMenuMap3", 480},
      {"RelicChoice", 240},
      {"RunBook", 240},
      {"RunBookSpecial", 240},
      {"RunLost", 480},
      {"RunScoreLost", 480},
      {"RunScoreWon", 480},
      {"RunWon", 480},
      {"Shop", 240},
      {"ShopSale", 240},
      {"SkillChoice", 240},
      {"SkillUpgradeChoice", 240},
      {"StoryDialogue", 480},
      {"TowerMenuAtWork", 200},
      {"TraitChoice", 240},
      {"WaveRewardChoice", 240},
      {"WeaponChoice", 240},
      {"CastleFallen", 480},
      {"MasteryGrant", 200},
      {"TransitionSample", 480},
  };
  for (const auto& [scene, frames] : scenes) {
    SCOPED_TRACE(scene);
    Restart();  // Each as the game's first scene, as its sample is meant to be seen.
    Scenes().Load(std::string(scene));
    RunFrames(frames);
    ASSERT_EQ(Scenes().Active()->Name(), scene);
    EXPECT_FALSE(FindAllOfType<Text>().empty());
    EXPECT_THAT(FindUnfinishedTexts(), testing::IsEmpty());
  }
}

// The main menu's settings and collection book, each page of them.
TEST_F(ScreenTextsGameTest, NoPageOfTheSettingsOrTheCollectionBookShowsAnUnfinishedText) {
  for (const auto& [opener, panel] : {std::pair{"Menu/Settings", "Settings/Screen/Panel/Tabs"},
                                      std::pair{"Menu/Collection", "Collection/Book/Panel/Tabs"}}) {
    SCOPED_TRACE(panel);
    Restart();
    Hand hand;
    Scenes().Load("MainMenu");
    RunFrames(60);
    hand.Click(FindByName(opener));
    RunFrames(30);
    int pages = 0;
    const Ref<SceneObject> tabs = FindByName(panel);
    ASSERT_TRUE(tabs);
    for (const Ref<Button>& tab : tabs->GetComponentsInChildren<Button>(Inactive::Include)) {
      if (tab->GetObject()->Parent() != tabs) continue;
      SCOPED_TRACE(tab->GetObject()->Name());
      hand.Click(tab->GetObject());
      RunFrames(30);
      ++pages;
      EXPECT_THAT(FindUnfinishedTexts(), testing::IsEmpty());
    }
    EXPECT_GE(pages, 2);
  }
}

}  // namespace
}  // namespace keepward
