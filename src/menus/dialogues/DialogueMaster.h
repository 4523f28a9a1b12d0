#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// Plays the story's dialogues.
/// TODO: the dialogues themselves; so far it only counts the bosses' deaths that call for one.
class DialogueMaster final : public Component {
 public:
  void OnBossKilledDialogue() { ++bossKilledDialogues; }
  int GetStoryMode() const { return _storyMode; }

  int bossKilledDialogues = 0;
  /// Which of the story's tellings this run follows, 1 to 4; the merchant greets by it too.
  int _storyMode = 1;
};

}  // namespace keepward
