#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// Plays the story's dialogues.
/// TODO: the dialogues themselves; so far it only counts the bosses' deaths that call for one.
class DialogueMaster final : public Component {
 public:
  void OnBossKilledDialogue() { ++bossKilledDialogues; }

  int bossKilledDialogues = 0;
};

}  // namespace keepward
