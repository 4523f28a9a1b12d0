/*
 * Fires pooled projectiles from an archer at a foe 5 units to the right and checks flight, hits,
 * effects and the return to the pool. The fixture keeps one shot description; a test changes its
 * fields and then fires, so each change also holds for the later shots of that test. Landing means
 * that the object has gone inactive, which is how the pool takes it back. Some tests skip the
 * flight and call the arc or the splash directly, to check their numbers alone.
 */
#include "core/combat/UtilsCombat.h"
#include "core/data/ProjectileSO.h"
#include "core/feedback/SFXPoolManager.h"
#include "core/projectiles/ProjectilePoolManager.h"
#include "input/UIManager.h"
#include "support/TestUnit.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

/// A kind that splashes by itself, as a projectile of that sort would on its hit.
class SplashingStone final : public ProjectileAttack {
 public:
  // Opens the inherited after-hit step to the tests, so a splash can be set off with a chosen
  // damage and without a flight.
  void Splash(Ref<ITargetable> hitTarget, int damage) {
    TriggerAfterHitEffects(hitTarget, damage, false);
  }
};

class ProjectileTest : public WorldTest {
 protected:
  ProjectileTest() {
    // Types first: the scene text and the units made below depend on them.
    RegisterTestUnitTypes(Content().Types());
    Register<SplashingStone>();
    Make(
        "children: {Pool: {components: {ProjectilePoolManager: }}, Rest: {components: {UIManager: "
        ", SFXPoolManager: }}}");
    archer = TestUnit::Hero({{Stat::AttackPower, 10}});
    foe = TestUnit::Enemy({}, {5, 0});
    shot = {.projectile = Content().Find<ProjectileSO>("projectiles/Arrow"),
            .target = foe.target,
            .shooterStats = archer.stats,
            .shooter = archer.attacker};
  }

  Ref<SceneObject> Fire() const { return ProjectileAttack::Create(shot)->GetObject(); }
  /// True if it is back in the pool in good time.
  bool Land(Ref<SceneObject> arrow, float frame = kFrame) {
    // Counts game time, so a long frame means fewer steps, not a longer wait. The limit of 1.5 s
    // is well under the 4 s or so after which a shot gives up, so a shot that flew past its mark
    // fails here.
    for (float time = 0; time < 1.5f && arrow->IsActiveSelf(); time += frame)
      world->RunFrame(frame);
    return !arrow->IsActiveSelf();
  }

  TestUnit archer;
  TestUnit foe;
  Shot shot;
};

TEST_F(ProjectileTest, HitsOnceAtAnyFrameRateAndIsReused) {
  const auto first = Fire();
  ASSERT_TRUE(Land(first));
  for (float frame : {1 / 240.0f, kFrame, 0.07f, 0.2f}) {
    for (float curveHeight : {0.0f, 2.0f}) {
      SCOPED_TRACE(fmt::format("frame {}, curve {}", frame, curveHeight));
      const int before = foe.Health();
      shot.curveHeight = curveHeight;
      // The same object each time, as it is back in the pool before the next shot. With the first
      // shot that makes nine hits of 10, which leaves the foe alive at 10.
      EXPECT_EQ(Fire(), first);
      EXPECT_TRUE(Land(first, frame));
      EXPECT_EQ(foe.Health(), before - 10);
    }
  }
  EXPECT_EQ(first->Position(), Vec2(999, 999));
  // Had one return put the arrow in the queue twice, both calls would hand out the same object.
  EXPECT_NE(Fire(), Fire()) << "it was queued only once";
}

TEST_F(ProjectileTest, ChasingShotPassesOthersAndAnAimedOneHitsWhoeverIsInTheWay) {
  const auto friendInTheWay = TestUnit::Hero({}, {1.5f, 0});
  const auto foeInTheWay = TestUnit::Enemy({}, {3, 0});
  EXPECT_TRUE(Land(Fire()));
  EXPECT_EQ(friendInTheWay.Health(), 100);
  // The aimed shot passes the friend at 1.5 and is spent on the foe at 3. The farther foe is
  // untouched, which the 90 at the end of the test confirms.
  EXPECT_EQ(foeInTheWay.Health(), 90);

  shot.chaseTarget = shot.onlyDamageTarget = true;
  const auto arrow = Fire();
  RunSeconds(0.35f);
  // The target leaves the line in mid-flight, so only a shot that follows it can still land.
  foe.object->SetPosition({5, 3});
  EXPECT_TRUE(Land(arrow));
  EXPECT_EQ(foeInTheWay.Health(), 90);
  EXPECT_EQ(foe.Health(), 90);
}

