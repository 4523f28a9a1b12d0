/*
 * Queues log lines with their stack traces and, from one endless routine, joins the queue into a
 * batch, posts it and waits for the interval. `Awake` settles which instance stays, `OnEnable`
 * subscribes it to the log and `Start` begins the loop, the last two only for that instance and
 * with a form configured.
 */
#include "run/reports/RemoteLoggerPeriodic.h"

#include "core/scenes/DontDestroyOnLoadManager.h"
#include "core/util/CustomDebug.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Failure.h"
#include "run/reports/RemoteLogger.h"

namespace keepward {

void RemoteLoggerPeriodic::Awake() {
  if (BecomeUnique(Instance, this)) KeepAcrossScenes(GetObject());
}

void RemoteLoggerPeriodic::OnEnable() {
  if (Instance == this && RemoteLogger::IsConfigured()) {
    Log::OnAnyLine().Subscribe(this, &RemoteLoggerPeriodic::HandleLog);
  }
  isSending = false;
}

void RemoteLoggerPeriodic::Start() {
  playerId = RemoteLogger::GetPlayerID();
  if (Instance == this && RemoteLogger::IsConfigured()) StartRoutine(SendLogsPeriodically());
}

void RemoteLoggerPeriodic::OnDisable() {
  Log::OnAnyLine().Unsubscribe(this, &RemoteLoggerPeriodic::HandleLog);
}

void RemoteLoggerPeriodic::CheckContent() const {
  if (!(sendInterval > 0)) throw Failure("sendInterval must be above 0, or it would never wait");
}

void RemoteLoggerPeriodic::HandleLog(const LogEntry& entry) {
  if (writingOwnLine) return;
  logQueue.push_back(
      fmt::format("[{}] {}\n{}", LogTypeName(entry.type), entry.text, entry.stackTrace));
}

Routine RemoteLoggerPeriodic::SendLogsPeriodically() {
  for (;;) {
    if (isSending || logQueue.empty()) {
      // Without this flag `HandleLog` would queue the line written here, and a quiet log would
      // still produce a batch each time.
      writingOwnLine = true;
      CustomDebug::Log("RemoteLogger: No logs to send. -- sending {} && queue # {}", isSending,
                       logQueue.size());
      writingOwnLine = false;
    } else {
      isSending = true;
      std::string batch;
      for (const std::string& entry : logQueue) batch += entry + "\n---------\n";
      // Emptied before the wait, so that lines logged while the post is under way gather for the
      // next batch instead of being wiped with this one.
      logQueue.clear();
      co_await SendLog(std::move(batch));
      isSending = false;
    }
    // The wait starts after the answer, so two batches lie the interval plus the time of the post
    // apart.
    co_await Seconds(sendInterval);
  }
}

Routine RemoteLoggerPeriodic::SendLog(std::string text) {
  // Whether it arrived is not looked at: a lost batch is only lost.
  co_await RemoteLogger::Post(std::move(text));
}

}  // namespace keepward
