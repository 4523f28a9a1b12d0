/*
 * Raises towers on their plots, sets foes or wounded defenders at measured distances and checks
 * whom a tower picks, when it shoots and what its shot does. An attack begins with OnAttack, and
 * its projectiles leave later, at the figure's AutoHit or at set fractions of the attack period.
 * The tests therefore time the two apart, attacks through the event and shots by looking for new
 * projectiles in the scene. Numbers are taken from the tower's stats or written out from its
 * levels.
 */
#include "battle_ui/towers/ShowRangeIndicator.h"
#include "core/projectiles/ProjectileAttack.h"
#include "core/stats/GlobalSpecialStatsManager.h"
#include "core/stats/StatModifiers.h"
#include "core/util/UtilsClass.h"
#include "defenders/TowersTest.h"
#include "defenders/towers/HealTowerAoEDisplay.h"
#include "defenders/towers/TowerAnimator.h"
#include "engine/animation/Animator.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/graphics/SpriteRenderer.h"

namespace keepward {
namespace {

// Foes have no armour given to them, so the health they lose can be held against the tower's
// power.
class TowerAttackTest : public TowersTest {
 protected:
  static TestUnit Foe(Vec2 position, float hp = 1000) {
    return TestUnit::Enemy({{Stat::HP, hp}}, position);
  }
  Ref<TowerAttack> ShooterAt(Vec2 position) const {
    return TowerAt(position)->GetComponentInChildren<TowerAttack>();
  }
  static int FlyingShots() { return static_cast<int>(FindAllOfType<ProjectileAttack>().size()); }
  /// Projectiles that were not out in the frame before.
  int NewShots() {
    // Compared with the last call, not with the last frame: call it once to forget the shots
    // already out, then each frame, since a shot that comes and goes between two calls is not
    // seen.
    const auto now = FindAllOfType<ProjectileAttack>();
    int fresh = 0;
    for (const auto& shot : now) fresh += !std::ranges::count(lastShots, shot);
    lastShots = now;
    return fresh;
  }
  std::vector<Ref<ProjectileAttack>> lastShots;
  /// The moments at which an attack began.
  std::vector<float> CountAttacks(Ref<TowerAttack> shooter) {
    // The handler keeps its own share of the list, so it can still write after a later call has
    // put a new list in attackTimes.
    auto times = std::make_shared<std::vector<float>>();
    shooter->OnAttack.Subscribe(
        &listener, [times](const TowerAttack::OnAttackArgs&) { times->push_back(Time::Now()); });
    // The tests read the moments here; they grow as attacks begin.
    attackTimes = times;
    return {};
  }

