/*
 * Plays the barbarian hut on a real plot and watches what it sends out, from the first enemy in
 * reach to the loss of the hut itself. The fixture fills the summon pools before a test raises a
 * hut; a foe then draws warriors, and the hut's unit list and the pool's count of waiting units
 * are read against each other. A warrior counts as out from its sending until its death, but is
 * back in the pool only some time later, so most checks let time run between the two.
 */
#include "core/health/HealthSystem.h"
#include "defenders/TowersTest.h"
#include "defenders/data/SummonSO.h"
#include "defenders/hero/HeroAttack.h"
#include "defenders/summons/SummonHolder.h"
#include "defenders/summons/SummonPoolManager.h"
#include "defenders/towers/HutSummoner.h"
#include "engine/platform/Log.h"

namespace keepward {
namespace {

/// The game's barbarian hut on a plot, with the summons' pools filled as behind the loading screen.
class HutSummonerTest : public TowersTest {
 protected:
  HutSummonerTest() {
    // The routine that fills the pools is started by hand and needs frames before and after it;
    // the tests count on 5 barbarians waiting when they begin.
    pool = Make("components: {SummonPoolManager: {summons: [summons/Barbarian, summons/Valkyrie]}}")
               ->GetComponent<SummonPoolManager>();
    RunFrames();
    pool->StartRoutine(pool->InitializeScene());
    RunFrames();
  }

  // Looks the tower up on each call, so it follows whatever stands on the plot now; a tower must
  // stand there, as the result is used unchecked.
  Ref<HutSummoner> Hut(Vec2 at = kLeft) const { return TowerAt(at)->GetComponent<HutSummoner>(); }
  static Ref<SummonSO> Kind(std::string_view id) { return Content().Find<SummonSO>(id); }
  static std::string KindOf(const Ref<SceneObject>& unit) {
    return unit->GetComponent<SummonHolder>()->GetSummon()->GetId();
  }
  static float StatOf(const Ref<SceneObject>& unit, Stat stat) {
    return unit->GetComponent<StatsSystem>()->GetStat(stat);
  }
  /// Runs until the hut has that many out.
  [[nodiscard]] bool UntilOut(size_t count, float seconds = 5) {
    // Waits for exactly this count, not for at least as many, and gives false when the time runs
    // out first.
    return RunUntil([&] { return Hut()->GetUnits().size() == count; }, seconds);
  }
  // So much health that no test's blows can fell it, and the hut keeps a reason to send warriors.
  static TestUnit Foe(Vec2 at) { return TestUnit::Enemy({{Stat::HP, 100000}}, at); }

