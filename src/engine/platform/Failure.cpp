/*
 * Captures raw return addresses cheaply when a trace is made and turns them into readable names
 * only when it is printed.
 */
#include "engine/platform/Failure.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>

namespace keepward {
namespace {

constexpr int kMostFrames = 24;

std::string Demangle(const char* symbol) {
  // The demangler allocates with `malloc`, hence `free`. It gives null for a name it cannot read,
  // which is then returned unchanged.
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : symbol;
}

}  // namespace

StackTrace::StackTrace() : frames(kMostFrames) {
  frames.resize(backtrace(frames.data(), kMostFrames));
}

std::string StackTrace::ToString() const {
  std::string text;
  // Frame 0 is the trace's own constructor.
  for (size_t i = 1; i < frames.size(); ++i) {
    Dl_info info{};
    dladdr(frames[i], &info);
    // Counted from where the module was loaded, so the offset stays the same between launches.
    const auto offset = static_cast<char*>(frames[i]) - static_cast<char*>(info.dli_fbase);
    text += fmt::format("  at {:.150} [{:#x}]\n", info.dli_sname ? Demangle(info.dli_sname) : "?",
                        offset);
  }
  return text;
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = Demangle(type.name());
  // The search ends at the first `<`, so scopes inside template arguments do not count:
  // `a::Box<b::Item>` gives `Box<b::Item>`.
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace keepward
