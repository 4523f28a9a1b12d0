// The campaign played with fingers alone, as `keepward --touch` plays it: the stick walks the
// hero, the skill pads aim and cast, taps open the tower menu and the pause menu.

#include "abilities/SkillsStore.h"
#include "abilities/data/SkillSO.h"
#include "abilities/skills/SkillData.h"
#include "abilities/skills/targeting/DelayedClickTargeting.h"
#include "app/TouchMode.h"
#include "battle_ui/hud/SkillSlotUI.h"
#include "battle_ui/towers/TowerUI.h"
#include "defenders/towers/BuildingNode.h"
#include "defenders/towers/BuildingsMaster.h"
#include "engine/graphics/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/ui/tooltips/TooltipService.h"
#include "input/GameInput.h"
#include "input/MobileMaster.h"
#include "input/UIManager.h"
#include "menus/pause/PauseUI.h"
#include "run/PhaseTransitionsManager.h"
#include "support/GameSceneTest.h"
#include "support/Hand.h"

namespace keepward {
namespace {

class TouchGameTest : public HeroSceneTest {
 protected:
  TouchGameTest() { Screen::SetSize({1280, 720}); }

  static Ref<SceneObject> Pad(int slot) {
    for (const auto& each : FindAllOfType<SkillSlotUI>(Inactive::Include)) {
      if (each->GetSlotSkillIdx() == slot) return each->GetObject()->Find("Pad");
    }
    return nullptr;
  }
  static Ref<SceneObject> Sticks() {
    return FindByName("BattleUI/SafeArea/Touch", Inactive::Include);
  }
  static Ref<SceneObject> SettingsTabs() {
    return FindByName("Settings/Screen/Panel/Tabs", Inactive::Include);
  }
  /// The line that tells how to go on from the popup of an item received.
  static Ref<SceneObject> ContinueHint(std::string_view line) {
    return FindByName(fmt::format("ItemObtained/Screen/Panel/Continue/{}", line),
                      Inactive::Include);
  }
  static Vec2 Middle(const Ref<SceneObject>& object) { return Hand::Spot(object).point; }
  /// A finger that comes down, slides by `offset` and, unless told otherwise, lifts.
  void Slide(Vec2 from, Vec2 offset, int finger, bool lift = true) {
    hand.Touch(TouchPhase::Began, from, finger);
    hand.Touch(TouchPhase::Moved, from + offset * 0.5f, finger);
    hand.Touch(TouchPhase::Moved, from + offset, finger);
    if (lift) hand.Touch(TouchPhase::Ended, from + offset, finger);
  }

