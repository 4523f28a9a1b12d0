/*
 * Watches the warnings that enemies draw before they strike: a circle for the reach of a blow, and
 * arcs for the flight of projectiles. The tests place a defender within reach, let simulated time
 * run until a telegraph shows, and then end the attack in different ways to see it vanish. The
 * arc's geometry is also tested by itself through SampleArc, without an enemy.
 */
#include "core/util/UtilsClass.h"
#include "enemies/EnemyTest.h"
#include "enemies/attacks/ShowAttackCircle.h"
#include "enemies/attacks/ShowAttackTrajectory.h"
#include "engine/graphics/LineRenderer.h"

namespace keepward {
namespace {

using enum Stat;

/// Half a unit more reach.
class LongerReach final : public Component, public IStatsModifier {
 public:
  // Adds to the one stat only. Half a unit of radius makes a circle one unit wider across, which
  // the test on the circle's size counts on.
  float GetAdditiveModifiers(Stat stat) const override {
    return stat == AttackRangeRadius ? 0.5f : 0;
  }
  float GetPercentageModifiers(Stat) const override { return 0; }
};

class TelegraphsTest : public EnemyTest {
 protected:
  // Has hit points enough to outlast several swings, so that the enemy keeps attacking.
  static TestUnit Defender(Vec2 at) { return TestUnit::Hero({{HP, 1000}}, at); }