TEST_F(ProjectileTest, MissEndsAtItsPointEvenInLongFrames) {
  shot.overrideTargetPosition = Vec2(0, 3.5f);
  EXPECT_TRUE(Land(Fire(), 0.1f));
  EXPECT_EQ(foe.Health(), 100);
}

TEST_F(ProjectileTest, ShotOfADestroyedShooterIsSpentHarmlessly) {
  const auto arrow = Fire();
  // The arrow is in the air when its shooter goes. It must still return to the pool, but deals no
  // damage.
  Destroy(archer.object);
  EXPECT_TRUE(Land(arrow));
  EXPECT_EQ(foe.Health(), 100);
}

TEST_F(ProjectileTest, HangsBehindAPanelButNotBehindTheTowerMenuAndKeepsItsAngleWhilePaused) {
  shot.overrideTargetPosition = Vec2(0, 9);
  const auto arrow = Fire();
  UIManager::Instance->nUIsOpen = 1;
  RunFrames(6);
  EXPECT_EQ(arrow->Position(), Vec2(0, 0));
  // Now as many menus of the tower's kind are open as panels in all, so nothing real is open and
  // the arrow flies on.
  UIManager::Instance->nFakeUIsOpen = 1;
  RunFrames(6);
  EXPECT_NEAR(arrow->Position().y, 1, 1e-4);

  Time::SetScale(0);
  RunFrames(2);
  // With no time passing the arrow does not move, and a step of zero length has no direction to
  // take an angle from. It must keep the 90 degrees of its upward flight.
  EXPECT_FLOAT_EQ(arrow->Rotation(), 90);

  ProjectilePoolManager::Instance->ReturnAllToPool();
  EXPECT_FALSE(arrow->IsActiveSelf());
}

TEST_F(ProjectileTest, ArcPeaksHalfWayAndLandsOnAMovedTarget) {
  ParabolicMovement arc(2);
  Vec2 aim(5, 0);
  // Speed 10 for 0.25 s covers 2.5 of the 5 units. Half way along, the arc is at its full height
  // of 2.
  EXPECT_EQ(arc.CalculateNextPosition({0, 0}, foe.target, 10, 0.25f, aim, true), Vec2(2.5f, 2));
  foe.object->SetPosition({9, 1});
  // The flight time stays at the 0.5 s of the first distance, so the second quarter second ends
  // the arc on the target wherever it has gone.
  EXPECT_EQ(arc.CalculateNextPosition({2.5f, 2}, foe.target, 10, 0.25f, aim, true), Vec2(9, 1));
  // A start on the aim itself has no length to divide by, and just gives the aim back.
  EXPECT_EQ(ParabolicMovement(2).CalculateNextPosition(aim, {}, 10, 0.01f, aim, false), aim);
}

TEST_F(ProjectileTest, AShotThatMeetsNobodyGivesUpAfterItsFlightTime) {
  shot.overrideTargetPosition = Vec2(0, 60);
  const auto arrow = Fire();
  RunSeconds(3.9f);
  EXPECT_TRUE(arrow->IsActiveSelf());
  RunSeconds(0.2f);
  EXPECT_EQ(arrow->Position(), Vec2(999, 999));
  EXPECT_FALSE(arrow->IsActiveSelf());
}

TEST_F(ProjectileTest, AnAxeSpinsClockwiseToTheRightMirroredToTheLeftAndStartsUpright) {
  const auto foeOnTheLeft = TestUnit::Enemy({}, {-5, 0});
  shot.projectile = Content().Find<ProjectileSO>("projectiles/Axe");
  const auto axe = Fire();
  const auto blade = axe->Find("Projectile");
  RunSeconds(0.2f);
  // Two turns a second for 0.2 s is 144 degrees, negative for clockwise.
  EXPECT_NEAR(blade->LocalRotation(), -0.2f * 2 * 360, 1);
  EXPECT_GT(blade->LocalScale().x, 0);
  EXPECT_EQ(axe->Rotation(), 0) << "an axe does not point where it flies";
  ASSERT_TRUE(Land(axe));

  shot.target = foeOnTheLeft.target;
  EXPECT_EQ(Fire(), axe);
  // The blade is the one that has just spun, so its angle must be set back when the axe is fired
  // again.
  EXPECT_EQ(blade->LocalRotation(), 0);
  EXPECT_LT(blade->LocalScale().x, 0);
  RunSeconds(0.2f);
  EXPECT_NEAR(blade->LocalRotation(), 0.2f * 2 * 360, 1);
  ASSERT_TRUE(Land(axe));
  EXPECT_EQ(foeOnTheLeft.Health(), 90);
}

