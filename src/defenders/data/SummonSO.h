#pragma once

#include <string>

#include "engine/content/Definition.h"

namespace keepward {

/// One kind of unit that the hero summons.
/// TODO: its master-data row, template, stats and lifetime.
class SummonSO final : public Definition {
 public:
  /// "Barbarian" or "Valkyrie".
  std::string summonId;

 private:
  DESIGNER_FIELDS(SummonSO, summonId)
};

}  // namespace keepward
