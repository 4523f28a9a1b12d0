/*
 * Makes the battle interface known to content: the panels, counters and buttons as types, and some
 * of their methods as actions. Every action comes after the `Add` of its class. The pointer to a
 * method tells the registry which class an action belongs to, while the text gives its name.
 * Headers such as those of `Image`, `Text` and `Button` are included although their types are not
 * added here.
 */
#include "app/ContentTypes.h"
#include "battle_ui/book/HeroStatsUI.h"
#include "battle_ui/book/HeroWeaponsUI.h"
#include "battle_ui/book/RelicsCollectionUI.h"
#include "battle_ui/book/RunMenuUI.h"
#include "battle_ui/book/SkillTooltip.h"
#include "battle_ui/book/SkillUpgradesCollectionUI.h"
#include "battle_ui/book/SkillsSelectionUI.h"
#include "battle_ui/book/TraitsCollectionUI.h"
#include "battle_ui/choices/ChooseDismantleWeaponUI.h"
#include "battle_ui/choices/ChooseMapUI.h"
#include "battle_ui/choices/ChooseRelicUI.h"
#include "battle_ui/choices/ChooseSkillUI.h"
#include "battle_ui/choices/ChooseSkillUpgradeUI.h"
#include "battle_ui/choices/ChooseTraitUI.h"
#include "battle_ui/choices/ChooseWaveRewardUI.h"
#include "battle_ui/choices/ChooseWeaponUI.h"
#include "battle_ui/choices/MapRewardsManager.h"
#include "battle_ui/choices/ShowDropObtainedUI.h"
#include "battle_ui/hud/ChangeWeaponBattleUI.h"
#include "battle_ui/hud/CollectCoinUI.h"
#include "battle_ui/hud/CurrencyUI.h"
#include "battle_ui/hud/GameSavedUI.h"
#include "battle_ui/hud/HeroRespawnBattleUI.h"
#include "battle_ui/hud/HeroRespawnTimerUI.h"
#include "battle_ui/hud/InitialiseSingletonsReset.h"
#include "battle_ui/hud/LevelProgressUI.h"
#include "battle_ui/hud/MapCursesUI.h"
#include "battle_ui/hud/PlaytimeTimerUI.h"
#include "battle_ui/hud/ResourcesProductionUI.h"
#include "battle_ui/hud/SkillSlotUI.h"
#include "battle_ui/hud/SkillTouchpatWrapper.h"
#include "battle_ui/scores/AfterGameUI.h"
#include "battle_ui/scores/BeatLevelUI.h"
#include "battle_ui/scores/GameOverScoreUI.h"
#include "battle_ui/scores/GrantXPDeleteFire.h"
#include "battle_ui/scores/MasteryLevelUI.h"
#include "battle_ui/scores/RetryLastWaveManager.h"
#include "battle_ui/scores/StaticCurveText.h"
#include "battle_ui/shop/CompareWeaponUI.h"
#include "battle_ui/shop/ForgePanelSwitcher.h"
#include "battle_ui/shop/ForgeSlotUI.h"
#include "battle_ui/shop/MerchantChatDialogue.h"
#include "battle_ui/shop/ShopDiscountManager.h"
#include "battle_ui/shop/ShopRerollButton.h"
#include "battle_ui/shop/ShopSlotUI.h"
#include "battle_ui/shop/ShopTabs.h"
#include "battle_ui/shop/ShopUI.h"
#include "battle_ui/towers/SellTower.h"
#include "battle_ui/towers/ShowRangeIndicator.h"
#include "battle_ui/towers/ShowRangeIndicatorUpgrade.h"
#include "battle_ui/towers/TowerUI.h"
#include "battle_ui/waves/DrawWaveEnemiesBox.h"
#include "battle_ui/waves/FutureWavesUI.h"
#include "battle_ui/waves/PauseCurrentWaveInfo.h"
#include "battle_ui/waves/StartWaveUI.h"
#include "battle_ui/waves/WaveInfoUI.h"
#include "battle_ui/waves/WaveLocationEnemiesUI.h"
#include "battle_ui/waves/WaveProgressUI.h"
#include "battle_ui/waves/WaveTimerUI.h"
#include "battle_ui/waves/WaveTimerUI_old.h"
#include "defenders/data/BuildingTypeSO.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/widgets/Button.h"
#include "menus/switchers/UISwitcher.h"
#include "menus/tooltips/TooltipTrigger.h"
#include "run/maps/PreviewMapCamera.h"

