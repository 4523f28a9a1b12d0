// The targetings that need no aiming, and the filters of a cast's targets.

#include "abilities/SkillTest.h"
#include "abilities/skills/filters/TargetFilters.h"
#include "abilities/skills/targeting/Targetings.h"
#include "engine/graphics/Camera.h"
#include "support/Hand.h"

namespace keepward {
namespace {

using testing::ElementsAre;

// Runs targetings and filters on their own, without a skill or a slot, on a scene with a camera
// that turns world points into pointer positions.
class SkillTargetingTest : public SkillTest {
 protected:
  SkillTargetingTest() {
    Make("{tag: MainCamera, components: {Camera: {orthographicSize: 5}}}");
    RunFrames();
  }

  template <class T>
  static Ref<T> Part(std::string_view yaml) {
    // Each part gets a file name of its own, so several parts can be loaded side by side in one
    // test.
    const std::string name = fmt::format("Part{}", ++parts);
    Content().AddFile("definitions/TestSkills/" + name + ".yaml", std::string(yaml));
    // The word "template" is required by the language, because the type that Find returns depends
    // on T.
    return Content().Find<T>(name).template As<T>();
  }
  /// Runs the targeting on a fresh record of the caster.
  static std::shared_ptr<SkillData> Target(const Ref<TargetingStrategy>& targeting,
                                           const TestUnit& caster,
                                           std::map<SkillStat, float> stats = {},
                                           std::map<SkillMod, float> mods = {}) {
    auto data = std::make_shared<SkillData>(caster.object);
    for (const auto& [stat, value] : stats) data->SetUpSkillStat(stat, value);
    for (const auto& [mod, value] : mods) data->SetUpSkillMod(mod, value);
    // Exactly one report is expected before StartTargeting returns. The count catches a targeting
    // that answers later as well as one that answers twice, and the callback refers to this local,
    // so a late call would come after its end.
    int reports = 0;
    targeting->StartTargeting(data, [&reports] { ++reports; });
    EXPECT_EQ(reports, 1) << "in the same frame";
    return data;
  }
  void PointAt(Vec2 world) {
    // The pointer lives in screen space, hence the camera. The frames let the new position arrive
    // before a targeting asks for it.
    hand.MoveTo(Camera::Main()->WorldToScreen(world));
    RunFrames();
  }

