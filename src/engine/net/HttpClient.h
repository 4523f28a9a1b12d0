#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/AsyncResult.h"
#include "engine/scene/System.h"

namespace keepward {

/// How a web request ended.
struct HttpResponse {
  /// An answer came, with a status below 400.
  bool succeeded = false;
  /// The answer's status, or 0 when none came.
  long status = 0;
  /// The start of the answer's body.
  std::string body;
  /// Why it failed, in words for the log; empty on success.
  std::string error;
};

/// A form's fields, by name, in the order they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Web requests, made and answered on a thread of their own, so that no frame ever waits for the
/// network. An answer reaches the main thread in the update phase of a later frame, through the
/// result that the request returned; a routine can `co_await` it. When the application ends, what
/// is still under way is abandoned at once, and its results never arrive.
///
/// It writes nothing to the log, so that a component that posts the log cannot feed on its own
/// failures; the caller decides what a failure is worth.
class HttpClient final : public System {
 public:
  HttpClient();
  ~HttpClient() override;

  /// Posts the fields as a form ("application/x-www-form-urlencoded"). Only http and https are
  /// spoken, an address without a scheme is taken as https, and over https the server's
  /// certificate and name are verified.
  AsyncResult<HttpResponse> PostForm(std::string url, const FormFields& fields);

  /// The longest that a later request may take from start to end, connecting included.
  void SetTimeout(float seconds) { timeoutSeconds = seconds; }

  /// Requests that were made and have not been answered yet.
  int Pending() const { return static_cast<int>(waiting.size()); }

  /// The fields as a form's body: names and values percent-encoded, a space as "+".
  static std::string EncodeForm(const FormFields& fields);

 private:
  struct Worker;

  void Run(Phase phase) override;
  void Abandon();

  std::unique_ptr<Worker> worker;
  std::vector<std::pair<uint64_t, AsyncResult<HttpResponse>>> waiting;
  uint64_t lastId = 0;
  float timeoutSeconds = 20;
  bool abandoned = false;
};

}  // namespace keepward
