#pragma once

#include <vector>

#include "core/contracts/ISaveable.h"
#include "core/types/Hero.h"
#include "engine/scene/Component.h"

namespace keepward {

class SkillSO;
class WeaponSO;

/// What the run's two bosses fight with, drawn for the whole run and saved with it. On map 3 the
/// rival hero, of the class that the player did not take, holds a weapon of level 3 and casts the
/// dark twins of skills that the player was offered and passed over; on map 5 the final boss casts
/// two different skills of the designers' list. The previews read it, the skill choice feeds it,
/// and the boss units take their share when they start.
class BossManager final : public Component, public ISaveable {
 public:
  static inline Ref<BossManager> Instance;

  /// The rival's weapon on map 3; none on any other map, and none when nothing could be drawn.
  Ref<WeaponSO> GetBossWeapon(int mapN) const { return mapN == 3 ? _m3Weapon : nullptr; }
  /// The player's skills whose twins the rival took, on map 3; empty on any other map.
  std::vector<Ref<SkillSO>> GetBossHeroSkills(int mapN) const {
    return mapN == 3 ? _m3BossHeroSkills : std::vector<Ref<SkillSO>>{};
  }
  /// What the boss of that map casts: the final boss's on map 5, the rival's twins on map 3, and
  /// nothing elsewhere.
  std::vector<Ref<SkillSO>> GetBossSkills(int mapN) const {
    if (mapN == 5) return _m5BossSkills;
    if (mapN == 3) return _m3BossSkills;
    return {};
  }
  /// The rival's class on map 3, the Warrior elsewhere.
  Hero GetBossHero(int mapN) const { return mapN == 3 ? _m3Hero : Hero::Warrior; }

  /// After each pick of the skill choice, with the offers that were passed over: one of them goes
  /// to the rival, and its dark twin, if it has one, is what the rival casts.
  void AddBossSkill(const std::vector<Ref<SkillSO>>& notChosenSkills);
  /// The class that the player did not take; any other class meets the Warrior.
  void GetRivalHero();
  /// Two different skills of the designers' list, taken out of it.
  void DrawLichRandomSkills();

  void SaveState() override;
  void LoadStateAwake() override;
  void LoadStateStart() override {}

  /// The final boss's candidates.
  std::vector<Ref<SkillSO>> _skillsPoolList;
  Hero _m3Hero = Hero::Warrior;
  Ref<WeaponSO> _m3Weapon;
  std::vector<Ref<SkillSO>> _m3BossHeroSkills;
  std::vector<Ref<SkillSO>> _m3BossSkills;
  std::vector<Ref<SkillSO>> _m5BossSkills;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void DrawRivalWeapon();
  /// Appends the skill to the rival's, and its twin to what the rival casts.
  void GiveRival(const Ref<SkillSO>& skill);

  DESIGNER_FIELDS(BossManager, _skillsPoolList, _m3Hero)
};

}  // namespace keepward
