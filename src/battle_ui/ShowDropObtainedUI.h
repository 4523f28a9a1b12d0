#pragma once

#include "engine/scene/Component.h"
#include "input/IModalPanel.h"

namespace keepward {

/// The popup that shows an item just obtained.
/// TODO: show it.
class ShowDropObtainedUI final : public Component, public IModalPanel {
 public:
  Event<> OnOpenUI;
  Event<> OnCloseUI;

  Event<>& OpenedEvent() override { return OnOpenUI; }
  Event<>& ClosedEvent() override { return OnCloseUI; }
};

}  // namespace keepward
