/*
 * Counts up letters in real time and passes the whole number to the Text beside it.
 */
#include "engine/ui/TypewriterText.h"

#include "engine/platform/Failure.h"

namespace keepward {

void TypewriterText::ShowText(std::string markup) {
  Label()->SetText(std::move(markup));
  // Needed even for an unchanged text, which SetText ignores.
  Label()->SetVisibleCharacters(0);
  typed = 0;
  typing = true;
}

void TypewriterText::Skip() {
  Label()->SetVisibleCharacters(TextBlock::kAllCharacters);
  typing = false;
}

void TypewriterText::Update() {
  if (!typing) return;
  typed += charactersPerSecond * Time::RealDelta();
  // At 45 letters a second, 0.1 seconds give 4.5, so 4 show. An empty text ends here at once.
  const int count = static_cast<int>(typed);
  if (count >= Label()->CharacterCount()) return Skip();
  Label()->SetVisibleCharacters(count);
}

Ref<Text> TypewriterText::Label() const {
  const Ref<Text> label = GetComponent<Text>();
  if (!label) throw Failure(Owner().Path() + " has a TypewriterText but no Text");
  return label;
}

}  // namespace keepward