  // A missing circle counts as not shown, so this can be polled before the first swing has made
  // one.
  static bool Shown(const Ref<SceneObject>& circle) { return circle && circle->IsActiveSelf(); }
  // For several lines, Shown and Hidden are not opposites: with only some enabled both are false,
  // and with an empty list both are true. A test that relies on them has to make sure that there
  // are lines.
  static bool Shown(const std::vector<Ref<LineRenderer>>& lines) {
    return std::ranges::all_of(lines, [](const auto& line) { return line->IsEnabled(); });
  }
  static bool Hidden(const std::vector<Ref<LineRenderer>>& lines) {
    return std::ranges::none_of(lines, [](const auto& line) { return line->IsEnabled(); });
  }
};

TEST_F(TelegraphsTest, ACircleShowsTheReachFromTheSwingUntilItsEnd) {
  // Four ways for a swing to end: it runs its course, its target leaves the reach, the orc dies of
  // damage, or the orc is taken out by Kill.
  const std::function<void(const Ref<EnemyAI>&, const TestUnit&)> endings[] = {
      [](const Ref<EnemyAI>&, const TestUnit&) {},
      [](const Ref<EnemyAI>&, const TestUnit& defender) {
        defender.object->SetPosition({5, 0});
      },
      [](const Ref<EnemyAI>& orc, const TestUnit&) { Part<HealthSystem>(orc)->Damage(10000); },
      [](const Ref<EnemyAI>& orc, const TestUnit&) { orc->Kill(); },
  };
  for (const auto& end : endings) {
    // Each ending starts in a new level, because the earlier ones leave a dead orc or a displaced
    // defender behind.
    Restart();
    MakeLevel();
    const auto orc = Spawn("Orc", {0, 0});
    const auto defender = Defender({0.8f, 0});
    const auto telegraph = Part<ShowAttackCircle>(orc);
    ASSERT_TRUE(RunUntil([&] { return Shown(telegraph->GetCircle()); }));
    // Holds the circle itself, so that it can still be watched after the orc is gone.
    const auto circle = telegraph->GetCircle();
    EXPECT_EQ(circle->Position(), Vec2(0));
    // The scale is the diameter, so it is twice the radius of the reach.
    EXPECT_FLOAT_EQ(circle->LocalScale().x, 2 * Part<EnemyAttack>(orc)->GetAttackRangeRadius());
    end(orc, defender);
    EXPECT_TRUE(RunUntil([&] { return !Shown(circle); }, 1.5f));
  }
}

TEST_F(TelegraphsTest, ACircleKeepsTheSizeOfItsFirstSwing) {
  const auto orc = Spawn("Orc", {0, 0});
  Defender({0.8f, 0});
  const auto telegraph = Part<ShowAttackCircle>(orc);
  ASSERT_TRUE(RunUntil([&] { return Shown(telegraph->GetCircle()); }));
  const float size = telegraph->GetCircle()->LocalScale().x;
  orc->GetObject()->AddComponent<LongerReach>();
  // The new component changes the reach only when the stats are worked out again.
  Part<StatsSystem>(orc)->UpdateStats();
  // Makes sure that the reach did grow, by 2 * 0.5 = 1 across; otherwise an unchanged circle would
  // prove nothing.
  ASSERT_GT(2 * Part<EnemyAttack>(orc)->GetAttackRangeRadius(), size + 0.5f);
  // Waits for the first swing to end, so that the circle seen next belongs to a new one.
  ASSERT_TRUE(RunUntil([&] { return !Shown(telegraph->GetCircle()); }));
  ASSERT_TRUE(RunUntil([&] { return Shown(telegraph->GetCircle()); }, 4));
  EXPECT_EQ(telegraph->GetCircle()->LocalScale().x, size);
}

TEST_F(TelegraphsTest, AnArcRunsFromItsStartToItsEndAndIsStraightWithoutHeight) {
  const auto arc = ShowAttackTrajectory::SampleArc({0, 0}, {4, 2}, 1.5f, 10, 0.01f);
  EXPECT_EQ(arc.front(), Vec2(0));
  EXPECT_LT(Distance(arc.back(), {4, 2}), 0.01f);
  // Halfway, the straight line from start to end is at height 1, and 1.5 on top makes 2.5. The
  // peak lies a little higher, because that line is still rising past the middle.
  EXPECT_GT(std::ranges::max(arc, {}, &Vec2::y).y, 2.5f);

  for (const Vec2 point : ShowAttackTrajectory::SampleArc({0, 0}, {4, 2}, 0, 10, 0.01f)) {
    // Without height the points lie on the line from {0, 0} to {4, 2}, where y is half of x.
    EXPECT_NEAR(point.y, point.x / 2, 1e-4f);
  }
  // A projectile that cannot move draws a line that stops rather than one without end.
  EXPECT_LE(ShowAttackTrajectory::SampleArc({0, 0}, {4, 2}, 0, 0, 0.01f).size(), 2000);
}

TEST_F(TelegraphsTest, AFanEndsItsMiddleArcOnTheTargetAndTheOthersAtFullRange) {
  // Runs an odd and an even fan, since only the odd one has a true middle.
  for (const int n : {3, 2}) {
    Restart();
    MakeLevel();
    const auto archer = SpawnMade(fmt::format("{{extends: enemies/OrcArcher, components: "
                                              "{{ShowAttackTrajectory: {{nShoots: {}}}}}}}",
                                              n),
                                  {0, 0});
    Defender({2, 0});
    RunFrames();
    const auto lines = Part<ShowAttackTrajectory>(archer)->GetLines();
    // There is one line for each shot, and they exist before the first swing shows them.
    ASSERT_EQ(lines.size(), n);
    ASSERT_TRUE(RunUntil([&] { return Shown(lines); }));
    const Vec2 start = lines[0]->points.front();
    const Vec2 aim = Part<EnemyAttack>(archer)->GetAttackTargetPosition();
    const float range = StatOf(archer, AttackRangeRadius);
    const float toAim = UtilsClass::GetAngleFromVector(aim - start);
    // Measures each arc's direction from the aim, so 0 means straight at the target.
    const auto angleOf = [&](const Ref<LineRenderer>& line) {
      return UtilsClass::GetAngleFromVector(line->points.back() - start) - toAim;
    };
    // With an even number of arcs, the first of the two in the middle counts as the middle one.
    EXPECT_LT(Distance(lines[(n - 1) / 2]->points.back(), aim), 0.01f) << n;
    if (n == 3) {
      // Three arcs lie 10 degrees apart around the aim. The outer ones do not stop at the target's
      // distance but run on to the full range.
      EXPECT_NEAR(angleOf(lines[0]), -10, 0.05f);
      EXPECT_NEAR(angleOf(lines[2]), 10, 0.05f);
      EXPECT_NEAR(Distance(start, lines[2]->points.back()), range, 0.01f);
    } else {
      // Two arcs around the aim would lie at -5 and 5. The first is drawn to the target instead,
      // and the second keeps its 5 degrees and the full range.
      EXPECT_NEAR(angleOf(lines[1]), 5, 0.05f);
      EXPECT_NEAR(Distance(start, lines[1]->points.back()), range, 0.01f);
    }
  }
}

TEST_F(TelegraphsTest, LinesStayUpASecondAfterTheShotAndVanishAtADeath) {
  const auto archer = Spawn("OrcArcher", {0, 0});
  Defender({2, 0});
  const auto lines = Part<ShowAttackTrajectory>(archer)->GetLines();
  const auto attack = Part<EnemyAttack>(archer);
  EXPECT_TRUE(Hidden(lines));
  ASSERT_TRUE(RunUntil([&] { return Shown(lines); }));
  ASSERT_TRUE(RunUntil([&] { return !attack->IsAttacking(); }));
  // Checked at 0.9 seconds and then for at most 0.3 more, which pins the delay of about one second
  // from both sides.
  RunSeconds(0.9f);
  EXPECT_TRUE(Shown(lines));
  ASSERT_TRUE(RunUntil([&] { return Hidden(lines); }, 0.3f));

  // The next swing comes within a second of its shot when the unit attacks faster.
  ASSERT_TRUE(RunUntil([&] { return Shown(lines); }, 3));
  Part<HealthSystem>(archer)->Damage(10000);
  // No frame runs between the blow and this check, so the death itself has to hide the lines,
  // without the second's delay.
  EXPECT_TRUE(Hidden(lines));
}

TEST_F(TelegraphsTest, AKindWithoutProjectileDrawsNoLines) {
  const auto goblin = SpawnMade(
      "{extends: enemies/Goblin, components: {ShowAttackTrajectory: "
      "{lineRendererTemplate: enemies/telegraphs/Trajectory}}}",
      {0, 0});
  RunFrames();
  const auto telegraph = Part<ShowAttackTrajectory>(goblin);
  // The component switches itself off when its enemy has nothing to shoot. The list is checked for
  // emptiness directly, because Hidden would hold for an empty list anyway.
  EXPECT_FALSE(telegraph->IsEnabled());
  EXPECT_TRUE(telegraph->GetLines().empty());
}

}  // namespace
}  // namespace keepward
