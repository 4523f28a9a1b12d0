#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace keepward {

/// The main menu's grant of mastery XP for a campaign slot that the player deletes: the slot's
/// score is kept as mastery XP before the file goes.
// TODO: show the panel, paused, with the mastery bar filling level after level and a continue
// button that runs the action; until then the XP is stored and the action runs at once.
class GrantXPDeleteFire final : public Component {
 public:
  static inline Ref<GrantXPDeleteFire> Instance;

  /// Adds the XP to the total of every run; then `onContinueAction` runs.
  void GrantXP(int xp, std::function<void()> onContinueAction);

 private:
  void Awake() override { Instance = this; }
};

}  // namespace keepward
