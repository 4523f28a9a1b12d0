/*
 * Drives coroutines over several frames by resuming each when its latest wait is over. A
 * `co_await` passes through await_transform, which records the wait in the routine's task before
 * the frame pauses; Run then asks IsDue and hands due tasks to Resume. Nested routines share their
 * caller's task, with `frames` as the call stack. An ended task stays in `tasks` until the close
 * of a Run.
 */
#include "engine/scene/RoutineScheduler.h"

#include <optional>

#include "engine/platform/Guarded.h"
#include "engine/scene/Time.h"

namespace keepward {

/// A started routine and what it is waiting for.
struct RoutineTask : std::enable_shared_from_this<RoutineTask> {
  // Owns the root's frame, while `frames` below merely refers to frames.
  std::optional<Routine> root;
  /// The root's frame and those of the routines nested in it, innermost last.
  std::vector<Routine::Frame> frames;
  // True while a frame or the condition runs, when Stop must not free them.
  bool executing = false;
  bool ended = false;

  Wait::Kind kind = Wait::Kind::NextFrame;
  int64_t waitingSince = 0;
  double wakeTime = 0;
  std::function<bool()> condition;
  std::shared_ptr<RoutineTask> awaited;
  // Weak, so that waiting for a routine does not keep the waiter's task alive.
  std::vector<std::weak_ptr<RoutineTask>> waiters;
};

bool RoutineHandle::IsRunning() const { return task && !task->ended; }

void RoutineHandle::Stop() const {
  // The routine's destructors may overwrite this handle.
  if (const auto kept = task) RoutineScheduler::Stop(*kept);
}

auto Routine::promise_type::await_transform(Wait wait) -> Pause {
  RoutineScheduler::SetWait(*task, wait);
  return {};
}

auto Routine::promise_type::await_transform(const RoutineHandle& other) -> Pause {
  // With nothing left to wait for, the routine goes straight on, unless it was itself stopped from
  // inside: then it pauses here so that it can be freed.
  if (!other.IsRunning()) return {.ready = !task->ended};
  RoutineScheduler::SetWait(*task, NextFrame());
  task->awaited = other.task;
  other.task->waiters.push_back(task->weak_from_this());
  return {};
}

auto Routine::promise_type::await_transform(const Routine& inner) -> PauseForInner {
  inner.frame.promise().task = task;
  // The pause that follows is no wait: Resume sees a new innermost frame and runs it at once.
  task->frames.push_back(inner.frame);
  return {{}, inner.frame};
}

auto Routine::promise_type::PauseUntil(std::function<bool()> condition) -> Pause {
  if (!task->ended && condition()) return {.ready = true};
  // Sets the kind under which IsDue gets as far as testing the condition, from the next frame on.
  RoutineScheduler::SetWait(*task, NextFrame());
  task->condition = std::move(condition);
  return {};
}

RoutineScheduler::~RoutineScheduler() {
  for (const auto& task : std::exchange(tasks, {})) Stop(*task);
}

RoutineHandle RoutineScheduler::Adopt(Routine routine) {
  auto task = std::make_shared<RoutineTask>();
  routine.frame.promise().task = task.get();
  task->frames.push_back(routine.frame);
  // Moving a Routine hands over the same frame, so the handle stored in `frames` remains valid.
  task->root.emplace(std::move(routine));
  tasks.push_back(task);
  return RoutineHandle(std::move(task));
}

void RoutineScheduler::Run(Phase phase) {
  // The count is taken beforehand, so routines adopted during this pass wait for another. They may
  // also make `tasks` reallocate, hence the index and the copy that Resume takes.
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    if (IsDue(*tasks[i], phase)) Resume(tasks[i]);
  }
  std::erase_if(tasks, [](const auto& task) { return task->ended; });
}

void RoutineScheduler::SetWait(RoutineTask& task, Wait wait) {
  task.kind = wait.kind;
  task.waitingSince = Time::Frame();
  const bool real = wait.kind == Wait::Kind::RealSeconds;
  task.wakeTime = (real ? Time::clock.realNow : Time::clock.now) + wait.seconds;
}

bool RoutineScheduler::IsDue(RoutineTask& task, Phase phase) {
  // Frame times are floats, so thirty sixtieths may fall a hair short of half a second.
  constexpr double kSlack = 1e-6;

  if (task.ended) return false;
  if (phase == Phase::EndOfFrame) return task.kind == Wait::Kind::EndOfFrame;
  // A wait begun in this frame cannot end in it, so even Seconds(0) lasts until the next one.
  if (task.kind == Wait::Kind::EndOfFrame || task.waitingSince == Time::Frame()) return false;
  if (task.kind == Wait::Kind::Seconds) return Time::clock.now + kSlack >= task.wakeTime;
  if (task.kind == Wait::Kind::RealSeconds) return Time::clock.realNow + kSlack >= task.wakeTime;
  // Resume wakes waiters itself when a routine finishes; this catches one that was stopped from
  // outside, as Stop wakes nobody.
  if (task.awaited) return task.awaited->ended;
  if (!task.condition) return true;

  bool due = false;
  // Keeps Stop from destroying the condition while it runs, should it stop its own routine. The
  // Stop below then does the freeing.
  task.executing = true;
  try {
    due = task.condition();
  } catch (...) {
    LogCurrentException();
    task.ended = true;
  }
  task.executing = false;
  if (task.ended) Stop(task);
  return due && !task.ended;
}

void RoutineScheduler::Resume(std::shared_ptr<RoutineTask> task) {
  // Cleared before resuming, because the routine may record its next wait while it runs.
  task->condition = nullptr;
  task->awaited.reset();
  task->executing = true;
  while (!task->ended) {
    const Routine::Frame frame = task->frames.back();
    frame.resume();
    if (!frame.done()) {
      if (task->frames.back() == frame) break;  // It waits, rather than calling a nested routine.
      continue;
    }
    task->frames.pop_back();
    task->ended |= task->frames.empty();
    // A nested routine's exception normally passes to its caller, which rethrows it on resuming.
    // It is reported here when no caller will be resumed.
    if (task->ended && frame.promise().exception) {
      Guarded([&] { std::rethrow_exception(frame.promise().exception); });
    }
  }
  task->executing = false;
  if (!task->ended) return;

  Stop(*task);
  for (const auto& weak : std::exchange(task->waiters, {})) {
    const auto waiter = weak.lock();
    // A waiter goes on at once, unless it has ended or has since moved on to another wait.
    if (waiter && !waiter->ended && !waiter->executing && waiter->awaited == task) Resume(waiter);
  }
}

void RoutineScheduler::Stop(RoutineTask& task) {
  task.ended = true;
  if (task.executing || !task.root) return;  // A running frame is freed once it pauses.
  task.condition = nullptr;
  task.awaited.reset();
  task.frames.clear();
  // Moved out first, because its destructors may stop it again.
  const Routine root = std::move(*task.root);
  // Emptied before `root` is destroyed on return, so a Stop made by those destructors finds
  // nothing to free.
  task.root.reset();
}

}  // namespace keepward
