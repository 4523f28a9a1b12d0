#pragma once

#include <stdexcept>
#include <string>

namespace keepward {

/// A fault on a known line of the recipe or score that is being baked.
struct SourceError : std::runtime_error {
  SourceError(int faultyLine, const std::string& message)
      : std::runtime_error(message), line(faultyLine) {}

  int line;
};

}  // namespace keepward
