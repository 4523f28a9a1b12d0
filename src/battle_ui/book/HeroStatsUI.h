#pragma once

#include <map>
#include <vector>

#include "core/stats/Stat.h"
#include "engine/content/Template.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace keepward {

class Button;
class RunMenuUI;
class StatsSystem;

/// The book's two pages of the hero's stats: the main page with what his level and his weapon give
/// him, and the secondary page with the powers, thefts, reflections and bonuses. A row shows the
/// stat's icon, tinted by its group, its name, its base value and its total; a stat the hero does
/// not have at all gets no row. The page redraws when the book opens and when it is turned.
class HeroStatsUI final : public Component {
 public:
  void ShowMainStats();
  void ShowSecondaryStats();
  void RedrawPanel();

  bool IsShowingMainStats() const { return showMainStats; }
  static Color GetRightColor(Stat stat, Color level, Color weapon, Color secondary);

  /// One row: children "Base", "Total", "Icon" and "StatName", and a `TooltipTrigger` with a
  /// `MultiTooltipsFiller` beside it.
  Template statRowTemplate;
  Ref<Button> mainStatsBtn;
  Ref<Button> secondaryStatsBtn;
  Color colorIconStatLevel;
  Color colorIconStatWeapon;
  Color colorIconStatSecondary;

  /// The page was turned.
  Event<> OnSwitchMainSecondaryStats;

  static constexpr Stat mainStats[] = {
      Stat::HP,           Stat::HealthRegenPerSec, Stat::AttackPower,        Stat::AttackSpeed,
      Stat::Armor,        Stat::AttackRangeRadius, Stat::CriticalMultiplier, Stat::CriticalChance,
      Stat::MovementSpeed};
  /// On the main page, those that come from the hero's level rather than his weapon.
  static constexpr Stat levelStats[] = {Stat::HP, Stat::HealthRegenPerSec};
  static constexpr Stat secondaryStats[] = {Stat::PoisonPower,
                                            Stat::BurnPower,
                                            Stat::FreezePower,
                                            Stat::BreakPower,
                                            Stat::LifeSteal,
                                            Stat::CritLifeSteal,
                                            Stat::DamageReflection,
                                            Stat::RespawnTime,
                                            Stat::ResourcesBonus,
                                            Stat::GoldBonus,
                                            Stat::ProjectileReflection,
                                            Stat::SpellReflection,
                                            Stat::ArmorPenetration,
                                            Stat::CritArmorPenetration,
                                            Stat::AttackSplashDamageAoE,
                                            Stat::HealResistance,
                                            Stat::Thorns};

 private:
  void Awake() override;

  void Setup(const Ref<SceneObject>& row, Stat stat);
  void ChangeItemColour(const Ref<SceneObject>& row, Stat stat);

  Ref<RunMenuUI> runMenuUI;
  Ref<StatsSystem> heroStats;
  std::map<Stat, Sprite> statIconDict;
  bool showMainStats = true;
  std::vector<Ref<SceneObject>> statRowsPool;

  DESIGNER_FIELDS(HeroStatsUI, statRowTemplate, mainStatsBtn, secondaryStatsBtn, colorIconStatLevel,
                  colorIconStatWeapon, colorIconStatSecondary)
};

}  // namespace keepward
