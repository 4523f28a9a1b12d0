#pragma once

#include <map>

#include "core/contracts/ISaveable.h"
#include "core/types/Hero.h"
#include "engine/scene/Component.h"

namespace keepward {

class HeroSO;
class Image;
class WeaponSkinChanger;

/// Makes the hero the one the player chose for the run: his definition becomes the source of his
/// base stats, and his portrait, death and hurt chains, rig and base skin go on; a new run hands
/// him his starting weapon. Without the run's choices (a test, a preview) it keeps its own hero.
class HeroClassManager final : public Component, public ISaveable {
 public:
  Hero GetHero() const { return _hero; }
  /// The definition of the hero, or none if the scene lists none for him.
  Ref<HeroSO> GetHeroSO() const;
  /// Gives that figure the hero's rig and base skin.
  void ChangeHeroSkin(WeaponSkinChanger& skinChanger) const;

  void SaveState() override {}
  /// Makes the saved run's hero the source of the base stats before the hit points come back, or
  /// the archer would be restored to the warrior's maximum and lose points in the rounding. It
  /// must come before the hero's `PlayerController`, and after the run's choices.
  void LoadStateAwake() override;
  /// The saved run's hero, dressed again; his weapons come back through their own keys.
  void LoadStateStart() override;

  /// The run's hero.
  Hero _hero = Hero::Warrior;
  /// One for each hero that can be chosen.
  std::vector<Ref<HeroSO>> heros;
  /// The portrait on the battle's HUD.
  Ref<Image> _herosFaceImage;

  /// The hero was prepared: as the run starts, and after a restore.
  Event<> OnHeroChanged;

 private:
  void Awake() override;
  void Start() override;
  void CheckContent() const override;

  void PrepareHero();
  void GrantInitialWeapon();

  std::map<Hero, Ref<HeroSO>> _heroLevelStatsDict;

  DESIGNER_FIELDS(HeroClassManager, _hero, heros, _herosFaceImage)
};

}  // namespace keepward
