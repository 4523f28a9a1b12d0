#pragma once

#include "input/GameInput.h"
#include "input/IModalPanel.h"
#include "input/UIManager.h"
#include "support/DeviceTest.h"
#include "support/Hand.h"

namespace keepward {

/// A panel that opens as a choice screen does: it asks the manager how fast the game should go.
class TestPanel final : public Component, public IModalPanel {
 public:
  void Open() {
    OnOpen.Raise();
    if (UIManager::Instance) Time::SetScale(UIManager::Instance->GetRightTimeScale());
  }
  void Close() { OnClose.Raise(); }

  Event<>& OpenedEvent() override { return OnOpen; }
  Event<>& ClosedEvent() override { return OnClose; }
  bool PausesOnlyOnRequest() const override { return towerMenu; }

  Event<> OnOpen;
  Event<> OnClose;
  bool towerMenu = false;
  bool openOnStart = false;

 private:
  void Start() override {
    if (openOnStart) Open();
  }

  DESIGNER_FIELDS(TestPanel, towerMenu, openOnStart)
};

/// A scene with the input hub, the panel counter, a panel and a tower menu, played by hand.
class InputTest : public DeviceTest {
 protected:
  static constexpr std::string_view kScene = R"(
components: {GameInput: , UIManager: }
children:
  Panel: {components: {TestPanel: }}
  TowerMenu: {components: {TestPanel: {towerMenu: true}}}
)";

  InputTest() { Register<TestPanel>(); }

  /// Makes the scene, with whatever else the test adds to its children, and runs a frame.
  void MakeScene(std::string extraChildren = {}) {
    scene = Make(std::string(kScene) + extraChildren);
    RunFrames();
  }

  Ref<TestPanel> Panel() const { return scene->Find("Panel")->GetComponent<TestPanel>(); }
  Ref<TestPanel> TowerMenu() const { return scene->Find("TowerMenu")->GetComponent<TestPanel>(); }

  Ref<SceneObject> scene;
  Hand hand;
};

}  // namespace keepward
