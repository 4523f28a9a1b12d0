#include "engine/devices/DeviceEvent.h"
#include "input/camera/CameraTest.h"

namespace keepward {
namespace {

TEST_F(CameraTest, TheWidestViewShowsTheWholeMapAtMostAndNeverPassesTheGlobalLimit) {
  // The top bar takes a tenth of the screen, which the height must also make room for.
  Frame(1, 108);
  const struct {
    Vec2 map;
    float size;
    float maxZoom;
    float sizeAfter;
  } cases[] = {
      {{48, 27}, 5, 6.5f, 5},
      {{12, 9}, 4, (0.1f * 8 + 9) / 2, 4},
      {{12, 9}, 6, (0.1f * 12 + 9) / 2, 5.1f},
      // Smaller than the closest view: the lower limit is tested first.
      {{4, 3}, 5, 2, 2},
      {{4, 3}, 2, 1.7f, 2.5f},
  };
  for (const auto& [map, size, maxZoom, sizeAfter] : cases) {
    SCOPED_TRACE(testing::Message() << map.x << " x " << map.y << " at " << size);
    SetSize(size);
    zoom->ReCalculateMapMaxZoom(map.x, map.y);
    EXPECT_NEAR(zoom->GetMaxZoom(), maxZoom, 1e-4f);
    EXPECT_NEAR(Size(), sizeAfter, 1e-4f);
  }

  Destroy(view);
  RunFrames();
  Frame();
  zoom->ReCalculateMapMaxZoom(12, 9);
  EXPECT_FLOAT_EQ(zoom->GetMaxZoom(), 4.5f);
  zoom->ReCalculateMapMaxZoom(48, 27);
  zoom->ForceMapZoom();
  EXPECT_FLOAT_EQ(Size(), 4.875f);
}

TEST_F(CameraTest, ZoomKeysChangeTheSizeAtASteadyRateWithinTheLimits) {
  Frame();
  int zooms = 0;
  zoom->OnZoomInOut.Subscribe(&listener, [&] { ++zooms; });
  const struct {
    std::vector<Key> held;
    float expected;
  } cases[] = {
      {{Key::Digit2}, 5.5f},
      {{Key::Digit4}, 2.5f},
      {{Key::Digit2, Key::Digit4}, 4},
  };
  for (const auto& [held, expected] : cases) {
    SetSize(4);
    for (const Key key : held) hand.Send(KeyEvent{key, true});
    RunSeconds(1 - kFrame * static_cast<float>(held.size()));
    for (const Key key : held) hand.Send(KeyEvent{key, false});
    EXPECT_NEAR(Size(), expected, 0.03f);
  }
  EXPECT_GT(zooms, 60);

  // Zooming needs no game time, and the tower menu leaves it working; the shop does not.
  Time::SetScale(0);
  Panels().nUIsOpen = Panels().nFakeUIsOpen = 1;
  hand.Send(KeyEvent{Key::Digit4, true});
  RunSeconds(0.5f);
  EXPECT_LT(Size(), 3.5f);
  Panels().nFakeUIsOpen = 0;
  const float underShop = Size();
  RunSeconds(0.5f);
  hand.TurnWheel(1);
  EXPECT_FLOAT_EQ(Size(), underShop);
}

TEST_F(CameraTest, TheWheelZoomsInByItsTurnAndAFaintTurnDoesNothing) {
  Frame();
  int zooms = 0;
  zoom->OnZoomInOut.Subscribe(&listener, [&] { ++zooms; });
  SetSize(5);
  hand.TurnWheel(1);
  EXPECT_FLOAT_EQ(Size(), 5 - 1.5f * 0.5f);
  EXPECT_EQ(zooms, 1);

  hand.TurnWheel(0.0013f);
  EXPECT_FLOAT_EQ(Size(), 4.25f);
  EXPECT_EQ(zooms, 1);

  // At the limit the size stays, but the turn is still announced.
  hand.TurnWheel(-20);
  EXPECT_FLOAT_EQ(Size(), 6.5f);
  hand.TurnWheel(-1);
  EXPECT_FLOAT_EQ(Size(), 6.5f);
  EXPECT_EQ(zooms, 3);
}

TEST_F(CameraTest, ThePlayersShakeSettingScalesTheCamerasShakes) {
  Frame();
  Settings().Row(SettingKey::ScreenShake)->DefaultValue = 0.25f;
  Settings().OnPreferenceChanged.Raise();
  EXPECT_FLOAT_EQ(Camera::Main()->shakeMultiplier, 0.25f);
}

}  // namespace
}  // namespace keepward
