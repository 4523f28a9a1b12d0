/*
 * Drives the main menu's three save slots through real clicks and checks what they show, which
 * file they select and what a deletion leaves. Each test writes its slot files first and only then
 * builds the menu, because the slots read their files as they load. From there a click goes to the
 * save coordinator, which takes on the slot's path, or through the confirmation dialog to the
 * grant of mastery XP and the removal of the file. Slots are numbered from 0 in the tests but from
 * 1 in the scene.
 */
#include <gmock/gmock.h>

#include "battle_ui/scores/GrantXPDeleteFire.h"
#include "core/saving/SaveManager.h"
#include "core/saving/SaveSlotFile.h"
#include "defenders/data/HeroListSO.h"
#include "defenders/data/HeroSO.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/LocalizationTables.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "input/InputTest.h"
#include "menus/ConfirmUI.h"
#include "menus/saves/LoadingCampaignSaves.h"

namespace keepward {
namespace {

/// The main menu's three slots, with the save coordinator, the confirmation dialog and the grant
/// of mastery XP, over whatever slot files the test writes first.
class LoadingCampaignSavesTest : public InputTest {
 protected:
  static void Write(int slot, std::string_view text) {
    // The folder is made first, since writing a file does not depend on an earlier save having
    // created it.
    std::filesystem::create_directories(SaveSlotFile(slot).parent_path());
    ASSERT_TRUE(Files::WriteText(SaveSlotFile(slot), text));
  }

  void MakeMenu() {
    MakeScene(R"(
  Keeper: {components: {DontDestroyOnLoadManager: , SaveManager: }}
  Confirm: {extends: menus/ConfirmDialog}
  Mastery: {components: {MasteryManager: }}
  Grant: {extends: screens/MasteryGrant}
  ItemObtained: {extends: screens/ItemObtained}
  Slots:
    components:
      Canvas: {}
      LoadingCampaignSaves: {saveSlots: [Row/Slot1, Row/Slot2, Row/Slot3]}
    children:
      Row:
        components: {UiRect: {size: [1640, 560]}, RowLayout: {spacing: 40}}
        children:
          Slot1: {extends: menus/SaveSlot}
          Slot2: {extends: menus/SaveSlot}
          Slot3: {extends: menus/SaveSlot}
)");
    slots = FindOfType<LoadingCampaignSaves>();
  }

  // Turns the test's index into the scene's name: slot 2 with "NewGame" is
  // Slots/Row/Slot3/Panel/NewGame.
  Ref<SceneObject> Part(int slot, std::string_view path) const {
    return scene->Find(fmt::format("Slots/Row/Slot{}/Panel/{}", slot + 1, path));
  }
  std::string TextOf(int slot, std::string_view path) const {
    return Part(slot, path)->GetComponent<Text>()->GetText();
  }
  /// "N" for a slot that offers a new game, "C" for one that continues, "?" for anything else.
  std::string Offers() const {
    std::string offers;
    for (int slot = 0; slot < 3; ++slot) {
      const bool fresh = Part(slot, "NewGame")->IsActiveSelf();
      const bool stored = Part(slot, "Continue")->IsActiveSelf();
      // Exactly one of the two halves must be active. Both showing at once, or neither, gives "?"
      // and fails any comparison with N and C.
      offers += fresh && !stored ? 'N' : stored && !fresh ? 'C' : '?';
    }
    return offers;
  }

