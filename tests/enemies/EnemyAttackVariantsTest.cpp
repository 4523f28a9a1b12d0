/*
 * Checks whom the special enemy attacks reach: circles, cones, ground shakes, fans of shots, heals
 * and blasts. Defenders are placed just inside and just outside an area, time runs until the
 * attack starts or lands, and lost health tells who was reached. Several tests move a target or
 * look at the preview between the start of an attack and its blow, so the order of the waits
 * matters. Area tests also disturb the shared collider buffer in the middle of the damage, through
 * a handler on the victims.
 */
#include "core/combat/UtilsCombat.h"
#include "core/projectiles/ProjectileAttack.h"
#include "core/projectiles/ProjectilePoolManager.h"
#include "core/util/UtilsClass.h"
#include "enemies/EnemyTest.h"
#include "enemies/attacks/EnemyCircleCastAttack.h"
#include "enemies/attacks/MultiShootEnemyAttack.h"
#include "run/scores/LevelScoreTracker.h"

namespace keepward {
namespace {

using enum Stat;
using testing::ElementsAre;
using testing::Pointwise;

// Far enough from the fights, which take place within a few units of the origin, for the decoys to
// lie outside the areas under test.
constexpr float kFar = 40;

class EnemyAttackVariantsTest : public EnemyTest {
 protected:
  // The default health equals the default that Hurt compares with. A defender made with another
  // amount needs that amount passed to Hurt too.
  static TestUnit Defender(Vec2 at, float hp = 1000) { return TestUnit::Hero({{HP, hp}}, at); }

  /// Whenever one of them is hurt, an area query of its own runs far away, as a relic's might, and
  /// overwrites the shared buffer of colliders while the area attack is still dealing damage. What
  /// it finds there are decoys, which the attack must never reach.
  std::vector<TestUnit> QueryElsewhereOnEveryHit(const std::vector<TestUnit>& units) {
    // The four decoys stand at x = 40 to 40.3, all within the query's radius of 1, so each query
    // finds them and writes them over earlier entries. They are returned for the caller to check
    // with AnyHurt.
    std::vector<TestUnit> decoys;
    decoys.reserve(4);
    for (int i = 0; i < 4; ++i) decoys.push_back(Defender({kFar + 0.1f * i, 0}));
    for (const auto& unit : units) {
      unit.health->OnDamaged.Subscribe(&listener, [] {
        UtilsClass::OverlapCircleAllScaled({kFar, 0}, 1, UtilsClass::_colliderBuffer);
      });
    }
    return decoys;
  }
  static bool AnyHurt(const std::vector<TestUnit>& units) {
    return std::ranges::any_of(units, [](const TestUnit& unit) { return Hurt(unit); });
  }

  // Any loss counts, however small. The second argument must be the health the unit started with,
  // or an untouched unit could pass for a hurt one.
  static bool Hurt(const TestUnit& unit, float hp = 1000) { return unit.Health() < hp; }

