/*
 * Holds the choices made before a run in one object that outlives scene changes, and writes them
 * into the save or reads them back. The difficulty starts from the designer's level and can be
 * replaced later by the menu or by a save. `CheckContent` rejects a designer's level that the
 * curse table could not fill.
 */
#include "run/StartRunDecisions.h"

#include "abilities/data/RelicsListSO.h"
#include "abilities/data/SkillSO.h"
#include "core/master_data/DataContainer.h"
#include "core/scenes/DontDestroyOnLoadManager.h"
#include "defenders/data/WeaponListSO.h"
#include "engine/content/ContentLibrary.h"
#include "engine/platform/Failure.h"
#include "engine/storage/SaveStore.h"
#include "run/RunManager.h"

namespace keepward {

void StartRunDecisions::Awake() {
  if (BecomeUnique(Instance, this)) KeepAcrossScenes(GetObject());
  _totalDifficulty = _manualDifficultyLevel;
}

void StartRunDecisions::CheckContent() const {
  if (_manualDifficultyLevel < 0) throw Failure("_manualDifficultyLevel must not be negative");
  int room = 0;
  const auto& rows = DataContainer::Get().difficultyItemsData;
  for (const DifficultyItem kind : EnumValues<DifficultyItem>()) {
    // A kind without a row adds no room, and a negative limit counts as zero: limits of 3, 2 and
    // -1 leave room for 5, so a level of 5 passes and 6 throws.
    const DifficultyItemsDB* row = LastRow(rows, &DifficultyItemsDB::ItemId, kind);
    room += row ? std::max(row->MaxNUnits, 0) : 0;
  }
  if (_manualDifficultyLevel > room) {
    throw Failure(fmt::format(
        "_manualDifficultyLevel is {}, but the curses' MaxNUnits leave room for only {}",
        _manualDifficultyLevel, room));
  }
}

void StartRunDecisions::ChooseStartingHero(Hero hero, bool isRandomChoice) {
  // Any other hero leaves the former choice in place, but the random flag is still taken over.
  if (hero == Hero::Archer || hero == Hero::Warrior) _hero = hero;
  _startRandom = isRandomChoice;
}

void StartRunDecisions::ChooseStartingSkills(int idx, Ref<SkillSO> skill) {
  if (idx < 0) return;
  // Slots may be filled in any order: choosing index 2 first makes three slots, the first two
  // null.
  if (idx >= static_cast<int>(SelectedSkills.size())) SelectedSkills.resize(idx + 1);
  SelectedSkills[idx] = skill;
}

void StartRunDecisions::SaveState() {
  if (StartingRelic) SaveStore::Save("StartRelicId", StartingRelic->relicId);
  if (StartingWeapon) SaveStore::Save("StartWeaponId", StartingWeapon->weaponId);
  std::vector<std::string> skillIds;
  // A null slot still gets an entry, so that the ids keep their slots' positions.
  for (const Ref<SkillSO>& skill : SelectedSkills) skillIds.push_back(skill ? skill->skillId : "");
  SaveStore::Save("SelectedSkillIds", skillIds);
  // The run manager writes the same key. Both must hold one act, or a restore would read the
  // maps of another one.
  SaveStore::Save("Act", RunManager::Instance ? RunManager::Instance->Act : Act);
  SaveStore::Save("HeroClass", _hero);
  SaveStore::Save("Difficulty", _totalDifficulty);
}

void StartRunDecisions::LoadStateAwake() {
  const auto relicId = SaveStore::Load<std::string>("StartRelicId");
  if (!relicId.empty())
    StartingRelic = Content().Catalogue<RelicsListSO>()->GetRelicSOById(relicId);
  const auto weaponId = SaveStore::Load<std::string>("StartWeaponId");
  if (!weaponId.empty()) {
    StartingWeapon = Content().Catalogue<WeaponListSO>()->GetWeaponById(weaponId);
  }
  // The present value is the fallback, so a save without the key changes nothing.
  Act = SaveStore::Load("Act", Act);
  _hero = SaveStore::Load("HeroClass", _hero);
  _totalDifficulty = SaveStore::Load("Difficulty", _totalDifficulty);
}

}  // namespace keepward
