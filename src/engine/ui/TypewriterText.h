#pragma once

#include "engine/ui/Text.h"

namespace keepward {

/// Reveals the text of its object letter by letter, in real time, so also while the game is
/// paused. Words stand where they will end up from the start.
class TypewriterText final : public Component {
 public:
  /// Starts over with this text. On an inactive object the letters wait until it is shown.
  void ShowText(std::string markup);
  /// Shows the rest at once.
  void Skip();
  bool IsTyping() const { return typing; }

 private:
  void Update() override;
  Ref<Text> Label() const;

  float charactersPerSecond = 45;

  bool typing = false;
  float typed = 0;

  DESIGNER_FIELDS(TypewriterText, charactersPerSecond)
};

}  // namespace keepward
