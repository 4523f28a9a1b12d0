/*
 * Turns score data into text and colours for the rows, leaving out whatever child or text a row
 * lacks.
 */
#include "battle_ui/scores/ScoreItemLocalization.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace keepward {

std::string FormatGroupedThousands(int number) {
  // Widened first, because the lowest int has no positive counterpart in int.
  const std::string digits = std::to_string(std::abs(static_cast<long long>(number)));
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever a multiple of three digits remains: 12345 gets one at i = 2, with
    // three left, giving "12,345".
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return number < 0 ? "-" + grouped : grouped;
}

Ref<Text> TextAt(const Ref<SceneObject>& parent, std::string_view path) {
  const Ref<SceneObject> found = parent ? parent->Find(path) : nullptr;
  return found ? found->GetComponent<Text>() : nullptr;
}

void FillScoreRow(const Ref<SceneObject>& row, const ScoreRowData& data) {
  if (const auto name = TextAt(row, "ItemName")) name->SetText(data.label);
  if (const auto value = TextAt(row, "ItemValue")) {
    value->SetText(data.value);
    value->SetColor(data.colour);
  }
  if (const auto points = TextAt(row, "ItemScore")) {
    points->SetText(FormatGroupedThousands(data.points));
  }
}

std::string RolledAmount(int from, int to, float t) {
  // Clamping keeps a late frame from overshooting the end amount: from 100 to 200, t = 0.25 gives
  // "125" and t = 1.3 gives "200".
  const float amount =
      static_cast<float>(from) + static_cast<float>(to - from) * std::clamp(t, 0.0f, 1.0f);
  return FormatGroupedThousands(static_cast<int>(std::nearbyint(amount)));
}

Color ScoreValueColour(float value) {
  if (value > 0) return Color::Parse("#59D94A").value_or(Color{0, 1, 0, 1});
  return Color::Parse("#F10A0A").value_or(Color{1, 0, 0, 1});
}

}  // namespace keepward
