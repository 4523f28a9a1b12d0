#pragma once

#include <vector>

#include "engine/scene/Routine.h"
#include "engine/scene/System.h"

namespace keepward {

/// Resumes the started routines, oldest first.
class RoutineScheduler final : public System {
 public:
  RoutineScheduler() : System({Phase::Routines, Phase::EndOfFrame}) {}
  ~RoutineScheduler() override;

  /// Takes a routine on without running it, so that its owner can note the handle first.
  RoutineHandle Adopt(Routine routine);
  /// Runs it up to its first wait.
  static void Begin(const RoutineHandle& handle) { Resume(handle.task); }

 private:
  friend class Routine;
  friend class RoutineHandle;

  void Run(Phase phase) override;
  static void SetWait(RoutineTask& task, Wait wait);
  static bool IsDue(RoutineTask& task, Phase phase);
  static void Resume(std::shared_ptr<RoutineTask> task);
  static void Stop(RoutineTask& task);

  std::vector<std::shared_ptr<RoutineTask>> tasks;
};

}  // namespace keepward
