#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class WeaponSO;

/// Names a weapon for whatever shows it, such as a card or a pedestal.
class WeaponHolder final : public Component {
 public:
  Ref<WeaponSO> weaponType;

 private:
  DESIGNER_FIELDS(WeaponHolder, weaponType)
};

}  // namespace keepward
