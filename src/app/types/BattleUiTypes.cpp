#include "app/ContentTypes.h"
#include "battle_ui/BeatLevelUI.h"
#include "battle_ui/ChooseDismantleWeaponUI.h"
#include "battle_ui/ChooseRelicUI.h"
#include "battle_ui/ChooseSkillUI.h"
#include "battle_ui/ChooseSkillUpgradeUI.h"
#include "battle_ui/ChooseWaveRewardUI.h"
#include "battle_ui/CollectCoinUI.h"
#include "battle_ui/GameOverScoreUI.h"
#include "battle_ui/InitialiseSingletonsReset.h"
#include "battle_ui/MapRewardsManager.h"
#include "battle_ui/RetryLastWaveManager.h"
#include "battle_ui/ShopUI.h"
#include "battle_ui/ShowDropObtainedUI.h"
#include "battle_ui/ShowRangeIndicator.h"
#include "battle_ui/TowerUI.h"
#include "battle_ui/WaveLocationEnemiesUI.h"
#include "battle_ui/WaveTimerUI.h"
#include "defenders/data/BuildingTypeSO.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/GridLayout.h"

namespace keepward {

void RegisterBattleUiTypes(TypeRegistry& types) {
  types.Add<ChooseSkillUI, ChooseSkillUpgradeUI, CollectCoinUI>();
  types.Add<ChooseRelicUI, ChooseWaveRewardUI, ShopUI, ShowDropObtainedUI>();
  types.Add<BeatLevelUI, GameOverScoreUI, MapRewardsManager, RetryLastWaveManager>();
  types.Add<WaveLocationEnemiesUI, WaveTimerUI, ChooseDismantleWeaponUI>();
  types.Add<WaveLocationEnemiesUI, WaveTimerUI>();
  types.Add<TowerUI, ShowRangeIndicator, InitialiseSingletonsReset>();
}

}  // namespace keepward
