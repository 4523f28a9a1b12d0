#pragma once

#include <string>

#include "core/stats/Stat.h"
#include "engine/graphics/Sprite.h"

namespace keepward {

/// An item as the screens see it: a weapon, trait, skill, relic, wave reward, tower or enemy. They
/// draw it and price it, and choosing it calls its own `Obtain`. Texts come localised.
class IDisplayable {
 public:
  virtual ~IDisplayable() = default;

  virtual std::string GetTitle() const = 0;
  virtual std::string GetDescription() const = 0;
  virtual Sprite GetImage() const = 0;
  virtual int GetCost() const = 0;
  virtual std::string GetLevelText() const = 0;
  virtual bool IsLockedContent() const = 0;
  virtual std::string GetStatValueString(Stat stat) const = 0;
  /// Gives the item to the player.
  virtual void Obtain() = 0;
  virtual std::string GetId() const = 0;
  /// Whether the player has met the item in any run.
  virtual bool HasBeenEncountered() const = 0;
};

}  // namespace keepward
