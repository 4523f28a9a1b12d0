#pragma once

#include "core/contracts/ISaveable.h"
#include "core/types/Hero.h"
#include "engine/scene/Component.h"

namespace keepward {

class RelicSO;
class SkillSO;
class WeaponSO;

/// What the player chose before the run began: the hero, its first relic, weapon and skills, and
/// the difficulty, which is how many curses every map option draws. It is made in the main menu
/// and kept across scenes until the run ends.
class StartRunDecisions final : public Component, public ISaveable {
 public:
  static inline Ref<StartRunDecisions> Instance;

  /// Only the warrior and the archer can be chosen.
  void ChooseStartingHero(Hero hero, bool isRandomChoice);
  void ChooseStartingHeroBarb() { _hero = Hero::Warrior; }
  void ChooseStartingHeroElf() { _hero = Hero::Archer; }
  /// Once rerolled, always rerolled.
  void SetHasRerolled(bool hasRerolled) { _hasRerolledRandom = _hasRerolledRandom || hasRerolled; }
  bool HasStartedRandomBlind() const { return _startRandom && !_hasRerolledRandom; }
  void ChooseStartingRelic(Ref<RelicSO> chosenRelic) { StartingRelic = chosenRelic; }
  void ChooseStartingWeapon(Ref<WeaponSO> chosenWeapon) { StartingWeapon = chosenWeapon; }
  void ChooseStartingSkills(int idx, Ref<SkillSO> skill);
  void SetDifficultyScore(int newDifficulty) { _totalDifficulty = newDifficulty; }
  int GetDifficultyScore() const { return _totalDifficulty; }
  Hero GetHero() const { return _hero; }
  /// For the tutorial, which is never cursed: the menu's difficulty panel sets the level again
  /// when the main menu opens.
  void ResetDecisions() {
    StartingRelic = nullptr;
    Act = 0;
    _totalDifficulty = 0;
  }

  void SaveState() override;
  void LoadStateAwake() override;
  void LoadStateStart() override {}

  Hero _hero = Hero::Warrior;
  Ref<RelicSO> StartingRelic;
  Ref<WeaponSO> StartingWeapon;
  std::vector<Ref<SkillSO>> SelectedSkills;
  int Act = 1;
  int _manualDifficultyLevel = 0;
  /// The number of curses on every map of the run.
  int _totalDifficulty = 0;
  bool _startRandom = false;
  bool _hasRerolledRandom = false;

  /// Every map must have room for as many curses as the run's difficulty.
  void CheckContent() const override;

 private:
  void Awake() override;

  DESIGNER_FIELDS(StartRunDecisions, _hero, SelectedSkills, Act, _manualDifficultyLevel)
};

}  // namespace keepward
