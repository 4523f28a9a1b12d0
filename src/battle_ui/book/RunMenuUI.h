#pragma once

#include "engine/scene/Component.h"
#include "input/IModalPanel.h"

namespace keepward {

class UIManager;

/// The run book: a panel of the run scene in which the player looks at the hero during a run, his
/// stats, weapons, relics, skill upgrades and traits. It pauses the game while open, and opens only
/// once the level has been set up. Its pages draw themselves; the book only opens and closes.
class RunMenuUI final : public Component, public IModalPanel {
 public:
  /// Opens a closed book, closes an open one.
  void OpenCloseUI();
  /// The same, for a button: it does nothing while another panel is open.
  void OnOpenRunMenu();

  bool IsOpen() const { return isOpen; }

  Event<> OnOpenUI;
  Event<> OnCloseUI;

  Event<>& OpenedEvent() override { return OnOpenUI; }
  Event<>& ClosedEvent() override { return OnCloseUI; }

 private:
  void Awake() override;
  void Start() override;

  void HandleCancel();

  bool isOpen = false;
  Ref<SceneObject> panel;
  Ref<UIManager> managerUI;
};

}  // namespace keepward
