#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/System.h"
#include "engine/storage/Json.h"

namespace keepward {

/// One event of play statistics: a name and its parameters, in the order they were added.
class AnalyticsEvent {
 public:
  explicit AnalyticsEvent(std::string eventName) : name(std::move(eventName)) {}

  template <class T>
  AnalyticsEvent& Add(std::string_view parameter, const T& value) {
    parameters.emplace_back(std::string(parameter), Json::From(value));
    return *this;
  }

  const std::string& Name() const { return name; }
  const Json::Members& Parameters() const { return parameters; }

 private:
  std::string name;
  Json::Members parameters;
};

/// The game's statistics service. It records events on this machine only: each is appended as one
/// JSON line to "analytics.jsonl" in the data folder, and nothing is ever sent anywhere. When the
/// file would pass `kMaxFileBytes` it becomes "analytics.old.jsonl", replacing the one before, so
/// the two together never hold more than twice that. The service has its own random user id,
/// kept in "analytics-user.txt" beside them.
class AnalyticsEvents final : public System {
 public:
  static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{256} * 1024;
  static constexpr std::string_view kEventsFile = "analytics.jsonl";
  static constexpr std::string_view kOldEventsFile = "analytics.old.jsonl";
  static constexpr std::string_view kUserIdFile = "analytics-user.txt";

  /// The current world's service.
  static AnalyticsEvents& Service();

  /// Reads its user id, or makes one. False without a data folder, where nothing can be kept.
  bool Initialize();
  /// Until then, events are let go unrecorded.
  void StartDataCollection() { collecting = true; }

  /// Empty before `Initialize`.
  const std::string& UserId() const { return userId; }
  /// The game's own id for the player, written with each event in place of the service's.
  void SetExternalUserId(std::string id) { externalUserId = std::move(id); }

  /// Appends the event to the file, with the time and the user id. False if it was not recorded.
  bool RecordEvent(const AnalyticsEvent& event);

  std::filesystem::path EventsFile() const;
  std::filesystem::path OldEventsFile() const;

 private:
  std::filesystem::path folder;
  std::string userId;
  std::string externalUserId;
  bool initialized = false;
  bool collecting = false;
};

}  // namespace keepward
