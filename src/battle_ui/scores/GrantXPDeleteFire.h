#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace keepward {

class MasteryLevelUI;

/// The main menu's panel that turns a deleted campaign into mastery XP: it shows the grant on its
/// own mastery bar, paused, and Continue, which may be pressed at any time, hides it and lets the
/// slot screen go on.
class GrantXPDeleteFire final : public Component {
 public:
  static inline Ref<GrantXPDeleteFire> Instance;

  /// Shows the panel and grants the XP through its bar.
  void GrantXP(int xp, std::function<void()> onContinueAction);
  /// The panel's continue button.
  void Continue();

  bool IsShown() const { return panelTransform && panelTransform->IsActiveSelf(); }

  Ref<SceneObject> panelTransform;
  Ref<MasteryLevelUI> masteryLevelUI;

 private:
  void Awake() override { Instance = this; }
  void Start() override;

  std::function<void()> _onContinueAction;

  DESIGNER_FIELDS(GrantXPDeleteFire, panelTransform, masteryLevelUI)
};

}  // namespace keepward
