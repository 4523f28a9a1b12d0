#pragma once

#include <map>
#include <vector>

#include "core/types/Archetype.h"
#include "core/types/Hero.h"

namespace keepward {

/// What is open to each hero class.
class AccessibleObjects {
 public:
  static const std::map<Hero, std::vector<Archetype>> HeroArchetypeDict;
};

}  // namespace keepward
