#pragma once

#include <deque>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/Component.h"

namespace keepward {

struct HttpResponse;

/// Sends an error report to the developers' web form as soon as an error or an exception is
/// logged, with the last few ordinary lines before it. One report is under way at a time; an error
/// that comes meanwhile is not reported. Kept across scenes.
///
/// The form is named by two preferences, "ErrorReportEndpoint" (its address) and
/// "ErrorReportField" (the field that carries the text). Both are empty at first, and then this
/// component neither listens nor sends: nothing leaves the machine.
class RemoteLogger final : public Component {
 public:
  static inline Ref<RemoteLogger> Instance;
  static constexpr size_t kRecentLines = 5;

  /// Whether both preferences name a form.
  static bool IsConfigured();
  /// Posts the text in the form's field. The answer comes in a later frame.
  static AsyncResult<HttpResponse> Post(std::string text);
  /// The preference "PlayerId", made from a new random id if there is none yet.
  static std::string GetPlayerID();

  const std::deque<std::string>& RecentLogs() const { return recentLogs; }
  bool IsSending() const { return isSending; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void HandleLog(const LogEntry& entry);
  Routine SendLog(std::string text);
  std::string FormatLine(const LogEntry& entry) const;

  std::string playerId;
  std::deque<std::string> recentLogs;
  bool isSending = false;
};

}  // namespace keepward
