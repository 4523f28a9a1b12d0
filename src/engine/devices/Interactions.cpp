/*
 * Reads a binding's comma-separated interactions by cutting one call at a time off the front of
 * the text and matching it whole. Blanks are not trimmed, and a later Hold or Press replaces an
 * earlier one.
 */
#include "engine/devices/Interactions.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace keepward {
namespace {

constexpr float kDefaultHoldSeconds = 0.4f;

/// The number in a call such as "Hold(duration=0.05)", given all that comes before the number.
template <class Number>
std::optional<Number> Argument(std::string_view call, std::string_view opening) {
  if (!call.starts_with(opening) || !call.ends_with(')')) return std::nullopt;
  Number number{};
  // The number has to end exactly at the closing parenthesis, so "Hold(duration=0.05s)" and
  // "Hold(duration=)" both give nothing.
  const auto [end, error] = std::from_chars(call.data() + opening.size(), &call.back(), number);
  if (error != std::errc{} || end != &call.back() || number < 0) return std::nullopt;
  return number;
}

}  // namespace

Interactions Interactions::Parse(std::string_view text) {
  Interactions parsed;
  while (!text.empty()) {
    const std::string_view call = text.substr(0, text.find(','));
    // The comma is removed with its call. The last call has none, so for "Press" the count is
    // capped at 5, not 6.
    text.remove_prefix(std::min(call.size() + 1, text.size()));
    const auto duration = Argument<float>(call, "Hold(duration=");
    const auto behavior = Argument<int>(call, "Press(behavior=");
    if (call == "Hold" || duration) {
      parsed.holdSeconds = duration.value_or(kDefaultHoldSeconds);
    } else if (call == "Press" || (behavior && *behavior <= 2)) {
      parsed.press = static_cast<PressTiming>(behavior.value_or(0));
    } else {
      throw std::invalid_argument(fmt::format("unknown interaction '{}'", call));
    }
  }
  return parsed;
}

}  // namespace keepward
