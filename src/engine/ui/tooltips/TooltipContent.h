#pragma once

#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/Color.h"

namespace keepward {

/// A text for a tooltip. It replaces its placeholder in the window's texts; without one of its own,
/// that is its name between two of the service's delimiters.
struct TooltipText {
  std::string name;
  std::string placeholder;
  std::string value;

  DESIGNER_FIELDS(TooltipText, name, placeholder, value)
};

/// A picture for the window's image of that name; the placeholder serves while there is no other.
struct TooltipPicture {
  std::string name;
  Sprite placeholder;
  Sprite replacement;

  DESIGNER_FIELDS(TooltipPicture, name, placeholder, replacement)
};

/// Shows or hides the window's section of that name.
struct TooltipSection {
  std::string name;
  bool isOn = false;

  DESIGNER_FIELDS(TooltipSection, name, isOn)
};

/// All that one tooltip says. Names that the window does not have are passed over.
struct TooltipContent {
  std::vector<TooltipText> texts;
  std::vector<TooltipPicture> pictures;
  std::vector<TooltipSection> sections;
  Color backgroundTint;
  /// In canvas units; a longer text wraps.
  float minTextWidth = 100;
  float maxTextWidth = 200;
};

}  // namespace keepward
