#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace keepward {

/// The calls that led to the place where it was made. Names are looked up only when asked for.
class StackTrace {
 public:
  StackTrace();
  std::string ToString() const;

 private:
  std::vector<void*> frames;
};

/// An exception that remembers where it was thrown, for the log.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  const StackTrace& Trace() const { return trace; }

 private:
  StackTrace trace;
};

/// A C++ type's name as the source spells it, without namespaces or enclosing classes.
std::string ShortTypeName(const std::type_info& type);

}  // namespace keepward
