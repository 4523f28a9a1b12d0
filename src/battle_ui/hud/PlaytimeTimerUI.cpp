/*
 * Adds up the frames' time while started, keeps the sum under one save key and writes it as a
 * clock to a child text.
 */
#include "battle_ui/hud/PlaytimeTimerUI.h"

#include "engine/scene/Find.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Text.h"

namespace keepward {
namespace {

constexpr std::string_view kSaveKey = "playTime";

}  // namespace

std::string PlaytimeTimerUI::Format(float seconds) {
  const int whole = static_cast<int>(seconds);
  // The fraction is cut off: 125.9 becomes 125 and reads "02:05". Two digits are only a minimum,
  // so 6000 reads "100:00".
  return fmt::format("{0:02}:{1:02}", whole / 60, whole % 60);
}

void PlaytimeTimerUI::Awake() {
  timer = 0;
  timerUI = GetComponentInChildren<Text>(Inactive::Include);
}

void PlaytimeTimerUI::Update() {
  if (!start) return;
  timer += Time::Delta();
  if (timerUI) timerUI->SetText(Format(timer));
}

void PlaytimeTimerUI::SaveState() { SaveStore::Save(kSaveKey, timer); }

void PlaytimeTimerUI::LoadStateAwake() { timer = SaveStore::Load(kSaveKey, 0.f); }

void PlaytimeTimerUI::LoadStateStart() {
  if (timerUI) timerUI->SetText(Format(timer));
}

}  // namespace keepward
