#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"

namespace keepward {
namespace {

namespace fs = std::filesystem;
using WriteStep = Files::WriteStep;

struct Faults final : System {
  std::function<bool(WriteStep)> shouldFail;
};

/// The time spent waiting for the disk.
struct DiskWait final : System {
  double seconds = 0;
};

bool Allowed(WriteStep step) {
  const Faults* faults = World::TryGet<Faults>();
  if (!faults || !faults->shouldFail || !faults->shouldFail(step)) return true;
  errno = ENOSPC;
  return false;
}

/// An open file that closes itself.
class Descriptor {
 public:
  Descriptor() = default;
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() { Close(); }

  bool Open(const fs::path& path, int flags) {
    fd = open(path.c_str(), flags | O_CLOEXEC, 0666);
    return fd >= 0;
  }
  bool ReadAll(std::string& text) const {
    for (char buffer[16384];;) {
      const ssize_t count = read(fd, buffer, sizeof buffer);
      if (count == 0) return true;
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) text.append(buffer, count);
    }
  }
  bool WriteAll(std::string_view text) const {
    while (!text.empty()) {
      const ssize_t count = write(fd, text.data(), text.size());
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) text.remove_prefix(count);
    }
    return true;
  }
  bool Sync() const {
    const auto began = std::chrono::steady_clock::now();
    const bool synced = fsync(fd) == 0;
    if (World::Exists()) {
      World::Get<DiskWait>().seconds +=
          std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    }
    return synced;
  }
  bool Close() { return fd < 0 || close(std::exchange(fd, -1)) == 0; }

 private:
  int fd = -1;
};

bool MakeFolders(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  errno = error.value();
  return !error;
}

}  // namespace

double Files::SecondsSyncing() { return World::Get<DiskWait>().seconds; }

const fs::path& Files::PersistentDataPath() { return World::Current().GetPlatform().dataDir; }

bool Files::Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

std::optional<std::string> Files::ReadText(const fs::path& path) {
  Descriptor file;
  std::string text;
  if (!file.Open(path, O_RDONLY) || !file.ReadAll(text)) return std::nullopt;
  return text;
}

std::optional<std::chrono::system_clock::time_point> Files::LastWriteTime(const fs::path& path) {
  std::error_code error;
  const auto time = fs::last_write_time(path, error);
  if (error) return std::nullopt;
  return std::chrono::file_clock::to_sys(time);
}

bool Files::Delete(const fs::path& path) {
  std::error_code error;
  fs::remove(path, error);
  return !error;
}

bool Files::WriteText(const fs::path& path, std::string_view text) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  const fs::path temporary = fs::path(path) += ".tmp";

  Descriptor file;
  const bool written = Allowed(WriteStep::MakeFolders) && MakeFolders(folder) &&  //
                       Allowed(WriteStep::Open) &&
                       file.Open(temporary, O_WRONLY | O_CREAT | O_TRUNC) &&  //
                       Allowed(WriteStep::Write) && file.WriteAll(text) &&    //
                       Allowed(WriteStep::Sync) && file.Sync() &&             //
                       Allowed(WriteStep::Close) && file.Close() &&           //
                       Allowed(WriteStep::Rename) && rename(temporary.c_str(), path.c_str()) == 0;
  if (!written) {
    const std::string reason = std::strerror(errno);
    Delete(temporary);
    Log::Error("Could not write {}: {}", path.string(), reason);
    return false;
  }

  // The new file is in place; without this a power cut could merely bring the old one back.
  Descriptor directory;
  if (!Allowed(WriteStep::SyncFolder) || !directory.Open(folder, O_RDONLY) || !directory.Sync()) {
    Log::Warning("Could not sync {}: {}", folder.string(), std::strerror(errno));
  }
  return true;
}

bool Files::AppendText(const fs::path& path, std::string_view text) {
  Descriptor file;
  const bool written = Allowed(WriteStep::MakeFolders) &&
                       MakeFolders(path.has_parent_path() ? path.parent_path() : ".") &&
                       Allowed(WriteStep::Open) && file.Open(path, O_WRONLY | O_CREAT | O_APPEND) &&
                       Allowed(WriteStep::Write) && file.WriteAll(text) &&
                       Allowed(WriteStep::Close) && file.Close();
  if (!written) Log::Error("Could not add to {}: {}", path.string(), std::strerror(errno));
  return written;
}

bool Files::SetAside(const fs::path& path) {
  fs::path aside = fs::path(path) += ".damaged";
  for (int i = 2; Exists(aside); ++i) aside = fs::path(path) += fmt::format(".damaged.{}", i);
  if (rename(path.c_str(), aside.c_str()) != 0) {
    Log::Error("Could not set the damaged {} aside: {}", path.string(), std::strerror(errno));
    return false;
  }
  Log::Warning("{} is damaged and was kept as {}", path.string(), aside.filename().string());
  return true;
}

void Files::InjectFaults(std::function<bool(WriteStep)> shouldFail) {
  World::Get<Faults>().shouldFail = std::move(shouldFail);
}

}  // namespace keepward
