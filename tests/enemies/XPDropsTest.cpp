/*
 * Follows experience pick-ups from the splitting of an amount, through the pool that lends them
 * out, to the hero's touch, their fading or a save and restore. Waiting pick-ups are inactive
 * children of the pool's object, so the tests tell those in play by their active flag.
 */
#include "defenders/hero/HeroExperience.h"
#include "enemies/pickups/XPDrop.h"
#include "enemies/pickups/XPDropsPoolManager.h"
#include "engine/storage/SaveStore.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using Drop = XPDropsPoolManager::Drop;
using testing::ElementsAre;

class XPDropsTest : public WorldTest {
 protected:
  XPDropsTest() { MakePool(); }

  // Lists the worths out of order, 1 then 25 then 5, so the pool has to find the largest first by
  // itself. It is called again after a pool is destroyed, and pool must be set before the routine
  // is started on it.
  void MakePool() {
    pool = Make(R"({components: {XPDropsPoolManager: {spawnRadius: 0.5, xpDropTypeList: [
        {minXPProvided: 1, maxXPProvided: 1, xpDropTemplate: pickups/XPDrop, xpDropPoolSize: 3},
        {minXPProvided: 10, maxXPProvided: 25, xpDropTemplate: pickups/XPDropHuge, xpDropPoolSize: 2},
        {minXPProvided: 5, maxXPProvided: 5, xpDropTemplate: pickups/XPDropLarge, xpDropPoolSize: 1}]}}})")
               ->GetComponent<XPDropsPoolManager>();
    StartRoutineOn(pool->InitializeScene());
  }

  void StartRoutineOn(Routine routine) { pool->StartRoutine(std::move(routine)); }

  // Returns them in the order of the pool's children, which the tests rely on when they pick one
  // by index.
  std::vector<Ref<XPDrop>> Active() const {
    std::vector<Ref<XPDrop>> drops;
    for (const auto& child : pool->GetObject()->Children()) {
      if (child->IsActiveSelf()) drops.push_back(child->GetComponent<XPDrop>());
    }
    return drops;
  }

  Ref<XPDropsPoolManager> pool;
};

TEST_F(XPDropsTest, AnAmountIsSplitFromTheLargestWorthDown) {
  // 37 gives one full 25 and leaves 12. That lies within the range 10 to 25 of the largest kind,
  // so a second one carries just 12.
  EXPECT_THAT(pool->AssignRightDropsAndExp(37), ElementsAre(Drop{25, 25}, Drop{25, 12}));
  // 8 is below 10, so it starts with the 5; the 3 left over is too little for another and becomes
  // three ones.
  EXPECT_THAT(pool->AssignRightDropsAndExp(8),
              ElementsAre(Drop{5, 5}, Drop{1, 1}, Drop{1, 1}, Drop{1, 1}));
  EXPECT_THAT(pool->AssignRightDropsAndExp(0), testing::IsEmpty());
}

TEST_F(XPDropsTest, ThePoolIsReadyBehindTheLoadingScreenAndGrowsWhenEmpty) {
  EXPECT_EQ(pool->GetPoolSize(1), 3);
  EXPECT_EQ(pool->GetPoolSize(25), 2);
  EXPECT_TRUE(Active().empty());
  // 87 is three times 25 and a rest of 12, so four of the largest kind are needed while the pool
  // holds two.
  pool->SpawnXPDrop({4, 4}, 37 + 25 + 25);
  const auto drops = Active();
  ASSERT_EQ(drops.size(), 4) << "two waited; two more were made";
  for (const auto& drop : drops) {
    EXPECT_LE(Distance(drop->GetObject()->Position(), {4, 4}), 0.5f);
    EXPECT_EQ(drop->GetXpMaxDropId(), 25);
  }
  EXPECT_EQ(pool->GetPoolSize(25), 0);
}

TEST_F(XPDropsTest, TheHeroTakesWhatItTouchesAndTheRestFadesAway) {
  const auto hero = Make(
      "{tag: Player, components: {HeroExperience: {}, CircleCollider: "
      "{radius: 0.3, isTrigger: true}}, position: [-20, 0]}");
  // Splits into a 5 and a 1, dropped well away from the hero, who waits at x -20.
  pool->SpawnXPDrop({0, 0}, 6);
  const auto drops = Active();
  ASSERT_EQ(drops.size(), 2);
  // Nine seconds must not be enough to fade. With the 1.1 seconds after the pick-up, the one left
  // lying passes ten and has to be gone.
  RunSeconds(9);
  hero->SetPosition(drops[0]->GetObject()->Position());
  RunFrames(2);
  EXPECT_EQ(hero->GetComponent<HeroExperience>()->exp, 5);
  EXPECT_FALSE(drops[0]->GetObject()->IsActiveSelf());
  EXPECT_TRUE(drops[1]->GetObject()->IsActiveSelf());
  RunSeconds(1.1f);
  EXPECT_FALSE(drops[1]->GetObject()->IsActiveSelf());
  // Both ways out, being taken and fading, have to bring a pick-up back to its queue.
  EXPECT_EQ(pool->GetPoolSize(1), 3);
  EXPECT_EQ(pool->GetPoolSize(5), 1);
}

TEST_F(XPDropsTest, ARestoreLaysOutTheSavedPickUpsAgain) {
  pool->SpawnXPDrop({2, 1}, 30);
  RunSeconds(3);
  pool->SaveState();
  // No frame has run since the save, so this is the very position that was stored.
  const Vec2 savedAt = Active()[1]->GetObject()->Position();
  EXPECT_THAT(SaveStore::Load("activeXPDrops", std::vector<int>()), ElementsAre(25, 5));

  Destroy(pool->GetObject());
  // Lets the destroyed pool and its children go before a new pool is made and loaded.
  RunFrames();
  MakePool();
  pool->LoadStateStart();
  const auto restored = Active();
  ASSERT_EQ(restored.size(), 2);
  EXPECT_EQ(restored[0]->GetExpProvided(), 25);
  EXPECT_EQ(restored[1]->GetExpProvided(), 5);
  EXPECT_EQ(restored[1]->GetObject()->Position(), savedAt);

  // An empty list is a valid save and must lay out nothing, not even what the earlier save held.
  SaveStore::Save("activeXPDrops", std::vector<int>());
  Destroy(pool->GetObject());
  RunFrames();
  MakePool();
  pool->LoadStateStart();
  EXPECT_TRUE(Active().empty());
}

}  // namespace
}  // namespace keepward
