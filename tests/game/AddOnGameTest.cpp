// The example add-on that docs/content.md builds step by step, laid over the game's content as
// `keepward --content` lays it, with its pictures baked as the page tells: its enemy comes down
// the road in its squad, its relic is offered and acts, and its screen opens from the main menu.

#include "abilities/data/RelicSO.h"
#include "abilities/data/RelicsListSO.h"
#include "app/BuildInfo.h"
#include "battle_ui/choices/ChooseRelicUI.h"
#include "core/health/HealthSystem.h"
#include "core/stats/StatsSystem.h"
#include "enemies/EnemyAI.h"
#include "enemies/EnemyMapSelector.h"
#include "enemies/WaveManager.h"
#include "enemies/data/EnemyTypeSO.h"
#include "enemies/data/SquadListSO.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "run/RunManager.h"
#include "support/ChildProcess.h"
#include "support/GameSceneTest.h"
#include "support/Hand.h"

namespace keepward {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Each test launches the game with the add-on's folder behind the game's own content folders and
// its baked pictures in the test's data folder. The helpers read a text or a stat off a live
// object, so the tests compare what a player would see or feel and not the add-on's files.
class AddOnGameTest : public GameSceneTest {
 protected:
  // The pictures are baked to the end before the launch, since the game is given their folder
  // there. A failed bake is recorded with its output and the launch still goes on, because the
  // ASSERT macros of GoogleTest cannot be used in a constructor.
  AddOnGameTest() {
    const std::filesystem::path addOn = BuildInfo::FixturesDir().parent_path() / "addon";
    ChildProcess bake(
        {BuildInfo::BinaryDir() / "keepward-bake-art", addOn / "art", dataDir / "baked/art"});
    EXPECT_EQ(bake.ExitStatus(), 0) << bake.Output();
    Launch([&](Platform& platform) {
      platform.contentDirs.push_back(addOn);
      platform.bakedDirs.push_back(dataDir / "baked");
    });
  }

  // A path that leads nowhere gives "(none)", so the comparison fails with a readable text and no
  // null object is followed. The starting object itself must exist.
  static std::string TextOf(const Ref<SceneObject>& object, std::string_view path) {
    const auto found = object->Find(path);
    return found ? found->GetComponent<Text>()->GetText() : "(none)";
  }
  static float StatOf(const Ref<SceneObject>& unit, Stat stat) {
    return unit->GetComponent<StatsSystem>()->GetStat(stat);
  }
};

TEST_F(AddOnGameTest, ItIsSoundAndItsScoutsComeInTheirSquadAndRunForTheCastleOnceHurt) {
  // ElementsAre with no arguments matches only an empty list, so a failure prints the problems
  // that loading found.
  EXPECT_THAT(Content().LoadEverything(), ElementsAre());
  const auto& squads = *Content().Catalogue<SquadListSO>();
  for (int wave = 1; wave <= 4; ++wave) {
    EXPECT_THAT(squads.GetSquadListMapWave(1, wave), Contains("ScoutPair")) << wave;
  }
  EXPECT_THAT(squads.GetSquadListMapWave(1, 1), Contains("GoblinTrio")) << "the game's stay";

  EnterScene();
  const auto plan = RunManager::Instance->GetChosenMap()->GetComponent<EnemyMapSelector>();
  const auto planned = [&] {
    for (const auto& [wave, squads] : plan->levelSquadsPool) {
      if (std::ranges::count(squads, "ScoutPair")) return true;
    }
    return false;
  };
  // The draw is random, so the plan is drawn again until it holds the squad, at most 20 times. A
  // plan that has it from the start is left as it is.
  for (int draw = 0; draw < 20 && !planned(); ++draw) plan->UpdateEnemiesLevel();
  ASSERT_TRUE(planned()) << "the map's plan draws the squad for some of its waves";
  // So that the next wave, made up again, brings nothing else.
  for (auto& [wave, squads] : plan->levelSquadsPool) squads = {"ScoutPair"};
  WaveManager::Instance->SetSpawnNextWave();
  WaveManager::Instance->ForceStartWave();
  Ref<EnemyAI> scout;
  // The search runs again until a living scout is found, and the reference is kept for the checks
  // below. If several are alive, the last one found is taken.
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const auto& each : FindAllOfType<EnemyAI>()) {
          if (!each->IsDead() && each->GetEnemyType()->enemyId == "OrcScout") scout = each;
        }
        return bool(scout);
      },
      20));
  const auto unit = scout->GetObject();
  const Vec2 start = unit->Position();
  RunSeconds(1);
  EXPECT_GT(Distance(unit->Position(), start), 0.5f) << "it walks the road";

  const float speed = StatOf(unit, Stat::MovementSpeed);
  const auto health = unit->GetComponent<HealthSystem>();
  // The product is formed before the division, as 3 / 5 on its own would be 0 in whole numbers.
  // With a maximum of 100 this deals 60 and leaves 40, enough to set off the run. The speed was
  // read before, so the doubled value has something to be measured against.
  health->Damage(health->GetHealthAmountMax() * 3 / 5);
  RunFrames();
  EXPECT_FLOAT_EQ(StatOf(unit, Stat::MovementSpeed), speed * 2);
}

