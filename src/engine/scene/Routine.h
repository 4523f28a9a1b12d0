#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/AsyncResult.h"

namespace keepward {

struct RoutineTask;

/// Something for a routine to wait for. Apart from `EndOfFrame`, a wait ends in a later frame,
/// right after the updates.
struct Wait {
  enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds };
  Kind kind = Kind::NextFrame;
  float seconds = 0;
};

constexpr Wait NextFrame() { return {}; }
/// After this frame is drawn, before its destructions.
constexpr Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
constexpr Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
constexpr Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }

/// Waits until the condition holds, testing it at once and then once a frame.
template <class Condition>
struct Until {
  // GCC 12 destroys a lambda written inside `co_await` twice.
  static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference instead");
  explicit Until(Condition condition) : condition(condition) {}
  Condition condition;
};

/// Names a started routine, to stop it or to `co_await` it. An empty one counts as finished.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool IsRunning() const;
  /// Cuts the routine off and runs its destructors. From inside, it ends at its next wait.
  void Stop() const;

 private:
  friend class RoutineScheduler;
  friend class Routine;
  explicit RoutineHandle(std::shared_ptr<RoutineTask> task) : task(std::move(task)) {}
  std::shared_ptr<RoutineTask> task;
};

/// A coroutine that runs over several frames once a component starts it. It takes its arguments
/// by value and is never a capturing lambda. It may `co_await` a `Wait`, an `Until`, an
/// `AsyncResult`, a `RoutineHandle`, or another `Routine`, which then runs as a part of it.
class [[nodiscard]] Routine {
 public:
  class promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  ~Routine() {
    if (frame) frame.destroy();
  }

  /// What each running routine keeps beside its frame: its task, and the exception that ended it.
  class promise_type {
    /// What a routine waits on; it pauses unless that is ready already.
    struct Pause {
      bool ready = false;
      bool await_ready() const { return ready; }
      void await_suspend(Frame) const {}
      void await_resume() const {}
    };
    /// Waits on an `AsyncResult`, and gives its value.
    template <class T>
    struct PauseForResult : Pause {
      AsyncResult<T> result;
      T await_resume() const { return result.Value(); }
    };
    /// Waits on a routine run as part of this one, and passes on its exception.
    struct PauseForInner : Pause {
      Frame inner;
      void await_resume() const {
        if (inner.promise().exception) std::rethrow_exception(inner.promise().exception);
      }
    };

   public:
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    Pause await_transform(Wait wait);
    Pause await_transform(const RoutineHandle& other);
    PauseForInner await_transform(const Routine& inner);
    template <class Condition>
    Pause await_transform(Until<Condition> until) {
      return PauseUntil(until.condition);
    }
    template <class T>
    PauseForResult<T> await_transform(const AsyncResult<T>& result) {
      return {PauseUntil([result] { return result.IsDone(); }), result};
    }

   private:
    friend class RoutineScheduler;
    Pause PauseUntil(std::function<bool()> condition);

    RoutineTask* task = nullptr;
    std::exception_ptr exception;
  };

 private:
  friend class RoutineScheduler;
  explicit Routine(Frame frame) : frame(frame) {}
  Frame frame;
};

}  // namespace keepward
