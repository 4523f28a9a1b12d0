#include "abilities/data/RelicsListSO.h"

#include "core/util/CustomDebug.h"

namespace keepward {

Ref<RelicSO> RelicsListSO::GetRelicSOById(std::string_view id) const {
  for (const Ref<RelicSO>& relic : relicsList) {
    if (relic->relicId == id) return relic;
  }
  CustomDebug::Log("No relic has the id {}", id);
  return nullptr;
}

}  // namespace keepward
