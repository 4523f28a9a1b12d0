#pragma once

#include "core/data/SFXSO.h"
#include "engine/scene/Component.h"

namespace keepward {

/// Names the definition of the effect object that it sits on.
class SFXSOHolder final : public Component {
 public:
  Ref<SFXSO> GetSFX() const { return sfx; }

 private:
  Ref<SFXSO> sfx;

  DESIGNER_FIELDS(SFXSOHolder, sfx)
};

}  // namespace keepward
