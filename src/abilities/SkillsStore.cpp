/*
 * Keeps the hero's skills and the managers that cast them in step: element n-1 of `skillsOwned`
 * belongs to key n of `equippedSkills`. `Awake` finds the managers and empties the owned list, so
 * a load must come after it. From then on `AddSkill` is the way in, for new skills and restored
 * ones alike, and the casting methods go from a slot number to its manager.
 */
#include "abilities/SkillsStore.h"

#include "abilities/data/SkillSO.h"
#include "abilities/data/SkillsListSO.h"
#include "core/util/CustomDebug.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/Find.h"
#include "engine/storage/SaveStore.h"
#include "menus/settings/SettingsManager.h"

namespace keepward {
namespace {

constexpr std::string_view kSkillsOwnedIds = "skillsOwnedIds";

}  // namespace

void SkillsStore::Awake() {
  skillsListSO = Content().Catalogue<SkillsListSO>();
  const Ref<SettingsManager> settings = FindOfType<SettingsManager>(Inactive::Include);
  settingsManager = settings;
  // `quickCast` is a cached copy, so this subscription keeps it right when the player changes the
  // setting later on.
  if (settings) settings->OnPreferenceChanged.Subscribe(this, &SkillsStore::ReadQuickCast);
  equippedSkills.clear();
  int slot = 0;
  for (const Ref<SkillManager>& manager : GetComponentsInChildren<SkillManager>()) {
    // The increment comes first, so the managers get the keys 1, 2, 3 in the order found.
    equippedSkills[++slot] = manager;
  }
  skillsOwned.clear();
}

void SkillsStore::Start() { ReadQuickCast(); }

void SkillsStore::ReadQuickCast() {
  const Ref<SettingsManager> settings = settingsManager.As<SettingsManager>();
  quickCast = settings && settings->ShouldUseQuickCast();
}

void SkillsStore::AddSkill(Ref<SkillSO> skill) {
  if (!skill) return;
  const int slot = static_cast<int>(skillsOwned.size()) + 1;
  const Ref<SkillManager> manager = GetSkillManager(slot);
  // The next slot is one past the owned count. With four managers and four skills it is 5, which
  // has no manager, and the skill is dropped before the list changes.
  if (!manager) {
    CustomDebug::LogBug("The hero has no free slot for the skill {}", skill->skillId);
    return;
  }
  // List and manager are both filled before the event, so a listener can already find the skill
  // through `GetSkill`.
  skillsOwned.push_back(skill);
  manager->SetUpSkill(skill);
  OnSkillAdded.Raise();
}

bool SkillsStore::CanAddToCollection(const Ref<SkillSO>& skill) const {
  return skill && GetSkillidx(skill) < 0 && skill->IsHeroSkill();
}

Ref<SkillManager> SkillsStore::GetSkillManager(int slot) const {
  return equippedSkills.value_or(slot, nullptr);
}

Ref<SkillSO> SkillsStore::GetSkill(int slot) const {
  if (!GetSkillManager(slot) || slot < 1 || slot > static_cast<int>(skillsOwned.size())) {
    return nullptr;
  }
  return skillsOwned[slot - 1];
}

int SkillsStore::GetSkillidx(const Ref<SkillSO>& skill) const {
  const auto found = std::ranges::find(skillsOwned, skill);
  return found == skillsOwned.end() ? -1 : static_cast<int>(found - skillsOwned.begin()) + 1;
}

bool SkillsStore::Use(int slot, Ref<SceneObject> user) {
  // `GetSkill` gives nothing for a slot without a manager, so the next line needs no null check.
  if (!GetSkill(slot)) return false;
  GetSkillManager(slot)->Use(user, quickCast);
  return true;
}

void SkillsStore::ManualUse(int slot) {
  if (!GetSkill(slot)) return;
  GetSkillManager(slot)->Use(FindWithTag("Player"), false);
}

bool SkillsStore::IsCasting() const {
  for (const auto& [slot, manager] : equippedSkills) {
    const bool casting = manager && manager->IsCasting();
    CustomDebug::Log("Skill slot {} is {}aiming", slot, casting ? "" : "not ");
    if (casting) return true;
  }
  return false;
}

void SkillsStore::UseAllCastingSkills(Ref<SceneObject> user) {
  for (const auto& [slot, manager] : equippedSkills) {
    if (manager && manager->IsCasting()) manager->Use(user, quickCast);
  }
}

void SkillsStore::CancelSkillCast() {
  for (const auto& [slot, manager] : equippedSkills) {
    if (manager) manager->CancelCast();
  }
}

void SkillsStore::AddExtraEffects(const std::string& skillId,
                                  const std::vector<Ref<EffectStrategy>>& effects) {
  for (size_t i = 0; i < skillsOwned.size(); ++i) {
    if (skillsOwned[i]->skillId != skillId) continue;
    if (const auto manager = GetSkillManager(static_cast<int>(i) + 1)) {
      manager->AddExtraEffects(effects);
    }
    return;
  }
}

void SkillsStore::SaveState() {
  std::vector<std::string> ids;
  for (const Ref<SkillSO>& skill : skillsOwned) ids.push_back(skill->skillId);
  SaveStore::Save(kSkillsOwnedIds, ids);
}

void SkillsStore::LoadStateAwake() {
  const auto ids = SaveStore::Load(kSkillsOwnedIds, std::vector<std::string>());
  skillsOwned.clear();
  for (const std::string& id : ids) {
    // An id that the game no longer knows is left out, after the catalogue's log line.
    const Ref<SkillSO> skill = skillsListSO ? skillsListSO->GetSkillSOFromId(id) : nullptr;
    // Saved order restores the slots. An id left out moves the later ones down: with the second of
    // three unknown, the third lands in slot 2.
    if (skill) AddSkill(skill);
  }
}

}  // namespace keepward
