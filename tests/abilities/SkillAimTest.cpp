// Aiming a hero's skill with the pointer: the markers, the confirm, the cancel and the reach.

#include "abilities/SkillTest.h"
#include "abilities/skills/targeting/DelayedClickTargeting.h"
#include "defenders/hero/PlayerController.h"
#include "engine/devices/Devices.h"
#include "engine/graphics/Camera.h"
#include "support/Hand.h"

namespace keepward {
namespace {

using testing::ElementsAre;

// Adds to SkillTest a main camera, simulated input and a hero whose single slot holds a skill
// aimed with the pointer. A test points, presses Q and then clicks, right-clicks or presses again;
// what the cast did is read from SkillPartsLog, and the markers from the targeting strategy.
class SkillAimTest : public SkillTest {
 protected:
  SkillAimTest() {
    SetSkillRows("Nova,SkillShot,1,6,0,3,0,1,4,Hero\n");
    // Empty templates are enough for the markers, as the tests look just at whether they are
    // active and at their scale, position and rotation.
    Content().AddFile("templates/TestAim/Marker.yaml", "{}");
    Content().AddFile("templates/TestAim/Reach.yaml", "{}");
    Make("{components: {GameInput: , UIManager: }}");
    Make("{tag: MainCamera, components: {Camera: {orthographicSize: 5}}}");
  }

  /// The hero, with one slot holding a skill aimed by `targeting`.
  void MakeHero(std::string_view targeting) {
    // The skill has no filter strategies, so its effect receives whatever the aimed area covers,
    // the hero included.
    skill = Skill("Nova", fmt::format("targetingStrategy: {}, effectStrategies: [{{type: "
                                      "TestEffect, name: hit}}]",
                                      targeting));
    hero = Make(
        "{extends: TestUnit, tag: Player, components: {PlayerController: , SkillsStore: , "
        "SkillCooldownStore: , ActionScheduler: }, children: {Slot1: {components: "
        "{SkillManager: }}}}");
    // The hero's parts get some frames to start before the store is given the skill to put into
    // the slot.
    RunFrames();
    hero->GetComponent<SkillsStore>()->AddSkill(skill);
    // The marker instances hang on the strategy, so the tests keep hold of it to inspect them.
    aim = skill->GetTargetingStrategy().As<DelayedClickTargeting>();
  }
  // Takes a world position and converts it with the main camera, so the camera has to exist before
  // the first call.
  void PointAt(Vec2 world) { hand.MoveTo(Camera::Main()->WorldToScreen(world)); }
  void RightClick() {
    hand.Send(MouseButtonEvent{MouseButton::Right, true});
    hand.Send(MouseButtonEvent{MouseButton::Right, false});
  }
  bool Casting() const { return hero->GetComponent<SkillsStore>()->IsCasting(); }
  bool ControllerOn() const { return hero->GetComponent<PlayerController>()->IsEnabled(); }
  // Gives the targets of the latest effect, or an empty list if none has run; calling back() on an
  // empty log would be undefined.
  std::vector<Ref<SceneObject>> HitTargets() const {
    return SkillPartsLog::records.empty() ? std::vector<Ref<SceneObject>>{}
                                          : SkillPartsLog::records.back()->GetTargets();
  }

