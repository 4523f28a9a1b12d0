#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// The popup that shows an item just obtained.
/// TODO: show it.
class ShowDropObtainedUI final : public Component {
 public:
  Event<> OnCloseUI;
};

}  // namespace keepward
