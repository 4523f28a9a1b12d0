#pragma once

#include "defenders/CurrenciesManager.h"

namespace keepward {

/// Lets the wallet find the hero once the level scene has started, so that it follows the hero's
/// Resources and Gold bonuses. A scene with a wallet needs one.
class InitialiseSingletonsReset final : public Component {
 private:
  void Start() override {
    if (CurrenciesManager::Instance) CurrenciesManager::Instance->GetGameObjects();
  }
};

}  // namespace keepward
