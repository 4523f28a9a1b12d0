#pragma once

#include "core/scenes/DontDestroyOnLoadManager.h"

namespace keepward {

/// Counts the open panels.
/// TODO: hear the panels open and close, and pause the game accordingly.
class UIManager final : public Component {
 public:
  static inline Ref<UIManager> Instance;

  /// The tower menu counts too.
  bool IsInUI() const { return nUIsOpen > 0; }
  bool IsInFakeUI() const { return nFakeUIsOpen > 0; }
  /// Whether a panel other than the tower menu is open.
  bool IsInRealUI() const { return nUIsOpen > nFakeUIsOpen; }

  /// The part of the battle's interface that no notch covers; none outside a battle.
  Ref<SceneObject> GetSafeArea() const { return safeAreaPanel; }

  int nUIsOpen = 0;
  int nFakeUIsOpen = 0;

 private:
  void Awake() override { BecomeUnique(Instance, this); }

  Ref<SceneObject> safeAreaPanel;

  DESIGNER_FIELDS(UIManager, safeAreaPanel)
};

}  // namespace keepward
