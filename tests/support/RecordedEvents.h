#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/storage/Json.h"

namespace keepward {

/// Each line of a file of statistics, read as JSON; a line that is not JSON fails the test.
std::vector<Json> JsonLines(const std::filesystem::path& file);
/// The events that the analytics service has recorded in its current file, oldest first.
std::vector<Json> RecordedEvents();
/// The names of those events.
std::vector<std::string> RecordedEventNames();
/// The parameters of the last recorded event of that name, null if there is none.
Json RecordedParameters(std::string_view event);

/// A member of a JSON object; null if it has none by that name.
const Json& Member(const Json& object, std::string_view name);

}  // namespace keepward
