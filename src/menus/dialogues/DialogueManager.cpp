/*
 * Shows queued sentences one by one with game time stopped. `StartDialogue` fills the queue and
 * shows the first; each key press then takes the next, and the press after the last ends the
 * dialogue and sets the time scale to 1.
 */
#include "menus/dialogues/DialogueManager.h"

#include "engine/devices/Devices.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace keepward {

void DialogueManager::Awake() {
  Instance = this;
  sentences.clear();
  if (dialogueBox) dialogueBox->SetActive(false);
}

void DialogueManager::StartDialogue(const std::vector<std::string>& lines) {
  if (isDialogueActive) EndDialogue();
  sentences.assign(lines.begin(), lines.end());
  OnDialogueStarted.Raise();
  isDialogueActive = true;
  startedFrame = Time::Frame();
  Time::SetScale(0);
  DisplayNextSentence();
}

void DialogueManager::DisplayNextSentence() {
  // An empty list given to `StartDialogue` ends here at once, so both events are still raised as a
  // pair.
  if (sentences.empty()) return EndDialogue();
  if (dialogueBox) dialogueBox->SetActive(true);
  if (dialogueText) dialogueText->SetText(sentences.front());
  sentences.pop_front();
}

void DialogueManager::EndDialogue() {
  if (dialogueBox) dialogueBox->SetActive(false);
  isDialogueActive = false;
  Time::SetScale(1);
  OnDialogueComplete.Raise();
}

void DialogueManager::Update() {
  if (!isDialogueActive || Time::Frame() == startedFrame) return;
  if (World::Get<Devices>().WasAnyKeyPressed()) DisplayNextSentence();
}

}  // namespace keepward
