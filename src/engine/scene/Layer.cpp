/*
 * Layer names share one process-wide list, and a layer is just its position there, which also
 * picks its bit in a mask.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <deque>

#include "engine/platform/Failure.h"

namespace keepward {
namespace {

std::deque<std::string>& Names() {
  // Growing a deque at its end leaves references to its elements valid, and Name() hands those
  // out.
  static std::deque<std::string> names{"Default"};
  return names;
}

}  // namespace

Layer::Layer(std::string_view name) {
  auto& names = Names();
  // An unknown name yields names.size(), the very position it takes when appended below.
  index = std::ranges::find(names, name) - names.begin();
  if (index < names.size()) return;
  if (index == 64) throw Failure("there are more than 64 layers");
  names.emplace_back(name);
}

const std::string& Layer::Name() const { return Names()[index]; }

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask{0};
  for (std::string_view name : names) mask.bits |= Layer(name).Bit();
  return mask;
}

}  // namespace keepward
