// The story's dialogues: which story a run tells, what is said where, and how a dialogue holds up
// the game until the player moves on.

#include "battle_ui/scores/GameOverScoreUI.h"
#include "enemies/WaveManager.h"
#include "engine/content/LocalizationTables.h"
#include "engine/platform/Failure.h"
#include "engine/platform/Screen.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "input/UIManager.h"
#include "menus/dialogues/DialogueManager.h"
#include "menus/dialogues/DialogueMaster.h"
#include "run/LevelManager.h"
#include "run/RunManager.h"
#include "run/StartRunDecisions.h"
#include "support/DeviceTest.h"
#include "support/Hand.h"

namespace keepward {
namespace {

using Moment = DialogueMaster::Moment;

// The constructor makes no scene, so a test can store the story code or the Dialogues setting
// first and call Build afterwards. The pointer to the master stays null until Build, or the test
// itself, has found it.
class DialogueMasterTest : public DeviceTest {
 protected:
  // With a fixed size, pixel positions such as the click at (200, 200) further down fall on the
  // same place in each run.
  DialogueMasterTest() { Screen::SetSize({1280, 720}); }

  /// The level's scene, with the story code and the Dialogues setting already stored.
  void Build(Hero hero = Hero::Warrior) {
    // BattleUI stands for the battle's own display, which an open dialogue hides; the pause test
    // finds it by this name.
    Make(R"(
children:
  Camera: {tag: MainCamera, components: {Camera: {orthographicSize: 5}}}
  Input: {extends: input/Hub, components: {UIManager: }}
  Settings: {extends: menus/SettingsPanel}
  Kept: {components: {DontDestroyOnLoadManager: }}
  Choices: {components: {StartRunDecisions: }}
  Run: {components: {RunManager: {Act: 1}, LevelManager: }}
  # The run-end screen hides its own object until it opens.
  RunEnd: {components: {GameOverScoreUI: }}
  Waves: {components: {WaveManager: }}
  BattleUI: {components: {Canvas: }}
  StoryDialogue: {extends: menus/StoryDialogue}
)");
    // The hero has to be set before LoadStateStart, which works out the story mode from the hero
    // and the stored code. Tests that change either one later call LoadStateStart again.
    StartRunDecisions::Instance->ChooseStartingHero(hero, false);
    RunFrames();
    master = FindOfType<DialogueMaster>();
    master->LoadStateStart();
  }

  // Sets only the two numbers and raises nothing, so it must come before Show, whose events make
  // the master look at them.
  static void At(int mapN, int waveN) {
    RunManager::Instance->MapN = mapN;
    WaveManager::Instance->WaveNumber = waveN;
  }
  // A won level and a boss wave reach the master through the events of LevelManager and
  // WaveManager, which also tests that it listens to them. The boss's death is a direct call to
  // the master.
  void Show(Moment moment) const {
    switch (moment) {
      case Moment::LevelWon:
        FindOfType<LevelManager>()->OnLevelCompleted.Raise();
        break;
      case Moment::BossWave:
        WaveManager::Instance->OnBossWaveStarted.Raise();
        break;
      case Moment::BossKilled:
        master->OnBossKilledDialogue();
        break;
    }
  }

  // The hero speaks from the left box, and the rival or the lich from the right one.
  Ref<SceneObject> Box(bool left) const {
    return master->GetObject()->Find(left ? "Panel/Left" : "Panel/Right");
  }
  /// The box on show: its side, its speaker's name, its text and its portrait.
  struct Shown {
    bool left = false;
    std::string name;
    std::string text;
    Sprite portrait;
  };
  // The side is read from the boxes' own active flags, not from the panel's, so this does not tell
  // whether a dialogue is open; IsOpen does. If both boxes or neither were active, the expectation
  // fails and names the rule.
  Shown Showing() const {
    const bool left = Box(true)->IsActiveSelf();
    EXPECT_NE(left, Box(false)->IsActiveSelf()) << "one box at a time";
    const Ref<SceneObject> box = Box(left);
    return {left, box->Find("SpeakerName/Text")->GetComponent<Text>()->GetText(),
            box->Find("Text")->GetComponent<Text>()->GetText(),
            box->Find("SpeakerImage")->GetComponent<Image>()->GetSprite()};
  }
  bool IsOpen() const { return master->GetObject()->Find("Panel")->IsActiveSelf(); }
  static std::string Story(const std::string& key) { return LocalizationTables::Get("Story", key); }

