/*
 * Registers the menu, settings, tooltip, dialogue, feedback, layout and run setup classes, and
 * attaches action names to the methods that menus can trigger by text. Additions and actions are
 * interleaved, with each class added before the first action that points into it. Some action
 * names differ from their methods, so the string and the pointer have to be read as a pair. The
 * registry passed in is the only state touched.
 */
#include "abilities/data/RelicSO.h"
#include "app/ContentTypes.h"
#include "defenders/data/HeroClassSO.h"
#include "defenders/data/HeroSO.h"
#include "defenders/hero/WeaponSkinChanger.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/widgets/AnimatedProgressBar.h"
#include "menus/ConfirmUI.h"
#include "menus/Hyperlink.h"
#include "menus/MainMenuMobileMaster.h"
#include "menus/SmartUIButton.h"
#include "menus/audio/ClickSound.h"
#include "menus/audio/MusicPlayer.h"
#include "menus/audio/PanelSounds.h"
#include "menus/audio/SoundManager.h"
#include "menus/collection/CollectionsUI.h"
#include "menus/dialogues/DialogueManager.h"
#include "menus/dialogues/DialogueMaster.h"
#include "menus/difficulty/DifficultySlotUI.h"
#include "menus/difficulty/DifficultyUI.h"
#include "menus/feedback/GenericIndicator.h"
#include "menus/feedback/GlobalEventsFeedbacks.h"
#include "menus/feedback/HighlightOutline2.h"
#include "menus/feedback/HighlightOutlineMat.h"
#include "menus/feedback/InteractableUITrigger.h"
#include "menus/feedback/LevelFeedbacks.h"
#include "menus/feedback/PlayFeedbacksOnHover.h"
#include "menus/feedback/RandomAnimationController.h"
#include "menus/feedback/RotateShineOverTime.h"
#include "menus/feedback/UnitEventsFeedbacks.h"
#include "menus/layout/CenteredSpaceLayoutGroup.h"
#include "menus/layout/CustomGridLayoutGroup.h"
#include "menus/layout/DynamicPanelManager.h"
#include "menus/layout/HorizontalFitLayout.h"
#include "menus/layout/ResetPositionUI.h"
#include "menus/layout/SortingGroupOrderer.h"
#include "menus/layout/TweakMaterialProperty.h"
#include "menus/layout/VerticalLayoutPanelManager.h"
#include "menus/pause/PauseUI.h"
#include "menus/saves/LoadingCampaignSaves.h"
#include "menus/saves/SaveProblemNotice.h"
#include "menus/settings/SettingsManager.h"
#include "menus/settings/UIMusicVolumeSlider.h"
#include "menus/settings/UISoundVolumeSlider.h"
#include "menus/setup/AddHeroSkeletonInitialSkin.h"
#include "menus/setup/ChooseInitialBuildUI.h"
#include "menus/setup/ChooseInitialRelicUI.h"
#include "menus/setup/DrawRandomClass.h"
#include "menus/setup/RandomInitialSelection.h"
#include "menus/setup/SelectInitialHero.h"
#include "menus/switchers/UISwitcher.h"
#include "menus/tooltips/TooltipChildTrigger.h"
#include "menus/tooltips/TooltipFiller.h"
#include "menus/tooltips/TooltipSpawner.h"
#include "menus/tooltips/TooltipTrigger.h"
#include "menus/tutorial/ShowControlsCheatSheet.h"
#include "menus/tutorial/TutorialManager.h"

