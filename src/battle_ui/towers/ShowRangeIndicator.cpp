/*
 * Keeps a circle sized to the unit's attack range and switches it on for a limited time. Start
 * finds the unit and its stats, and each stat change then resizes the circle through UpdateRadius.
 * StartEffect and StartEffectUI each fill a timer of their own, and Update hides the circle once
 * both have run out.
 */
#include "battle_ui/towers/ShowRangeIndicator.h"

#include "core/combat/AutoAttacker.h"
#include "core/stats/StatsSystem.h"
#include "core/util/UtilsClass.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Find.h"
#include "menus/settings/SettingsManager.h"

namespace keepward {

void SetWorldScale(const Ref<SceneObject>& circle, Vec2 worldSize) {
  if (!circle) return;
  const Ref<SceneObject> parent = circle->Parent();
  const Vec2 parentScale = parent ? parent->WorldScale() : Vec2{1, 1};
  // The parent's scale is divided out: for a world size of 6 under a parent scaled by 2, the local
  // scale is 3. A parent scale of 0 would divide by zero, so the size is then used as it is.
  circle->SetLocalScale({parentScale.x != 0 ? worldSize.x / parentScale.x : worldSize.x,
                         parentScale.y != 0 ? worldSize.y / parentScale.y : worldSize.y});
}

void ShowRangeIndicator::Awake() {
  _settingsManager = FindOfType<SettingsManager>();
  _stopIndicatorTimerScaled = 0;
  _stopIndicatorTimerUnscaled = 0;
  // Taken now, so that an option applied in the frame in which the tower is built recolours it.
  const auto& children = Owner().Children();
  _aoEIndicator = children.empty() ? nullptr : children.front();
}

// The unit is the nearest of the parent, grandparent and great-grandparent that has stats.
void ShowRangeIndicator::Start() {
  Ref<SceneObject> unit = Owner().Parent();
  for (int up = 0; up < 2 && unit && !unit->GetComponent<StatsSystem>(); ++up) {
    // At the top of the scene the climb stops on the last object, so unit does not become null. It
    // may then still have no stats.
    if (!unit->Parent()) break;
    unit = unit->Parent();
  }
  parentT = unit;
  stats = unit ? unit->GetComponent<StatsSystem>() : nullptr;
  if (stats) stats->OnStatChanged.Subscribe(this, &ShowRangeIndicator::UpdateRadius);
  if (const auto attacker = unit ? unit->GetComponent<AutoAttacker>() : nullptr) {
    _myRadiusOffset = attacker->GetMyRangeRadiusOffset();
  }
  UpdateRadius();
  if (alwaysOn) {
    StartEffect();
  } else {
    StopEffect();
  }
}

void ShowRangeIndicator::OnDestroy() {
  if (stats) stats->OnStatChanged.Unsubscribe(this);
}

void ShowRangeIndicator::UpdateRadius() {
  radius = (stats ? stats->GetStat(Stat::AttackRangeRadius) : 0) + _myRadiusOffset;
  // The circle is sized by its diameter: a stat of 2.5 with an offset of 0.5 makes a radius of 3
  // and a size of 6.
  SetWorldScale(_aoEIndicator, {2 * radius, 2 * radius});
}

void ShowRangeIndicator::StartEffect() {
  if (!_aoEIndicator || !_settingsManager || !_settingsManager->ShouldShowAoEOnHover()) return;
  _isPlaying = true;
  // Each call refills the timer, so repeated calls keep the circle up.
  _stopIndicatorTimerUnscaled = stopIndicatorTimerMax;
  _aoEIndicator->SetActive(true);
}

void ShowRangeIndicator::StartEffectUI() {
  if (!_aoEIndicator) return;
  _isPlaying = true;
  _stopIndicatorTimerScaled = stopIndicatorTimerMax;
  _aoEIndicator->SetActive(true);
}

void ShowRangeIndicator::StopEffect() {
  if (!_aoEIndicator) return;
  _isPlaying = false;
  _aoEIndicator->SetActive(false);
}

bool ShowRangeIndicator::IsShown() const { return _aoEIndicator && _aoEIndicator->IsActiveSelf(); }

void ShowRangeIndicator::Update() {
  if (!_isPlaying) return;
  // Both timers must be spent: if the hover timer is at 0 but the menu's still holds 0.3, the
  // circle stays. In a paused game that 0.3 does not shrink, because it falls by game time.
  if (!alwaysOn && _stopIndicatorTimerUnscaled <= 0 && _stopIndicatorTimerScaled <= 0) {
    StopEffect();
    return;
  }
  _stopIndicatorTimerUnscaled -= Time::RealDelta();
  _stopIndicatorTimerScaled -= Time::Delta();
}

void ShowRangeIndicator::ChangeAoEColorHeal() {
  if (!_aoEIndicator) return;
  const Color heal = UtilsClass::GetColorFromString(_healAoEColor);
  // The circle is usually hidden when it is recoloured, so inactive objects are searched too.
  if (const auto particles =
          _aoEIndicator->GetComponentInChildren<ParticleSystem>(Inactive::Include)) {
    particles->startColor = heal;
  }
  // A circle drawn as a sprite takes the colour too.
  if (const auto sprite = _aoEIndicator->GetComponent<SpriteRenderer>()) sprite->color = heal;
}

}  // namespace keepward
