/*
 * Runs another program with both its output streams going to one in-memory file, which can be read
 * at any moment and never fills up as a pipe would. `Terminate` signals the child and then waits
 * in `ExitStatus`, which polls `HasEnded` through `Eventually` until the child is reaped or 60
 * seconds have passed.
 */
#include "support/ChildProcess.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <system_error>
#include <thread>

namespace keepward {

bool Eventually(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

ChildProcess::ChildProcess(std::vector<std::string> command)
    : output(memfd_create("output", MFD_CLOEXEC)) {
  std::vector<char*> words;
  words.reserve(command.size() + 1);
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);

  id = fork();
  if (id < 0) throw std::system_error(errno, std::generic_category(), command[0]);
  if (id > 0) return;
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  dup2(output, STDOUT_FILENO);
  dup2(output, STDERR_FILENO);
  execvp(words[0], words.data());
  _exit(127);
}

ChildProcess::~ChildProcess() {
  Terminate();
  if (!HasEnded()) {
    kill(id, SIGKILL);
    waitpid(id, nullptr, 0);
  }
  close(output);
}

// `pread` takes its own offset, so reading does not move the file position that the child goes on
// writing at.
std::string ChildProcess::Output() const {
  std::string text;
  char buffer[4096];
  for (ssize_t count; (count = pread(output, buffer, sizeof(buffer), std::ssize(text))) > 0;) {
    text.append(buffer, count);
  }
  return text;
}

bool ChildProcess::HasEnded() {
  // Once `status` is set the child has been reaped, and its id must not be waited for again.
  if (int raw = 0; !status && waitpid(id, &raw, WNOHANG) == id) {
    // An exit with 3 gives 3; an end by SIGTERM, signal 15, gives -15.
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -WTERMSIG(raw);
  }
  return status.has_value();
}

int ChildProcess::ExitStatus() {
  return Eventually([this] { return HasEnded(); }) ? *status : -1;
}

int ChildProcess::Terminate() {
  if (!HasEnded()) kill(id, SIGTERM);
  return ExitStatus();
}

}  // namespace keepward