namespace keepward {

void RegisterBattleUiTypes(TypeRegistry& types) {
  // The grouping into calls is only for reading; a type may move to another line as long as it
  // stays listed once.
  types.Add<ChooseSkillUI, ChooseSkillUpgradeUI, CollectCoinUI, ChooseTraitUI>();
  types.Add<ChooseRelicUI, ChooseWaveRewardUI, ShopUI, ShowDropObtainedUI>();
  types.Add<BeatLevelUI, GameOverScoreUI, MapRewardsManager, RetryLastWaveManager>();
  types.Add<AfterGameUI, MasteryLevelUI, GrantXPDeleteFire>();
  types.Add<WaveLocationEnemiesUI, WaveTimerUI, ChooseDismantleWeaponUI>();
  // `WaveTimerUI_old` is a type of its own beside `WaveTimerUI` above, and each has its own entry
  // and header.
  types.Add<CurrencyUI, HeroRespawnBattleUI, HeroRespawnTimerUI, WaveTimerUI_old>();
  // `RKXPBar` has no header of its own name above; it comes in with one of the others.
  types.Add<ChangeWeaponBattleUI, SkillSlotUI, LevelProgressUI, RKXPBar>();
  // The spelling is that of the class and its header, so correcting it here alone would not
  // compile.
  types.Add<SkillTouchpatWrapper>();
  types.Add<PlaytimeTimerUI, GameSavedUI, StaticCurveText, MapCursesUI>();
  types.Add<WaveInfoUI, StartWaveUI, WaveProgressUI, ResourcesProductionUI>();
  // A method gets its own entry here, because adding `ChangeWeaponBattleUI` above registers the
  // type without listing this action.
  types.AddAction("UpdateWeaponImages", &ChangeWeaponBattleUI::UpdateWeaponImages);
  types.AddAction("StartWave", &StartWaveUI::StartWave);
  types.Add<TowerUI, ShowRangeIndicator, InitialiseSingletonsReset>();
  // `SetRangeUpgrade` and `TowerCardPreview` likewise come from headers named after other types.
  types.Add<SellTower, ShowRangeIndicatorUpgrade, SetRangeUpgrade, TowerCardPreview>();
  types.Add<CompareWeaponUI, ChooseWeaponUI>();
  types.Add<DrawWaveEnemiesBox, ChooseMapUI>();
  types.Add<PauseCurrentWaveInfo, FutureWavesUI>();
  // Opening, closing and committing are three separate actions, so content can bind each to a
  // different control.
  types.AddAction("OpenChooseMapUI", &ChooseMapUI::OpenChooseMapUI);
  types.AddAction("CloseChooseMapUI", &ChooseMapUI::CloseChooseMapUI);
  types.AddAction("CommitMap", &ChooseMapUI::CommitMap);
  types.Add<ShopDiscountManager, ShopSlotUI, ShopRerollButton, FilterButtonShopUI>();
  // `OnCancelCloseShop` is a type despite its name, which reads like an action; it is added as a
  // template argument and has no text.
  types.Add<ShopBuyPanelSwitcher, OnCancelCloseShop, MerchantChatDialogue>();
  types.AddAction("OpenUI", &ShopUI::OpenUI);
  // The same text is used again on the next line for another class. The two stay apart because
  // each pointer carries its own class, here `ShopUI` and there `CompareWeaponUI`.
  types.AddAction("CloseUI", &ShopUI::CloseUI);
  types.AddAction("CloseUI", &CompareWeaponUI::CloseUI);
  types.Add<RunMenuUI, HeroStatsUI, HeroWeaponsUI, RelicsCollectionUI>();
  types.Add<SkillUpgradesCollectionUI, TraitsCollectionUI, SkillTooltip, SkillsSelectionUI>();
  types.Add<ForgeSlotUI, ForgePanelSwitcher>();
  // `ForgePanelSwitcher` must stay a complete type here, since taking the address of its method
  // needs the full class and not just a declaration.
  types.AddAction("SwitchToForge", &ForgePanelSwitcher::SwitchToForge);
  // This and the next are different methods of `RunMenuUI` under different names, so content that
  // uses one is not affected by a change to the other's entry.
  types.AddAction("OnOpenRunMenu", &RunMenuUI::OnOpenRunMenu);
  types.AddAction("OpenCloseUI", &RunMenuUI::OpenCloseUI);
}

}  // namespace keepward
