/*
 * Reads colours written as hexadecimal text, and returns nothing for malformed input.
 */
#include "engine/math/Color.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/math/Math.h"

namespace keepward {

std::optional<Color> Color::Parse(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  const char* end = text.data() + text.size();
  uint32_t bits = 0;
  // Parsing stops at the first character that is no hex digit, so "#12345G" is refused.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  return text.size() == 7 ? FromRgb(bits) : FromRgb(bits >> 8).WithAlpha((bits & 255) / 255.0f);
}

}  // namespace keepward
