#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "input/IModalPanel.h"

namespace keepward {

class Text;

/// Plain sentences in one box, one after another, each shown until any key is pressed; the game
/// is paused meanwhile. Nothing in the game starts one yet: it is for scenes that want a few
/// words said without the story's portraits.
class DialogueManager final : public Component, public IModalPanel {
 public:
  static inline Ref<DialogueManager> Instance;

  /// Ends a dialogue that is still shown, then shows the first of these.
  void StartDialogue(const std::vector<std::string>& lines);
  /// The next sentence, or the end once there is none.
  void DisplayNextSentence();
  void EndDialogue();
  bool IsDialogueActive() const { return isDialogueActive; }

  Event<> OnDialogueComplete;
  Event<> OnDialogueStarted;
  Event<>& OpenedEvent() override { return OnDialogueStarted; }
  Event<>& ClosedEvent() override { return OnDialogueComplete; }

  Ref<SceneObject> dialogueBox;
  Ref<Text> dialogueText;

 private:
  void Awake() override;
  void Update() override;

  std::deque<std::string> sentences;
  bool isDialogueActive = false;
  /// The press that started the dialogue must not pass its first sentence too.
  int64_t startedFrame = -1;

  DESIGNER_FIELDS(DialogueManager, dialogueBox, dialogueText)
};

}  // namespace keepward
