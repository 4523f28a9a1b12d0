#pragma once

#include "engine/scene/Routine.h"

namespace keepward {

/// A component with work to do behind the loading screen.
class IInitializable {
 public:
  virtual ~IInitializable() = default;

  /// Runs to its end before the next object's begins.
  virtual Routine InitializeScene() = 0;
  /// Its share of the progress bar. Asked before the routine and again after it.
  virtual int CalculateTotalInitializationSteps() const = 0;
};

}  // namespace keepward
