#pragma once

#include "core/types/WeaponType.h"
#include "engine/scene/Component.h"

namespace keepward {

class HeroSO;
class WeaponSkinChanger;

/// Dresses a preview figure of the menus as its hero with a weapon in hand, once it starts. The
/// hero is known from its waking on, so that a build chosen before it starts dresses the right one.
class AddHeroSkeletonInitialSkin final : public Component {
 protected:
  void Awake() override;
  void Start() override;

 private:
  Ref<HeroSO> _heroSO;
  WeaponType _initialWeaponType = WeaponType::Sword;

  DESIGNER_FIELDS(AddHeroSkeletonInitialSkin, _heroSO, _initialWeaponType)
};

}  // namespace keepward
