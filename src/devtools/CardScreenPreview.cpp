#include "devtools/CardScreenPreview.h"

#include "battle_ui/ChooseUI.h"
#include "core/contracts/IDisplayable.h"
#include "core/scenes/LevelInitializer.h"
#include "menus/TooltipTrigger.h"

namespace keepward {

Routine CardScreenPreview::Preview() {
  co_await NextFrame();
  if (LevelInitializer::Instance) LevelInitializer::Instance->Initialize();
  const Ref<ChooseUI> cards = screen ? screen->GetComponent<ChooseUI>() : nullptr;
  if (!cards) co_return;
  std::optional<ChooseUI::Offers> shown;
  if (!offers.empty()) {
    shown.emplace();
    for (const Ref<Definition>& offer : offers) {
      if (const auto displayable = offer.As<IDisplayable>()) shown->push_back(displayable);
    }
  }
  cards->InitialiseChooseUI(shown);
  co_await RealSeconds(0.8f);
  if (hoverCard < 0 || hoverCard >= static_cast<int>(cards->GetCards().size())) co_return;
  if (const auto tooltip = cards->GetCards()[hoverCard]->GetComponentInChildren<TooltipTrigger>()) {
    tooltip->StartHover();
  }
}

}  // namespace keepward