TEST_F(ProjectileTest, ItsImpactShowsWhereItHitAndSpreadsAsFarAsItsSplash) {
  const auto mortar =
      TestUnit::Hero({{Stat::AttackPower, 10}, {Stat::AttackSplashDamageAoE, 0.5f}});
  shot.shooter = mortar.attacker;
  shot.shooterStats = mortar.stats;
  shot.projectile = Content().Find<ProjectileSO>("projectiles/Stone");
  shot.curveHeight = 1.5f;
  // Lifts the point that is hit above the foe's own position, to tell the two effects apart: the
  // spark shows at the raised point and the splash at the foe's feet.
  foe.target->center = {0, 0.3f};
  Fire();
  ASSERT_TRUE(RunUntil([&] { return foe.Health() < 100; }, 2));

  std::vector<std::string> shown;
  for (const auto& effect : SFXPoolManager::Instance->GetObject()->Children()) {
    // Effects waiting in the pool are children too, but inactive.
    if (!effect->IsActiveSelf()) continue;
    shown.push_back(fmt::format("{} at ({}, {}), {}", effect->Name(), effect->Position().x,
                                effect->Position().y, effect->LocalScale().x));
  }
  // The splash's scale is its radius: the stone's own and the shooter's.
  EXPECT_THAT(shown, testing::ElementsAre("Spark at (5, 0.3), 1", "Splash at (5, 0), 1.5"));
}

TEST_F(ProjectileTest, ASplashingKindHurtsTheOtherFoesAroundItsTargetByHalf) {
  Content().AddFile("templates/test/SplashingStone.yaml",
                    "{extends: projectiles/Stone, components: {StoneAttack: remove, "
                    "SplashingStone: {hideOnHit: [Projectile]}}}");
  Content().AddFile("definitions/test/SplashingStone.yaml",
                    "{type: ProjectileSO, projectileTemplate: test/SplashingStone, "
                    "damageMultiplier: 1, areaOfEffectType: Area, areaOfExplotion: 1}");
  // The radius is 1: the mirror, 0.5 away, is inside it and the unit at 7 is outside.
  shot.projectile = Content().Find<ProjectileSO>("test/SplashingStone");
  const auto mirror = TestUnit::Enemy({{Stat::ProjectileReflection, 1}}, {5.5f, 0});
  const auto dead = TestUnit::Enemy({}, {4.5f, 0});
  dead.health->KillRaise();
  const auto friendNearby = TestUnit::Hero({}, {5, 0.3f});
  const auto farAway = TestUnit::Enemy({}, {7, 0});

  const auto stone = ProjectileAttack::Create(shot).As<SplashingStone>();
  stone->Splash(foe.target, 9);
  EXPECT_EQ(foe.Health(), 100) << "the unit hit is not splashed again";
  // Half of 9 is 4.5, and 4 is taken off. The same 4 goes into the reflected damage worked out
  // below.
  EXPECT_EQ(mirror.Health(), 96);
  EXPECT_EQ(friendNearby.Health(), 100);
  EXPECT_EQ(farAway.Health(), 100);
  const int reflected = UtilsCombat::CalculateDamageReflected(*archer.stats, *mirror.stats, 4,
                                                              false, DamageType::Ranged);
  // Makes sure that something is reflected, or the next check would pass with no reflection at
  // all.
  EXPECT_GT(reflected, 0);
  EXPECT_EQ(archer.Health(), 100 - reflected);

  mirror.health->Damage(20);
  stone->Splash(foe.target, -10);
  // 96 - 20 = 76, and half of -10 gives 5 back.
  EXPECT_EQ(mirror.Health(), 81) << "a negative damage heals";
}

}  // namespace
}  // namespace keepward
