#pragma once

#include "core/data/SFXSO.h"

namespace keepward {

/// The catalogue of all pooled effects.
class SFXListSO final : public Definition {
 public:
  std::vector<Ref<SFXSO>> sfxList;

  DESIGNER_FIELDS(SFXListSO, sfxList)
};

}  // namespace keepward