  std::shared_ptr<std::vector<float>> attackTimes;
};

TEST_F(TowerAttackTest, ATowerShootsTheEnemiesInRangeOfItsPlotAndNoneBeyond) {
  Raise(kLeft, "ArcherTower");
  const TestUnit near = Foe({4.3f, 0});
  const TestUnit above = Foe({0, 3.3f});  // 3.3 up is 4.67 on the ground, beyond 4.5
  // The first foe is at 4.3, just inside the archer's reach of 4.5.
  ASSERT_TRUE(RunUntil([&] { return near.Health() < 1000; }, 5));
  EXPECT_EQ(above.Health(), 1000);
  EXPECT_EQ(ShooterAt(kLeft)->MyCenterPosition(), kLeft) << "measured from the plot";
  EXPECT_EQ(ShooterAt(kLeft)->GetTarget(), Ref<ITargetable>(near.target));

  // A hit is worth the tower's power, against no armour.
  const int before = near.Health();
  // Stops at the first loss of health, so the difference is that of a single arrow.
  ASSERT_TRUE(RunUntil([&] { return near.Health() < before; }, 3));
  EXPECT_EQ(before - near.Health(), 10);
}

TEST_F(TowerAttackTest, AttacksComeOncePerAttackPeriodAndTheClipTakesOnePeriod) {
  Raise(kLeft, "MageTower", {"MageTower2"});  // 0.7 + 0.1 attacks a second
  const auto mage = ShooterAt(kLeft);
  CountAttacks(mage);
  Foe({2, 0}, 100000);
  // At 0.8 attacks a second a period is 1.25 s, so 6 s hold at least four attacks and three gaps
  // to measure.
  RunSeconds(6);
  ASSERT_GE(attackTimes->size(), 4u);
  for (size_t i = 1; i < attackTimes->size(); ++i) {
    // The timer is set again in the frame in which it ran out, which may be a frame late.
    EXPECT_NEAR((*attackTimes)[i] - (*attackTimes)[i - 1], 1 / 0.8f + kFrame / 2, kFrame) << i;
  }
  EXPECT_FLOAT_EQ(mage->GetComponent<Animator>()->GetFloat("AttackSpeed"), 0.8f);
}

TEST_F(TowerAttackTest, AShotIsLoosedWithinTheMarginAndCalledOffBeyondIt) {
  Raise(kLeft, "ArcherTower");
  const auto archer = ShooterAt(kLeft);
  const TestUnit foe = Foe({3, 0});
  // The archer must have chosen its target before the foe is moved, or there would be no shot to
  // loose or call off.
  ASSERT_TRUE(RunUntil([&] { return archer->GetTarget() == Ref<ITargetable>(foe.target); }));
  int stops = 0;
  archer->OnStopAttack.Subscribe(&listener, [&] { ++stops; });

  // The margin lies between the two distances tried: 0.2 beyond the reach still gets its arrow,
  // 0.25 does not. No frame runs between the move and the shot, so the archer has no chance to
  // choose again.
  foe.object->SetPosition({4.5f + 0.2f, 0});
  // Arrows from before may still be flying, so only the difference counts.
  const int before = FlyingShots();
  archer->AutoHit();
  EXPECT_EQ(FlyingShots(), before + 1);
  EXPECT_EQ(stops, 0);

  foe.object->SetPosition({4.5f + 0.25f, 0});
  archer->AutoHit();
  // Still the one arrow from before; the shot was dropped and the stop announced instead.
  EXPECT_EQ(FlyingShots(), before + 1);
  EXPECT_EQ(stops, 1);
}

TEST_F(TowerAttackTest, WithThePriorityOnAPoisonTowerLeavesAFullyPoisonedEnemyForAnother) {
  Make("components: {GlobalSpecialStatsManager: {}}");
  // Turns the priority on; the manager has to exist first, as it is reached through its Instance.
  GlobalSpecialStatsManager::Instance->AddSpecialStat(SpecialStat::TowSEPrio, 1);
  Raise(kLeft, "ArcherTower", {"ArcherTower2", "ArcherPoison3"});
  const auto archer = ShooterAt(kLeft);
  const TestUnit poisoned = Foe({1, 0});
  const TestUnit fresh = Foe({3, 0});
  // With neither poisoned, the nearer foe at 1 is taken before the one at 3.
  ASSERT_TRUE(RunUntil([&] { return archer->GetTarget() == Ref<ITargetable>(poisoned.target); }));
  // Filled by hand to the most stacks a target takes, so the test need not wait for arrows to do
  // it.
  poisoned.target->stacks[StatusEffect::Poison] = TestTarget::kMaxStacks;
  EXPECT_TRUE(RunUntil([&] { return archer->GetTarget() == Ref<ITargetable>(fresh.target); }, 1));
  EXPECT_TRUE(RunUntil([&] { return fresh.target->stacks[StatusEffect::Poison] > 0; }, 5))
      << "its arrows poison, as its branch says";

  // With every enemy in reach poisoned, the nearest will do.
  fresh.target->stacks[StatusEffect::Poison] = TestTarget::kMaxStacks;
  EXPECT_TRUE(
      RunUntil([&] { return archer->GetTarget() == Ref<ITargetable>(poisoned.target); }, 1));
}

TEST_F(TowerAttackTest, AHealingTowerMendsWoundedDefendersAndLeavesEnemiesAlone) {
  Raise(kLeft, "MageTower", {"MageTower2", "MageHeal3"});
  EXPECT_TRUE(ShooterAt(kLeft)->IsHealer());
  const TestUnit foe = Foe({1, 0});
  const TestUnit hero = TestUnit::Hero({{Stat::HP, 200}}, {2, 0});
  // Leaves 50 of 200, so any health above 50 below is the tower's work.
  hero.health->Damage(150);
  ASSERT_TRUE(RunUntil([&] { return hero.Health() > 50; }, 5));
  // The foe stood nearer than the hero all along and was not touched.
  EXPECT_EQ(foe.Health(), 1000);
  EXPECT_TRUE(RunUntil([&] { return hero.Health() == 200; }, 20));
}

TEST_F(TowerAttackTest, AHealerShowsHisGroundRoundHisPlotAsWideAsHisReachAndHisRangeInHisColour) {
  Raise(kLeft, "MageTower", {"MageTower2", "MageHeal3"});
  // Looked up at each use, because the upgrade puts another figure with another display on the
  // tower.
  const auto ground = [&] {
    const auto display = TowerAt(kLeft)->GetComponentInChildren<HealTowerAoEDisplay>();
    return display ? display->GetAoEIndicator() : nullptr;
  };
  ASSERT_TRUE(ground());
  const float reach = StatAt(kLeft, Stat::AttackRangeRadius);
  // The scale is the width of the circle, twice the reach.
  EXPECT_FLOAT_EQ(ground()->LocalScale().x, 2 * reach);
  EXPECT_FLOAT_EQ(ground()->LocalScale().y, 2 * reach);
  EXPECT_LT(Distance(ground()->Position(), kLeft), 0.01f) << "round the plot";
  const auto range = TowerAt(kLeft)->GetComponentInChildren<ShowRangeIndicator>();
  EXPECT_EQ(range->GetCircle()->GetComponent<SpriteRenderer>()->color,
            UtilsClass::GetColorFromString("#408889"))
      << "his range circle takes the healer's colour";

  TowerAt(kLeft)->GetComponent<StatModifiers>()->AddRelicAdditiveStatModifiers(
      Stat::AttackRangeRadius, 0.5f);
  // Half a unit more reach widens the circle by 1, and it does so without a frame being run.
  EXPECT_FLOAT_EQ(ground()->LocalScale().x, 2 * reach + 1);

  buildings->UpgradeTower(kLeft, Option("MageHeal4"), true);
  RunFrames();
  ASSERT_TRUE(ground());
  EXPECT_FLOAT_EQ(ground()->LocalScale().x, 2 * StatAt(kLeft, Stat::AttackRangeRadius));
  EXPECT_EQ(FindAllOfType<HealTowerAoEDisplay>().size(), 1u) << "the healer's own went with him";
}

TEST_F(TowerAttackTest, ABurstMortarFiresItsBombletsAtItsFractionsOfTheAttackPeriod) {
  Raise(kLeft, "Mortar", {"Mortar2", "MortarBurst3"});  // 0.4 + 0.1 attacks a second
  const auto mortar = ShooterAt(kLeft);
  EXPECT_EQ(mortar->GetProjectile()->AssetName(), "Bomblet");
  CountAttacks(mortar);
  int recoils = 0;
  mortar->GetObject()->Find("Recoil")->GetComponent<FeedbackPlayer>()->OnComplete.Subscribe(
      &listener, [&] { ++recoils; });
  Foe({5, 0}, 100000);
  ASSERT_TRUE(RunUntil([&] { return !attackTimes->empty(); }, 3));
  // The shots are timed from the start of the attack. At 0.5 attacks a second its period is 2 s.
  const float start = attackTimes->front();
  std::vector<float> shots;
  NewShots();
  // Ends after the second bomblet, due at 1.8 s, and before the next attack at 2 s can add its
  // own.
  while (Time::Now() < start + 1.9f) {
    RunFrames();
    // Adds an entry for each new bomblet, so two in the same frame would show up as two.
    for (int n = NewShots(); n > 0; --n) shots.push_back(Time::Now() - start);
  }
  ASSERT_EQ(shots.size(), 2u);
  // Fractions of 0.5 and 0.9 of a 2 s period put the bomblets at 1 s and 1.8 s.
  EXPECT_NEAR(shots[0], 0.5f / 0.5f, kFrame);
  EXPECT_NEAR(shots[1], 0.9f / 0.5f, kFrame);
  RunSeconds(0.4f);  // as long as a recoil, and before the next attack's first bomblet
  EXPECT_EQ(recoils, 1) << "the barrel recoils with the first of a burst only";
}

TEST_F(TowerAttackTest, AStopBetweenTheShotsOfABurstCallsOffTheRest) {
  Raise(kLeft, "Mortar", {"Mortar2", "MortarBurst3"});
  const auto mortar = ShooterAt(kLeft);
  CountAttacks(mortar);
  Foe({5, 0}, 100000);
  ASSERT_TRUE(RunUntil([&] { return !attackTimes->empty(); }, 3));
  const float start = attackTimes->front();
  RunSeconds(1.2f);  // the first bomblet is away
  // Takes the first bomblet out of the count, so that only those after the stop are left to find.
  NewShots();
  // Raised by hand at 1.2 s, between the two bomblets, as when the tower gives up its attack.
  mortar->OnStopAttack.Raise();
  int later = 0;
  // Goes on past 1.8 s, when the second bomblet would have come.
  while (Time::Now() < start + 1.9f) {
    RunFrames();
    later += NewShots();
  }
  EXPECT_EQ(later, 0) << "until the next attack";
}

TEST_F(TowerAttackTest, AMarksmanAndAMortarHitHarderFarOffAndACannonAlikeNearAndFar) {
  struct Case {
    std::string_view type;
    std::vector<std::string_view> options;
    bool boostedFarOff;
  };
  const Case cases[] = {
      {"ArcherTower", {"ArcherTower2", "ArcherMarksman3"}, true},
      {"Mortar", {"Mortar2"}, true},
      {"Mortar", {"Mortar2", "MortarCannon3"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options.back());
    Raise(kLeft, c.type, c.options);
    const float power = StatAt(kLeft, Stat::AttackPower);
    const float reach = StatAt(kLeft, Stat::AttackRangeRadius);
    // Gives the damage of the first hit on a foe at that place. The foe is then killed and a
    // second run, so that neither it nor a shot in flight disturbs the next measurement.
    const auto firstHit = [&](Vec2 at) {
      const TestUnit foe = Foe(at, 100000);
      EXPECT_TRUE(RunUntil([&] { return foe.Health() < 100000; }, 6));
      const int hit = 100000 - foe.Health();
      foe.health->KillRaise();
      RunSeconds(1);
      return hit;
    };
    const int near = firstHit({1, 0});
    // Close to the edge but 0.4 inside it, so the tower can still reach the foe.
    const int far = firstHit({reach - 0.4f, 0});
    if (c.boostedFarOff) {
      // The boost works both ways: less than the tower's power close by and more than it far off.
      EXPECT_LT(near, power);
      EXPECT_GT(far, power);
    } else {
      // Health is counted in whole numbers, so the power is cut to one before it is compared.
      EXPECT_EQ(near, static_cast<int>(power));
      EXPECT_EQ(far, near);
    }
    buildings->SellTower(kLeft);
    Node(kLeft)->ResetTower();
    RunFrames();
  }
}

TEST_F(TowerAttackTest, AnArcaneOrbSplashesHalfItsBlowAndAFrostShellChillsAllItBurstsAmong) {
  Raise(kLeft, "MageTower", {"MageTower2", "MageArcane3"});
  const TestUnit struck = Foe({2, 0});
  const TestUnit beside = Foe({2.6f, 0});
  ASSERT_TRUE(RunUntil([&] { return struck.Health() < 1000; }, 5));
  // The half is rounded down, as both sides are whole numbers: a blow of 15 would splash 7.
  EXPECT_EQ(1000 - beside.Health(), (1000 - struck.Health()) / 2);
  struck.health->KillRaise();
  beside.health->KillRaise();

  Raise(kRight, "Mortar", {"Mortar2", "MortarFrost3"});
  const TestUnit first = Foe({10, 0});
  const TestUnit second = Foe({10.8f, 0.3f});
  ASSERT_TRUE(RunUntil([&] { return first.target->stacks[StatusEffect::Freeze] > 0; }, 5));
  // Both are read as soon as the first is chilled, so the neighbour got its 3 stacks from the same
  // burst.
  EXPECT_EQ(first.target->stacks[StatusEffect::Freeze], 3);
  EXPECT_EQ(second.target->stacks[StatusEffect::Freeze], 3) << "the burst chills its neighbour too";
}

TEST_F(TowerAttackTest, EveryFigureOnEveryLevelAndBranchPlaysItsClipInOneAttackPeriod) {
  // A clip that the tower cannot measure stands still, and its figure never looses a shot.
  const auto check = [&](std::string_view step) {
    // A tower may carry several figures, and each has a clip of its own to measure.
    for (const auto& figure : TowerAt(kLeft)->GetComponentsInChildren<TowerAnimator>()) {
      EXPECT_GT(figure->GetComponent<Animator>()->GetFloat("AttackSpeed"), 0) << step;
    }
  };
  const auto& options = *Content().Catalogue<TowerUpgradeListSO>();
  for (const auto& type : Content().Catalogue<BuildingTypeListSO>()->list) {
    // The branches are the choices for level 3; each gets a tower raised from the ground up, so
    // the figures of the lower levels are checked again on the way.
    for (const auto& branch : options.GetTowerUpgrades(*type, 3, "")) {
      Raise(kLeft, type->towerId);
      check(type->towerId);
      for (int level = 2; level <= 4; ++level) {
        // The branch is chosen at level 3 only. Levels 2 and 4 take the first upgrade offered,
        // which for level 4 is asked for under that branch.
        const auto next =
            level == 3 ? branch : options.GetTowerUpgrades(*type, level, branch->towerId).front();
        buildings->UpgradeTower(kLeft, next, true);
        RunFrames();
        check(next->GetId());
      }
      buildings->SellTower(kLeft);
      // The plot must be empty before the next branch can start from level 1.
      Node(kLeft)->ResetTower();
      RunFrames();
    }
  }
}

}  // namespace
}  // namespace keepward