  /// Passes the line on show, once it has stood long enough.
  void Next() {
    // A little more than the second a line must stand before a press counts. The time scale is 0
    // while a dialogue is open, so the wait has to run on time that the pause does not stop.
    RunSeconds(1.1f);
    hand.Press(Key::Enter);
  }

  Ref<DialogueMaster> master;
  Hand hand;
};

// The code is a row of flags. A first win sets the first digit; after that a warrior's win sets
// the second and an archer's the third, and a win at 111 appends a fourth. Mode 1 is told before
// the first win, 2 to a warrior and 3 to an archer whose own digit is unset, and 4 to a hero whose
// digit is set. So 100 with an archer tells mode 3, and winning stores 101.
TEST_F(DialogueMasterTest, TheStoryFollowsTheFullRunsWonAndEachWinAdvancesIt) {
  Build();
  const struct {
    const char* code;  // Nothing stored for null.
    Hero hero;
    int mode;
    const char* codeAfterWin;
  } cases[] = {
      {nullptr, Hero::Warrior, 1, "100"},
      {nullptr, Hero::Archer, 1, "100"},
      {"100", Hero::Warrior, 2, "110"},
      {"100", Hero::Archer, 3, "101"},
      {"110", Hero::Warrior, 4, "110"},
      {"110", Hero::Archer, 3, "111"},
      {"101", Hero::Warrior, 2, "111"},
      {"111", Hero::Archer, 4, "1111"},
      {"1111", Hero::Warrior, 4, "1111"},
      // A code too short for the flags asked of it counts them as not set.
      {"1", Hero::Warrior, 2, "110"},
      {"", Hero::Archer, 1, "100"},
  };
  for (const auto& each : cases) {
    if (each.code) {
      PreferenceStore::Set<std::string>(DialogueMaster::STORYMODE_KEY, each.code);
    } else {
      // The win of the case before has left a code in the store. Without the deletion the second
      // row would start from 100, and its archer would get mode 3 instead of 1.
      PreferenceStore::DeleteKey(DialogueMaster::STORYMODE_KEY);
    }
    StartRunDecisions::Instance->ChooseStartingHero(each.hero, false);
    master->LoadStateStart();
    const std::string label =
        fmt::format("{} {}", each.code ? each.code : "none", EnumName(each.hero));
    EXPECT_EQ(master->GetStoryMode(), each.mode) << label;
    // Comes after the check of the mode, because it overwrites the code that the mode was read
    // from.
    master->SaveStoryModeWin();
    EXPECT_EQ(PreferenceStore::Get<std::string>(DialogueMaster::STORYMODE_KEY), each.codeAfterWin)
        << label;
  }
}

// Three things must hold together: the run is on map 5, it is won, and it is not endless. The
// first three rows break one condition apiece, and the last meets them all.
TEST_F(DialogueMasterTest, OnlyAFullRunWonAdvancesTheStory) {
  Build();
  const struct {
    int mapN;
    bool win;
    bool endless;
    const char* code;
  } cases[] = {
      {4, true, false, "0"}, {5, false, false, "0"}, {5, true, true, "0"}, {5, true, false, "100"}};
  for (const auto& each : cases) {
    PreferenceStore::DeleteKey(DialogueMaster::STORYMODE_KEY);
    RunManager::Instance->MapN = each.mapN;
    // The win goes through the run-end screen rather than straight to SaveStoryModeWin, so the
    // link between the two is tested as well.
    GameOverScoreUI::Instance->ShowGameOverUI(each.win, each.endless);
    // The default "0" comes back when the key is absent, so a row expecting "0" holds if the run's
    // end stored nothing.
    EXPECT_EQ(PreferenceStore::Get<std::string>(DialogueMaster::STORYMODE_KEY, "0"), each.code)
        << each.mapN << each.win << each.endless;
  }
}

TEST_F(DialogueMasterTest, EachMomentOfTheStoryHasItsSpeakersAndNoOtherPointSpeaks) {
  PreferenceStore::Set<std::string>(DialogueMaster::STORYMODE_KEY, "100");
  // Code 100 and an archer give mode 3, which is why the keys in the table end in Story3.
  Build(Hero::Archer);
  ASSERT_EQ(master->GetStoryMode(), 3);
  const Sprite archer = Sprite::Find("characters/ArcherStory");
  const Sprite rival = Sprite::Find("Enemies/DarkHeroWarriorStory");
  const Sprite lich = Sprite::Find("Enemies/LichKingStory");
  // The wave counts as well as the map. On map 5 a killed boss brings out the rival at wave 7, the
  // lich at wave 8 and nobody at wave 6, while the start of a boss wave speaks at 8 but not at 7.
  const struct {
    Moment moment;
    int mapN;
    int waveN;
    std::vector<std::string> keys;  // Each line's own key; empty where nothing is said.
  } cases[] = {
      {Moment::LevelWon, 1, 4, {"M1.Hero.Story3"}},
      {Moment::LevelWon, 2, 5, {"M2.Hero.Story3"}},
      {Moment::LevelWon, 3, 6, {}},
      {Moment::LevelWon, 4, 7, {"M4.Hero.Story3"}},
      {Moment::LevelWon, 5, 8, {}},
      {Moment::BossWave, 3, 6, {"M3.DarkHero1.Story3", "M3.Hero1.Story3"}},
      {Moment::BossWave, 5, 7, {}},
      {Moment::BossWave, 5, 8, {"M5.Lich2.Story3", "M5.Hero2.Story3"}},
      {Moment::BossKilled, 3, 6, {"M3.DarkHero2.Story3", "M3.Hero2.Story3"}},
      {Moment::BossKilled, 4, 7, {}},
      {Moment::BossKilled, 5, 6, {}},
      {Moment::BossKilled, 5, 7, {"M5.DarkHero1.Story3", "M5.Hero1.Story3"}},
      {Moment::BossKilled, 5, 8, {"M5.Lich3.Story3", "M5.Hero3.Story3"}},
  };
  // One scene serves the whole table, so a case must pass all its lines and leave the panel
  // closed, or the next case would find the old dialogue still open.
  for (const auto& each : cases) {
    const std::string label =
        fmt::format("{} on map {}, wave {}", EnumName(each.moment), each.mapN, each.waveN);
    At(each.mapN, each.waveN);
    Show(each.moment);
    // Right after its event a dialogue may still be on its way, so the panel is looked at two
    // frames later.
    RunFrames(2);
    EXPECT_EQ(IsOpen(), !each.keys.empty()) << label;
    for (const std::string& key : each.keys) {
      const Shown shown = Showing();
      // The dot matters: "M3.DarkHero1.Story3" contains "Hero" but not ".Hero", so the rival's
      // lines are not taken for the hero's.
      const bool hero = key.find(".Hero") != std::string::npos;
      const bool lichSpeaks = key.find(".Lich") != std::string::npos;
      EXPECT_EQ(shown.left, hero) << key;
      EXPECT_EQ(shown.name, hero ? "Veyra" : lichSpeaks ? "The Lich King" : "Hollow Kaelor") << key;
      EXPECT_EQ(shown.portrait, hero ? archer : lichSpeaks ? lich : rival) << key;
      // The line's own text, then the archer's part, with the names put in.
      std::string expected = Story(key);
      // Puts an A before ".Story", so "M3.Hero1.Story3" also looks up "M3.Hero1A.Story3", the part
      // that belongs to the archer.
      expected += Story(std::string(key).insert(key.find(".Story"), "A"));
      // The table's text holds placeholders in braces where the box shows names, so the two are
      // compared up to the first brace. Without a brace, find returns npos and substr keeps the
      // whole text.
      EXPECT_TRUE(shown.text.starts_with(expected.substr(0, expected.find('{')))) << key;
      EXPECT_THAT(shown.text, testing::Not(testing::HasSubstr("{"))) << key;
      EXPECT_THAT(shown.text, testing::Not(testing::HasSubstr("missing"))) << key;
      Next();
      RunFrames(2);
    }
    // For a case with lines this shows that the last press closed the panel; for a silent one,
    // that it never opened.
    EXPECT_FALSE(IsOpen()) << label;
  }
}

// With no code stored the mode is 1, hence the Story1 key. The W in it marks the warrior's part,
// as the A marks the archer's in the test above. The warrior speaks under his own name and
// mentions the other hero by hers.
TEST_F(DialogueMasterTest, TheNamesAndTheHerosOwnPartFollowTheRunsHero) {
  Build(Hero::Warrior);
  At(1, 4);
  Show(Moment::LevelWon);
  RunFrames(2);
  const std::string text = Showing().text;
  EXPECT_EQ(Showing().name, "Kaelor");
  EXPECT_THAT(text, testing::HasSubstr("Veyra"));
  std::string own = Story("M1.HeroW.Story1");
  // Any text ends with an empty string, so without this check the next expectation could pass
  // without proving anything.
  ASSERT_FALSE(own.empty());
  EXPECT_TRUE(text.ends_with(own)) << text;
}

// A continued run may have another hero than the one last chosen in the menu: the story is chosen
// again once the run's choices are restored, and the win is recorded for the run's own hero.
TEST_F(DialogueMasterTest, ARestoredRunTellsTheStoryOfItsOwnHero) {
  PreferenceStore::Set<std::string>(DialogueMaster::STORYMODE_KEY, "100");
  // Build is not used, as it would choose the hero and load the story itself. Here the master has
  // to pick a story on its own during the first frame. There is no BattleUI either, so the
  // dialogue must also open with nothing to hide.
  Make(R"(
children:
  Input: {extends: input/Hub, components: {UIManager: }}
  Kept: {components: {DontDestroyOnLoadManager: }}
  Choices: {components: {StartRunDecisions: }}
  Run: {components: {RunManager: {Act: 1}, LevelManager: }}
  Waves: {components: {WaveManager: }}
  StoryDialogue: {extends: menus/StoryDialogue}
)");
  RunFrames();
  master = FindOfType<DialogueMaster>();
  // Code 100 gives a warrior mode 2 and an archer mode 3, so the two numbers tell which hero the
  // story was chosen for.
  ASSERT_EQ(master->GetStoryMode(), 2) << "the menu's warrior";
  StartRunDecisions::Instance->ChooseStartingHero(Hero::Archer, false);  // As the slot holds.
  master->LoadStateStart();
  EXPECT_EQ(master->GetStoryMode(), 3);
  At(3, 6);
  Show(Moment::BossWave);
  RunFrames(2);
  EXPECT_EQ(Showing().name, "Hollow Kaelor");
  Next();
  RunFrames(2);
  EXPECT_EQ(Showing().name, "Veyra");
  // The stored code tells whose win was recorded: the archer's turns 100 into 101, while a
  // warrior's would have made it 110.
  master->SaveStoryModeWin();
  EXPECT_EQ(PreferenceStore::Get<std::string>(DialogueMaster::STORYMODE_KEY), "101");
}

// Two requests of two lines make four boxes that alternate right, left, right, left, so the side
// alone shows whether a press has moved the dialogue on. The four are passed by a key, the box's
// button, a click on the screen and a key again.
TEST_F(DialogueMasterTest, ADialoguePausesTheGameAndMovesOnOnlyAfterALineHasStoodASecond) {
  Build();
  const Ref<SceneObject> hud = FindByName("BattleUI");
  At(3, 6);
  Show(Moment::BossWave);
  // Asked for again while the first is on its way, it follows it as one more pair of lines.
  Show(Moment::BossWave);
  RunFrames(2);
  ASSERT_TRUE(IsOpen());
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(hud->IsActiveSelf());
  // The whole dialogue counts as one open UI, although it was asked for twice. Counting both
  // requests would leave the number above 0 when the dialogue closes.
  EXPECT_EQ(UIManager::Instance->nUIsOpen, 1);
  EXPECT_FALSE(Showing().left);

  // Too soon: the press was meant for what came before.
  RunSeconds(0.5f);
  hand.Press(Key::Enter);
  // The line has now stood 1.2 seconds, but just 0.7 since the early press. The next press can
  // pass it only if the early one did not start the wait again, and the line still on show proves
  // that the early press was not kept for later.
  RunSeconds(0.7f);
  EXPECT_FALSE(Showing().left);
  hand.Press(Key::Enter);
  RunFrames();
  EXPECT_TRUE(Showing().left);

  // The box's button, and a click anywhere, move on too.
  RunSeconds(1.1f);
  hand.Click(Box(true)->Find("Continue"));
  RunFrames();
  EXPECT_FALSE(Showing().left);
  RunSeconds(1.1f);
  hand.Click(Vec2(200, 200));
  RunFrames();
  EXPECT_TRUE(Showing().left);
  Next();
  RunFrames();
  // Closing has to undo all that opening did: the display is back, the count of open UIs is 0 and
  // time runs again.
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(hud->IsActiveSelf());
  EXPECT_EQ(UIManager::Instance->nUIsOpen, 0);
  EXPECT_EQ(Time::Scale(), 1);
}

// Skipping the dialogues already seen needs the complete code 1111; at 111 they are still shown.
// Skipping all works from the start, whatever the code.
TEST_F(DialogueMasterTest, TheDialoguesSettingSkipsAllOrThoseSeenOnceTheStoryIsComplete) {
  const struct {
    int index;  // Of the dropdown: always, skip those seen, skip all.
    const char* code;
    bool shown;
  } cases[] = {{0, "1111", true}, {1, "111", true}, {1, "1111", false}, {2, "0", false}};
  for (const auto& each : cases) {
    // Build makes the whole scene anew, so each case starts over and stores its setting and code
    // before that.
    Restart();
    PreferenceStore::Set("Dialogues", each.index);
    PreferenceStore::Set<std::string>(DialogueMaster::STORYMODE_KEY, each.code);
    Build();
    At(1, 4);
    Show(Moment::LevelWon);
    RunFrames(2);
    EXPECT_EQ(IsOpen(), each.shown) << each.index << " " << each.code;
  }
}

TEST_F(DialogueMasterTest, ASpeakerListedTwiceOrWithoutAPortraitIsAFaultOfTheScene) {
  Build();
  EXPECT_NO_THROW(master->CheckContent());
  using Speaker = DialogueMaster::SpeakingCharacter;
  // The list is kept so that the second fault can be tried without the first one still in it.
  const std::vector<DialogueMaster::Characters> listed = master->_charactersList;
  master->_charactersList.push_back({Speaker::LichKing, {}});
  EXPECT_THROW(master->CheckContent(), Failure);
  master->_charactersList = listed;
  // Without its last entry the list lacks one speaker altogether, who then has no portrait to
  // show.
  master->_charactersList.pop_back();
  EXPECT_THROW(master->CheckContent(), Failure);
}

// Tests the plainer dialogue, a list of sentences in one box. It depends on no stored preference,
// so the constructor can make the scene and count completed dialogues from the start.
class DialogueManagerTest : public DeviceTest {
 protected:
  DialogueManagerTest() {
    Make(R"(
children:
  Input: {extends: input/Hub, components: {UIManager: }}
  Words:
    components:
      Canvas:
      DialogueManager: {dialogueBox: Box, dialogueText: Box/Text}
    children:
      Box: {children: {Text: {components: {Text: }}}}
)");
    RunFrames();
    manager = DialogueManager::Instance;
    manager->OnDialogueComplete.Subscribe(&listener, [this] { ++completed; });
  }
  std::string Said() const { return manager->dialogueText->GetText(); }
  bool BoxShown() const { return manager->dialogueBox->IsActiveSelf(); }

