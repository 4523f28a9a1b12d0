#include "battle_ui/hud/PlaytimeTimerUI.h"

#include "core/saving/SaveManager.h"
#include "engine/scene/Find.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Text.h"

namespace keepward {
namespace {

constexpr std::string_view kSaveKey = "playTime";

}  // namespace

// The clock

std::string PlaytimeTimerUI::Format(float seconds) {
  const int whole = static_cast<int>(seconds);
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

// The save notice

void GameSavedUI::Start() {
  if (const auto saves = SaveManager::Instance) {
    saves->OnSaved.Subscribe(this, &GameSavedUI::HandleSaved);
  }
  GetObject()->SetActive(false);
}

void GameSavedUI::HandleSaved() {
  GetObject()->SetActive(true);
  StartRoutine(HideLater());
}

Routine GameSavedUI::HideLater() {
  co_await Seconds(showTime);
  GetObject()->SetActive(false);
}

// The curved text

void StaticCurveText::Awake() { text = GetComponent<Text>(); }

float StaticCurveText::Sample(float place) const {
  if (curve.empty()) return 0;
  if (place <= curve.front().x) return curve.front().y;
  for (size_t i = 1; i < curve.size(); ++i) {
    const Vec2 from = curve[i - 1];
    const Vec2 to = curve[i];
    if (place > to.x) continue;
    const float span = to.x - from.x;
    return span > 0 ? from.y + (to.y - from.y) * (place - from.x) / span : to.y;
  }
  return curve.back().y;
}

void StaticCurveText::LateUpdate() {
  if (!text) return;
  const int count = text->CharacterCount();
  // A lone letter has no place along a line; it takes the curve's start.
  const float last = static_cast<float>(std::max(1, count - 1));
  for (TextBlock::Glyph& glyph : text->RebuildGlyphs()) {
    const float lift = Sample(static_cast<float>(glyph.character) / last) * curveScale;
    for (Vec2& corner : glyph.corners) corner.y += lift;
  }
}

}  // namespace keepward
