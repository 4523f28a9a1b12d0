// The hero's skills in the campaign scene: obtained, shown on the HUD, aimed with the pointer and
// cast with their keys, and kept by a save.

#include "abilities/SkillsStore.h"
#include "abilities/data/SkillSO.h"
#include "abilities/skills/targeting/DelayedClickTargeting.h"
#include "battle_ui/hud/SkillSlotUI.h"
#include "core/saving/SaveManager.h"
#include "core/saving/SaveSlotFile.h"
#include "core/scenes/Loader.h"
#include "core/scenes/LoadingScreen.h"
#include "defenders/hero/PlayerController.h"
#include "engine/devices/Devices.h"
#include "engine/graphics/Camera.h"
#include "run/PhaseTransitionsManager.h"
#include "support/GameSceneTest.h"
#include "support/Hand.h"

namespace keepward {
namespace {

// Plays through the hero's skills with simulated pointer and key input, then reads the results
// from the skill store, the HUD slots and the targeting objects. Each test enters a run before it
// obtains skills, and the order of obtaining decides the slot: the first goes to slot 1, the
// second to slot 2. One test casts the first skill and calls off the second, while the other
// saves, launches again and looks for the same skills in the same slots.
class SkillGameTest : public HeroSceneTest {
 protected:
  /// The pointer over a point of the battlefield.
  void PointAt(Vec2 world) { hand.MoveTo(Camera::Main()->WorldToScreen(world)); }
  // Inactive slots are searched too, so a hidden slot is still found and its visibility can be
  // checked separately. Returns null when no slot has that index, so assert on the result before
  // using it.
  static Ref<SkillSlotUI> HudSlot(int n) {
    for (const auto& slot : FindAllOfType<SkillSlotUI>(Inactive::Include)) {
      if (slot->GetSlotSkillIdx() == n) return slot;
    }
    return nullptr;
  }

  Hand hand;
};

TEST_F(SkillGameTest, TheHeroAimsHisSkillsWithThePointerAndCastsThemWithTheirKeys) {
  EnterRun();
  ASSERT_TRUE(store->GetSkillManager(2)) << "the hero has two slots";
  Skill("SwordBeam")->Obtain();
  Skill("SpawnBarbarian")->Obtain();
  RunFrames();
  ASSERT_TRUE(HudSlot(1) && HudSlot(2));
  EXPECT_TRUE(HudSlot(1)->GetObject()->IsActiveInHierarchy());
  EXPECT_TRUE(HudSlot(1)->IsSlotForSkill("SwordBeam"));
  EXPECT_TRUE(HudSlot(2)->IsSlotForSkill("SpawnBarbarian"));

  const Vec2 feet = hero->Position();
  // Level with the feet and to their right gives an angle of 0; the later point straight above
  // them gives 90.
  PointAt(feet + Vec2(3, 0));
  hand.Press(Key::Q);
  ASSERT_TRUE(store->IsCasting());
  const auto beam = Skill("SwordBeam")->GetTargetingStrategy().As<DelayedClickTargeting>();
  ASSERT_TRUE(beam->targetingPrefabInstance);
  EXPECT_TRUE(beam->targetingPrefabInstance->IsActiveInHierarchy());
  EXPECT_FALSE(hero->GetComponent<PlayerController>()->IsEnabled());
  EXPECT_NEAR(beam->targetingPrefabInstance->Rotation(), 0, 1) << "towards the pointer";
  PointAt(feet + Vec2(0, 3));
  // The aim is read again only after frames have run with the pointer at its new place.
  RunFrames();
  EXPECT_NEAR(beam->targetingPrefabInstance->Rotation(), 90, 1);

  // A full click, press and release, confirms the cast; the preview is then hidden and the hero's
  // controller enabled again.
  hand.Down();
  hand.Up();
  EXPECT_FALSE(store->IsCasting());
  EXPECT_FALSE(beam->targetingPrefabInstance->IsActiveInHierarchy());
  EXPECT_TRUE(hero->GetComponent<PlayerController>()->IsEnabled());

  // The second skill, called off with the walk order.
  hand.Press(Key::E);
  ASSERT_TRUE(store->IsCasting());
  const auto call = Skill("SpawnBarbarian")->GetTargetingStrategy().As<DelayedClickTargeting>();
  ASSERT_TRUE(call->showRangePrefabInstance);
  EXPECT_TRUE(call->showRangePrefabInstance->IsActiveInHierarchy()) << "its reach is shown";
  // The pointer still rests 3 units above the feet, so a walk order getting through would show as
  // movement beyond the 0.5 tolerance.
  hand.Send(MouseButtonEvent{MouseButton::Right, true});
  hand.Send(MouseButtonEvent{MouseButton::Right, false});
  EXPECT_FALSE(store->IsCasting());
  EXPECT_FALSE(call->showRangePrefabInstance->IsActiveInHierarchy());
  EXPECT_LT(Distance(hero->Position(), feet), 0.5f) << "the cancel sends him nowhere";
}

TEST_F(SkillGameTest, ASavedRunGivesTheHeroHisSkillsInTheirSlots) {
  EnterRun();
  Skill("Ghost")->Obtain();
  Skill("Taunt")->Obtain();
  bool saved = false;
  // Subscribed before saving, so the event is caught however early it is raised.
  SaveManager::Instance->OnSaved.Subscribe(&listener, [&] { saved = true; });
  SaveManager::Instance->Save();
  ASSERT_TRUE(RunUntil([&] { return saved; }));

  Launch();
  EnterRun();
  // Skills are looked up afresh after the relaunch rather than kept from the first run.
  EXPECT_EQ(store->GetSkill(1), Skill("Ghost"));
  EXPECT_EQ(store->GetSkill(2), Skill("Taunt"));
  RunFrames();
  EXPECT_TRUE(HudSlot(2)->IsSlotForSkill("Taunt"));
}

}  // namespace
}  // namespace keepward
