#pragma once

#include "engine/content/Definition.h"
#include "engine/scene/Component.h"

namespace keepward {

/// Placed in a scene by hand to look at a card screen: it counts the level as begun, opens the
/// screen with the offers named, whatever the screen would make of them, and once the cards have
/// slid in shows the tooltip of one of them.
class CardScreenPreview final : public Component {
 public:
  /// The object that holds the card screen.
  Ref<SceneObject> screen;
  /// What the cards offer; the screen's own draw when empty.
  std::vector<Ref<Definition>> offers;
  /// None below 0.
  int hoverCard = -1;

 private:
  void Start() override { StartRoutine(Preview()); }
  Routine Preview();

  DESIGNER_FIELDS(CardScreenPreview, screen, offers, hoverCard)
};

}  // namespace keepward
