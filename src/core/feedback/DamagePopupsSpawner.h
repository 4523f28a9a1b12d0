#pragma once

#include "core/types/HitPopupsType.h"
#include "engine/scene/Component.h"

namespace keepward {

class DamageNumberPool;
class SettingsManager;
class UiRect;

/// Shows the floating numbers of hits, heals, spending and production.
class DamagePopupsSpawner final : public Component {
 public:
  static inline Ref<DamagePopupsSpawner> Instance;

  /// Shows nothing if the player has switched damage numbers off; the others always show.
  void SpawnDamagePopup(Vec2 position, float number, HitPopupsType type);
  void SpawnResourcesSpent(Vec2 position, float value);
  void SpawnGoldSpentUI(Ref<UiRect> parent, Vec2 anchoredPosition, float value);
  void SpawnResourcesCollected(Ref<UiRect> parent, Vec2 anchoredPosition, float value);

 protected:
  void Awake() override;
  void Update() override;

 private:
  Ref<DamageNumberPool> PopupFor(HitPopupsType type) const;

  Ref<DamageNumberPool> damagePopupCrit;
  Ref<DamageNumberPool> damagePopupFreeze;
  Ref<DamageNumberPool> damagePopupBurn;
  Ref<DamageNumberPool> damagePopupPoison;
  Ref<DamageNumberPool> damagePopupBreak;
  /// Also stands in for any of the other hit popups that is not set.
  Ref<DamageNumberPool> damagePopupNormal;
  Ref<DamageNumberPool> damagePopupHeal;
  Ref<DamageNumberPool> damagePopupDmgReflection;
  Ref<DamageNumberPool> damagePopupSwordBeam;
  Ref<DamageNumberPool> damagePopupThorns;
  Ref<DamageNumberPool> damagePopupLifeStealDamage;
  Ref<DamageNumberPool> _woodSpentPopup;
  Ref<DamageNumberPool> _goldSpentPopup;
  Ref<DamageNumberPool> _woodCollectedUIPopup;

  Ref<SettingsManager> _settingsManager;

  DESIGNER_FIELDS(DamagePopupsSpawner, damagePopupCrit, damagePopupFreeze, damagePopupBurn,
                  damagePopupPoison, damagePopupBreak, damagePopupNormal, damagePopupHeal,
                  damagePopupDmgReflection, damagePopupSwordBeam, damagePopupThorns,
                  damagePopupLifeStealDamage, _woodSpentPopup, _goldSpentPopup,
                  _woodCollectedUIPopup)
};

}  // namespace keepward
