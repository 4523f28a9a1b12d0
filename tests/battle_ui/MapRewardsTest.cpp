// The rewards of the map options: what each map number offers, the last map's second rewards,
// draws that come up short, and saving them with the run.

#include <algorithm>

#include "abilities/RelicsCollection.h"
#include "abilities/data/RelicSO.h"
#include "abilities/data/RelicsListSO.h"
#include "battle_ui/CardScreensTest.h"
#include "battle_ui/choices/MapRewardsManager.h"
#include "engine/storage/SaveStore.h"
#include "run/StartRunDecisions.h"

namespace keepward {
namespace {

// Draws rewards for given map numbers and checks what the manager holds afterwards, against the
// hero's weapons and relics. Each draw fills a first array and, for the last map, a second one; an
// entry without a reward is null and keeps its place. Saving turns the arrays into lists of ids,
// and loading looks the ids up again. As draws are random, the rules are checked over many rounds.
class MapRewardsTest : public CardScreensTest {
 protected:
  MapRewardsTest() {
    Make("components: {MapRewardsManager: }");
    RunFrames();
    rewards = MapRewardsManager::Instance;
    relics = hero->GetComponent<RelicsCollection>();
  }

  static Ref<RelicSO> Relic(std::string_view id) {
    return Content().Catalogue<RelicsListSO>()->GetRelicSOById(id);
  }
  // Also true of an array with no entries at all, so the test of the short draw asserts the size
  // first.
  static bool AllEmpty(const MapRewardsManager::Rewards& array) {
    return std::ranges::all_of(array, [](const auto& each) { return !each; });
  }

  Ref<MapRewardsManager> rewards;
  Ref<RelicsCollection> relics;
};

TEST_F(MapRewardsTest, EachMapOffersItsKindAndNeverAWeaponTheHeroHolds) {
  struct Case {
    int mapN;
    int weaponLevel;  // 0 for relics
    Rarity rarity;
  };
  const Case cases[] = {
      {2, 2, Rarity::None}, {3, 0, Rarity::Legendary}, {4, 3, Rarity::None}, {1, 2, Rarity::None}};
  // The hero is given a weapon of level 2, the level that maps 1 and 2 offer. Otherwise the check
  // that his second weapon is never drawn would have nothing to exclude.
  weapons->UpdateSecondaryWeapon(Content().Catalogue<WeaponListSO>()->GetWeaponsByLevel(2).front());
  const Hero runHero = weapons->GetMainWeapon()->GetHero();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.mapN);
    // One draw could keep the rules by luck, so each map is drawn twenty times.
    for (int round = 0; round < 20; ++round) {
      rewards->DrawMapRewards(each.mapN);
      ASSERT_EQ(rewards->GetMapRewards().size(), 3u);
      EXPECT_TRUE(AllEmpty(rewards->GetMapRewards2()));
      for (const auto& reward : rewards->GetMapRewards()) {
        ASSERT_TRUE(reward);
        if (each.weaponLevel > 0) {
          const auto weapon = reward.As<WeaponSO>();
          ASSERT_TRUE(weapon) << reward->GetId();
          EXPECT_EQ(weapon->level, each.weaponLevel) << reward->GetId();
          EXPECT_EQ(weapon->GetHero(), runHero) << reward->GetId();
          EXPECT_NE(weapon, weapons->GetMainWeapon());
          EXPECT_NE(weapon, weapons->GetSecondaryWeapon());
        } else {
          const auto relic = reward.As<RelicSO>();
          ASSERT_TRUE(relic) << reward->GetId();
          EXPECT_EQ(relic->GetRarity(), each.rarity) << reward->GetId();
          EXPECT_TRUE(relics->CanAddToCollection(relic)) << reward->GetId();
        }
      }
    }
  }
}

TEST_F(MapRewardsTest, TheLastMapGivesEveryOptionASecondRelicNoneOfTheFirstOnes) {
  for (int round = 0; round < 30; ++round) {
    rewards->DrawMapRewards(5);
    const auto& first = rewards->GetMapRewards();
    const auto& second = rewards->GetMapRewards2();
    ASSERT_EQ(first.size(), 3u);
    ASSERT_EQ(second.size(), 3u);
    for (const auto& reward : second) {
      ASSERT_TRUE(reward);
      EXPECT_EQ(reward.As<RelicSO>()->GetRarity(), Rarity::Epic);
      // Repeats are sought across the whole first array, not just in the entry of the same option.
      EXPECT_EQ(std::ranges::find(first, reward), first.end()) << reward->GetId();
    }
    for (const auto& reward : first) {
      ASSERT_TRUE(reward);
      EXPECT_EQ(reward.As<RelicSO>()->GetRarity(), Rarity::Epic);
    }
  }
}

TEST_F(MapRewardsTest, AShortDrawLeavesEmptyEntriesAndLaterMapsStillRewardEveryOption) {
  // The hero takes every legendary relic, so map 3 has none left to offer him.
  for (const auto& relic :
       Content().Catalogue<RelicsListSO>()->GetRelicsByRarity(Rarity::Legendary)) {
    relics->AddToCollection(relic);
  }
  // The array must keep its three entries though nothing could be drawn. The draw for map 4 then
  // has to fill all of them with weapons, unhindered by the empty ones.
  rewards->DrawMapRewards(3);
  ASSERT_EQ(rewards->GetMapRewards().size(), 3u);
  EXPECT_TRUE(AllEmpty(rewards->GetMapRewards()));

  rewards->DrawMapRewards(4);
  ASSERT_EQ(rewards->GetMapRewards().size(), 3u);
  for (const auto& reward : rewards->GetMapRewards()) EXPECT_TRUE(reward);
}

TEST_F(MapRewardsTest, ASaveKeepsTheDrawnIdsAndARestoreFillsTheOptionsInOrder) {
  const Ref<IDisplayable> a = Relic("HeroLifeSteal");
  const Ref<IDisplayable> c = Weapon("Sword_2");
  // The gap in the middle shows how a save treats it: only the two ids are stored, in order. After
  // the restore the third reward therefore stands second and the gap is last.
  rewards->GetMapRewards() = {a, nullptr, c};
  rewards->SaveState();
  EXPECT_EQ(SaveStore::Load<std::vector<std::string>>("mapRewards"),
            (std::vector<std::string>{a->GetId(), c->GetId()}));
  // The default of "x" tells an empty list that was saved from a key that was never written.
  EXPECT_TRUE(SaveStore::Load<std::vector<std::string>>("mapRewards2", {"x"}).empty());

  rewards->GetMapRewards() = {nullptr, nullptr, nullptr};
  // An id that is not in the content leaves its own entry empty, and the id after it keeps the
  // second place instead of moving up.
  SaveStore::Save("mapRewards2", std::vector<std::string>{"NoSuchThing", c->GetId()});
  rewards->LoadStateAwake();
  EXPECT_EQ(rewards->GetMapRewards(), (MapRewardsManager::Rewards{a, c, nullptr}));
  EXPECT_EQ(rewards->GetMapRewards2(), (MapRewardsManager::Rewards{nullptr, c, nullptr}));
}

}  // namespace
}  // namespace keepward
