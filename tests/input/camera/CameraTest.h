#pragma once

#include "engine/graphics/Camera.h"
#include "engine/platform/Screen.h"
#include "input/UIManager.h"
#include "input/camera/CameraController.h"
#include "input/camera/CameraZoom.h"
#include "menus/settings/SettingsManager.h"
#include "run/RunManager.h"
#include "support/Hand.h"
#include "support/WorldTest.h"

namespace keepward {

/// A level's run, settings, panel counter and the game's input hub, seen through the level camera.
/// The first act's maps are 7 x 4 and 15 x 7 tiles of 3 units, so map 1 frames 27 x 21 units,
/// widened to 37.33 x 21, and map 5 frames 51 x 30, widened to 53.33 x 30.
class CameraTest : public WorldTest {
 protected:
  CameraTest() {
    Screen::SetSize({1920, 1080});
    scene = Make(R"(
      extends: input/Hub
      components:
        RunManager: {Act: 1, MapN: 1}
        SettingsManager:
          settings:
            - {Key: PanSpeed, PlayerPrefKey: PanSpeed, Type: Slider, DefaultValue: 0.5, SliderMapMax: 20}
            - {Key: CameraFollowSpeed, PlayerPrefKey: CameraFollowSpeed, Type: Slider, DefaultValue: 0.01, SliderMapMax: 10}
            - {Key: FollowHeroCamera, PlayerPrefKey: FollowHeroCamera, DefaultValue: 0}
            - {Key: ScreenShake, PlayerPrefKey: ScreenShake, Type: Slider, DefaultValue: 1}
        UIManager: {}
      )");
  }
  ~CameraTest() override {
    Screen::SetSize({1920, 1080});
    Time::SetScale(1);
  }

  /// The camera of map `mapN`, whose top bar is `barHeight` pixels high.
  void Frame(int mapN = 1, float barHeight = 0) {
    RunManager::Instance->MapN = mapN;
    view = Make(fmt::format(R"(
      extends: cameras/LevelCamera
      components:
        CameraController: {{topBarRectTransform: Hud/TopBar}}
        CameraZoom: {{topBarRectTransform: Hud/TopBar}}
      children:
        Hud:
          components: {{Canvas: {{}}}}
          children:
            TopBar: {{components: {{UiRect: {{anchor: StretchTop, size: [0, {}]}}}}}}
      )",
                            barHeight));
    RunFrames();
    controller = view->GetComponent<CameraController>();
    zoom = view->GetComponent<CameraZoom>();
  }

  static float Size() { return Camera::Main()->orthographicSize; }
  static void SetSize(float size) { Camera::Main()->orthographicSize = size; }
  static Vec2 Where() { return Camera::Main()->GetObject()->Position(); }
  static UIManager& Panels() { return *UIManager::Instance; }
  static SettingsManager& Settings() { return *FindOfType<SettingsManager>(); }

  Ref<SceneObject> scene;
  Ref<SceneObject> view;
  Ref<CameraController> controller;
  Ref<CameraZoom> zoom;
  Hand hand;
};

}  // namespace keepward