  static inline int parts = 0;
  Hand hand;
};

TEST_F(SkillTargetingTest, ABoxReachesFromTheCasterTowardsTheCursorAndBehindHimWhenDoubled) {
  const auto box = Part<TargetingStrategy>("{type: BoxColliderTargeting, aoeWidth: 1}");
  const TestUnit hero = TestUnit::Hero({}, {0, 0});
  // With the cursor on the right, one enemy stands in the box's path, one is 2 units to the side
  // of a box 1 wide, and one is at the caster's back.
  const TestUnit ahead = TestUnit::Enemy({}, {2, 0});
  const TestUnit aside = TestUnit::Enemy({}, {2, 2});
  const TestUnit behind = TestUnit::Enemy({}, {-2, 0});
  RunFrames();
  PointAt({3, 0});

  auto data = Target(box, hero, {{SkillStat::Size, 4}});
  EXPECT_NEAR(data->GetTargetedPoint().x, 3, 0.01f);
  EXPECT_THAT(data->GetTargets(), ElementsAre(hero.object, ahead.object));
  // The record is not targeted anew here. Moving the enemy out of the box changes what the same
  // record answers, so the targets are not a list fixed at the cast.
  ahead.object->SetPosition({2, 3});
  EXPECT_THAT(data->GetTargets(), ElementsAre(hero.object)) << "the box is asked again";
  ahead.object->SetPosition({2, 0});

  // The second box mirrors the first one. The targets of the front box come first, then those of
  // the back box, and duplicates are kept.
  data = Target(box, hero, {{SkillStat::Size, 4}}, {{SkillMod::DuplicateBehindEffect, 1}});
  EXPECT_THAT(data->GetTargets(),
              ElementsAre(hero.object, ahead.object, hero.object, behind.object))
      << "the caster stands in both boxes";

  // The cursor is on the caster, so there is no direction to reach in. A box of size 1 around him
  // touches neither enemy 2 units away.
  PointAt({0, 0});
  data = Target(box, hero, {{SkillStat::Size, 1}});
  EXPECT_THAT(data->GetTargets(), ElementsAre(hero.object))
      << "with no direction the box is centred on the caster";
  (void)aside;
}

TEST_F(SkillTargetingTest, TheClosestTargetInRangeCentresTheAreaOrCancelsTheCast) {
  const auto closest = Part<TargetingStrategy>("{type: ClosestTargetInRange}");
  const TestUnit caster = TestUnit::Enemy({}, {0, 0});
  const TestUnit first = TestUnit::Hero({}, {3, 0});
  const TestUnit tie = TestUnit::Hero({}, {-3, 0});
  const TestUnit near = TestUnit::Hero({}, {3.5f, 0});
  RunFrames();
  // The caster is an enemy, so heroes are its targets. Two stand 3 away, and the one made first
  // wins. The area of size 1 around (3, 0) then also takes in the hero at 3.5, but not the one at
  // -3.
  auto data = Target(closest, caster, {{SkillStat::Range, 4}, {SkillStat::Size, 1}});
  EXPECT_FALSE(data->IsCancelled());
  EXPECT_EQ(data->GetTargetedPoint(), Vec2(3, 0)) << "of two as near, the first found";
  EXPECT_THAT(data->GetTargets(), ElementsAre(first.object, near.object));

  // The nearest hero is 3 away and the range is 2, so nothing is found.
  data = Target(closest, caster, {{SkillStat::Range, 2}, {SkillStat::Size, 1}});
  EXPECT_TRUE(data->IsCancelled());
  EXPECT_EQ(data->GetTargetedPoint(), Vec2(0, 0)) << "the caster's feet";
  (void)tie;
}

TEST_F(SkillTargetingTest, PointsAroundOrOnTheCaster) {
  const TestUnit caster = TestUnit::Hero({}, {1, 1});
  // The centre is set off from the feet by 0.5, so a targeting that mixes up the two points gives
  // y = 1 instead of 1.5, or the reverse.
  caster.target->center = {0, 0.5f};
  const auto random = Part<TargetingStrategy>("{type: RandomPosCircle}");
  // The points are random, so many are drawn to give a stray one a chance to show.
  for (int i = 0; i < 100; ++i) {
    const auto data = Target(random, caster, {{SkillStat::Range, 3}});
    const Vec2 offset = data->GetTargetedPoint() - Vec2(1, 1);
    EXPECT_LE(std::abs(offset.x), 3.0001f);
    // The area is flattened in height: with a range of 3, x may differ by 3 but y by no more than
    // 3 / 1.414, about 2.12. The small extra allows for float rounding.
    EXPECT_LE(std::abs(offset.y), 3 / 1.414f + 0.0001f);
    EXPECT_TRUE(data->GetTargets().empty());
  }

  // Only "Ground" gives the feet; the other three names all give the centre on this unit.
  const std::pair<std::string_view, Vec2> points[] = {
      {"Center", {1, 1.5f}}, {"Ground", {1, 1}}, {"Self", {1, 1.5f}}, {"Attack", {1, 1.5f}}};
  for (const auto& [where, expected] : points) {
    const auto self = Part<TargetingStrategy>(
        fmt::format("{{type: SelfHiPositionTargeting, effectPosition: {}}}", where));
    const auto data = Target(self, caster);
    EXPECT_EQ(data->GetTargetedPoint(), expected) << where;
    EXPECT_THAT(data->GetTargets(), ElementsAre(caster.object));
  }
  const auto data = Target(Part<TargetingStrategy>("{type: SelfTargeting}"), caster);
  EXPECT_EQ(data->GetTargetedPoint(), Vec2(1, 1));
  EXPECT_THAT(data->GetTargets(), ElementsAre(caster.object));
}

TEST_F(SkillTargetingTest, FiltersKeepTheOrderAndTestAgainAtEachRead) {
  const TestUnit caster = TestUnit::Enemy({}, {0, 0});
  const TestUnit far = TestUnit::Hero({}, {5, 0});
  const TestUnit friendly = TestUnit::Enemy({}, {1, 0});
  const TestUnit near = TestUnit::Hero({}, {1, 1});
  near.object->SetTag("Player");
  const auto targetable = Part<FilterStrategy>("{type: IsTargetableFilter}");
  const auto tagged = Part<FilterStrategy>("{type: TagFilter, tagToFilter: Player}");
  SkillData data(caster.object);
  // The farther hero comes first, so a filter that sorted by distance would be found out by the
  // order.
  const TargetSequence all(std::vector{far.object, friendly.object, near.object});

  const TargetSequence foes = targetable->Filter(data, all);
  EXPECT_THAT(foes.Enumerate(), ElementsAre(far.object, near.object));
  // The filter is not applied again after this change, yet the sequence made before it gives a
  // shorter answer at its next read.
  near.target->SwitchUntargetable(true);
  EXPECT_THAT(foes.Enumerate(), ElementsAre(far.object)) << "dropped at the second read";
  // The hero is untargetable by now but still passes, because this filter looks at the tag alone.
  EXPECT_THAT(tagged->Filter(data, all).Enumerate(), ElementsAre(near.object));
  EXPECT_TRUE(targetable->Filter(data, {}).Enumerate().empty());
  EXPECT_TRUE(tagged->Filter(data, {}).Enumerate().empty());
  // An object without any components is left out by the filter and does not make it fail.
  const Ref<SceneObject> plain = Make("{}");
  EXPECT_TRUE(targetable->Filter(data, std::vector{plain}).Enumerate().empty())
      << "without a target surface";
}

}  // namespace
}  // namespace keepward
