#pragma once

#include "core/contracts/IDisplayable.h"
#include "core/util/CustomDebug.h"
#include "engine/scene/Component.h"
#include "input/IModalPanel.h"

namespace keepward {

/// A screen that offers a few cards, of which the player takes one.
/// TODO: draw the offers, show the cards, pause the game and hand over the chosen one.
class ChooseUI : public Component, public IModalPanel {
 public:
  using Offers = std::vector<Ref<IDisplayable>>;

  /// Opens the screen with the given offers, or with a draw from its own.
  virtual void InitialiseChooseUI(const std::optional<Offers>& /*overrideDisplayablesList*/) {
    CustomDebug::Log("{} has no cards to show", Owner().Name());
  }

  Event<> OnOpenChooseUI;
  Event<> OnCloseChooseUI;

  Event<>& OpenedEvent() override { return OnOpenChooseUI; }
  Event<>& ClosedEvent() override { return OnCloseChooseUI; }
};

}  // namespace keepward
