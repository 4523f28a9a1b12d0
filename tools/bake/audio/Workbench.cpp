/*
 * Runs other programs inside a private temporary folder and returns what they print. Each Run
 * overwrites the same output.txt and waits for the program to end before reading it. Other files
 * stay until the object is destroyed, so one program can read what an earlier one wrote.
 */
#include "Workbench.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace keepward {

Workbench::Workbench() {
  std::string pattern = std::filesystem::temp_directory_path() / "keepward-bake-XXXXXX";
  // Replaces the X's in place, so the pattern then holds the real name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  folder = pattern;
}

Workbench::~Workbench() {
  // With an error code, a failed removal cannot throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

std::string Workbench::Run(std::vector<std::string> command) const {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  // These pointers lead into the strings of the command, which must stay unchanged until the
  // spawn.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const std::string log = File("output.txt");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Comes after the redirection of stdout, or stderr would still go to the parent's output.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int error =
      posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    throw std::runtime_error(fmt::format("cannot run {}: {}", command[0], std::strerror(error)));
  }

  int status = 0;
  // A status of 0 means a normal exit with code 0, so death by a signal fails too.
  const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
  std::string output = ReadWholeFile(log);
  if (!succeeded) throw std::runtime_error(fmt::format("{} failed: {}", command[0], output));
  return output;
}

std::string ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace keepward