  Ref<SkillSO> skill;
  Ref<SceneObject> hero;
  Ref<DelayedClickTargeting> aim;
  Hand hand;
};

TEST_F(SkillAimTest, ACircleFollowsThePointerWithinReachAndFiresWhereItIsWhenClicked) {
  MakeHero(
      "{type: DelayedClickTargetingCircle, areaOfEffectRadius: 1, targetingPrefab: "
      "TestAim/Marker, showRangePrefab: TestAim/Reach}");
  // The enemy stands exactly at the edge of the reach, where the marker is held once the pointer
  // goes further out.
  const TestUnit far = TestUnit::Enemy({}, {3, 0});
  PointAt({2, 0});
  hand.Press(Key::Q);
  ASSERT_TRUE(Casting());
  EXPECT_FALSE(ControllerOn()) << "the hero neither walks nor interacts while aiming";
  // Stops the test before the checks below would go through a null marker.
  ASSERT_TRUE(aim->targetingPrefabInstance);
  EXPECT_TRUE(aim->targetingPrefabInstance->IsActiveSelf());
  // The scale is a diameter: a radius of 1 gives 2, and the reach of 3 gives 6 below.
  EXPECT_EQ(aim->targetingPrefabInstance->LocalScale(), Vec2(2, 2));
  EXPECT_EQ(aim->showRangePrefabInstance->LocalScale(), Vec2(6, 6)) << "the reach of 3";

  PointAt({7, 0});
  EXPECT_NEAR(aim->targetingPrefabInstance->Position().x, 3, 0.01f) << "held within reach";
  PointAt({0, 7});
  // The view shortens vertical distances by 1.414, so 3 units on the ground appear as about 2.12
  // upwards.
  EXPECT_NEAR(aim->targetingPrefabInstance->Position().y, 3 / 1.414f, 0.01f)
      << "the reach is ground distance";
  EXPECT_TRUE(SkillPartsLog::records.empty());

  // The click comes with the pointer at 9, and the effect must still get the held point at 3 and
  // not the pointer's own position.
  PointAt({9, 0});
  hand.Down();
  hand.Up();
  EXPECT_FALSE(Casting());
  EXPECT_TRUE(ControllerOn());
  EXPECT_FALSE(aim->targetingPrefabInstance->IsActiveSelf());
  EXPECT_FALSE(aim->showRangePrefabInstance->IsActiveSelf());
  ASSERT_THAT(SkillPartsLog::steps, ElementsAre("effect hit"));
  EXPECT_NEAR(SkillPartsLog::records.back()->GetTargetedPoint().x, 3, 0.01f);
  EXPECT_THAT(HitTargets(), ElementsAre(far.object));
}

TEST_F(SkillAimTest, ABoxAimedUpIsDrawnShorterThanItReachesAndARightClickCallsItOff) {
  MakeHero(
      "{type: DelayedClickTargetingBox, aoeWidth: 1, offsetX: 0.5, targetingPrefab: "
      "TestAim/Marker}");
  const TestUnit above = TestUnit::Enemy({}, {0, 3.6f});
  // The pointer gives the box its direction and not its length: it is just 2 up, yet the enemy at
  // 3.6 is hit further down.
  PointAt({0, 2});
  hand.Press(Key::Q);
  const auto marker = aim->targetingPrefabInstance;
  EXPECT_NEAR(marker->LocalScale().x, 4 / 1.414f, 0.01f);
  EXPECT_NEAR(marker->Rotation(), 90, 0.01f);
  // The box starts 0.5 from the hero and is drawn about 2.83 long, so its middle is at 1.91 and
  // its drawn end at 3.33. The enemy at 3.6 stands beyond that end, and only the full length of 4
  // reaches him.
  EXPECT_NEAR(marker->Position().y, 0.5f + 2 / 1.414f, 0.01f);
  EXPECT_EQ(aim->showRangePrefabInstance, nullptr) << "none is set";

  RightClick();
  EXPECT_FALSE(Casting());
  EXPECT_TRUE(ControllerOn());
  EXPECT_FALSE(marker->IsActiveSelf());
  EXPECT_TRUE(SkillPartsLog::steps.empty()) << "no effect";

  // Again, confirmed by a second press of its key; the box reaches its full length.
  RunSeconds(1.1f);
  // The first press also started a one-second hold-off on the slot, which the cancel did not lift,
  // hence the 1.1 seconds of waiting before this press.
  hand.Press(Key::Q);
  ASSERT_TRUE(Casting());
  hand.Press(Key::Q);
  EXPECT_FALSE(Casting());
  EXPECT_THAT(HitTargets(), ElementsAre(hero, above.object)) << "he stands at its foot";
}

TEST_F(SkillAimTest, WithQuickCastOnAKeyFiresAtThePointerAtOnce) {
  // With the setting's default at 1, quick cast is on without a stored preference. The manager is
  // made before the hero casts.
  Make(
      "{components: {SettingsManager: {settings: [{Key: QuickCast, PlayerPrefKey: QuickCast, "
      "DefaultValue: 1}]}}}");
  MakeHero(
      "{type: DelayedClickTargetingCircle, areaOfEffectRadius: 1, targetingPrefab: "
      "TestAim/Marker}");
  // The point is within reach: 1 upwards counts as 1.414 on the ground, which gives a distance of
  // about 2.45 against 3.
  const TestUnit near = TestUnit::Enemy({}, {2, 1});
  PointAt({2, 1});
  hand.Press(Key::Q);
  EXPECT_FALSE(Casting());
  ASSERT_THAT(SkillPartsLog::steps, ElementsAre("effect hit"));
  EXPECT_THAT(HitTargets(), ElementsAre(near.object));
  EXPECT_FALSE(aim->targetingPrefabInstance->IsActiveSelf()) << "shown and hidden at once";
}

TEST_F(SkillAimTest, AHeroTakenAwayInMidAimGetsHisControlBack) {
  MakeHero("{type: DelayedClickTargetingCircle, targetingPrefab: TestAim/Marker}");
  hand.Press(Key::Q);
  ASSERT_TRUE(Casting());
  // Neither a confirm nor a cancel is sent. Switching the hero off has to end the aim by itself,
  // or he would come back with his controller still disabled.
  hero->SetActive(false);
  hero->SetActive(true);
  EXPECT_FALSE(Casting());
  EXPECT_TRUE(ControllerOn());
  EXPECT_FALSE(aim->targetingPrefabInstance->IsActiveSelf());
  // Waits out the one-second hold-off from the first press, so a refusal here would mean that the
  // slot was stuck.
  RunSeconds(1.1f);
  hand.Press(Key::Q);
  EXPECT_TRUE(Casting()) << "the slot casts again";
}

}  // namespace
}  // namespace keepward
