/*
 * Turns log lines into error reports: ordinary lines go into a short rolling buffer, and an error
 * or exception joins that buffer, the player's id and the stack trace into one text, which a
 * routine posts to the form. Only the instance that won in `Awake` listens to the log, and only
 * when the form is configured. The static helpers for the form and the id also serve
 * `RemoteLoggerPeriodic`.
 */
#include "run/reports/RemoteLogger.h"

#include "core/scenes/DontDestroyOnLoadManager.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Random.h"
#include "engine/scene/World.h"
#include "engine/storage/PreferenceStore.h"

namespace keepward {

bool RemoteLogger::IsConfigured() {
  return !PreferenceStore::Get<std::string>("ErrorReportEndpoint").empty() &&
         !PreferenceStore::Get<std::string>("ErrorReportField").empty();
}

AsyncResult<HttpResponse> RemoteLogger::Post(std::string text) {
  return World::Get<HttpClient>().PostForm(
      PreferenceStore::Get<std::string>("ErrorReportEndpoint"),
      {{PreferenceStore::Get<std::string>("ErrorReportField"), std::move(text)}});
}

std::string RemoteLogger::GetPlayerID() {
  auto id = PreferenceStore::Get<std::string>("PlayerId");
  if (id.empty()) {
    id = Random::NewUuid();
    // Stored as soon as it is made, so that later callers find this id instead of making another.
    PreferenceStore::Set("PlayerId", id);
  }
  return id;
}

void RemoteLogger::Awake() {
  if (BecomeUnique(Instance, this)) KeepAcrossScenes(GetObject());
}

void RemoteLogger::OnEnable() {
  // A duplicate waits for its end, and with no form nothing is even kept.
  if (Instance == this && IsConfigured()) {
    Log::OnAnyLine().Subscribe(this, &RemoteLogger::HandleLog);
  }
}

void RemoteLogger::Start() { playerId = GetPlayerID(); }

void RemoteLogger::OnDisable() { Log::OnAnyLine().Unsubscribe(this, &RemoteLogger::HandleLog); }

std::string RemoteLogger::FormatLine(const LogEntry& entry) const {
  const std::string time = FormatLocalTime(World::Current().GetPlatform().calendar(), "%H:%M:%S");
  return fmt::format("[{}] [{}] {}", time, LogTypeName(entry.type), entry.text);
}

void RemoteLogger::HandleLog(const LogEntry& entry) {
  std::string line = FormatLine(entry);
  if (entry.type != LogType::Error && entry.type != LogType::Exception) {
    if (recentLogs.size() >= kRecentLines) recentLogs.pop_front();
    recentLogs.push_back(std::move(line));
    return;
  }
  // An error that is dropped here does not enter `recentLogs` either, so no later report shows it.
  if (isSending) return;
  std::string report = fmt::format("PlayerID: {}\n=== Recent Logs ===\n", playerId);
  // The buffer is not emptied by a report, so two errors close together can carry the same recent
  // lines.
  for (const std::string& recent : recentLogs) report += recent + '\n';
  report += fmt::format("=== Error/Exception ===\n{}\n{}", line, entry.stackTrace);
  // The trace brings its own line ends; a report ends with one all the same.
  if (!report.ends_with('\n')) report += '\n';
  StartRoutine(SendLog(std::move(report)));
}

Routine RemoteLogger::SendLog(std::string text) {
  // Raised before the wait and lowered after it, whether or not the post succeeded; a failed post
  // must not block the reports that follow.
  isSending = true;
  const HttpResponse response = co_await Post(std::move(text));
  isSending = false;
  // A warning, which never starts a report of its own.
  if (!response.succeeded) Log::Warning("RemoteLogger failed: {}", response.error);
}

}  // namespace keepward