  Ref<DialogueManager> manager;
  Hand hand;
  int completed = 0;
};

// There is no waiting time here: a key passes a sentence as soon as it is shown, and different
// keys serve alike. Ending the last sentence hides the box, lets time run again and raises
// OnDialogueComplete once.
TEST_F(DialogueManagerTest, SentencesPassOneAKeyAndTheLastKeyEndsTheDialogue) {
  EXPECT_FALSE(BoxShown());
  manager->StartDialogue({"One.", "Two."});
  RunFrames();
  EXPECT_TRUE(BoxShown());
  EXPECT_EQ(Said(), "One.");
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(UIManager::Instance->nUIsOpen, 1);
  hand.Press(Key::Space);
  EXPECT_EQ(Said(), "Two.");
  hand.Press(Key::A);
  EXPECT_FALSE(manager->IsDialogueActive());
  EXPECT_FALSE(BoxShown());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(UIManager::Instance->nUIsOpen, 0);

  // A new dialogue ends the one on show first.
  manager->StartDialogue({"Three.", "Four."});
  manager->StartDialogue({"Five."});
  // The replaced dialogue counts as completed although "Four." was never shown. The number of open
  // UIs stays at 1, because the old dialogue gives up its place before the new one takes it.
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(Said(), "Five.");
  EXPECT_EQ(UIManager::Instance->nUIsOpen, 1);
}

}  // namespace
}  // namespace keepward
