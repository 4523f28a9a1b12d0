#pragma once

namespace keepward {

/// Logs the exception that is being handled.
void LogCurrentException() noexcept;

/// Runs one callback. An exception ends that callback and is logged; the game goes on.
template <class Callback>
void Guarded(Callback&& callback) noexcept {
  try {
    callback();
  } catch (...) {
    LogCurrentException();
  }
}

}  // namespace keepward
