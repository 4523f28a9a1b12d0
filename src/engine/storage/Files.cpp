/*
 * Replaces, extends, reads and renames files through POSIX calls whose errno ends up in the log
 * messages. WriteText fills a temporary file beside the target, syncs and closes it, renames it
 * over the target and then syncs the folder. A step runs only if those before it succeeded, and
 * Allowed stands in front of it so that a test can make it fail. Temporary names carry the process
 * id, by which ClearLeftovers tells an abandoned file from one still being written.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <cstring>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"

namespace keepward {
namespace {

namespace fs = std::filesystem;
using WriteStep = Files::WriteStep;

/// A test's wish to fail some steps of writing a file.
struct Faults final : System {
  std::function<bool(WriteStep)> shouldFail;
};

// Sets errno itself, because the callers build their log message from it just as they do after a
// failed system call. Without a Faults system or a function in it, the step goes ahead.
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

  // Use it once per object, since fd is overwritten without closing what it held. The mode matters
  // only with O_CREAT, and the umask narrows it.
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
  // One write may take only part of the text: if 4 of 10 bytes go out, the view shrinks to the
  // last 6 and the loop goes on. An interrupted call is simply repeated.
  bool WriteAll(std::string_view text) const {
    while (!text.empty()) {
      const ssize_t count = write(fd, text.data(), text.size());
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) text.remove_prefix(count);
    }
    return true;
  }
  bool Sync() const { return fsync(fd) == 0; }
  // The exchange clears fd before the result is known, so the destructor cannot close the same
  // number again after it has been given to another file. Closing twice counts as success.
  bool Close() { return fd < 0 || close(std::exchange(fd, -1)) == 0; }

 private:
  int fd = -1;
};

// A rename or a new file is recorded in the folder, which syncing the file itself need not cover.
bool SyncFolder(const fs::path& folder) {
  Descriptor directory;
  return directory.Open(folder, O_RDONLY) && directory.Sync();
}

bool MakeFolders(const fs::path& folder) {
  std::error_code error;
  // An existing folder yields false without an error, so success is judged by the error and not by
  // this result.
  const bool made = fs::create_directories(folder, error);
  errno = error.value();
  // A new folder is an entry of its parent, which must reach the disk before anything inside it.
  if (made && folder.has_parent_path()) std::ignore = SyncFolder(folder.parent_path());
  return !error;
}

/// "NAME.PID.N.tmp": two games that share a data folder, or two writes of one game that overlap,
/// never write into one temporary file, where the second would empty the first's text before it
/// took the file's place.
fs::path TemporaryFor(const fs::path& path) {
  static std::atomic<unsigned> written = 0;
  return fs::path(path) += fmt::format(".{}.{}.tmp", getpid(), written++);
}

/// The writer of "NAME.PID.N.tmp", or 0 if the name is not one of ours.
pid_t WriterOf(std::string_view temporary, std::string_view name) {
  if (!temporary.starts_with(name) || !temporary.ends_with(".tmp")) return 0;
  // With the name "a.json", "a.json.412.0.tmp" leaves ".412.0", from which 412 is read. If the
  // name itself ends in ".tmp" the length can wrap around, but substr then stops at the end and
  // the next test fails.
  temporary = temporary.substr(name.size(), temporary.size() - name.size() - 4);
  if (!temporary.starts_with('.')) return 0;
  pid_t writer = 0;
  const auto [end, error] =
      std::from_chars(temporary.data() + 1, temporary.data() + temporary.size(), writer);
  if (error != std::errc() || end == temporary.data() + temporary.size() || *end != '.') return 0;
  return writer;
}

}  // namespace

void Files::ClearLeftovers(const fs::path& path) {
  const std::string name = path.filename().string();
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(path.parent_path(), error)) {
    const std::string other = entry.path().filename().string();
    const pid_t writer = WriterOf(other, name);
    // Signal 0 sends nothing and only asks whether the process exists. Zero and negative ids must
    // be kept out, as kill takes them for process groups. Any error but ESRCH, such as EPERM for
    // another user's process, leaves the file alone.
    const bool isGone = writer > 0 && writer != getpid() && kill(writer, 0) != 0 && errno == ESRCH;
    if (isGone || other == name + ".tmp") Delete(entry.path());
  }
}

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
  const fs::path temporary = TemporaryFor(path);

  Descriptor file;
  // The sync must come before the rename, or a crash could leave the new name on a file whose text
  // never reached the disk. Close comes before it too, because it can still report a failed write.
  const bool written = Allowed(WriteStep::MakeFolders) && MakeFolders(folder) &&  //
                       Allowed(WriteStep::Open) &&
                       file.Open(temporary, O_WRONLY | O_CREAT | O_TRUNC) &&  //
                       Allowed(WriteStep::Write) && file.WriteAll(text) &&    //
                       Allowed(WriteStep::Sync) && file.Sync() &&             //
                       Allowed(WriteStep::Close) && file.Close() &&           //
                       Allowed(WriteStep::Rename) && rename(temporary.c_str(), path.c_str()) == 0;
  if (!written) {
    // Copied first, because Delete may change errno.
    const std::string reason = std::strerror(errno);
    Delete(temporary);
    Log::Error("Could not write {}: {}", path.string(), reason);
    return false;
  }

  // The new file is in place; without this a power cut could merely bring the old one back.
  if (!Allowed(WriteStep::SyncFolder) || !SyncFolder(folder)) {
    Log::Warning("Could not sync {}: {}", folder.string(), std::strerror(errno));
  }
  ClearLeftovers(fs::path(folder) / path.filename());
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
  // The search for a free name matters because rename silently replaces an existing file. With
  // ".damaged" and ".damaged.2" taken, it settles on ".damaged.3".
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
