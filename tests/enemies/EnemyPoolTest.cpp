/*
 * Drives enemy units through whole lives against the real pool: they are taken out through Spawn
 * or GetEnemy, felled or killed, and followed in simulated time until they wait in the pool again.
 * A reused unit is the same object, so the checks look for traces that its former life could
 * leave, such as a target, a cast or an untargetable flag. The restore tests write the state,
 * build a new pool and load into it, and they compare units by their place among the pool's
 * children. SaveState has to run before the old pool is destroyed, because the living units are
 * that pool's children.
 */
#include "enemies/EnemyPoolManager.h"
#include "enemies/EnemyTest.h"
#include "engine/animation/Animator.h"
#include "engine/storage/SaveStore.h"

namespace keepward {
namespace {

using enum Stat;

class EnemyPoolTest : public EnemyTest {
 protected:
  // Reads Instance anew on each call, so it reaches the replacement pool once the restore test has
  // destroyed the first one.
  static Ref<EnemyPoolManager> Pool() { return EnemyPoolManager::Instance; }
};

TEST_F(EnemyPoolTest, AUnitComesBackFromThePoolWithANewLife) {
  const auto guard = TestUnit::Hero({{HP, 1000}}, {2, 0});
  const auto goblin = Spawn("Goblin", {0, 0}, {{3, 0}, {6, 0}});
  // The goblin is out on the road here: the count covers units that wait, not units that the pool
  // has made.
  EXPECT_EQ(Pool()->GetCurrentPoolSize(Kind("Goblin")), 0);
  ASSERT_TRUE(RunUntil([&] { return guard.Health() < 1000; }));
  const int fullHealth = Part<HealthSystem>(goblin)->GetHealthAmountMax();
  // Damage equal to the maximum is enough to fell it, whatever the guard's fight has done to it so
  // far.
  Part<HealthSystem>(goblin)->Damage(fullHealth);
  ASSERT_TRUE(RunUntil([&] { return Pool()->GetCurrentPoolSize(Kind("Goblin")) == 1; }));
  // With the guard gone there is no hero to target or to stop for, which the checks below on the
  // empty target and on free walking rely on.
  Destroy(guard.object);

  const auto again = Spawn("Goblin", {0, 5}, {{3, 5}, {6, 5}});
  EXPECT_EQ(again, goblin);
  EXPECT_EQ(Pool()->GetCurrentPoolSize(Kind("Goblin")), 0);
  EXPECT_TRUE(goblin->GetObject()->IsActiveSelf());
  EXPECT_EQ(goblin->GetObject()->Position(), Vec2(0, 5));
  EXPECT_FALSE(goblin->IsDead());
  EXPECT_EQ(Health(goblin), fullHealth);
  EXPECT_EQ(goblin->GetState(), EnemyAI::State::Advancing);
  EXPECT_EQ(goblin->GetWaypointIndex(), 0);
  EXPECT_FALSE(Part<EnemyAttack>(goblin)->GetTarget());
  EXPECT_EQ(goblin->GetObject()->GetComponentInChildren<Animator>()->CurrentState(), "Run");
  RunSeconds(1);
  // The unit starts again at x 0, so passing 0.5 within a second shows that it really walks and
  // does not merely report Advancing.
  EXPECT_GT(goblin->GetObject()->Position().x, 0.5f);
}

TEST_F(EnemyPoolTest, NeitherACastNorInvisibilityOutlivesTheUnitsLife) {
  // A caster that holds its cast until the shot leaves, taken out before it does.
  const auto guard = TestUnit::Hero({{HP, 1000}}, {3, 0});
  const auto necromancer = Spawn("Necromancer", {0, 0}, {{6, 0}});
  const auto attack = Part<EnemyAttack>(necromancer);
  ASSERT_TRUE(RunUntil([&] { return attack->IsCasting(); }));
  // Set on purpose before the death: the flag has to be cleared by the next life, or no hero could
  // ever target the reused unit.
  Part<EnemyTarget>(necromancer)->SwitchUntargetable(true);
  necromancer->Kill();
  RunFrames(2);
  ASSERT_FALSE(necromancer->GetObject()->IsActiveSelf());

  const auto again = Spawn("Necromancer", {0, 0}, {{6, 0}});
  // An assertion, because attack was fetched in the first life and says something about the second
  // only if both are the same object.
  ASSERT_EQ(again, necromancer);
  EXPECT_FALSE(attack->IsCasting());
  EXPECT_TRUE(Part<EnemyTarget>(again)->IsTargetableBy(*guard.attacker));
  // The guard still has its 1000 hit points, since the first cast ended before its shot, so a loss
  // now comes from the second life.
  ASSERT_TRUE(RunUntil([&] { return guard.Health() < 1000; }, 10)) << "it attacks again";
}

TEST_F(EnemyPoolTest, CountsOnlyWhatWaitsAndParksWhatIsAdded) {
  EXPECT_EQ(Pool()->GetCurrentPoolSize(Kind("Orc")), 0);
  // A unit made this way is active and stands at the parking location, but it does not count as
  // waiting until it is added.
  const auto made = Pool()->InstantiateNewEnemy(Kind("Orc"));
  EXPECT_TRUE(made->GetObject()->IsActiveSelf());
  EXPECT_EQ(made->GetObject()->Position(), Pool()->GetPoolParkingLocation());
  Pool()->AddToPool(Kind("Orc"), made);
  // Hands in the same unit a second time. The count must stay at 1, or two later spawns would
  // share one object.
  Pool()->ReturnEnemyToPool(made, Kind("Orc"));
  EXPECT_FALSE(made->GetObject()->IsActiveSelf());
  EXPECT_EQ(Pool()->GetCurrentPoolSize(Kind("Orc")), 1) << "a unit waits only once";
  EXPECT_EQ(Spawn("Orc", {1, 1}), made);
}

TEST_F(EnemyPoolTest, ARestoreRemakesTheLivingUnitsWithTheirHitPointsAndTheirWay) {
  const std::vector<Vec2> road{{0, 0}, {2, 0}, {4, 0}, {12, 0}};
  std::vector<Ref<EnemyAI>> units;
  for (const char* id : {"Goblin", "Orc", "Skeleton", "Goblin", "Ogre", "Orc"}) {
    // The unit's index becomes its y, both as its start and as the offset of its road, so each
    // unit walks a lane of its own and can be told apart after the restore.
    const Vec2 lane(0, static_cast<float>(units.size()));
    units.push_back(EnemyPoolManager::Instance->GetEnemy(lane, Kind(id), road, lane));
  }
  RunSeconds(3);
  Part<HealthSystem>(units[1])->Damage(30);
  Part<HealthSystem>(units[3])->Damage(1000);
  Part<HealthSystem>(units[4])->Damage(100);
  RunFrames();
  const int orcHealth = Health(units[1]);
  const int ogreHealth = Health(units[4]);
  const int heading = units[0]->GetWaypointIndex();
  // At least two waypoints must lie behind the goblin; with a heading of 0, a restore that started
  // the road afresh would pass unnoticed.
  ASSERT_GE(heading, 2);
  Pool()->SaveState();

  const auto ids = SaveStore::Load("activeEnemies", std::vector<std::pair<std::string, Vec2>>());
  // Six units less the felled one at index 3 leave five, so the ogre moves from index 4 to index 3
  // in the saved list.
  ASSERT_EQ(ids.size(), 5) << "the dying goblin is left out";
  EXPECT_EQ(ids[3].first, "Ogre");
  EXPECT_TRUE(SaveStore::KeyExists("enemy5_healthAmount"));
  EXPECT_FALSE(SaveStore::KeyExists("enemy6_healthAmount"));

  // Takes the units along, as they are children of this object. The frames that follow let the old
  // pool go before MakeLevel builds the next.
  Destroy(Pool()->GetObject());
  RunFrames();
  MakeLevel();
  Pool()->LoadStateStart();
  RunFrames();
  std::vector<Ref<EnemyAI>> restored;
  for (const auto& child : Pool()->GetObject()->Children()) {
    restored.push_back(child->GetComponent<EnemyAI>());
  }
  ASSERT_EQ(restored.size(), 5);
  EXPECT_EQ(Health(restored[1]), orcHealth) << "a restored unit keeps its wounds";
  EXPECT_EQ(Health(restored[3]), ogreHealth);
  EXPECT_EQ(restored[3]->GetEnemyType(), Kind("Ogre"));
  // The tolerance allows for the little way that the unit walks in the frames since the load.
  EXPECT_LT(Distance(restored[3]->GetObject()->Position(), ids[3].second), 0.05f);
  // The ogre was spawned at index 4, so its road's first point {0, 0} was shifted by {0, 4}; the
  // shifted road is what has to come back.
  EXPECT_EQ(restored[3]->GetWaypointsPath().front(), Vec2(0, 4));

  // The goblin walks on to the waypoint that it was heading for, not back to the first.
  EXPECT_EQ(restored[0]->GetWaypointIndex(), heading);
  const float x = restored[0]->GetObject()->Position().x;
  RunSeconds(1);
  EXPECT_GT(restored[0]->GetObject()->Position().x, x + 0.5f);
  EXPECT_EQ(Pool()->GetCurrentPoolSize(Kind("Goblin")), 0) << "restored units wait in no queue";
}

TEST_F(EnemyPoolTest, AUnitFelledAsItIsMadeStaysDownIsNotSavedAndGoesBackToThePool) {
  // Struck before its first frame, as by a blast over the road's start.
  const auto goblin = Spawn("Goblin", {0, 0}, {{3, 0}, {6, 0}});
  Part<HealthSystem>(goblin)->Damage(Part<HealthSystem>(goblin)->GetHealthAmountMax());
  RunFrames();
  EXPECT_TRUE(goblin->IsDead());
  EXPECT_EQ(Health(goblin), 0) << "its first frame does not raise it again";
  EXPECT_TRUE(Part<EnemyTarget>(goblin)->IsDead()) << "nothing takes it for a foe";
  Pool()->SaveState();
  // The goblin is dead but has not been seen back in the pool yet, so the save has to leave it out
  // by its death and not by its absence.
  EXPECT_TRUE(
      SaveStore::Load("activeEnemies", std::vector<std::pair<std::string, Vec2>>()).empty());
  EXPECT_TRUE(RunUntil([&] { return Pool()->GetCurrentPoolSize(Kind("Goblin")) == 1; }));
}

TEST_F(EnemyPoolTest, AnUnknownSavedKindComesBackAsAGoblin) {
  // Writes the list by hand, without any hit points beside it, to stand for a save that names a
  // kind the catalogue lacks.
  SaveStore::Save("activeEnemies", std::vector<std::pair<std::string, Vec2>>{{"Dragon", {1, 1}}});
  Pool()->LoadStateStart();
  ASSERT_EQ(Pool()->GetObject()->ChildCount(), 1);
  EXPECT_EQ(Pool()->GetObject()->Child(0)->GetComponent<EnemyAI>()->GetEnemyType(), Kind("Goblin"));
}

}  // namespace
}  // namespace keepward
