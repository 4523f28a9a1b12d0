/*
 * Looks relics up by id or rarity in one flat list and checks the rules that hold between relics,
 * which a single relic cannot check for itself.
 */
#include "abilities/data/RelicsListSO.h"

#include <map>

#include "core/util/CustomDebug.h"
#include "engine/platform/Failure.h"

namespace keepward {

Ref<RelicSO> RelicsListSO::GetRelicSOById(std::string_view id) const {
  for (const Ref<RelicSO>& relic : relicsList) {
    // Compares the id alone, without reading rows, because `RelicSO` calls this in the middle of
    // its own read.
    if (relic->relicId == id) return relic;
  }
  CustomDebug::Log("No relic has the id {}", id);
  return nullptr;
}

std::vector<Ref<RelicSO>> RelicsListSO::GetRelicsByRarity(Rarity rarity) const {
  std::vector<Ref<RelicSO>> found;
  for (const Ref<RelicSO>& relic : relicsList) {
    if (relic->GetRarity() == rarity) found.push_back(relic);
  }
  return found;
}

void RelicsListSO::CheckContent() const {
  std::vector<std::string_view> ids;
  // Each mastery level unlocks one relic at most, which its level-up shows.
  std::map<int, std::string_view> unlockedAt;
  for (const Ref<RelicSO>& relic : relicsList) {
    if (std::ranges::count(ids, relic->relicId)) {
      throw Failure("relic '" + relic->relicId + "' is listed twice");
    }
    ids.push_back(relic->relicId);
    // Level 0 or below claims no mastery level, so many relics may share it.
    if (const int level = relic->UnlockLevel(); level > 0) {
      // `emplace` keeps an existing entry and returns it, so `other` names the relic that took the
      // level first.
      if (const auto [other, isNew] = unlockedAt.emplace(level, relic->relicId); !isNew) {
        throw Failure(fmt::format("relics '{}' and '{}' both unlock at mastery level {}",
                                  other->second, relic->relicId, level));
      }
    }
    if (relic->IsSkillUpgrade()) {
      throw Failure("'" + relic->relicId + "' is a skill upgrade, which belongs in its own list");
    }
  }
}

}  // namespace keepward
