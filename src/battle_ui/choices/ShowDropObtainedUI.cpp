/*
 * Fills one reusable popup with an item and runs it through a small cycle: shown but locked,
 * closable after a delay, then hidden. The flag isActive carries that state from OpenRoutine,
 * which sets it once the delay is over, to Update, which ignores keys until then. Closing goes in
 * a fixed order of hiding, running the caller's action and raising the close event, because the
 * action may open the popup again. HideUI lifts the input block but leaves the time scale at 0.
 */
#include "battle_ui/choices/ShowDropObtainedUI.h"

#include "abilities/data/RelicSO.h"
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "defenders/data/WeaponSO.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/devices/Devices.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "input/GameInput.h"
#include "menus/tooltips/TooltipFiller.h"

namespace keepward {
namespace {

constexpr float kClosableAfter = 1;
constexpr float kLegendaryGlow = 1.8f;

}  // namespace

void ShowDropObtainedUI::Awake() {
  Instance = this;
  tooltip = GetComponentInChildren<TooltipFiller>(Inactive::Include);
}

void ShowDropObtainedUI::Start() { HideUI(); }

Rarity ShowDropObtainedUI::GetRarity(const IDisplayable& displayable) {
  if (const auto* weapon = dynamic_cast<const WeaponSO*>(&displayable)) return weapon->GetRarity();
  if (const auto* relic = dynamic_cast<const RelicSO*>(&displayable)) return relic->GetRarity();
  return Rarity::None;
}

bool ShowDropObtainedUI::IsShown() const { return panel && panel->IsActiveSelf(); }

void ShowDropObtainedUI::ShowITooltipDisplayableUI(Ref<IDisplayable> displayable,
                                                   std::function<void()> closeAction,
                                                   bool isUnlock) {
  if (!displayable) return;
  const Rarity rarity = GetRarity(*displayable);
  const auto weapon = displayable.As<WeaponSO>();
  if (tooltip) {
    // Only weapons carry a level here, and any other item is shown as level 1.
    tooltip->SetDisplayable(displayable.As<ITooltipDisplayable>(), weapon ? weapon->level : 1,
                            rarity, true);
  }
  if (dropImage) {
    dropImage->SetSprite(displayable->GetImage());
    dropImage->properties.Set(MaterialColor::Outline, UtilsClass::GetRarityColor(rarity));
    // Set to 0 for the other rarities because the picture is reused, and a legendary item's glow
    // would otherwise stay on the next one.
    dropImage->properties.Set(MaterialFloat::ShineGlow,
                              rarity == Rarity::Legendary ? kLegendaryGlow : 0);
  }
  if (rarity == Rarity::Epic || rarity == Rarity::Legendary || isUnlock) {
    StartRoutine(PlayLuckyNextFrame());
  }
  onCloseAction = std::move(closeAction);
  if (_unlockedTransform) _unlockedTransform->SetActive(isUnlock);

  // Shown again from its own close action, it is counted again: that close is still to come.
  const bool wasShown = IsShown() || isActive;
  // The routine of an item being replaced must not run on. If it had waited 0.6 s, it would make
  // the new item closable after only 0.4 s.
  opening.Stop();
  opening = StartRoutine(OpenRoutine());
  Time::SetScale(0);
  if (onShowFeedback) onShowFeedback->Play();
  if (!wasShown) {
    OnOpenUI.Raise();
  } else {
    CustomDebug::Log("The popup shows {} in place of the item it showed", displayable->GetId());
  }
}

Routine ShowDropObtainedUI::OpenRoutine() {
  // Locks the popup against Update, so a key pressed in the heat of play cannot dismiss an item
  // before it is seen.
  isActive = false;
  if (continueHint) continueHint->SetActive(false);
  if (panel) panel->SetActive(true);
  if (GameInput::Instance) GameInput::Instance->BlockAllEvents(true);
  // The item's tooltip stands beside its picture once the panel has its layout.
  co_await NextFrame();
  if (const auto trigger = tooltip ? tooltip->GetTooltipTrigger() : nullptr) trigger->StartHover();
  // Counted in real time, since the time scale is 0 while the popup is up and a scaled wait would
  // never end.
  co_await RealSeconds(kClosableAfter);
  isActive = true;
  if (continueHint) continueHint->SetActive(true);
}

Routine ShowDropObtainedUI::PlayLuckyNextFrame() {
  co_await NextFrame();
  // The feedback hangs under the parent of the picture, not under the picture itself. A missing
  // link in the chain means no celebration and no error.
  const auto image = dropImage ? dropImage->GetObject()->Parent() : nullptr;
  const auto feedback = image ? image->Find("Feedbacks/OnLuckyFeedbacks") : nullptr;
  if (const auto player = feedback ? feedback->GetComponent<FeedbackPlayer>() : nullptr) {
    player->Play();
  }
}

void ShowDropObtainedUI::HideUI() {
  isActive = false;
  if (const auto trigger = tooltip ? tooltip->GetTooltipTrigger() : nullptr) {
    trigger->ForceHideTooltip();
  }
  if (panel) panel->SetActive(false);
  if (GameInput::Instance) GameInput::Instance->BlockAllEvents(false);
}

void ShowDropObtainedUI::Update() {
  if (!isActive || !World::Get<Devices>().WasAnyKeyPressed()) return;
  // Hidden before the action runs, as hiding afterwards would take down a popup that the action
  // had just opened.
  HideUI();
  // The action may show the popup again, with an action of its own.
  const std::function<void()> action = std::exchange(onCloseAction, {});
  if (action) action();
  // Raised last: when the action reopens the popup, a listener counting open panels goes from 1 to
  // 2 and back to 1, never through 0.
  OnCloseUI.Raise();
}

}  // namespace keepward
