/*
 * Plays the pointer and the keys against a hero in a running world, and watches whom the input
 * reaches: a thing under the pointer, an enemy, or the hero as an order to walk. Hovering comes
 * first, and what it finds may take the click, so that no walk begins. Held keys override a walk,
 * and both kinds of steering affect which target the attack may keep or chase. The tests let
 * frames or short spans of time pass before they check slower effects such as the chase.
 */
#include "battle_ui/towers/ShowRangeIndicator.h"
#include "core/contracts/IInteractable.h"
#include "core/movement/Mover.h"
#include "defenders/HeroTest.h"
#include "defenders/hero/ManualMover.h"
#include "enemies/EnemyAI.h"
#include "enemies/EnemyPoolManager.h"
#include "enemies/EnemyTarget.h"
#include "enemies/data/EnemyTypeListSO.h"
#include "input/cursor/CursorStyleManager.h"

namespace keepward {
namespace {

using testing::ElementsAre;

/// Something in the world that answers the pointer, and notes what it was told.
class TestInteractable final : public Component, public IInteractable {
 public:
  bool IsInteractable() const override { return interactable; }
  // The return value says whether the click is used up. With consumes left false, the click goes
  // on to the hero.
  bool HandlePlayerInteraction() override {
    if (log) log->push_back("handle " + Owner().Name());
    return consumes;
  }
  void HandlePlayerStopInteraction() override {
    if (log) log->push_back("stop " + Owner().Name());
  }
  CursorType GetCursorType() const override { return CursorType::TowerUpgrade; }

  bool interactable = true;
  bool consumes = false;
  // Borrowed from the fixture and null until MakeSpot sets it, hence the checks before each note.
  std::vector<std::string>* log = nullptr;

 private:
  // Lets a scene description set these two fields. The log is a pointer, so MakeSpot sets it in
  // code.
  DESIGNER_FIELDS(TestInteractable, interactable, consumes)
};

class HeroControlTest : public HeroTest {
 protected:
  // The type must be known before MakeSpot names it in a description.
  HeroControlTest() { Register<TestInteractable>(); }

  // The doubled braces are fmt's way of writing a single one. The name is what the log entries
  // carry, so spots in one test need different names.
  Ref<TestInteractable> MakeSpot(std::string name, Vec2 at, bool consumes = false) {
    const auto spot =
        Make(fmt::format("{{position: [{}, {}], components: {{TestInteractable: {{consumes: {}}}, "
                         "BoxCollider: {{isTrigger: true, size: 0.2}}}}}}",
                         at.x, at.y, consumes));
    spot->SetName(std::move(name));
    const auto interactable = spot->GetComponent<TestInteractable>();
    interactable->log = &log;
    return interactable;
  }
  static CursorType Cursor() { return CursorStyleManager::Instance->GetCurrentCursor(); }

