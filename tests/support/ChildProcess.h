#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace keepward {

/// Asks again and again, in real time, for long enough that a busy machine is no reason to fail.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

/// Another program, which never outlives the test.
class ChildProcess {
 public:
  /// The first word is looked up on the PATH.
  explicit ChildProcess(std::vector<std::string> command);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  /// All that it has printed so far, on either stream.
  std::string Output() const;
  bool HasEnded();
  /// Waits for its end. Negative if a signal ended it or it would not end.
  int ExitStatus();
  /// Sends SIGTERM and waits.
  int Terminate();

 private:
  int output;
  pid_t id;
  std::optional<int> status;
};

}  // namespace keepward
