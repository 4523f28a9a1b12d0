#pragma once

#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

/// The texts of the tooltip that its object shows, by field ("TitleText", "BodyText").
/// TODO: show the tooltip through the tooltip service while the pointer rests on the object.
class TooltipTrigger final : public Component {
 public:
  void SetText(const std::string& parameterName, std::string text) {
    texts[parameterName] = std::move(text);
  }
  /// Empty if never set.
  std::string GetText(const std::string& parameterName) const {
    return texts.value_or(parameterName, {});
  }

 private:
  OrderedMap<std::string, std::string> texts;
};

}  // namespace keepward
