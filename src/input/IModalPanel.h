#pragma once

#include "engine/scene/Event.h"

namespace keepward {

/// A screen that holds up the game while it is open: a choice of cards, the pause panel, the shop.
/// `UIManager` counts every one in the scene when it wakes, so a panel must exist by then, and must
/// raise exactly one close for each open.
class IModalPanel {
 public:
  virtual ~IModalPanel() = default;

  /// Raised once the panel has opened.
  virtual Event<>& OpenedEvent() = 0;
  /// Raised once it has closed. A panel that stays open until the scene ends never raises it.
  virtual Event<>& ClosedEvent() = 0;
  /// The tower menu, which pauses the game only if the player asked for that.
  virtual bool PausesOnlyOnRequest() const { return false; }
  /// The level-won screen, which holds up the player but lets the game go on beneath it: a panel
  /// that closes over it must not leave the game paused.
  virtual bool NeverPauses() const { return false; }
};

}  // namespace keepward
