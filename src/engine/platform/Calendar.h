#pragma once

#include <chrono>
#include <string>

namespace keepward {

/// A moment of the calendar written with a `strftime` format, in this machine's time zone or in
/// UTC. A text that would not fit in 64 characters comes out empty.
std::string FormatLocalTime(std::chrono::system_clock::time_point when, const char* format);
std::string FormatUtcTime(std::chrono::system_clock::time_point when, const char* format);

}  // namespace keepward
