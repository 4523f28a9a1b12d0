/*
 * Reads back the events that the analytics service has written, one JSON value a line. The file is
 * read anew on each call, so events written since the last one are included.
 */
#include "support/RecordedEvents.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/AnalyticsEvents.h"

namespace keepward {

std::vector<Json> JsonLines(const std::filesystem::path& file) {
  std::vector<Json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const auto parsed = Json::Parse(line);
    EXPECT_TRUE(parsed) << "not JSON: " << line;
    // A bad line fails the test but is only left out, and reading goes on.
    if (parsed) lines.push_back(*parsed);
  }
  return lines;
}

std::vector<Json> RecordedEvents() { return JsonLines(AnalyticsEvents::Service().EventsFile()); }

std::vector<std::string> RecordedEventNames() {
  std::vector<std::string> names;
  for (const Json& event : RecordedEvents())
    names.push_back(Member(event, "event").To<std::string>());
  return names;
}

Json RecordedParameters(std::string_view event) {
  Json found;
  for (const Json& line : RecordedEvents()) {
    // Later lines overwrite earlier ones, so the last event wins.
    if (Member(line, "event") == Json::From(event)) found = Member(line, "parameters");
  }
  return found;
}

// The result refers into `object`, which must outlive it, or to a static null.
const Json& Member(const Json& object, std::string_view name) {
  static const Json missing;
  if (!std::holds_alternative<Json::Members>(object.value)) return missing;
  for (const auto& [key, value] : object.AsMembers()) {
    if (key == name) return value;
  }
  return missing;
}

}  // namespace keepward
