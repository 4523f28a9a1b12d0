/*
 * Looks a layer up by its enumerator's name, and throws a Failure that quotes the name when none
 * matches.
 */
#include "engine/graphics/SortingLayer.h"

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "engine/platform/Failure.h"

namespace keepward {

SortingLayer SortingLayerNamed(std::string_view name) {
  const auto layer = ParseEnum<SortingLayer>(name);
  if (!layer) throw Failure(fmt::format("there is no sorting layer '{}'", name));
  return *layer;
}

}  // namespace keepward
