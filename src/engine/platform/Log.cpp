/*
 * Sends each entry first to the terminal, as far as the echo setting allows, and then to the
 * listeners. `Write` adds a stack trace to failures, while a caught `Failure` brings its own; both
 * ways meet in `Publish`. The echo setting and the notifying flag are plain globals without a
 * lock.
 */
#include "engine/platform/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "engine/platform/Failure.h"

namespace keepward {
namespace {

Log::Echo currentEcho = Log::Echo::Problems;
bool notifying = false;

// Built at the first line printed. The `_st` sink does no locking of its own.
spdlog::logger& Terminal() {
  static spdlog::logger terminal = [] {
    spdlog::logger made("keepward", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    made.set_pattern("%^%l%$: %v");
    return made;
  }();
  return terminal;
}

void Publish(const LogEntry& entry) {
  if (entry.type == LogType::Log) {
    if (currentEcho == Log::Echo::Everything) Terminal().info(entry.text);
  } else if (currentEcho != Log::Echo::Nothing) {
    if (entry.IsFailure()) {
      Terminal().error("{}\n{}", entry.text, entry.stackTrace);
    } else {
      Terminal().warn(entry.text);
    }
  }

  // A listener that logs, or throws, would otherwise hear itself for ever.
  if (notifying) return;
  // A line logged by a listener meanwhile still reaches the terminal, since the echo comes before
  // this check.
  notifying = true;
  if (entry.type != LogType::Log) Log::OnProblem().Raise(entry);
  Log::OnAnyLine().Raise(entry);
  notifying = false;
}

}  // namespace

std::string_view LogTypeName(LogType type) {
  switch (type) {
    case LogType::Error:
      return "Error";
    case LogType::Assert:
      return "Assert";
    case LogType::Warning:
      return "Warning";
    case LogType::Log:
      return "Log";
    case LogType::Exception:
      return "Exception";
  }
  return "Log";
}

void Log::Write(LogType type, std::string text) {
  LogEntry entry{type, std::move(text)};
  // Taken here, so it shows where the line was logged.
  if (entry.IsFailure()) entry.stackTrace = StackTrace().ToString();
  Publish(entry);
}

bool Log::WantsInfo() { return currentEcho == Echo::Everything || OnAnyLine().HasListeners(); }

void Log::SetEcho(Echo echo) { currentEcho = echo; }

Event<const LogEntry&>& Log::OnProblem() {
  // Made on first use, so it can be subscribed to even while other statics are being set up.
  static Event<const LogEntry&> event;
  return event;
}

Event<const LogEntry&>& Log::OnAnyLine() {
  static Event<const LogEntry&> event;
  return event;
}

void LogCurrentException() noexcept {
  try {
    // Throws the current exception again to sort it by type. Outside a `catch` block this would
    // end the program.
    throw;
  } catch (const Failure& failure) {
    // Published directly, because `Write` would replace the trace of the throw with one of this
    // handler.
    Publish({LogType::Exception, failure.what(), failure.Trace().ToString()});
  } catch (const std::exception& exception) {
    Log::Write(LogType::Exception, exception.what());
  } catch (...) {
    Log::Write(LogType::Exception, "unknown exception");
  }
}

}  // namespace keepward
