#include "engine/storage/PreferenceStore.h"

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueFile.h"

namespace keepward {
namespace {

/// Long enough that dragging a slider does not write on every frame.
constexpr float kWriteDelay = 1;
constexpr float kRetryDelay = 30;

/// The preferences file of the data folder, with a copy of its last good state. It is read once,
/// and written a second after a change, or when the game pauses or quits.
class Preferences final : public System {
 public:
  Preferences() : System({Phase::EndOfFrame}) {
    if (Files::PersistentDataPath().empty()) return;
    path = Files::PersistentDataPath() / "preferences.json";
    lastGood = Files::PersistentDataPath() / "preferences.last-good.json";
    Read();
    World::Current().OnPause.Subscribe(this, &Preferences::Flush);
    World::Current().OnQuit.Subscribe(this, &Preferences::Flush);
  }
  ~Preferences() override { Flush(); }

  void MarkChanged() {
    if (!writeAt) writeAt = Time::RealNow() + kWriteDelay;
  }

  bool Flush() {
    if (!writeAt || path.empty()) return true;
    if (!file.Write(path)) {
      writeAt = Time::RealNow() + kRetryDelay;
      return false;
    }
    writeAt.reset();
    std::ignore = file.Write(lastGood);  // Logged, but the preferences themselves are safe.
    return true;
  }

  KeyValueFile file;

 private:
  void Read() {
    // The game never writes a blank file, so one means a loss. A deleted one means a fresh start.
    const bool wasBlank = Files::ReadText(path) == "";
    if (file.Read(path) == KeyValueFile::ReadResult::Read && !wasBlank) return;
    KeyValueFile copy;
    copy.Read(lastGood);
    file.values = std::move(copy.values);
    MarkChanged();
    Flush();
  }

  void Run(Phase) override {
    if (writeAt && Time::RealNow() >= *writeAt) Flush();
  }

  std::filesystem::path path;
  std::filesystem::path lastGood;
  std::optional<float> writeAt;
};

}  // namespace

void PreferenceStore::Put(std::string_view key, Json value) {
  if (const Json* stored = Find(key); stored && *stored == value) return;
  World::Get<Preferences>().file.values[std::string(key)] = std::move(value);
  World::Get<Preferences>().MarkChanged();
}

const Json* PreferenceStore::Find(std::string_view key) {
  return World::Get<Preferences>().file.Find(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
  Preferences& preferences = World::Get<Preferences>();
  if (preferences.file.values.erase(std::string(key))) preferences.MarkChanged();
}

bool PreferenceStore::Save() { return World::Get<Preferences>().Flush(); }

void PreferenceStore::WarnAbout(std::string_view key, const std::exception& mismatch) {
  Log::Warning("The preference '{}' is ignored: {}", key, mismatch.what());
}

}  // namespace keepward
