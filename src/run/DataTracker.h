#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// Sends the analytics events of a run.
/// TODO: the events themselves, their counters, and keeping itself across scenes.
class DataTracker : public Component {
 public:
  static inline Ref<DataTracker> Instance;

  /// A level ended, won or lost.
  virtual void LogLevelCompleted(bool /*win*/) {}
  /// The run is over; the counts of games played and won are already stored.
  virtual void TrackAllGameOverMetrics(bool /*win*/) {}

 protected:
  void Awake() override { Instance = this; }
};

}  // namespace keepward