namespace keepward {

// Keep a class's Add call above its actions when regrouping these lines; that order holds
// throughout this function.
void RegisterMenusTypes(TypeRegistry& types) {
  types.Add<SettingsManager, SoundManager, ConfirmUI, PauseUI>();
  types.Add<MusicPlayer, ClickSound, PanelSounds>();
  // PauseUI and SettingsManager were both added in the first call, so their actions can follow
  // here even though other classes were added in between.
  types.AddAction("TogglePause", &PauseUI::TogglePause);
  types.AddAction("OpenSettings", &SettingsManager::OpenSettings);
  types.AddAction("CloseSettings", &SettingsManager::CloseSettings);
  types.Add<UIMusicVolumeSlider, UISoundVolumeSlider>();
  // Only TooltipTrigger, TooltipChildTrigger and TooltipFiller have headers of their own name; the
  // other three come in through includes named differently.
  types.Add<TooltipTrigger, TooltipChildTrigger, TooltipFiller, MultiTooltipsFiller,
            SimpleTooltipLocalize, TooltipFillerTowerStatsSystem>();
  types.Add<SlotTooltipSpawner>();
  types.Add<CollectionsUI, FilterButtonUI>();
  types.Add<UnitEventsFeedbacks, GlobalEventsFeedbacks, LevelFeedbacks>();
  types.Add<DialogueMaster, DialogueManager>();
  types.Add<TutorialManager, ShowControlsCheatSheet>();
  types.Add<MainMenuMobileMaster, SmartUIButton>();
  types.Add<HighlightOutline2, HighlightOutlineMat, InteractableUITrigger, GenericIndicator>();
  // Position, Over and OverUI are three methods with three names, so the caller chooses the kind
  // of placement by picking the name.
  types.AddAction("ShowIndicatorPosition", &GenericIndicator::ShowIndicatorPosition);
  types.AddAction("ShowIndicatorOver", &GenericIndicator::ShowIndicatorOver);
  types.AddAction("ShowIndicatorOverUI", &GenericIndicator::ShowIndicatorOverUI);
  types.AddAction("ResetIndicator", &GenericIndicator::ResetIndicator);
  types.Add<PlayFeedbacksOnHover, RotateShineOverTime, RandomAnimationController, ResetPositionUI,
            Hyperlink>();
  types.AddAction("OpenLink", &Hyperlink::OpenLink);
  types.Add<CenteredSpaceLayoutGroup, CustomGridLayoutGroup, DynamicPanelManager,
            VerticalLayoutPanelManager, HorizontalFitLayout, SortingGroupOrderer,
            TweakMaterialProperty>();
  // Both switchers are listed separately because each has its own actions below, with member
  // pointers written against its own class name.
  types.Add<UISwitcher, LeftRightUISwitcher>();
  // The public name and the method differ here: "SwitchToPanel" runs SwitchToChild, and
  // "CloseAllPanels" runs CloseAll. Searching the C++ code for a method called SwitchToPanel would
  // miss this link, so search for the string as well.
  types.AddAction("SwitchToPanel", &UISwitcher::SwitchToChild);
  types.AddAction("SwitchToDefault", &UISwitcher::SwitchToDefault);
  types.AddAction("CloseAllPanels", &UISwitcher::CloseAll);
  types.Add<DifficultyUI, DifficultySlotUI, LoadingCampaignSaves, SaveProblemNotice>();
  // The action names say which screen is meant, while the methods are plain ShowUI and HideUI.
  // "ShowDifficulty" therefore leads to DifficultyUI::ShowUI.
  types.AddAction("ShowDifficulty", &DifficultyUI::ShowUI);
  types.AddAction("HideDifficulty", &DifficultyUI::HideUI);
  // "Tab" appears only in the action names; the methods are SwitchToNext and SwitchToPrevious.
  types.AddAction("SwitchToNextTab", &LeftRightUISwitcher::SwitchToNext);
  types.AddAction("SwitchToPreviousTab", &LeftRightUISwitcher::SwitchToPrevious);
  // The same string was paired with UISwitcher::SwitchToChild above, so "SwitchToPanel" alone does
  // not identify one method; the class in the pointer tells the two entries apart. Change the name
  // in both places if the two switchers are to keep sharing it.
  types.AddAction("SwitchToPanel", &LeftRightUISwitcher::SwitchToChild);
  types.Add<ChooseInitialBuildUI, ChooseInitialRelicUI, RandomInitialSelection,
            HideRandomSelectionPanel, DrawRandomClass, SelectInitialHero,
            AddHeroSkeletonInitialSkin>();
  types.AddAction("SelectBuild", &ChooseInitialBuildUI::SelectBuild);
  types.AddAction("SelectHero", &SelectInitialHero::SelectHero);
  // RandomInitialSelection has one entry for the whole setup and others for the hero and the
  // relic, each leading to a different method.
  types.AddAction("DrawRandomSetup", &RandomInitialSelection::DrawRandomSetup);
  types.AddAction("DrawRandomHero", &RandomInitialSelection::DrawRandomHero);
  types.AddAction("DrawRandomRelic", &RandomInitialSelection::DrawRandomRelic);
  types.AddAction("Animate", &RandomInitialSelection::Animate);
  // Differs from the "DrawRandom..." names above by more than its ending: this one belongs to
  // DrawRandomClass, not RandomInitialSelection.
  types.AddAction("DrawRandom", &DrawRandomClass::DrawRandom);
}

}  // namespace keepward
