#pragma once

#include "core/types/HitPosition.h"
#include "engine/content/Definition.h"
#include "engine/content/Template.h"

namespace keepward {

/// A short particle effect that `SFXPoolManager` hands out.
class SFXSO final : public Definition {
 public:
  std::string sfxId;
  /// Its top object carries an `SFXController`.
  Template effectTemplate;
  HitPosition hitPosition = HitPosition::Center;
  /// Whether it takes the caller's scale, which for a hit is the splash radius.
  bool scalesSize = false;

  DESIGNER_FIELDS(SFXSO, sfxId, effectTemplate, hitPosition, scalesSize)
};

}  // namespace keepward
