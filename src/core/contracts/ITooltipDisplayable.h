#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Event.h"

namespace keepward {

/// An item as a rich tooltip sees it.
class ITooltipDisplayable {
 public:
  virtual ~ITooltipDisplayable() = default;

  virtual std::string GetTitleLevel(int level) const = 0;
  /// With its values filled in and its keywords resolved.
  virtual std::string GetDescriptionLevel(int level) const = 0;
  virtual Sprite GetImage() const = 0;
  /// The keys of the keywords to explain beside the tooltip.
  virtual std::vector<std::string> GetExtraTooltipKeywords() const = 0;
  virtual bool IsLocalized() const = 0;

  /// The item's texts have arrived, or changed language.
  Event<> OnLocalizationUpdated;
};

}  // namespace keepward