  std::vector<std::string> log;
};

TEST_F(HeroControlTest, ThePointerPicksTheNearestThingThatAnswersItAndTellsTheLastOneWhenItLeaves) {
  MakeHero({-4, 0});
  MakeSpot("Far", {0.15f, 0});
  MakeSpot("Near", {-0.05f, 0});
  const auto deaf = MakeSpot("Deaf", {0, 0});
  // This spot lies exactly under the pointer, so it would win by distance if it were not passed
  // over. Of the others, Near at 0.05 beats Far at 0.15, though Far was made first.
  deaf->interactable = false;
  MakeSpot("Other", {3, 0});

  PointAt({0, 0});
  EXPECT_THAT(log, ElementsAre("handle Near"));
  EXPECT_EQ(Cursor(), CursorType::TowerUpgrade);
  log.clear();
  PointAt({3, 0});
  // The order of the two calls is fixed here: a thing that reacts to being left can already find
  // the new one active.
  EXPECT_THAT(log, ElementsAre("handle Other", "stop Near")) << "the new one first";
  log.clear();
  PointAt({1.5f, 2});
  EXPECT_THAT(log, ElementsAre("stop Other"));
  EXPECT_EQ(Cursor(), CursorType::Movement);

  Panel()->Open();
  log.clear();
  PointAt({3, 0});
  RightClick({3, 0});
  EXPECT_TRUE(log.empty()) << "with a panel open nothing is hovered";
  EXPECT_EQ(Cursor(), CursorType::UI);
  EXPECT_FALSE(hero->GetComponent<Mover>()->IsMoving());
}

TEST_F(HeroControlTest, WhatTakesTheClickKeepsTheHeroStillAndHoveringHimStillLetsHimWalk) {
  // The player's settings let his reach show under the pointer.
  Make("components: {SettingsManager: {}}");
  MakeHero({-4, 0});
  int orders = 0;
  controller->OnStartMove.Subscribe(&listener, [&] { ++orders; });
  // Made to consume the interaction, which is what separates this click from the one on the hero
  // below.
  MakeSpot("Node", {0, 2}, true);
  RightClick({0, 2});
  EXPECT_EQ(orders, 0) << "a node that opens its menu takes the click";
  EXPECT_FALSE(hero->GetComponent<Mover>()->IsMoving());

  // Inactive children are included, because the indicator may be hidden until the pointer is over
  // him.
  const auto range = hero->GetComponentInChildren<ShowRangeIndicator>(Inactive::Include);
  RightClick(hero->GetComponent<ITargetable>()->GetLocation());
  EXPECT_TRUE(range->IsShown()) << "his reach shows";
  EXPECT_EQ(Cursor(), CursorType::None);
  // The count went from 0 to 1 with this click, so hovering the hero changes the cursor and shows
  // his reach without using the click up.
  EXPECT_EQ(orders, 1) << "and the click still moves him";
}

TEST_F(HeroControlTest, AClickedEnemyIsTheHerosToChaseUntilItIsOutOfReachAndHeHasStopped) {
  MakeHero({-4, 0});
  Make("components: {EnemyPoolManager: , LevelScoreTracker: , TrackCollectionables: }");
  const auto goblin =
      EnemyPoolManager::Instance
          ->GetEnemy({1, 0}, Content().Catalogue<EnemyTypeListSO>()->GetEnemyTypeSOById("Goblin"),
                     {}, Vec2(0))
          ->GetComponent<EnemyTarget>();
  // Sends him walking first, which blocks the chase, so the click on the goblin has to lift that
  // block as well as set the target.
  RightClick({-4, 2});
  EXPECT_FALSE(attack->CanChase()) << "a walk to a point holds the chase back";
  int orders = 0;
  // Subscribed after the walk was ordered, so that order is not counted and the 0 below is about
  // the click on the enemy.
  controller->OnStartMove.Subscribe(&listener, [&] { ++orders; });

  hand.Click(OnScreen(goblin->GetLocation()));
  EXPECT_EQ(attack->GetCurrentTarget(), Ref<ITargetable>(goblin));
  EXPECT_TRUE(attack->IsTargetFixed());
  EXPECT_TRUE(attack->IsChasing()) << "beyond his sight, and though he was walking elsewhere";
  EXPECT_EQ(orders, 0) << "the enemy took the click";
  ASSERT_TRUE(RunUntil([&] { return attack->IsInAttackRange(goblin); }, 4));
  EXPECT_TRUE(attack->IsTargetFixed());

  // Placed 9 away from where he stands now, wherever the chase ended. The wait gives the attack
  // time to let go of both the fixed target and the target itself.
  goblin->GetObject()->SetPosition(Feet() + Vec2(9, 0));
  RunSeconds(0.6f);
  EXPECT_FALSE(attack->IsTargetFixed());
  EXPECT_FALSE(attack->GetCurrentTarget()) << "out of reach and out of sight";
}

TEST_F(HeroControlTest, HeldKeysMoveHimStraightAtHisSpeedAndEndAWalkAlongThePaths) {
  MakeHero({-4, 0});
  const auto mover = hero->GetComponent<Mover>();
  const auto manual = hero->GetComponent<ManualMover>();
  std::vector<Vec2> steps;
  manual->OnManualMove.Subscribe(
      &listener, [&](const OnManualMoveArgs& args) { steps.push_back(args.target); });
  // Gives him a walk along the paths for the keys to break off.
  RightClick({4, 0});
  ASSERT_TRUE(mover->IsMoving());

  Hold(Key::W);
  EXPECT_FALSE(mover->IsMoving()) << "the keys win at once";
  Hold(Key::D);
  const Vec2 from = Feet();
  RunSeconds(1);
  const float speed = stats->GetStat(Stat::MovementSpeed);
  // Up and right together must not add up: unscaled they would carry him about 1.41 times as far
  // in the second. The next check makes sure that he went at an even slant.
  EXPECT_NEAR(Distance(from, Feet()), speed, 0.1f) << "as fast slantwise as straight";
  EXPECT_NEAR(Feet().x - from.x, Feet().y - from.y, 0.01f);
  Release(Key::W);
  Release(Key::D);
  RunFrames(3);
  ASSERT_GE(steps.size(), 2u);
  EXPECT_EQ(steps.back(), Vec2(0)) << "the last step has no direction";
  // The step without direction tells listeners that he has stopped. It comes once, not again in
  // each idle frame.
  EXPECT_EQ(std::ranges::count(steps, Vec2(0)), 1);
  EXPECT_FALSE(manual->IsManualMoving());

  health->Damage(1000);
  // Taken after the blow and before the key is held, so any movement afterwards comes from the
  // key.
  const Vec2 fallen = Feet();
  Hold(Key::D);
  RunSeconds(0.5f);
  EXPECT_EQ(Feet(), fallen) << "a fallen hero does not move";
}

TEST_F(HeroControlTest, AFoundTargetIsKeptAndChasedAndMovingHimLetsTheSearchChooseAgain) {
  MakeHero({-4, 0});
  const TestUnit first = Dummy({-2.5f, 0});
  RunSeconds(0.6f);
  EXPECT_EQ(attack->GetCurrentTarget(), first.target);
  // From his starting point this one is about 0.54 away, while the first is moved off to 3, so a
  // search by distance would switch to the new one.
  const TestUnit nearer = Dummy({-4.5f, 0.2f});
  first.object->SetPosition({-1, 0});
  RunSeconds(1.5f);
  EXPECT_EQ(attack->GetCurrentTarget(), first.target) << "kept, though another came nearer";
  EXPECT_LT(Distance(Feet(), first.object->Position()), 1.2f) << "he ran after it";
  EXPECT_FALSE(attack->CanChangeTarget());

  // Set half a unit to his left, the way he is then steered, so that the freed search has a
  // clearly nearer target to choose.
  nearer.object->SetPosition(Feet() + Vec2(-0.5f, 0));
  Hold(Key::A);
  RunSeconds(0.6f);
  EXPECT_EQ(attack->GetCurrentTarget(), nearer.target) << "steering frees the search";
  Release(Key::A);
}

}  // namespace
}  // namespace keepward
