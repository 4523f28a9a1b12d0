#pragma once

#include <fmt/format.h>

#include <string>

#include "engine/scene/Event.h"

namespace keepward {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// "Error", "Assert", "Warning", "Log" or "Exception".
std::string_view LogTypeName(LogType type);

/// One line of the log.
struct LogEntry {
  LogType type = LogType::Log;
  std::string text;
  /// Only failures have one.
  std::string stackTrace;

  bool IsFailure() const { return type != LogType::Log && type != LogType::Warning; }
};

/// The log: warnings and failures go to the terminal, and every line to the listeners.
/// For the main thread only.
class Log {
 public:
  /// A developer line. It is not even formatted unless someone wants such lines.
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    if (WantsInfo()) Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
  }
  static void Assert(bool condition, std::string_view text) {
    if (!condition) Write(LogType::Assert, std::string(text));
  }
  static void Write(LogType type, std::string text);

  static bool WantsInfo();

  enum class Echo { Nothing, Problems, Everything };
  /// What is printed on the terminal; `Problems` at first.
  static void SetEcho(Echo echo);

  /// Raised for every line but the developer lines.
  static Event<const LogEntry&>& OnProblem();
  /// Raised for every line.
  static Event<const LogEntry&>& OnAnyLine();
};

}  // namespace keepward
