// The main menu's setup of a new run, in the game's own scene: a hero's page of builds, the random
// start with its reroll and its relic list, and what each choice leaves in the run's decisions.

#include <set>

#include "abilities/data/RelicSO.h"
#include "defenders/data/HeroClassSO.h"
#include "defenders/data/WeaponSO.h"
#include "defenders/hero/WeaponSkinChanger.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Find.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "menus/setup/ChooseInitialBuildUI.h"
#include "menus/setup/RandomInitialSelection.h"
#include "run/StartRunDecisions.h"
#include "support/DeviceTest.h"
#include "support/Hand.h"

namespace keepward {
namespace {

constexpr std::string_view kPages = "/Panels/Setup/Panel/Pages";

class NewRunSetupTest : public DeviceTest {
 protected:
  NewRunSetupTest() {
    Screen::SetSize({1280, 720});
    LoadScene("MainMenu");
    RunFrames(3);
  }

  static Ref<SceneObject> At(std::string_view path) {
    if (path.starts_with('/')) path.remove_prefix(1);
    const Ref<SceneObject> object = FindByName(path, Inactive::Include);
    EXPECT_TRUE(object) << path;
    return object;
  }
  void Press(std::string_view path) {
    hand.Click(At(path));
    RunFrames(3);
  }
  void OpenSetup() {
    Press("/Menu/Start");
    Press("/Panels/Slots/Row/Slot1/Panel/NewGame");
  }
  static Ref<Button> ButtonAt(std::string_view path) { return At(path)->GetComponent<Button>(); }
  static std::string TextAt(std::string_view path) {
    return At(path)->GetComponent<Text>()->GetText();
  }
  static std::string Weapon() {
    const auto weapon = StartRunDecisions::Instance->StartingWeapon;
    return weapon ? weapon->weaponId : "";
  }
  static std::string Relic() {
    const auto relic = StartRunDecisions::Instance->StartingRelic;
    return relic ? relic->relicId : "";
  }
  static Hero TheHero() { return StartRunDecisions::Instance->GetHero(); }
  /// The builds of a page whose buttons cannot be pressed: the row's choice.
  static std::vector<std::string> Chosen(std::string_view page) {
    std::vector<std::string> chosen;
    for (int k = 1; k <= 3; ++k) {
      const std::string path = fmt::format("{}/{}/Builds/Build{}", kPages, page, k);
      if (!ButtonAt(path)->IsInteractable()) chosen.push_back(At(path)->Name());
    }
    return chosen;
  }