  /// An enemy that stands in the way and attacks nobody.
  static Ref<EnemyAI> Bystander(std::string_view id, Vec2 at) {
    // It gets no waypoints, so it has no road to walk and stays where the test measures from.
    const auto enemy = Spawn(id, at);
    Part<EnemyAttack>(enemy)->SetEnabled(false);
    return enemy;
  }
};

TEST_F(EnemyAttackVariantsTest, ACircleWarnsWhereItWillLandAndHurtsOnlyDefendersThere) {
  const auto shaman = SpawnMade(
      "{extends: enemies/OrcShaman, components: {EnemyCircleCastAttack: {aoe: 2}}}", {0, 0});
  const auto attack = Part<EnemyCircleCastAttack>(shaman);
  // The circle is centred on this target. The near defender is 0.5 from it and must be hurt, the
  // other is 1.3 away and must not, so an aoe of 2 is expected to reach less than 1.3 from the
  // centre.
  const auto target = Defender({2, 0});
  const auto near = Defender({2.5f, 0});
  const auto beyond = Defender({3.3f, 0});
  const auto goblin = Bystander("Goblin", {2, 0.3f});
  const auto decoys = QueryElsewhereOnEveryHit({target, near});

  // The warning must be caught while it shows, before the damage. Waiting for the hit first would
  // miss it, as the preview is gone a frame later.
  ASSERT_TRUE(RunUntil([&] { return attack->GetPreview()->IsActiveSelf(); }));
  EXPECT_EQ(attack->GetPreview()->Position(), target.target->GetLocation());
  EXPECT_TRUE(attack->IsCasting());
  ASSERT_TRUE(RunUntil([&] { return Hurt(target); }));
  EXPECT_TRUE(Hurt(near));
  EXPECT_FALSE(Hurt(beyond));
  EXPECT_FALSE(AnyHurt(decoys)) << "the area was copied before anyone was hurt";
  EXPECT_EQ(Health(goblin), Part<HealthSystem>(goblin)->GetHealthAmountMax());
  RunFrames();
  EXPECT_FALSE(attack->GetPreview()->IsActiveSelf());
  EXPECT_FALSE(attack->IsCasting());
  EXPECT_TRUE(attack->GetSpell()->IsActiveSelf());
}

TEST_F(EnemyAttackVariantsTest, FriendlyFireHurtsOtherKindsByItsShareAndTheCasterNotAtAll) {
  const auto shaman = SpawnMade(
      "{extends: enemies/OrcShaman, components: {EnemyCircleCastAttack: "
      "{aoe: 6, damageDelay: 0, _friendlyFire: 0.5, _specieFire: 0.25}}}",
      {0, 0});
  const auto target = Defender({2, 0});
  const auto goblin = Bystander("Goblin", {1.6f, 0.2f});
  const auto otherShaman = Bystander("OrcShaman", {1.6f, -0.2f});
  ASSERT_TRUE(RunUntil([&] { return Hurt(target); }));
  // The target's loss is the full damage, from which the shares are taken. If it lost 20, the
  // goblin should lose about 10 and the other shaman about 5. The tolerance of 1.5 covers rounding
  // to whole health.
  const int dealt = 1000 - target.Health();
  const auto lost = [](const Ref<EnemyAI>& enemy) {
    return Part<HealthSystem>(enemy)->GetHealthAmountMax() - Health(enemy);
  };
  EXPECT_NEAR(lost(goblin), dealt * 0.5f, 1.5f);
  EXPECT_NEAR(lost(otherShaman), dealt * 0.25f, 1.5f);
  EXPECT_EQ(lost(shaman), 0) << "the caster stands in its own area, with no share of it";
}

TEST_F(EnemyAttackVariantsTest, AConeHurtsWithinItsAngleAndItsLengthFromWhereTheTargetStood) {
  const auto cleaver = SpawnMade(
      "{extends: enemies/OrcCleaver, components: {EnemyConeCastAttack: {angle: 45, length: 3}}}",
      {0, 0});
  const auto target = Defender({1, 0});
  // Turns an angle from the positive x axis, where the target stands, into a position around the
  // cleaver at the origin.
  const auto polar = [](float degrees, float distance) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return Vec2(std::cos(radians), std::sin(radians)) * distance;
  };
  // An angle of 45 is the whole opening, 22.5 to each side of the target. At the same distance,
  // 22.4 degrees is just inside and 23 just outside.
  const auto inside = Defender(polar(22.4f, 1.2f));
  const auto outside = Defender(polar(23, 1.2f));
  // Farther than the target, or the cleaver would turn to it.
  const auto behind = Defender({-1.2f, 0});
  const auto decoys = QueryElsewhereOnEveryHit({target, inside});
  ASSERT_TRUE(RunUntil([&] { return Hurt(target); }));
  EXPECT_TRUE(Hurt(inside));
  EXPECT_FALSE(Hurt(outside));
  EXPECT_FALSE(Hurt(behind));
  EXPECT_FALSE(AnyHurt(decoys));
  EXPECT_FLOAT_EQ(Part<EnemyCircleCastAttack>(cleaver)->GetPreview()->Rotation(), 0);

