/*
 * Appends analytics events as JSON to a file in the persistent data folder, under a user id kept
 * beside it. Initialize must succeed before RecordEvent writes anything, as it sets the folder and
 * the id. When the file would grow too large it is set aside as the old one, so at most two are
 * kept.
 */
#include "engine/platform/AnalyticsEvents.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/platform/Calendar.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"

namespace keepward {
namespace {

namespace fs = std::filesystem;

// Accepts 1 to 64 lowercase hexadecimal digits and hyphens, which a UUID in lowercase with its 36
// characters fits. A capital letter is enough to have the id replaced.
bool IsUserId(std::string_view text) {
  return !text.empty() && text.size() <= 64 &&
         text.find_first_not_of("0123456789abcdef-") == std::string_view::npos;
}

}  // namespace

AnalyticsEvents& AnalyticsEvents::Service() { return World::Get<AnalyticsEvents>(); }

bool AnalyticsEvents::Initialize() {
  if (initialized) return true;
  folder = Files::PersistentDataPath();
  // The service stays uninitialized here, so a later call tries again.
  if (folder.empty()) return false;

  const fs::path idFile = folder / kUserIdFile;
  std::string stored = Files::ReadText(idFile).value_or("");
  // The id is written with a line break, which IsUserId would refuse. The cast is needed because
  // std::isspace is undefined for negative values of char.
  while (!stored.empty() && std::isspace(static_cast<unsigned char>(stored.back())))
    stored.pop_back();
  if (IsUserId(stored)) {
    userId = std::move(stored);
  } else {
    // A file that is missing or blank is the normal first launch and gives no warning.
    if (!stored.empty()) Log::Warning("{} holds no user id; making a new one", idFile.string());
    userId = Random::NewUuid();
    // Unkept, the id merely changes at the next launch.
    std::ignore = Files::WriteText(idFile, userId + "\n");
  }
  initialized = true;
  return true;
}

fs::path AnalyticsEvents::EventsFile() const {
  // Without a folder the path stays empty instead of becoming a bare file name in the working
  // directory.
  return folder.empty() ? fs::path() : folder / kEventsFile;
}

fs::path AnalyticsEvents::OldEventsFile() const {
  return folder.empty() ? fs::path() : folder / kOldEventsFile;
}

bool AnalyticsEvents::RecordEvent(const AnalyticsEvent& event) {
  // Events from before initialization are dropped, not queued, and the caller learns of it by the
  // false.
  if (!initialized || !collecting) {
    Log::Info("Analytics event {} let go: the service is not collecting", event.Name());
    return false;
  }
  const Json line{Json::Members{
      {"time",
       Json::From(FormatUtcTime(World::Current().GetPlatform().calendar(), "%Y-%m-%dT%H:%M:%SZ"))},
      {"userId", Json::From(externalUserId.empty() ? userId : externalUserId)},
      {"event", Json::From(event.Name())},
      {"parameters", Json{event.Parameters()}},
  }};
  const std::string text = line.Dump() + "\n";

  const fs::path file = EventsFile();
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  // The new line is counted before it is written, so a file that it would push past the limit is
  // set aside first. If the size cannot be read, as before the first event, this is skipped and
  // the append goes ahead.
  if (!error && size + text.size() > kMaxFileBytes) {
    // Renaming replaces the previous old file, whose events are gone from then on.
    fs::rename(file, OldEventsFile(), error);
    if (error) {
      // Rather lose the older events than let the file grow without end.
      Log::Warning("Could not set {} aside ({}); starting it afresh", file.string(),
                   error.message());
      fs::remove(file, error);
    }
  }
  return Files::AppendText(file, text);
}

}  // namespace keepward