  Hand hand;
};

TEST_F(TouchGameTest, WithoutTheFlagTheHudHasNoSticksNorPads) {
  EnterRun();
  Skill("SwordBeam")->Obtain();
  RunFrames();
  ASSERT_TRUE(MobileMaster::Instance) << "the touch layer is there on the desktop too";
  EXPECT_FALSE(MobileMaster::Instance->IsMobile());
  ASSERT_TRUE(Sticks() && Pad(1));
  EXPECT_FALSE(Sticks()->IsActiveInHierarchy());
  EXPECT_FALSE(Pad(1)->IsActiveInHierarchy());
  EXPECT_TRUE(Pad(1)->Parent()->Find("Key")->IsActiveInHierarchy()) << "the key of the skill";
  EXPECT_FALSE(TooltipService::Instance->touchSupport);
  EXPECT_TRUE(SettingsTabs()->IsActiveSelf()) << "keys to rebind";
  EXPECT_TRUE(ContinueHint("Text")->IsActiveSelf());
  EXPECT_FALSE(ContinueHint("TapText")->IsActiveSelf());
}

TEST_F(TouchGameTest, FingersAloneWalkTheHeroAimHisSkillsAndOpenTheMenus) {
  TouchMode::Enable();
  EnterRun();
  ASSERT_TRUE(MobileMaster::Instance && MobileMaster::Instance->IsMobile());
  EXPECT_TRUE(TooltipService::Instance->touchSupport);
  ASSERT_TRUE(Sticks()->IsActiveInHierarchy());
  EXPECT_FALSE(SettingsTabs()->IsActiveSelf()) << "no keys to rebind";
  EXPECT_FALSE(ContinueHint("Text")->IsActiveSelf()) << "no key to press";
  EXPECT_TRUE(ContinueHint("TapText")->IsActiveSelf());

  // A tap on a plot opens its tower menu, which hides the sticks; a tap beside it closes it.
  const auto plots = BuildingsMaster::Instance->GetAllBuildingNodes();
  ASSERT_FALSE(plots.empty());
  hand.Tap(Camera::Main()->WorldToScreen(plots.front()->GetObject()->Position()));
  RunFrames(2);
  ASSERT_TRUE(TowerUI::Instance->IsOpen());
  EXPECT_FALSE(Sticks()->IsActiveInHierarchy());
  hand.Tap(Vec2(640, 40));
  RunSeconds(0.3f);
  EXPECT_FALSE(TowerUI::Instance->IsOpen());
  EXPECT_TRUE(Sticks()->IsActiveInHierarchy());

  // The stick walks him, as a stick would, but without taking the game for a gamepad's.
  const Vec2 start = hero->Position();
  const Ref<SceneObject> stick = Sticks()->Find("Move");
  Slide(Middle(stick), {200, 0}, 1, false);
  RunSeconds(0.5f);
  EXPECT_GT(hero->Position().x - start.x, 0.5f);
  EXPECT_NEAR(hero->Position().y, start.y, 0.3f);
  hand.Touch(TouchPhase::Ended, Middle(stick) + Vec2(200, 0), 1);
  const Vec2 stopped = hero->Position();
  RunSeconds(0.3f);
  EXPECT_LT(Distance(hero->Position(), stopped), 0.2f);
  EXPECT_EQ(GameInput::Instance->GetActiveGameDevice(), GameDevice::KeyboardMouse);

  // A pad casts its skill at once, aims it while held and lets it go when lifted.
  Skill("SwordBeam")->Obtain();
  Skill("SpawnBarbarian")->Obtain();
  RunFrames();
  ASSERT_TRUE(Pad(1)->IsActiveInHierarchy());
  EXPECT_FALSE(Pad(1)->Parent()->Find("Key")->IsActiveInHierarchy()) << "no key to press";
  const auto beam = Skill("SwordBeam")->GetTargetingStrategy().As<DelayedClickTargeting>();
  hand.Touch(TouchPhase::Began, Middle(Pad(1)), 2);
  ASSERT_TRUE(store->IsCasting());
  hand.Touch(TouchPhase::Moved, Middle(Pad(1)) + Vec2(0, 60), 2);
  RunFrames();
  ASSERT_TRUE(beam->targetingPrefabInstance);
  EXPECT_TRUE(beam->targetingPrefabInstance->IsActiveInHierarchy());
  EXPECT_NEAR(beam->targetingPrefabInstance->Rotation(), 90, 1) << "the way the stick points";
  hand.Touch(TouchPhase::Ended, Middle(Pad(1)) + Vec2(0, 60), 2);
  RunFrames();
  EXPECT_FALSE(store->IsCasting());
  ASSERT_TRUE(store->GetSkillManager(1)->GetLastSkillData());
  EXPECT_FALSE(store->GetSkillManager(1)->GetLastSkillData()->IsCancelled()) << "it went off";

  // Lifted from the middle, the pad calls its skill off.
  hand.Touch(TouchPhase::Began, Middle(Pad(2)), 3);
  ASSERT_TRUE(store->IsCasting());
  hand.Touch(TouchPhase::Ended, Middle(Pad(2)), 3);
  RunFrames();
  EXPECT_FALSE(store->IsCasting());
  ASSERT_TRUE(store->GetSkillManager(2)->GetLastSkillData());
  EXPECT_TRUE(store->GetSkillManager(2)->GetLastSkillData()->IsCancelled());

  // No key pauses, so the HUD has a button for it.
  hand.Tap(Sticks()->Find("Pause"));
  RunFrames();
  const auto pause = FindOfType<PauseUI>(Inactive::Include);
  ASSERT_TRUE(pause->IsOpen());
  EXPECT_FALSE(Sticks()->IsActiveInHierarchy());
  RunSeconds(0.3f);
  hand.Tap(FindByName("Pause/Panel/Row/Menu/ResumeBtn"));
  RunSeconds(0.3f);
  EXPECT_FALSE(pause->IsOpen());
  EXPECT_FALSE(UIManager::Instance->IsInUI());
}

}  // namespace
}  // namespace keepward
