#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/TypewriterText.h"

namespace keepward {

class ShopUI;

/// The merchant's greeting, typed out each time the shop opens: a line for the map about to be
/// played and the telling of the story that the run follows.
class MerchantChatDialogue final : public Component {
 public:
  /// The "Story" key of the greeting before that map, in that story mode.
  static std::string GreetingKey(int mapN, int storyMode);

  Ref<TypewriterText> _dialogueText;

 private:
  void Awake() override;
  void OnDestroy() override;
  void Greet();

  Ref<ShopUI> shop;

  DESIGNER_FIELDS(MerchantChatDialogue, _dialogueText)
};

}  // namespace keepward
