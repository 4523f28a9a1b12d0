#include "defenders/towers/HealTowerAoEDisplay.h"

#include "core/stats/StatsSystem.h"

namespace keepward {

void HealTowerAoEDisplay::ActivateHealAoE() {
  if (_aoEIndicator || !_aoEIndicatorPrefab) return;
  _aoEIndicator = Instantiate(_aoEIndicatorPrefab, Position());
  // The tower's stats: on its top object, which is the parent or, when the display comes with the
  // tower's unit, the unit's parent.
  if (const auto parent = Owner().Parent()) _stats = parent->GetComponentInParent<StatsSystem>();
  if (!_stats) return;
  _stats->OnStatChanged.Subscribe(this, &HealTowerAoEDisplay::HandleStatChanged);
  _radius = _stats->GetStat(Stat::AttackRangeRadius);
  Resize();
}

void HealTowerAoEDisplay::HandleStatChanged() {
  const float radius = _stats->GetStat(Stat::AttackRangeRadius);
  if (radius == _radius) return;
  _radius = radius;
  Resize();
}

void HealTowerAoEDisplay::Resize() {
  if (_aoEIndicator) _aoEIndicator->SetLocalScale(Vec2(2 * _radius));
}

void HealTowerAoEDisplay::OnDestroy() {
  if (_aoEIndicator) Destroy(_aoEIndicator);
}

}  // namespace keepward