TEST_F(AddOnGameTest, TheBootsAreOfferedWithTheirOwnTextsAndTakenTheyQuickenTheHero) {
  EnterScene();
  const auto boots = Content().Catalogue<RelicsListSO>()->GetRelicSOById("MarchingBoots");
  ASSERT_TRUE(boots);
  EXPECT_EQ(boots->GetTitle(), "Marching Boots");
  const auto screen = FindOfType<ChooseRelicUI>();
  Ref<SceneObject> card;
  // The offers are random, so the screen is opened up to 200 times. A round without the boots
  // closes it and lets frames pass before the next. The round that finds them leaves it open,
  // because the card must still be there to be taken.
  for (int round = 0; round < 200 && !card; ++round) {
    screen->InitialiseChooseUI(std::nullopt);
    for (const auto& each : screen->GetCards()) {
      if (TextOf(each, "Name") == boots->GetTitle()) card = each;
    }
    if (!card) {
      screen->CloseUI();
      RunFrames();
    }
  }
  ASSERT_TRUE(card) << "never offered";
  EXPECT_THAT(TextOf(card, "Description"), testing::HasSubstr("15%"));

  const auto hero = FindWithTag("Player");
  const float speed = StatOf(hero, Stat::MovementSpeed);
  RunSeconds(1);
  // The button is submitted directly, without a pointer. The gain of 15% makes a speed of 4 into
  // 4.6, in line with the figure in the description.
  card->GetComponentInChildren<Button>()->OnSubmit();
  RunFrames();
  EXPECT_FLOAT_EQ(StatOf(hero, Stat::MovementSpeed), speed * 1.15f);
}

TEST_F(AddOnGameTest, TheFieldNotesOpenFromTheMainMenuAndTheOtherPanelsHideTheirButton) {
  Screen::SetSize({1280, 720});
  LoadScene("MainMenu");
  RunFrames(5);
  const auto button = FindByName("Menu/FieldNotes");
  // The page starts hidden, so the search has to take in inactive objects.
  const auto page = FindByName("FieldNotes/Page", Inactive::Include);
  ASSERT_TRUE(button && page);
  EXPECT_EQ(TextOf(button, "Text"), "Field notes");
  EXPECT_FALSE(page->IsActiveInHierarchy());

  Hand hand;
  hand.Click(button);
  RunFrames(2);
  ASSERT_TRUE(page->IsActiveInHierarchy());
  EXPECT_EQ(TextOf(page, "Panel/Title/Text"), "Field notes");
  EXPECT_THAT(TextOf(page, "Panel/Text"), testing::HasSubstr("Orc scouts"));
  hand.Click(page->Find("Panel/Close"));
  RunFrames(2);
  EXPECT_FALSE(page->IsActiveInHierarchy());

  hand.Click(FindByName("Menu/Collection"));
  RunFrames(2);
  // The check goes through the hierarchy, so it also holds when a parent of the button is what was
  // turned off.
  EXPECT_FALSE(button->IsActiveInHierarchy()) << "the book hides it as it hides its own button";
}

}  // namespace
}  // namespace keepward