  // Its length counts from the point where the target stood, here the top of a tall one.
  Restart();
  MakeLevel();
  SpawnMade(
      "{extends: enemies/OrcCleaver, components: {EnemyConeCastAttack: {angle: 45, length: 3}}}",
      {0, 0});
  const auto tall = TestUnit::Hero({{HP, 1000}}, {1, 0}, "TestTarget: {center: [0, 2.5]}");
  // Heights count about 1.41 times on the ground. From the aimed point {1, 2.5} this one is 0.6
  // across and 2.5 * 1.41 = 3.53 down, or 3.6 in all, beyond the length of 3.
  const auto under = Defender({1.6f, 0});
  // From the same point it is 1 across and 1.7 * 1.41 = 2.4 down, or 2.6 in all, so it lies within
  // the length.
  const auto up = Defender({2, 0.8f});
  // A fixed time is used because the target is expected to stay whole, so there is no hit on it to
  // wait for.
  RunSeconds(2);
  EXPECT_FALSE(Hurt(under)) << "3 from the cleaver's feet, but 3.6 from the point";
  EXPECT_TRUE(Hurt(up));
  EXPECT_FALSE(Hurt(tall)) << "nor is the target itself, whose feet are as far from that point";
}

TEST_F(EnemyAttackVariantsTest, AnOgreThatMissesShakesTheGroundRoundIt) {
  const auto ogre = Spawn("Ogre", {0, 0});
  const auto attack = Part<EnemyCircleCastAttack>(ogre);
  const auto target = Defender({0.9f, 0});
  const auto beside = Defender({-0.95f, 0});
  // With heights counted 1.41 times it is 0.7 across and 0.63 down, about 0.95 away and just
  // within the reach of 1.
  const auto behind = Defender({-0.7f, -0.45f});
  const auto beyond = Defender({0, 1});
  const auto decoys = QueryElsewhereOnEveryHit({beside, behind});
  ASSERT_TRUE(RunUntil([&] { return attack->IsAttacking(); }));
  EXPECT_TRUE(attack->GetPreview()->IsActiveSelf());
  EXPECT_EQ(attack->GetPreview()->Position(), Vec2(0)) << "at its own feet";
  // The target leaves after the attack has begun and before the blow lands. Moved any earlier, it
  // would give the ogre nothing to attack.
  target.object->SetPosition({6, 0});
  ASSERT_TRUE(RunUntil([&] { return Hurt(beside); }));
  EXPECT_TRUE(Hurt(behind));
  EXPECT_FALSE(Hurt(target));
  EXPECT_FALSE(Hurt(beyond)) << "1.41 away on the ground, beyond its reach of 1";
  EXPECT_FALSE(AnyHurt(decoys));
  EXPECT_FALSE(attack->IsCasting());
  EXPECT_FALSE(attack->GetPreview()->IsActiveSelf());
  EXPECT_TRUE(attack->GetSpell()->IsActiveSelf());
}

TEST_F(EnemyAttackVariantsTest, AnOgreThatStopsOnAMissEndsItsCastAndAttacksAgain) {
  const auto ogre = Spawn("OgreElite", {0, 0});
  // The rest of the test rests on this setting of the kind: the attack ends on a miss, where the
  // plain Ogre of the test before shakes the ground.
  ASSERT_TRUE(Kind("OgreElite")->ShouldStopAttackOnNoHit());
  const auto attack = Part<EnemyCircleCastAttack>(ogre);
  const auto target = Defender({0.9f, 0});
  ASSERT_TRUE(RunUntil([&] { return attack->IsAttacking(); }));
  target.object->SetPosition({6, 0});
  ASSERT_TRUE(RunUntil([&] { return !attack->IsAttacking(); }));
  EXPECT_FALSE(attack->IsCasting());
  EXPECT_FALSE(attack->GetPreview()->IsActiveSelf());
  EXPECT_FALSE(Hurt(target));

  target.object->SetPosition({0.9f, 0});
  // A second attack that lands shows that the broken-off one left no state behind that blocks the
  // next.
  EXPECT_TRUE(RunUntil([&] { return Hurt(target); }, 8));
}

TEST_F(EnemyAttackVariantsTest, AnOgreThatHitsHurtsItsTargetAlone) {
  const auto ogre = Spawn("Ogre", {0, 0});
  const auto target = Defender({0.9f, 0});
  const auto beside = Defender({-1.1f, 0});
  ASSERT_TRUE(RunUntil([&] { return Hurt(target); }));
  // The extra time lets a ground shake that came after the hit show up before the bystander is
  // checked.
  RunSeconds(0.3f);
  EXPECT_FALSE(Hurt(beside));
  EXPECT_FALSE(Part<EnemyCircleCastAttack>(ogre)->GetPreview()->IsActiveSelf());
}

TEST_F(EnemyAttackVariantsTest, AFanIsCentredOnTheTargetAndReachesTheFullRange) {
  const auto angles = [](int n, float spread) {
    std::vector<float> found;
    // The target is 4 away, but each aim point must lie at the range of 3. The spread is the step
    // between neighbours, so the first angle is 90 - spread * (n - 1) / 2: 80 for three shots and
    // 85 for two.
    for (const Vec2 aim : MultiShootEnemyAttack::FanAimPoints({1, 1}, {1, 5}, 3, n, spread)) {
      EXPECT_NEAR(Distance({1, 1}, aim), 3, 1e-4f);
      found.push_back(UtilsClass::GetAngleFromVector(aim - Vec2(1, 1)));
    }
    return found;
  };
  const auto near = [](float tolerance) { return testing::FloatNear(tolerance); };
  EXPECT_THAT(angles(3, 10), Pointwise(near(1e-3f), std::vector<float>{80, 90, 100}));
  EXPECT_THAT(angles(1, 10), Pointwise(near(1e-3f), std::vector<float>{90}));
  EXPECT_THAT(angles(2, 10), Pointwise(near(1e-3f), std::vector<float>{85, 95}));

  Spawn("SkeletonArcher", {0, 0});
  Defender({3, 0});
  int shots = 0;
  ASSERT_TRUE(RunUntil([&] {
    // The condition runs again on every poll, so the count starts afresh each time. Otherwise
    // shots from several polls would add up.
    shots = 0;
    for (const auto& child : ProjectilePoolManager::Instance->GetObject()->Children()) {
      shots += child->IsActiveSelf();
    }
    return shots > 0;
  }));
  // The wait stops at the first poll that sees a shot, so a count of 3 means that the whole fan
  // left together.
  EXPECT_EQ(shots, 3);
}

TEST_F(EnemyAttackVariantsTest, AHealerMendsAWoundedEnemyButNeverAnotherHealer) {
  const auto priest = Spawn("OrcPriest", {0, 0});
  const auto goblin = Spawn("Goblin", {1, 0});
  const auto otherPriest = Bystander("SkeletonPriest", {-1, 0});
  // A unit is made whole in its first frame.
  RunFrames();
  Part<HealthSystem>(otherPriest)->Damage(20);
  // The other healer is the one wounded unit during this time, so the priest has no better patient
  // to explain why it was left alone.
  RunSeconds(3);
  EXPECT_EQ(Health(otherPriest), Part<HealthSystem>(otherPriest)->GetHealthAmountMax() - 20);

  Part<HealthSystem>(goblin)->Damage(30);
  const int wounded = Health(goblin);
  ASSERT_TRUE(RunUntil([&] { return Health(goblin) > wounded; }, 5));
  const int heal =
      UtilsCombat::CalculateHealAmount(*Part<StatsSystem>(priest), *Part<StatsSystem>(goblin));
  // Healing stops at full health, which is the 30 just lost. With 70 left, a heal of 50 would give
  // 100 and not 120.
  EXPECT_EQ(Health(goblin), std::min(wounded + heal, wounded + 30));
}

TEST_F(EnemyAttackVariantsTest, AKamikazeDiesAsItStrikesAndItsBlastHurtsThoseAround) {
  const auto kamikaze = Spawn("Kamikaze", {0, 0});
  const auto target = Defender({0.5f, 0});
  // Death comes first and the blast later, so the target must still be whole at this moment. The
  // second wait then covers the fuse.
  ASSERT_TRUE(RunUntil([&] { return kamikaze->IsDead(); }, 5));
  EXPECT_FALSE(Hurt(target)) << "not before its fuse has burnt";
  EXPECT_EQ(LevelScoreTracker::Instance->EnemiesKilled, 1);
  ASSERT_TRUE(RunUntil([&] { return Hurt(target); }, 2));
  EXPECT_EQ(target.Health(), 1000 - static_cast<int>(StatOf(kamikaze, AttackPower)));
}

}  // namespace
}  // namespace keepward
