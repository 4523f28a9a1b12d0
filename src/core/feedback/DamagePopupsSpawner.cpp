/*
 * Shows floating numbers for damage and resources, in the world or in the interface. Each kind has
 * its own pool, and a pool that is not set is skipped or, for damage, replaced by the normal one.
 * Awake publishes the shared instance and finds the settings, which are asked again at each damage
 * popup.
 */
#include "core/feedback/DamagePopupsSpawner.h"

#include "engine/animation/DamageNumberPool.h"
#include "engine/devices/Devices.h"
#include "engine/scene/Find.h"
#include "menus/settings/SettingsManager.h"

namespace keepward {

void DamagePopupsSpawner::Awake() {
  Instance = this;
  if (damagePopupNormal) damagePopupNormal->Prewarm();
  _settingsManager = FindOfType<SettingsManager>();
}

void DamagePopupsSpawner::Update() {
  // In the editor, the 0 key spawns sample wood and gold numbers at this object's position.
  if (!World::IsEditor() || !World::Get<Devices>().WasKeyPressed(Key::Digit0)) return;
  SpawnResourcesSpent(Position(), -350);
  if (_goldSpentPopup) _goldSpentPopup->Spawn(Position(), 100);
}

void DamagePopupsSpawner::SpawnDamagePopup(Vec2 position, float number, HitPopupsType type) {
  // Without a settings manager in the scene the popups are shown. The setting governs damage
  // numbers only, as the resource methods below do not ask it.
  if (_settingsManager && !_settingsManager->ShouldSpawnDamagePopups()) return;
  Ref<DamageNumberPool> popup = PopupFor(type);
  // A special type without a pool of its own still shows its number in the normal style. If that
  // pool is unset as well, nothing appears.
  if (!popup) popup = damagePopupNormal;
  if (popup) popup->Spawn(position, number);
}

Ref<DamageNumberPool> DamagePopupsSpawner::PopupFor(HitPopupsType type) const {
  switch (type) {
    case HitPopupsType::Critical:
      return damagePopupCrit;
    case HitPopupsType::Freeze:
      return damagePopupFreeze;
    case HitPopupsType::Burn:
      return damagePopupBurn;
    case HitPopupsType::Poison:
      return damagePopupPoison;
    case HitPopupsType::Break:
      return damagePopupBreak;
    case HitPopupsType::Heal:
      return damagePopupHeal;
    case HitPopupsType::DamageReflection:
      return damagePopupDmgReflection;
    case HitPopupsType::SwordBeam:
      return damagePopupSwordBeam;
    case HitPopupsType::Thorns:
      return damagePopupThorns;
    case HitPopupsType::LifeStealDamage:
      return damagePopupLifeStealDamage;
    default:
      return damagePopupNormal;
  }
}

void DamagePopupsSpawner::SpawnResourcesSpent(Vec2 position, float value) {
  if (_woodSpentPopup) _woodSpentPopup->Spawn(position, value);
}

// The same gold pool serves the world and the interface. Here the position is relative to the
// given parent, not a place in the world.
void DamagePopupsSpawner::SpawnGoldSpentUI(Ref<UiRect> parent, Vec2 anchoredPosition, float value) {
  if (_goldSpentPopup) _goldSpentPopup->SpawnInInterface(parent, anchoredPosition, value);
}

void DamagePopupsSpawner::SpawnResourcesCollected(Ref<UiRect> parent, Vec2 anchoredPosition,
                                                  float value) {
  if (_woodCollectedUIPopup)
    _woodCollectedUIPopup->SpawnInInterface(parent, anchoredPosition, value);
}

}  // namespace keepward
