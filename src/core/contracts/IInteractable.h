#pragma once

#include "core/types/CursorType.h"

namespace keepward {

/// Something in the world that answers the pointer: a building node, an enemy, a shop door.
class IInteractable {
 public:
  virtual ~IInteractable() = default;

  virtual bool IsInteractable() const = 0;
  /// Called in every frame that the pointer is over it. True if that used up the frame's input.
  virtual bool HandlePlayerInteraction() = 0;
  /// Called once when the pointer leaves.
  virtual void HandlePlayerStopInteraction() = 0;
  virtual CursorType GetCursorType() const = 0;
};

}  // namespace keepward
