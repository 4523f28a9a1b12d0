#pragma once

#include "engine/math/Math.h"
#include "engine/platform/Log.h"

namespace keepward {

/// The game's developer log. Nothing is formatted while nobody listens.
class CustomDebug {
 public:
  template <class Value>
  static void Log(const Value& value) {
    keepward::Log::Info("{}", value);
  }
  static void Log(Vec2 point) { keepward::Log::Info("({:.2f}, {:.2f})", point.x, point.y); }
  template <class First, class... Rest>
  static void Log(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    keepward::Log::Info(format, std::forward<First>(first), std::forward<Rest>(rest)...);
  }

  /// A line about something that should not have happened, marked so that it is easy to find.
  template <class Value>
  static void LogBug(const Value& value) {
    keepward::Log::Info("-- BUGASO -- {}", value);
  }
  template <class First, class... Rest>
  static void LogBug(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    if (!keepward::Log::WantsInfo()) return;
    LogBug(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
  }
};

}  // namespace keepward