  Ref<LoadingCampaignSaves> slots;
};

TEST_F(LoadingCampaignSavesTest, AMissingBlankOrEmptiedFileOffersANewGame) {
  // Slot 0 gets no file at all, slot 1 an empty object and slot 2 only white space, so the three
  // kinds of empty slot stand side by side.
  Write(1, "{}");
  Write(2, "  \n\n  ");
  MakeMenu();
  EXPECT_EQ(Offers(), "NNN");
  int updates = 0;
  slots->OnUpdateSaveSlot.Subscribe(&listener, [&] { ++updates; });
  slots->LoadAllSlots();
  EXPECT_EQ(updates, 3) << "once a slot, even when every one is empty";

  hand.Click(Part(2, "NewGame"));
  RunFrames();
  EXPECT_EQ(SaveManager::Instance->GetCurrentFilePath(), SaveSlotFile(2));
}

TEST_F(LoadingCampaignSavesTest, AStoredRunIsSummedUpAndItsButtonPointsTheSaveAtItsSlot) {
  Write(0, R"({"Act": 2, "MapN": 3, "HeroClass": "Archer"})");
  // Only the map is stored here, so the act and the hero have to come from their defaults, act 1
  // and the Warrior. Slot 1 stays without a file and gives the N in the middle.
  Write(2, R"({"MapN": 4})");
  MakeMenu();
  EXPECT_EQ(Offers(), "CNC");
  EXPECT_EQ(TextOf(0, "Continue/Act"), "Act 2 (Corvalen)");
  EXPECT_EQ(TextOf(0, "Continue/Map"), "Map 3/5");
  // Only the shape of the date is checked, day/month/year and then the time, because the value
  // depends on when the test runs.
  EXPECT_THAT(
      TextOf(0, "Continue/LastSave"),
      testing::MatchesRegex(R"(Saved [0-3][0-9]/[01][0-9]/20[0-9][0-9] [0-2][0-9]:[0-5][0-9])"));
  EXPECT_EQ(TextOf(2, "Continue/Act"), "Act 1 (Corvalen)") << "what is missing takes its default";
  const auto face = [&](int slot) {
    return Part(slot, "Continue/Hero")->GetComponent<Image>()->GetSprite();
  };
  const auto heroes = Content().Catalogue<HeroListSO>();
  EXPECT_EQ(face(0), heroes->GetHeroSOById(Hero::Archer)->GetHeroFace());
  EXPECT_EQ(face(2), heroes->GetHeroSOById(Hero::Warrior)->GetHeroFace());

  // Reading the slots moves the coordinator's path along with them, so it rests on slot 2 until a
  // button is clicked. That is why continuing slot 0 must set the path again.
  EXPECT_EQ(SaveManager::Instance->GetCurrentFilePath(), SaveSlotFile(2)) << "the last one read";
  hand.Click(Part(0, "Continue"));
  RunFrames();
  EXPECT_EQ(SaveManager::Instance->GetCurrentFilePath(), SaveSlotFile(0));
}

TEST_F(LoadingCampaignSavesTest, TheScoreIsMeritLessDeathsWithABonusForDifficultyAndNeverNegative) {
  MakeMenu();
  struct Case {
    const char* save;
    int score;
  };
  // Two levels and a boss give 300, and two levels alone give 200 in the language test below, so
  // the boss accounts for 100. Forty deaths against one level would fall below zero and stop at 0.
  for (const Case& c : {
           Case{R"({"EnemyDifficultyScore": 1200, "RunEnemyDifficultyScore": 3400,
                    "RunBossesKilled": 1, "RunTimesDead": 2, "RunLevelsBeaten": 3,
                    "Difficulty": 2})",
                566},
           Case{R"({"RunLevelsBeaten": 1, "TimesDead": 3, "RunTimesDead": 40, "Difficulty": 4})",
                0},
           Case{R"({"EnemyDifficultyScore": 500, "Difficulty": 1})", 5},
           Case{R"({"RunLevelsBeaten": 2, "RunBossesKilled": 1})", 300},
           Case{"{}", 0},
       }) {
    // Each case overwrites the same file, and the score is worked out from the file alone, without
    // a menu.
    Write(1, c.save);
    EXPECT_EQ(LoadingCampaignSaves::CalculateCurrentScore(SaveSlotFile(1)), c.score) << c.save;
  }
}

