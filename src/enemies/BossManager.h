#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class SkillSO;
class WeaponSO;

/// What the run's two bosses fight with: the rival hero of map 3, and the final boss of map 5.
/// TODO: draw the rival's weapon and skills and the final boss's skills, and save them.
class BossManager final : public Component {
 public:
  static inline Ref<BossManager> Instance;

  /// The rival hero's, on map 3; none on any other map.
  Ref<WeaponSO> GetBossWeapon(int mapN) const { return mapN == 3 ? _m3BossWeapon : nullptr; }
  /// The player's skills whose dark twins the rival hero has, on map 3.
  std::vector<Ref<SkillSO>> GetBossHeroSkills(int mapN) const {
    return mapN == 3 ? _m3BossHeroSkills : std::vector<Ref<SkillSO>>{};
  }
  /// The final boss's on map 5, the rival's dark skills on map 3.
  std::vector<Ref<SkillSO>> GetBossSkills(int mapN) const {
    if (mapN == 5) return _m5BossSkills;
    if (mapN == 3) return _m3BossSkills;
    return {};
  }
  /// Gives the rival hero of map 3 one of the skills, each as likely: it joins his hero skills,
  /// and its dark twin, when it has one, his skills. Nothing for an empty list.
  void AddBossSkill(const std::vector<Ref<SkillSO>>& skills);

  Ref<WeaponSO> _m3BossWeapon;
  std::vector<Ref<SkillSO>> _m3BossHeroSkills;
  std::vector<Ref<SkillSO>> _m3BossSkills;
  std::vector<Ref<SkillSO>> _m5BossSkills;

 private:
  void Awake() override { Instance = this; }
};

}  // namespace keepward
