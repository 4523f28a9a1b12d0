#include "app/ContentTypes.h"
#include "battle_ui/AfterGameUI.h"
#include "battle_ui/BeatLevelUI.h"
#include "battle_ui/ChangeWeaponBattleUI.h"
#include "battle_ui/ChooseDismantleWeaponUI.h"
#include "battle_ui/ChooseMapUI.h"
#include "battle_ui/ChooseRelicUI.h"
#include "battle_ui/ChooseSkillUI.h"
#include "battle_ui/ChooseSkillUpgradeUI.h"
#include "battle_ui/ChooseTraitUI.h"
#include "battle_ui/ChooseWaveRewardUI.h"
#include "battle_ui/ChooseWeaponUI.h"
#include "battle_ui/CollectCoinUI.h"
#include "battle_ui/CompareWeaponUI.h"
#include "battle_ui/CurrencyUI.h"
#include "battle_ui/DrawWaveEnemiesBox.h"
#include "battle_ui/ForgePanelSwitcher.h"
#include "battle_ui/ForgeSlotUI.h"
#include "battle_ui/FutureWavesUI.h"
#include "battle_ui/GameOverScoreUI.h"
#include "battle_ui/GrantXPDeleteFire.h"
#include "battle_ui/HeroRespawnBattleUI.h"
#include "battle_ui/HeroRespawnTimerUI.h"
#include "battle_ui/InitialiseSingletonsReset.h"
#include "battle_ui/LevelProgressUI.h"
#include "battle_ui/MapRewardsManager.h"
#include "battle_ui/MasteryLevelUI.h"
#include "battle_ui/MerchantChatDialogue.h"
#include "battle_ui/PauseCurrentWaveInfo.h"
#include "battle_ui/PlaytimeTimerUI.h"
#include "battle_ui/ResourcesProductionUI.h"
#include "battle_ui/RetryLastWaveManager.h"
#include "battle_ui/SellTower.h"
#include "battle_ui/ShopDiscountManager.h"
#include "battle_ui/ShopRerollButton.h"
#include "battle_ui/ShopSlotUI.h"
#include "battle_ui/ShopTabs.h"
#include "battle_ui/ShopUI.h"
#include "battle_ui/ShowDropObtainedUI.h"
#include "battle_ui/ShowRangeIndicator.h"
#include "battle_ui/ShowRangeIndicatorUpgrade.h"
#include "battle_ui/SkillSlotUI.h"
#include "battle_ui/SkillTouchpatWrapper.h"
#include "battle_ui/StartWaveUI.h"
#include "battle_ui/TowerUI.h"
#include "battle_ui/WaveInfoUI.h"
#include "battle_ui/WaveLocationEnemiesUI.h"
#include "battle_ui/WaveProgressUI.h"
#include "battle_ui/WaveTimerUI.h"
#include "battle_ui/WaveTimerUI_old.h"
#include "battle_ui/book/HeroStatsUI.h"
#include "battle_ui/book/HeroWeaponsUI.h"
#include "battle_ui/book/RelicsCollectionUI.h"
#include "battle_ui/book/RunMenuUI.h"
#include "battle_ui/book/SkillTooltip.h"
#include "battle_ui/book/SkillUpgradesCollectionUI.h"
#include "battle_ui/book/TraitsCollectionUI.h"
#include "defenders/data/BuildingTypeSO.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/widgets/Button.h"
#include "menus/TooltipTrigger.h"
#include "menus/switchers/UISwitcher.h"
#include "run/maps/PreviewMapCamera.h"

namespace keepward {

void RegisterBattleUiTypes(TypeRegistry& types) {
  types.Add<ChooseSkillUI, ChooseSkillUpgradeUI, CollectCoinUI, ChooseTraitUI>();
  types.Add<ChooseRelicUI, ChooseWaveRewardUI, ShopUI, ShowDropObtainedUI>();
  types.Add<BeatLevelUI, GameOverScoreUI, MapRewardsManager, RetryLastWaveManager>();
  types.Add<AfterGameUI, MasteryLevelUI, GrantXPDeleteFire>();
  types.Add<WaveLocationEnemiesUI, WaveTimerUI, ChooseDismantleWeaponUI>();
  types.Add<CurrencyUI, HeroRespawnBattleUI, HeroRespawnTimerUI, WaveTimerUI_old>();
  types.Add<ChangeWeaponBattleUI, SkillSlotUI, LevelProgressUI, RKXPBar>();
  types.Add<SkillTouchpatWrapper>();
  types.Add<PlaytimeTimerUI, GameSavedUI, StaticCurveText>();
  types.Add<WaveInfoUI, StartWaveUI, WaveProgressUI, ResourcesProductionUI>();
  types.AddAction("UpdateWeaponImages", &ChangeWeaponBattleUI::UpdateWeaponImages);
  types.AddAction("StartWave", &StartWaveUI::StartWave);
  types.Add<TowerUI, ShowRangeIndicator, InitialiseSingletonsReset>();
  types.Add<WaveLocationEnemiesUI, WaveTimerUI, ChooseDismantleWeaponUI, ShowRangeIndicator>();
  types.Add<SellTower, ShowRangeIndicatorUpgrade, SetRangeUpgrade, TowerCardPreview>();
  types.Add<CompareWeaponUI, ChooseWeaponUI>();
  types.Add<DrawWaveEnemiesBox, ChooseMapUI>();
  types.Add<PauseCurrentWaveInfo, FutureWavesUI>();
  types.AddAction("OpenChooseMapUI", &ChooseMapUI::OpenChooseMapUI);
  types.AddAction("CloseChooseMapUI", &ChooseMapUI::CloseChooseMapUI);
  types.AddAction("CommitMap", &ChooseMapUI::CommitMap);
  types.Add<ShopDiscountManager, ShopSlotUI, ShopRerollButton, FilterButtonShopUI>();
  types.Add<ShopBuyPanelSwitcher, OnCancelCloseShop, MerchantChatDialogue>();
  types.AddAction("OpenUI", &ShopUI::OpenUI);
  types.AddAction("CloseUI", &ShopUI::CloseUI);
  types.AddAction("CloseUI", &CompareWeaponUI::CloseUI);
  types.Add<RunMenuUI, HeroStatsUI, HeroWeaponsUI, RelicsCollectionUI>();
  types.Add<SkillUpgradesCollectionUI, TraitsCollectionUI, SkillTooltip, SkillsSelectionUI>();
  types.Add<ForgeSlotUI, ForgePanelSwitcher>();
  types.AddAction("SwitchToForge", &ForgePanelSwitcher::SwitchToForge);
  types.AddAction("OnOpenRunMenu", &RunMenuUI::OnOpenRunMenu);
  types.AddAction("OpenCloseUI", &RunMenuUI::OpenCloseUI);
}

}  // namespace keepward
