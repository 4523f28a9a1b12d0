#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace keepward {

/// A temporary folder in which other programs are run; it is removed with everything in it.
class Workbench {
 public:
  Workbench();
  ~Workbench();
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;

  std::string File(const std::string& name) const { return folder / name; }

  /// Runs a program, without a shell, and gives what it printed. Throws that text if it fails.
  std::string Run(std::vector<std::string> command) const;

 private:
  std::filesystem::path folder;
};

std::string ReadWholeFile(const std::filesystem::path& file);

}  // namespace keepward
