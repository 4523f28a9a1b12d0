#pragma once

#include "core/types/HitPopupsType.h"
#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace keepward {

class RectTransform;
class SettingsManager;

/// Shows the floating numbers of hits, heals, spending and production.
class DamagePopupsSpawner final : public Component {
 public:
  static inline Ref<DamagePopupsSpawner> Instance;

  /// Shows nothing if the player has switched damage numbers off; the others always show.
  void SpawnDamagePopup(Vec2 position, float number, HitPopupsType type);
  void SpawnResourcesSpent(Vec2 position, float value);
  void SpawnGoldSpentUI(Ref<RectTransform> parent, Vec2 anchoredPosition, float value);
  void SpawnResourcesCollected(Ref<RectTransform> parent, Vec2 anchoredPosition, float value);

 protected:
  void Awake() override;
  void Update() override;

 private:
  const Template& PopupFor(HitPopupsType type) const;

  Template damagePopupCrit;
  Template damagePopupFreeze;
  Template damagePopupBurn;
  Template damagePopupPoison;
  Template damagePopupBreak;
  /// Also stands in for any of the other hit popups that is not set.
  Template damagePopupNormal;
  Template damagePopupHeal;
  Template damagePopupDmgReflection;
  Template damagePopupSwordBeam;
  Template damagePopupThorns;
  Template damagePopupLifeStealDamage;
  Template _woodSpentPopup;
  Template _goldSpentPopup;
  Template _woodCollectedUIPopup;

  Ref<SettingsManager> _settingsManager;

  DESIGNER_FIELDS(DamagePopupsSpawner, damagePopupCrit, damagePopupFreeze, damagePopupBurn,
                  damagePopupPoison, damagePopupBreak, damagePopupNormal, damagePopupHeal,
                  damagePopupDmgReflection, damagePopupSwordBeam, damagePopupThorns,
                  damagePopupLifeStealDamage, _woodSpentPopup, _goldSpentPopup,
                  _woodCollectedUIPopup)
};

}  // namespace keepward
