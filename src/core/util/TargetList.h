#pragma once

#include <array>

#include "engine/scene/Ref.h"

namespace keepward {

class ITargetable;

/// The units that one area query found, held without allocating.
class TargetList {
 public:
  static constexpr int kCapacity = 64;

  void Add(Ref<ITargetable> unit) { units.at(count++) = unit; }
  auto begin() const { return units.begin(); }
  auto end() const { return units.begin() + count; }

 private:
  std::array<Ref<ITargetable>, kCapacity> units;
  int count = 0;
};

}  // namespace keepward
