#pragma once

#include "core/util/CustomDebug.h"
#include "engine/scene/Component.h"
#include "input/IModalPanel.h"

namespace keepward {

class WeaponSO;

/// The choice of which of three weapons to break up for half its price in Gold, when the hero
/// obtains a weapon while carrying two.
/// TODO: the cards of the three weapons, the confirmation, the Gold and the slot the new one takes.
class ChooseDismantleWeaponUI : public Component, public IModalPanel {
 public:
  virtual void ShowDismantleWeaponUI(Ref<WeaponSO> /*newWeapon*/) {
    CustomDebug::Log("There is no screen yet to choose which weapon to dismantle");
  }

  Event<> OnOpenUI;
  Event<> OnCloseUI;

  Event<>& OpenedEvent() override { return OnOpenUI; }
  Event<>& ClosedEvent() override { return OnCloseUI; }
};

}  // namespace keepward
