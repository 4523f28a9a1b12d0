/*
 * Breaks a moment into calendar fields, in local time or in UTC, and hands both kinds to one
 * helper that writes the text.
 */
#include "engine/platform/Calendar.h"

#include <ctime>

namespace keepward {
namespace {

std::string Format(const std::tm& parts, const char* format) {
  char text[64] = {};
  std::strftime(text, sizeof text, format, &parts);
  return text;
}

}  // namespace

std::string FormatLocalTime(std::chrono::system_clock::time_point when, const char* format) {
  // A `time_t` counts whole seconds here, so no format can show fractions.
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  // The `_r` form fills the caller's own struct instead of a shared static one.
  localtime_r(&seconds, &local);
  return Format(local, format);
}

std::string FormatUtcTime(std::chrono::system_clock::time_point when, const char* format) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  return Format(utc, format);
}

}  // namespace keepward
