#pragma once

#include <optional>

#include "engine/scene/Event.h"

namespace keepward {

/// A value that arrives in a later frame. Copies share it. A routine can `co_await` it.
template <class T>
class AsyncResult {
 public:
  bool IsDone() const { return state->value.has_value(); }
  const T& Value() const { return state->value.value(); }
  /// From 0 to 1.
  float Progress() const { return IsDone() ? 1.0f : state->progress; }
  /// Raised at the moment the value arrives.
  Event<const T&>& OnDone() const { return state->onDone; }

  void SetProgress(float progress) const { state->progress = progress; }
  void Complete(T value) const {
    const auto kept = state;
    kept->value = std::move(value);
    kept->onDone.Raise(*kept->value);
  }

 private:
  /// Shared by all copies of a result, so that the one who finishes it reaches all who wait.
  struct State {
    std::optional<T> value;
    float progress = 0;
    Event<const T&> onDone;
  };
  std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace keepward