TEST_F(LoadingCampaignSavesTest, ADeletionAskedAndConfirmedGrantsTheScoreThenRemovesTheFile) {
  Write(1, R"({"MapN": 2, "EnemyDifficultyScore": 1200, "RunEnemyDifficultyScore": 3400,
               "RunBossesKilled": 1, "RunTimesDead": 2, "RunLevelsBeaten": 3, "Difficulty": 2})");
  // A total that is not zero shows that the grant adds to it: 40 and the slot's 566 make 606. The
  // save is the first one of the score test.
  PreferenceStore::Set("TotalMasteryXP", 40);
  MakeMenu();
  const auto confirm = FindOfType<ConfirmUI>();
  hand.Click(Part(1, "Continue/Delete"));
  RunFrames();
  EXPECT_TRUE(confirm->IsShown());
  EXPECT_EQ(confirm->GetQuestion(), "Delete this save? The run in it is lost.");
  EXPECT_TRUE(Files::Exists(SaveSlotFile(1))) << "nothing is lost before the answer";
  hand.Click(confirm->cancelButton->GetObject());
  RunFrames();
  EXPECT_TRUE(Files::Exists(SaveSlotFile(1)));
  // The cancelled slot still offers to continue, so the second deletion below can start from the
  // same button.
  EXPECT_EQ(Offers(), "NCN");

  hand.Click(Part(1, "Continue/Delete"));
  RunFrames();
  hand.Click(confirm->confirmButton->GetObject());
  RunFrames();
  const auto grant = GrantXPDeleteFire::Instance;
  ASSERT_TRUE(grant->IsShown()) << "the score is shown going into mastery";
  // The total is already stored while the grant's screen is still up, before its button is
  // clicked.
  EXPECT_EQ(PreferenceStore::Get<int>("TotalMasteryXP"), 40 + 566) << "the slot's score is kept";
  hand.Click(grant->GetObject()->Find("Screen/Panel/ContinueBtn"));
  RunFrames();
  EXPECT_FALSE(grant->IsShown());
  EXPECT_FALSE(Files::Exists(SaveSlotFile(1)));
  EXPECT_EQ(Offers(), "NNN");
}

TEST_F(LoadingCampaignSavesTest, TheSummariesAreWrittenAgainInANewLanguage) {
  // The second locale becomes index 1, the one selected below. It supplies only the words that the
  // summary translates.
  Content().AddFile("strings/locales.yaml", "[{code: en, name: English}, {code: fr, name: F}]");
  Content().AddFile("strings/fr/KeyWords.yaml", "{Act: Acte, Map: Carte}");
  Content().AddFile("strings/fr/UIElements.yaml", "{LastSave: Sauvé}");
  // Two beaten levels are worth 200, the amount checked after the deletion.
  Write(0, R"({"Act": 2, "MapN": 3, "RunLevelsBeaten": 2})");
  MakeMenu();
  EXPECT_EQ(TextOf(0, "Continue/Act"), "Act 2 (Corvalen)");
  // The frames after the switch let the slots write their texts again; the numbers stay as they
  // were and only the words change.
  LocalizationTables::SelectLocale(1);
  RunFrames();
  EXPECT_EQ(TextOf(0, "Continue/Act"), "Acte 2 (Corvalen)");
  EXPECT_EQ(TextOf(0, "Continue/Map"), "Carte 3/5");
  EXPECT_THAT(TextOf(0, "Continue/LastSave"), testing::StartsWith("Sauvé "));
  // Rebuilt, the slot still deletes, and grants its score once.
  const auto confirm = FindOfType<ConfirmUI>();
  hand.Click(Part(0, "Continue/Delete"));
  RunFrames();
  hand.Click(confirm->confirmButton->GetObject());
  RunFrames();
  // Nothing was stored before, so 200 means one grant. A second one from the rebuilt slot would
  // make 400.
  EXPECT_EQ(PreferenceStore::Get<int>("TotalMasteryXP"), 200);
  hand.Click(GrantXPDeleteFire::Instance->GetObject()->Find("Screen/Panel/ContinueBtn"));
  RunFrames();
  EXPECT_EQ(Offers(), "NNN");
  // The locale is selected through a static call and not on the menu, so the first one is put back
  // at the end.
  LocalizationTables::SelectLocale(0);
}

}  // namespace
}  // namespace keepward
