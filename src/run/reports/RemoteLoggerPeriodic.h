#pragma once

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/scene/Component.h"

namespace keepward {

/// Sends every line of the log to the developers' web form, in a batch every few seconds of game
/// time: the first as soon as it starts, and none while the game is paused. It uses the same form
/// as `RemoteLogger`, and without one it neither listens nor sends. Kept across scenes.
class RemoteLoggerPeriodic final : public Component {
 public:
  static inline Ref<RemoteLoggerPeriodic> Instance;

  const std::vector<std::string>& LogQueue() const { return logQueue; }
  bool IsSending() const { return isSending; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void CheckContent() const override;

 private:
  void HandleLog(const LogEntry& entry);
  Routine SendLogsPeriodically();
  Routine SendLog(std::string text);

  std::string playerId;
  std::vector<std::string> logQueue;
  bool isSending = false;
  /// While it writes its own line, which it does not send.
  bool writingOwnLine = false;
  /// Seconds of game time between two batches.
  float sendInterval = 5;

  DESIGNER_FIELDS(RemoteLoggerPeriodic, sendInterval)
};

}  // namespace keepward
