/*
 * Formats whole numbers with thousands separators and picks a colour by sign.
 */
#include "battle_ui/ScoreItemLocalization.h"

#include <cstdlib>

namespace keepward {

std::string FormatGroupedThousands(int number) {
  // Widened first, as the lowest int has no positive counterpart in int.
  const std::string digits = std::to_string(std::abs(static_cast<long long>(number)));
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    // 1234567 becomes 1,234,567.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return number < 0 ? "-" + grouped : grouped;
}

// Zero takes the red as well.
Color ScoreValueColour(float value) {
  if (value > 0) return Color::Parse("#59D94A").value_or(Color{0, 1, 0, 1});
  return Color::Parse("#F10A0A").value_or(Color{1, 0, 0, 1});
}

}  // namespace keepward
