#include "app/ContentTypes.h"
#include "battle_ui/ChooseSkillUI.h"
#include "battle_ui/ChooseSkillUpgradeUI.h"
#include "engine/content/TypeRegistry.h"

namespace keepward {

void RegisterBattleUiTypes(TypeRegistry& types) {
  types.Add<ChooseSkillUI, ChooseSkillUpgradeUI>();
}

}  // namespace keepward
