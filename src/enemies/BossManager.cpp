/*
 * Decides once per run what the two bosses carry, and keeps it where the boss units and previews
 * can read it. On start the rival's class is settled first, then a weapon is drawn for that class,
 * then the final boss's skills. The rival's skills instead build up one at a time as the player
 * chooses. Saving writes ids only, and loading turns them back into assets through the catalogues,
 * deriving the dark twins anew.
 */
#include "enemies/BossManager.h"

#include "abilities/data/SkillSO.h"
#include "abilities/data/SkillsListSO.h"
#include "core/util/CustomDebug.h"
#include "defenders/data/WeaponListSO.h"
#include "engine/content/ContentLibrary.h"
#include "engine/platform/Random.h"
#include "engine/storage/SaveStore.h"
#include "run/StartRunDecisions.h"

namespace keepward {
namespace {

// Keeps the order of the list, which must hold no null entry.
std::vector<std::string> SkillIds(const std::vector<Ref<SkillSO>>& skills) {
  std::vector<std::string> ids;
  ids.reserve(skills.size());
  for (const auto& skill : skills) ids.push_back(skill->skillId);
  return ids;
}

/// The skills of those ids that the catalogue knows, in order; an unknown id is left out, so that
/// no boss casts or shows a skill that is not there.
std::vector<Ref<SkillSO>> KnownSkills(const std::vector<std::string>& ids) {
  const auto catalogue = Content().Catalogue<SkillsListSO>();
  std::vector<Ref<SkillSO>> skills;
  for (const auto& id : ids) {
    if (const auto skill = catalogue->GetSkillSOFromId(id)) {
      skills.push_back(skill);
    } else {
      CustomDebug::Log("The saved boss skill {} is not in the catalogue: it is left out", id);
    }
  }
  return skills;
}

// The list must not be empty; callers check that first. The result refers into the list, so it has
// to be copied before the list goes away.
template <class T>
const T& Draw(const std::vector<T>& from) {
  return from[Random::Range(0, static_cast<int>(from.size()))];
}

}  // namespace

void BossManager::Awake() {
  if (Instance && Instance != this) {
    CustomDebug::Log("A second boss manager gives way to the first");
    // The return below leaves Instance and its lists alone; only the newcomer's object is
    // destroyed.
    Destroy(GetObject());
    return;
  }
  Instance = this;
  _m3BossSkills.clear();
  _m3BossHeroSkills.clear();
}

void BossManager::OnDestroy() {
  // A duplicate that is being destroyed must not clear the pointer to the manager that stays.
  if (Instance == this) Instance = nullptr;
}

void BossManager::Start() {
  GetRivalHero();
  DrawRivalWeapon();
  DrawLichRandomSkills();
  CustomDebug::Log("The rival {} holds {}; the final boss casts {}", EnumName(_m3Hero),
                   _m3Weapon ? _m3Weapon->weaponId : "nothing",
                   fmt::join(SkillIds(_m5BossSkills), " and "));
}

// Without run decisions, or with a class other than these two, _m3Hero keeps its value: the one
// set by the designers, or the Warrior by default.
void BossManager::GetRivalHero() {
  if (!StartRunDecisions::Instance) return;
  switch (StartRunDecisions::Instance->_hero) {
    case Hero::Warrior:
      _m3Hero = Hero::Archer;
      break;
    case Hero::Archer:
      _m3Hero = Hero::Warrior;
      break;
    default:
      break;
  }
}

void BossManager::DrawRivalWeapon() {
  const auto weapons = Content().Catalogue<WeaponListSO>()->GetWeaponsByLevelHero(_m3Hero, 3);
  if (weapons.empty()) {
    CustomDebug::Log("No weapon of level 3 for a rival {}", EnumName(_m3Hero));
    // The rival then fights without a weapon, and so without the modifiers that come with one.
    _m3Weapon = nullptr;
    return;
  }
  _m3Weapon = Draw(weapons);
}

// Each drawn entry leaves the pool, so the second draw cannot hit it again: a pool of 5 has 3
// entries left afterwards. A pool of 1 yields one skill and a log line, an empty pool none.
void BossManager::DrawLichRandomSkills() {
  _m5BossSkills.clear();
  for (int i = 0; i < 2 && !_skillsPoolList.empty(); ++i) {
    const int at = Random::Range(0, static_cast<int>(_skillsPoolList.size()));
    _m5BossSkills.push_back(_skillsPoolList[at]);
    _skillsPoolList.erase(_skillsPoolList.begin() + at);
  }
  if (_m5BossSkills.size() < 2) {
    CustomDebug::Log("The final boss has only {} skills to draw from", _m5BossSkills.size());
  }
}

void BossManager::AddBossSkill(const std::vector<Ref<SkillSO>>& notChosenSkills) {
  if (notChosenSkills.empty()) return;
  const Ref<SkillSO> skill = Draw(notChosenSkills);
  GiveRival(skill);
  CustomDebug::Log("The rival takes over {}", skill->skillId);
}

// The two lists can differ in length: of 3 skills taken over, of which 2 have a twin, the rival
// casts 2. They must not be matched by index.
void BossManager::GiveRival(const Ref<SkillSO>& skill) {
  _m3BossHeroSkills.push_back(skill);
  if (const auto twin = skill->GetDarkSkill()) _m3BossSkills.push_back(twin);
}

void BossManager::SaveState() {
  SaveStore::Save("m3Hero", _m3Hero);
  // A rival without a weapon is saved as such, so that a later save does not reach for one.
  SaveStore::Save("m3Weapon", _m3Weapon ? _m3Weapon->weaponId : std::string());
  // Despite the key, these are the player's skills and not the twins that the rival casts; loading
  // finds the twins again.
  SaveStore::Save("m3BossSkills", SkillIds(_m3BossHeroSkills));
  SaveStore::Save("m5BossSkills", SkillIds(_m5BossSkills));
}

void BossManager::LoadStateAwake() {
  _m3Hero = SaveStore::Load("m3Hero", Hero::Warrior);
  // A save without this key yields "Sword_1", whereas an empty id stands for a rival without a
  // weapon.
  const auto weaponId = SaveStore::Load<std::string>("m3Weapon", "Sword_1");
  _m3Weapon =
      weaponId.empty() ? nullptr : Content().Catalogue<WeaponListSO>()->GetWeaponById(weaponId);
  // GiveRival only appends, so without clearing both lists a load would add to what is already
  // there.
  _m3BossHeroSkills.clear();
  _m3BossSkills.clear();
  for (const auto& skill :
       KnownSkills(SaveStore::Load("m3BossSkills", std::vector<std::string>()))) {
    GiveRival(skill);
  }
  _m5BossSkills = KnownSkills(SaveStore::Load("m5BossSkills", std::vector<std::string>()));
  CustomDebug::Log("Restored the rival {} with {} and {} skills, the final boss with {}",
                   EnumName(_m3Hero), _m3Weapon ? _m3Weapon->weaponId : "no weapon",
                   _m3BossHeroSkills.size(), fmt::join(SkillIds(_m5BossSkills), " and "));
}

}  // namespace keepward