  Hand hand;
};

// The title, and the Quit button, which would show greyed beside the slots' Back.
TEST_F(NewRunSetupTest, TheMenusTitleAndQuitMakeWayForTheStepsBeforeARunAndComeBack) {
  for (const char* part : {"/Menu/Title", "/Menu/Quit"}) {
    EXPECT_TRUE(At(part)->IsActiveInHierarchy()) << part;
  }
  OpenSetup();
  for (const char* part : {"/Menu/Title", "/Menu/Quit"}) {
    EXPECT_FALSE(At(part)->IsActiveInHierarchy()) << part;
  }
  Press("/Panels/Setup/Panel/Back");
  Press("/Panels/Slots/Back");
  for (const char* part : {"/Menu/Title", "/Menu/Quit"}) {
    EXPECT_TRUE(At(part)->IsActiveInHierarchy()) << part;
  }
}

TEST_F(NewRunSetupTest, AHerosPageGivesTheRunItsChosenBuildAndGivesItBackWhenShownAgain) {
  OpenSetup();
  const std::string warrior = fmt::format("{}/Warrior", kPages);
  // The page opens on its designated build.
  EXPECT_EQ(TheHero(), Hero::Warrior);
  EXPECT_FALSE(StartRunDecisions::Instance->_startRandom);
  EXPECT_EQ(Chosen("Warrior"), std::vector<std::string>{"Build2"});
  EXPECT_EQ(Weapon(), "Sword_1");
  EXPECT_EQ(Relic(), "HeroKeenEdge");
  EXPECT_EQ(TextAt(warrior + "/Details/BuildName"), "Duelist");
  EXPECT_FALSE(ButtonAt("/Panels/Setup/Panel/Tabs/WarriorTab")->IsInteractable());

  Press(warrior + "/Builds/Build1");
  EXPECT_EQ(Chosen("Warrior"), std::vector<std::string>{"Build1"});
  EXPECT_EQ(Weapon(), "ShieldSword_1");
  EXPECT_EQ(Relic(), "HeroIronHeart");
  EXPECT_EQ(TextAt(warrior + "/Details/BuildName"), "Knight");
  EXPECT_EQ(TextAt(warrior + "/Details/Relic/Name"), "Iron Heart");
  EXPECT_FALSE(TextAt(warrior + "/Details/Tip").empty());
  EXPECT_EQ(At(warrior + "/Preview")->GetComponent<WeaponSkinChanger>()->GetWeapon(),
            WeaponType::ShieldSword);

  // Another hero's tab makes him the run's, with his page's build.
  Press("/Panels/Setup/Panel/Tabs/ArcherTab");
  EXPECT_EQ(TheHero(), Hero::Archer);
  EXPECT_EQ(Weapon(), "Bow_1");
  EXPECT_EQ(Relic(), "HeroGoldPurse");
  Press(fmt::format("{}/Archer/Builds/Build2", kPages));
  EXPECT_EQ(Weapon(), "LongBow_1");
  EXPECT_EQ(At(fmt::format("{}/Archer/Preview", kPages))->GetComponent<WeaponSkinChanger>()->Hero,
            Hero::Archer);

  // Back on the first page, the knight that it shows is the run's again, not the row's last build.
  Press("/Panels/Setup/Panel/Tabs/WarriorTab");
  EXPECT_EQ(TheHero(), Hero::Warrior);
  EXPECT_EQ(Chosen("Warrior"), std::vector<std::string>{"Build1"});
  EXPECT_EQ(Weapon(), "ShieldSword_1");
  EXPECT_EQ(Relic(), "HeroIronHeart");
}

TEST_F(NewRunSetupTest, TheDieOfAPageChoosesOnlyAmongThatPagesBuilds) {
  OpenSetup();
  const std::vector<std::string> warriorWeapons{"ShieldSword_1", "Sword_1", "Axe_1"};
  std::set<std::string> seen;
  for (int roll = 0; roll < 12; ++roll) {
    Press(fmt::format("{}/Warrior/Dice", kPages));
    ASSERT_EQ(Chosen("Warrior").size(), 1u);
    EXPECT_NE(std::ranges::find(warriorWeapons, Weapon()), warriorWeapons.end()) << Weapon();
    seen.insert(Weapon());
    EXPECT_EQ(TheHero(), Hero::Warrior);
  }
  EXPECT_GT(seen.size(), 1u) << "twelve rolls of three builds";
}

TEST_F(NewRunSetupTest, TheRandomStartDrawsUnseenThenShowsEachRerollAndKeepsThePickedRelic) {
  OpenSetup();
  const std::string random = fmt::format("{}/Random", kPages);
  Press("/Panels/Setup/Panel/Tabs/RandomTab");
  const auto setup = At(random)->GetComponent<RandomInitialSelection>();
  // The draw on waking is the run's, and shows nothing of itself.
  EXPECT_TRUE(StartRunDecisions::Instance->HasStartedRandomBlind());
  EXPECT_EQ(TheHero(), setup->GetDrawnHero());
  EXPECT_EQ(Weapon(), setup->GetDrawnBuild()->GetHeroClassSO()->_weapon->weaponId);
  EXPECT_TRUE(At(random + "/Unknown")->IsActiveSelf());
  EXPECT_FALSE(At(random + "/Drawn")->IsActiveSelf());
  EXPECT_FALSE(At(random + "/Warrior")->IsActiveSelf());
  EXPECT_FALSE(At(random + "/Archer")->IsActiveSelf());

  Press(random + "/Reroll");
  EXPECT_FALSE(StartRunDecisions::Instance->HasStartedRandomBlind()) << "rerolled";
  EXPECT_FALSE(At(random + "/Unknown")->IsActiveSelf());
  EXPECT_TRUE(At(random + "/Drawn")->IsActiveSelf());
  const bool warrior = setup->GetDrawnHero() == Hero::Warrior;
  EXPECT_EQ(At(random + "/Warrior")->IsActiveSelf(), warrior);
  EXPECT_EQ(At(random + "/Archer")->IsActiveSelf(), !warrior);
  EXPECT_EQ(TheHero(), setup->GetDrawnHero());
  EXPECT_EQ(Weapon(), setup->GetDrawnBuild()->GetHeroClassSO()->_weapon->weaponId);
  EXPECT_EQ(TextAt(random + "/Drawn/BuildName"),
            setup->GetDrawnBuild()->GetHeroClassSO()->_titleLocalizedString.Get());

  // The list of relics, built from its designer's list, starts on its first.
  const Ref<SceneObject> relics = At(random + "/Drawn/Relics");
  ASSERT_EQ(relics->ChildCount(), 3);
  EXPECT_EQ(Relic(), "HeroIronHeart");
  EXPECT_EQ(relics->Child(0)->Find("Description")->GetComponent<Text>()->GetText(),
            StartRunDecisions::Instance->StartingRelic->GetDescription());
  hand.Click(relics->Child(1));
  RunFrames(3);
  EXPECT_EQ(Relic(), "HeroGoldPurse");
  for (int roll = 0; roll < 4; ++roll) {
    Press(random + "/Reroll");
    EXPECT_EQ(Relic(), "HeroGoldPurse") << "a roll changes hero and weapon, not the relic picked";
    EXPECT_EQ(TheHero(), setup->GetDrawnHero());
    EXPECT_EQ(Weapon(), setup->GetDrawnBuild()->GetHeroClassSO()->_weapon->weaponId);
  }

  // A hero's page chooses by hand; the random page, shown again, gives the run its draw back.
  Press("/Panels/Setup/Panel/Tabs/ArcherTab");
  EXPECT_FALSE(StartRunDecisions::Instance->_startRandom);
  EXPECT_EQ(Weapon(), "Bow_1");
  Press("/Panels/Setup/Panel/Tabs/RandomTab");
  EXPECT_TRUE(StartRunDecisions::Instance->_startRandom);
  EXPECT_EQ(TheHero(), setup->GetDrawnHero());
  EXPECT_EQ(Weapon(), setup->GetDrawnBuild()->GetHeroClassSO()->_weapon->weaponId);
  EXPECT_EQ(Relic(), "HeroIronHeart") << "shown again, the list starts on its first relic";
}

}  // namespace
}  // namespace keepward