  Ref<SummonSO> barbarians = Kind("Barbarian");
  Ref<SummonPoolManager> pool;
};

TEST_F(HutSummonerTest, WarriorsComeOutOnlyWhenAnEnemyIsNearAndHoldTheirPostAndFight) {
  Raise(kLeft, "BarbarianHut");
  RunSeconds(2);
  EXPECT_TRUE(Hut()->GetUnits().empty()) << "nothing in reach";
  EXPECT_EQ(pool->GetCurrentPoolSize(barbarians), 5);

  const TestUnit foe = Foe({2.5f, -0.9f});
  ASSERT_TRUE(UntilOut(2)) << "as many as the hut's NTargets";
  RunSeconds(1);
  EXPECT_EQ(Hut()->GetUnits().size(), 2u) << "and no more";
  EXPECT_EQ(pool->GetCurrentPoolSize(barbarians), 3) << "taken from the pool";
  // The hut has two out and the pool of 5 has 3 left, so each warrior here was taken from those
  // made in advance.
  for (const auto& unit : Hut()->GetUnits()) {
    EXPECT_EQ(KindOf(unit), "Barbarian");
    EXPECT_EQ(StatOf(unit, Stat::HP), 100) << "a level-1 hut adds nothing to the row";
    EXPECT_EQ(StatOf(unit, Stat::AttackPower), 14);
    EXPECT_EQ(StatOf(unit, Stat::SetTargetRadius), 3) << "they notice what the hut reaches";
  }
  // Without a road in reach they guard the ground in front of the plot.
  EXPECT_EQ(Hut()->GetPost(), kLeft + Vec2(0, -0.9f));
  ASSERT_TRUE(RunUntil(
      [&] {
        const auto units = Hut()->GetUnits();
        return std::ranges::all_of(units, [&](const Ref<SceneObject>& unit) {
          return unit->GetComponent<HeroAttack>()->GetTarget() == Ref<ITargetable>(foe.target);
        });
      },
      5));
  const int before = foe.Health();
  // Two blows at an attack power of 14 take 28, so one lucky change of health is not enough to
  // pass.
  ASSERT_TRUE(RunUntil([&] { return foe.Health() <= before - 2 * 14; }, 5)) << "they strike it";
}

TEST_F(HutSummonerTest, AFallenOrSpentWarriorGoesBackToItsPoolAndIsReplacedAfterARest) {
  Raise(kLeft, "BarbarianHut");
  [[maybe_unused]] const TestUnit foe = Foe({1.5f, -0.9f});
  ASSERT_TRUE(UntilOut(2));
  // Held here because the hut drops a warrior from its list when it dies, while the test still has
  // to follow the body back to the pool.
  const auto fallen = Hut()->GetUnits().front();
  fallen->GetComponent<HealthSystem>()->KillRaise();
  RunFrames();
  EXPECT_EQ(Hut()->GetUnits().size(), 1u);
  EXPECT_TRUE(fallen->IsActiveInHierarchy()) << "its death clip plays first";

  // The hut rests 4 s at an AttackSpeed of 1 before it sends the next.
  RunSeconds(3.5f);
  // 3.5 s is still inside the 4 s rest but past the death clip, so the place is empty and the body
  // is gone.
  EXPECT_EQ(Hut()->GetUnits().size(), 1u);
  EXPECT_FALSE(fallen->IsActiveInHierarchy()) << "back in its pool";
  // One more second brings the wait to about 4.5 s, just past the rest.
  ASSERT_TRUE(UntilOut(2, 1));

  // A warrior's time is up 20 s after it was sent: it falls unhurt, and the hut sends another.
  const auto newest = Hut()->GetUnits().back();
  const auto health = newest->GetComponent<HealthSystem>();
  // 19.8 s and then 0.4 s more fall on either side of the 20 s lifetime, counted from the moment
  // the replacement was seen to be out.
  RunSeconds(19.8f);
  EXPECT_FALSE(health->IsDead());
  RunSeconds(0.4f);
  EXPECT_TRUE(health->IsDead());
  ASSERT_TRUE(UntilOut(2, 6));
}

TEST_F(HutSummonerTest, TheBranchDecidesTheKindItsLevelTheirNumbersAndABerserkerTheirSize) {
  struct Case {
    // The upgrades taken in order after the first level, so a hut with n options stands at level n
    // + 1.
    std::vector<std::string_view> options;
    std::string kind;
    float hp;
    float noticeRadius;
    float scale;
  };
  // Health is the kind's base and its growth for each level above 1: a Valkyrie from a level-3 hut
  // has 120 + 2 * 24 = 168, a Barbarian from a level-4 hut 100 + 3 * 20 = 160.
  const std::vector<Case> cases = {
      {{"BarbarianHut2"}, "Barbarian", 100 + 20, 3, 1},
      {{"BarbarianHut2", "HutValkyrie3"}, "Valkyrie", 120 + 2 * 24, 3.75f, 1},
      {{"BarbarianHut2", "HutBerserker3", "HutBerserker4"}, "Barbarian", 100 + 3 * 20, 3, 1.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind + " at level " + std::to_string(c.options.size() + 1));
    Raise(kLeft, "BarbarianHut", c.options);
    const TestUnit foe = Foe({1.5f, -0.9f});
    ASSERT_TRUE(UntilOut(2));
    for (const auto& unit : Hut()->GetUnits()) {
      EXPECT_EQ(KindOf(unit), c.kind);
      EXPECT_EQ(StatOf(unit, Stat::HP), c.hp);
      EXPECT_FLOAT_EQ(StatOf(unit, Stat::SetTargetRadius), c.noticeRadius);
      EXPECT_FLOAT_EQ(unit->LocalScale().x, c.scale);
    }
    // Selling the hut ends its warriors where they stand.
    const auto units = Hut()->GetUnits();
    // The warriors were listed before the sale, since there is no hut to ask for them afterwards.
    buildings->SellTower(kLeft);
    // Frees the plot for the next case, which raises its own hut there and brings its own foe.
    Node(kLeft)->ResetTower();
    Destroy(foe.object);
    RunFrames();
    for (const auto& unit : units) EXPECT_TRUE(unit->GetComponent<HealthSystem>()->IsDead());
    // Lets the death clips end and the bodies return, so that the next case draws on a full pool
    // and the last count is 5.
    RunSeconds(3);
  }
  EXPECT_EQ(pool->GetCurrentPoolSize(barbarians), 5) << "a reused unit has its own size again";
}

TEST_F(HutSummonerTest, AxeThrowersSendNoWarriorsButHurlArmourBreakingAxesFarther) {
  Raise(kLeft, "BarbarianHut", {"BarbarianHut2", "HutThrower3"});
  // Asked anew at each use, because the upgrade below changes the figures on the tower from two to
  // three.
  const auto throwers = [&] { return TowerAt(kLeft)->GetComponentsInChildren<TowerAttack>(); };
  ASSERT_EQ(throwers().size(), 2u);
  const TestUnit foe = Foe({4.5f, -0.9f});  // beyond the 3 that a hut of the other branches reaches
  // A stack of Break on the foe proves that an axe has landed, which the loss of health alone
  // would not tell from a warrior's blow.
  ASSERT_TRUE(RunUntil([&] { return foe.target->stacks[StatusEffect::Break] > 0; }, 5));
  EXPECT_LT(foe.Health(), 100000);
  RunSeconds(2);
  EXPECT_TRUE(Hut()->GetUnits().empty()) << "the hut keeps its warriors in";
  EXPECT_EQ(pool->GetCurrentPoolSize(barbarians), 5);

  buildings->UpgradeTower(kLeft, Option("HutThrower4"), true);
  RunFrames();
  ASSERT_EQ(throwers().size(), 3u);
  for (const auto& thrower : throwers())
    EXPECT_EQ(thrower->GetProjectile()->AssetName(), "Hatchet");
  RunSeconds(2);
  EXPECT_TRUE(Hut()->GetUnits().empty());
}

TEST_F(HutSummonerTest, UpgradingTheHutAndLeavingTheLevelWithItsWarriorsOutWarnOfNothing) {
  std::vector<std::string> problems;
  // Listens before the hut is raised, so that a warning from building it is caught as well.
  Log::OnProblem().Subscribe(&listener,
                             [&](const LogEntry& entry) { problems.push_back(entry.text); });
  Raise(kLeft, "BarbarianHut", {"BarbarianHut2"});
  [[maybe_unused]] const TestUnit foe = Foe({1.5f, -0.9f});
  ASSERT_TRUE(UntilOut(2));
  // One falls and goes back to its pool while the hut takes a branch, then a level.
  Hut()->GetUnits().front()->GetComponent<HealthSystem>()->KillRaise();
  // Long enough for the body to be back in its pool and shorter than the 4 s rest, so the hut is
  // upgraded with one warrior missing.
  RunSeconds(3.5f);
  buildings->UpgradeTower(kLeft, Option("HutValkyrie3"), true);
  buildings->UpgradeTower(kLeft, Option("HutValkyrie4"), true);
  ASSERT_TRUE(UntilOut(2));
  // The level goes, the hut with it, while its warriors are out.
  Scenes().Load("DevTests");
  RunFrames(3);
  // The handler writes to a local vector, so it must be gone before that vector is.
  Log::OnProblem().Unsubscribe(&listener);
  EXPECT_THAT(problems, testing::IsEmpty());
}

}  // namespace
}  // namespace keepward
