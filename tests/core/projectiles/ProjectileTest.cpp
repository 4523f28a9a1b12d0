#include "core/data/ProjectileSO.h"
#include "core/projectiles/ProjectilePoolManager.h"
#include "input/UIManager.h"
#include "support/TestUnit.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

class ProjectileTest : public WorldTest {
 protected:
  ProjectileTest() {
    RegisterTestUnitTypes(Content().Types());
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
      EXPECT_EQ(Fire(), first);
      EXPECT_TRUE(Land(first, frame));
      EXPECT_EQ(foe.Health(), before - 10);
    }
  }
  EXPECT_EQ(first->Position(), Vec2(999, 999));
  EXPECT_NE(Fire(), Fire()) << "it was queued only once";
}

TEST_F(ProjectileTest, ChasingShotPassesOthersAndAnAimedOneHitsWhoeverIsInTheWay) {
  const auto friendInTheWay = TestUnit::Hero({}, {1.5f, 0});
  const auto foeInTheWay = TestUnit::Enemy({}, {3, 0});
  EXPECT_TRUE(Land(Fire()));
  EXPECT_EQ(friendInTheWay.Health(), 100);
  EXPECT_EQ(foeInTheWay.Health(), 90);

  shot.chaseTarget = shot.onlyDamageTarget = true;
  const auto arrow = Fire();
  RunSeconds(0.35f);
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
  UIManager::Instance->nFakeUIsOpen = 1;
  RunFrames(6);
  EXPECT_NEAR(arrow->Position().y, 1, 1e-4);

  Time::SetScale(0);
  RunFrames(2);
  EXPECT_FLOAT_EQ(arrow->Rotation(), 90);

  ProjectilePoolManager::Instance->ReturnAllToPool();
  EXPECT_FALSE(arrow->IsActiveSelf());
}

TEST_F(ProjectileTest, ArcPeaksHalfWayAndLandsOnAMovedTarget) {
  ParabolicMovement arc(2);
  Vec2 aim(5, 0);
  EXPECT_EQ(arc.CalculateNextPosition({0, 0}, foe.target, 10, 0.25f, aim, true), Vec2(2.5f, 2));
  foe.object->SetPosition({9, 1});
  EXPECT_EQ(arc.CalculateNextPosition({2.5f, 2}, foe.target, 10, 0.25f, aim, true), Vec2(9, 1));
  EXPECT_EQ(ParabolicMovement(2).CalculateNextPosition(aim, {}, 10, 0.01f, aim, false), aim);
}

}  // namespace
}  // namespace keepward
