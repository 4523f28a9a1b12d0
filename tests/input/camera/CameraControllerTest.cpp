#include "defenders/hero/PlayerController.h"
#include "input/MobileMaster.h"
#include "input/camera/CameraTest.h"
#include "input/camera/TurnOnDuringTransition.h"
#include "input/gamepad/VirtualMouseUI.h"

namespace keepward {
namespace {

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(CameraTest, TheMapIsWidenedToTheLeftAndMap5LiesFurtherRight) {
  const struct {
    int mapN;
    Vec2 size;
    float centerX;
    float left;
    float right;
  } cases[] = {{1, {37.333f, 21}, -5.1667f, -23.833f, 13.5f},
               {5, {53.333f, 30}, -1.1667f + 3, -24.833f, 28.5f}};
  for (const auto& [mapN, size, centerX, left, right] : cases) {
    SCOPED_TRACE(mapN);
    Frame(mapN);
    ExpectNear(controller->GetMapDimensions(), size);
    ExpectNear(controller->GetMapCenterOffset(), {centerX, 0});
    const float top = size.y / 2;
    for (const Vec2 inside : {Vec2(left, -top), Vec2(right, top), Vec2(right - 1, 0)}) {
      EXPECT_TRUE(controller->IsPositionInsideBounds(inside)) << inside.x << ", " << inside.y;
    }
    for (const Vec2 outside :
         {Vec2(left - 0.01f, 0), Vec2(right + 0.01f, 0), Vec2(0, top + 0.01f)}) {
      EXPECT_FALSE(controller->IsPositionInsideBounds(outside)) << outside.x << ", " << outside.y;
    }
    Destroy(view);
  }
}

TEST_F(CameraTest, BoundsKeepASixteenByNineViewInsideTheMapWithRoomForTheTopBar) {
  // At a size of 6.5 the view is 23.11 x 13: on map 1 it may stand half a view in from either end
  // of the widened area, and 4 units up or down, plus room for the bar above.
  const struct {
    int mapN;
    Vec2Int screen;
    float bar;
    Vec2 min;
    Vec2 max;
  } cases[] = {
      {1, {1920, 1080}, 0, {-12.278f, -4}, {1.944f, 4}},
      {1, {1920, 1080}, 108, {-12.278f, -4}, {1.944f, 6.6f}},
      {1, {1920, 1200}, 120, {-12.278f, -4}, {1.944f, 6.6f}},
      {5, {1920, 1080}, 0, {-16.278f + 3, -8.5f}, {13.944f + 3, 8.5f}},
  };
  for (const auto& [mapN, screen, bar, min, max] : cases) {
    SCOPED_TRACE(testing::Message() << mapN << " " << screen.y << " " << bar);
    Screen::SetSize(screen);
    Frame(mapN, bar);
    SetSize(6.5f);
    controller->UpdateCameraBounds();
    ExpectNear(controller->GetMinBounds(), min);
    ExpectNear(controller->GetMaxBounds(), max);
    Destroy(view);
    RunFrames();
  }
}

TEST_F(CameraTest, TheCameraIsKeptInsideItsBoundsAsItZooms) {
  Frame();
  view->SetPosition({-100, 100});
  SetSize(6.5f);
  controller->UpdateCameraBounds();
  ExpectNear(Where(), {-12.278f, 4});

  // Coming closer lets the camera go further, but does not move it; going out pulls it in.
  zoom->ZoomCamera(6.5f - 2.5f);
  ExpectNear(Where(), {-12.278f, 4});
  zoom->ZoomCamera(-4);
  ExpectNear(Where(), {-12.278f, 4});
  view->SetPosition({100, -100});
  zoom->ZoomCamera(0);
  ExpectNear(Where(), {1.944f, -4});
}

TEST_F(CameraTest, ALevelStartsAtThreeQuartersOfTheWidestViewAndTheWalkBetweenMapsAtTheWidest) {
  const auto second = Make("components: {Camera: {depth: 1}, TurnOnDuringTransition: {}}");
  Frame();
  // Only the player's zooms are announced.
  int zooms = 0;
  zoom->OnZoomInOut.Subscribe(&listener, [&] { ++zooms; });
  EXPECT_FALSE(second->GetComponent<Camera>()->IsEnabled());
  RunManager::Instance->MapN = 5;
  RunManager::Instance->OnStartLevelPhase.Raise();
  EXPECT_FLOAT_EQ(Size(), 0.75f * 6.5f);
  ExpectNear(controller->GetMapDimensions(), {53.333f, 30});

  // Twenty units high, as wide as the screen.
  RunManager::Instance->Phase = PhaseType::Transition;
  RunManager::Instance->OnStartTransitionPhase.Raise();
  EXPECT_FLOAT_EQ(Size(), 6.5f);
  ExpectNear(controller->GetMapDimensions(), {35.556f, 30});
  EXPECT_NEAR(controller->GetMaxBounds().y, 3.5f, 1e-3f);
  EXPECT_TRUE(second->GetComponent<Camera>()->IsEnabled());

  // A restore frames the phase it finds.
  controller->LoadStateStart();
  EXPECT_FLOAT_EQ(Size(), 0.75f * 6.5f);
  RunManager::Instance->OnStartLevelPhase.Raise();
  EXPECT_FALSE(second->GetComponent<Camera>()->IsEnabled());
  EXPECT_EQ(zooms, 0);
}

TEST_F(CameraTest, TheMouseAtAnEdgeScrollsInRealTimeUnlessAPanelIsOpen) {
  Frame();
  // The pointer has not been in the window yet: its corner at the origin is no scroll.
  RunSeconds(0.5f);
  ExpectNear(Where(), {0, 0});

  hand.MoveTo({5, 5});
  const Vec2 start = Where();
  Time::SetScale(0);
  RunSeconds(0.5f);
  // Down and to the left at 10 units a second, no faster in a corner.
  ExpectNear(Where() - start, Vec2(-5, -5) / std::sqrt(2.0f), 0.2f);

  Panels().nUIsOpen = 1;
  const Vec2 underShop = Where();
  RunSeconds(0.25f);
  ExpectNear(Where(), underShop);

  // The tower menu leaves the battle in view.
  Panels().nFakeUIsOpen = 1;
  RunSeconds(0.25f);
  EXPECT_LT(Where().x, underShop.x - 1);

  // Into the top right band, away from the bottom left.
  Panels().nUIsOpen = Panels().nFakeUIsOpen = 0;
  hand.MoveTo({1000, 1075});
  const Vec2 before = Where();
  RunSeconds(0.25f);
  EXPECT_NEAR(Where().x, before.x, 1e-4f);
  EXPECT_GT(Where().y, before.y + 1);
}

// A mouse that crossed the edge into another window, or that rested there as the focus went, still
// seems to stand at that edge: nobody is pointing, and the camera must not run away.
TEST_F(CameraTest, TheCameraStopsAtAnEdgeThatThePointerLeftByUntilItMovesAgain) {
  Frame();
  SetSize(3);  // Close in, so that there is room to scroll both ways.
  RunFrames();
  for (const DeviceEvent away : {DeviceEvent(PointerLeftEvent{}), DeviceEvent(FocusLostEvent{})}) {
    hand.MoveTo({1919, 540});
    const Vec2 start = Where();
    RunSeconds(0.1f);
    EXPECT_GT(Where().x, start.x + 0.5f);

    hand.Send(away);
    RunFrames();
    const Vec2 stopped = Where();
    RunSeconds(0.5f);
    ExpectNear(Where(), stopped);

    hand.MoveTo({1, 540});
    RunSeconds(0.1f);
    EXPECT_LT(Where().x, stopped.x - 0.5f) << "back in the window it scrolls again";
  }
}

// The gamepad's cursor stops a little inside the screen; pushed against an edge it scrolls there.
TEST_F(CameraTest, TheGamepadsCursorPushedAgainstAnEdgeScrollsTheCamera) {
  Frame();
  SetSize(3);  // Close in, so that there is room to scroll both ways.
  RunFrames();
  const Vec2 start = Where();
  hand.Send(PadConnectedEvent{});
  hand.Send(PadStickEvent{Stick::Right, {0.2f, 0}});
  RunFrames(5);
  ASSERT_TRUE(VirtualMouseUI::Instance->IsVirtualMouseShown());
  ExpectNear(Where(), start);  // In the middle of the screen nothing scrolls.

  hand.Send(PadStickEvent{Stick::Right, {1, 0}});
  ASSERT_TRUE(RunUntil(
      [] {
        return VirtualMouseUI::Instance->GetVirtualMousePosition().x >=
               Screen::Width() * 0.98f - 0.5f;
      },
      5));
  const Vec2 atEdge = Where();
  RunSeconds(0.25f);
  EXPECT_GT(Where().x, atEdge.x + 1) << "the right edge scrolls right";
  EXPECT_NEAR(Where().y, atEdge.y, 1e-4f);

  hand.Send(PadStickEvent{Stick::Right, {-1, 0}});
  RunSeconds(0.5f);
  const Vec2 back = Where();
  RunSeconds(0.25f);
  EXPECT_NEAR(Where().x, back.x, 1e-4f) << "off the edge it stops";
}

TEST_F(CameraTest, TheCenterKeyTogglesFollowingTheHeroUntilASettingChanges) {
  const auto hero = Make("{position: [3, 1], components: {PlayerController: {}}}");
  Frame();
  hand.Press(Key::Space);
  ASSERT_TRUE(controller->IsFollowingPlayer());
  // A tenth of the remaining way in each frame.
  const Vec2 first = Where();
  RunFrames();
  ExpectNear(Where(), first + (Vec2(3, 1) - first) * 0.1f);

  // Never past the bounds, however far the hero goes.
  hero->SetPosition({-100, 0});
  Settings().Row(SettingKey::CameraFollowSpeed)->DefaultValue = 0.5f;
  Settings().Row(SettingKey::FollowHeroCamera)->DefaultValue = 1;
  Settings().OnPreferenceChanged.Raise();
  RunFrames();
  EXPECT_NEAR(Where().x, controller->GetMinBounds().x, 1e-4f);

  hand.Press(Key::Space);
  EXPECT_FALSE(controller->IsFollowingPlayer());
  Settings().Row(SettingKey::FollowHeroCamera)->DefaultValue = 0;
  hand.Press(Key::Space);
  ASSERT_TRUE(controller->IsFollowingPlayer());
  Settings().OnPreferenceChanged.Raise();
  EXPECT_FALSE(controller->IsFollowingPlayer());
}

TEST_F(CameraTest, OnATouchScreenAFingerDragsTheCameraAndTheEdgesDoNot) {
  Make("components: {MobileMaster: {isMobile: true}}");
  Frame();
  hand.MoveTo({5, 5});
  RunSeconds(0.25f);
  ExpectNear(Where(), {0, 0});

  // However long the steps, the camera goes their way at the scroll speed.
  hand.Touch(TouchPhase::Began, {900, 500});
  hand.Touch(TouchPhase::Moved, {1000, 500});
  const Vec2 start = Where();
  RunSeconds(0.25f);
  ExpectNear(Where() - start, {2.5f, 0}, 0.2f);
  hand.Touch(TouchPhase::Ended, {1000, 500});
  const Vec2 lifted = Where();
  RunSeconds(0.25f);
  ExpectNear(Where(), lifted);
}

}  // namespace
}  // namespace keepward
