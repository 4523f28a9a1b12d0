#include "engine/platform/AnalyticsEvents.h"

#include <fmt/format.h>

#include <cctype>
#include <ctime>
#include <random>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"

namespace keepward {
namespace {

namespace fs = std::filesystem;

/// A random identifier in the usual 8-4-4-4-12 form. It is drawn from the machine, not from the
/// game's random source, so that it changes no run.
std::string NewUserId() {
  std::random_device device;
  std::uniform_int_distribution<unsigned> byte(0, 255);
  unsigned char bits[16];
  for (unsigned char& bit : bits) bit = static_cast<unsigned char>(byte(device));
  bits[6] = static_cast<unsigned char>((bits[6] & 0x0f) | 0x40);  // version 4: random
  bits[8] = static_cast<unsigned char>((bits[8] & 0x3f) | 0x80);  // the standard variant
  std::string id;
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
    id += fmt::format("{:02x}", bits[i]);
  }
  return id;
}

bool IsUserId(std::string_view text) {
  return !text.empty() && text.size() <= 64 &&
         text.find_first_not_of("0123456789abcdef-") == std::string_view::npos;
}

std::string UtcTimestamp() {
  const std::time_t seconds =
      std::chrono::system_clock::to_time_t(World::Current().GetPlatform().calendar());
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

}  // namespace

AnalyticsEvents& AnalyticsEvents::Service() { return World::Get<AnalyticsEvents>(); }

bool AnalyticsEvents::Initialize() {
  if (initialized) return true;
  folder = Files::PersistentDataPath();
  if (folder.empty()) return false;

  const fs::path idFile = folder / kUserIdFile;
  std::string stored = Files::ReadText(idFile).value_or("");
  while (!stored.empty() && std::isspace(static_cast<unsigned char>(stored.back())))
    stored.pop_back();
  if (IsUserId(stored)) {
    userId = std::move(stored);
  } else {
    if (!stored.empty()) Log::Warning("{} holds no user id; making a new one", idFile.string());
    userId = NewUserId();
    // Unkept, the id merely changes at the next launch.
    std::ignore = Files::WriteText(idFile, userId + "\n");
  }
  initialized = true;
  return true;
}

fs::path AnalyticsEvents::EventsFile() const {
  return folder.empty() ? fs::path() : folder / kEventsFile;
}

fs::path AnalyticsEvents::OldEventsFile() const {
  return folder.empty() ? fs::path() : folder / kOldEventsFile;
}

bool AnalyticsEvents::RecordEvent(const AnalyticsEvent& event) {
  if (!initialized || !collecting) {
    Log::Info("Analytics event {} let go: the service is not collecting", event.Name());
    return false;
  }
  const Json line{Json::Members{
      {"time", Json::From(UtcTimestamp())},
      {"userId", Json::From(externalUserId.empty() ? userId : externalUserId)},
      {"event", Json::From(event.Name())},
      {"parameters", Json{event.Parameters()}},
  }};
  const std::string text = line.Dump() + "\n";

  const fs::path file = EventsFile();
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  if (!error && size + text.size() > kMaxFileBytes) {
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
