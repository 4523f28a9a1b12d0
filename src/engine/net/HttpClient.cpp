#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <mutex>
#include <thread>

#include "engine/platform/Failure.h"
#include "engine/scene/World.h"

namespace keepward {
namespace {

/// More of an answer than this is not kept: nobody reads long answers.
constexpr size_t kLongestBody = size_t{64} * 1024;
/// How long the worker sleeps when nothing wakes it; only a bound, never a delay.
constexpr int kIdleWaitMs = 1000;

/// Starts libcurl once, at the first request, and ends it when the process exits.
struct GlobalCurl {
  GlobalCurl() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw Failure("libcurl cannot start");
  }
  ~GlobalCurl() { curl_global_cleanup(); }
};

size_t KeepBody(char* data, size_t size, size_t count, void* user) {
  auto& body = *static_cast<std::string*>(user);
  const size_t bytes = size * count;
  body.append(data, std::min(bytes, kLongestBody - std::min(body.size(), kLongestBody)));
  return bytes;
}

}  // namespace

/// The thread that owns every libcurl handle. The main thread only hands it requests and takes
/// its answers, each under the lock for a moment.
struct HttpClient::Worker {
  /// A request as the main thread hands it over.
  struct Request {
    uint64_t id = 0;
    std::string url;
    std::string body;
    long timeoutMs = 0;
  };
  /// A request in flight, with the answer received so far.
  struct Transfer {
    Request request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string received;
    char errorText[CURL_ERROR_SIZE] = {};
  };

  Worker() {
    static GlobalCurl global;
    multi = curl_multi_init();
    if (!multi) throw Failure("libcurl cannot start a transfer");
    thread = std::thread([this] { Loop(); });
  }

  ~Worker() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    curl_multi_wakeup(multi);
    thread.join();
    curl_multi_cleanup(multi);
  }

  void Add(Request request) {
    {
      std::lock_guard lock(mutex);
      incoming.push_back(std::move(request));
    }
    curl_multi_wakeup(multi);
  }

  std::vector<std::pair<uint64_t, HttpResponse>> TakeFinished() {
    std::lock_guard lock(mutex);
    return std::exchange(finished, {});
  }

 private:
  void Loop() {
    std::list<Transfer> transfers;
    for (;;) {
      std::vector<Request> arrived;
      {
        std::lock_guard lock(mutex);
        if (stopping) break;
        arrived = std::exchange(incoming, {});
      }
      for (Request& request : arrived) Start(transfers, std::move(request));

      int running = 0;
      curl_multi_perform(multi, &running);
      int left = 0;
      while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto transfer = std::ranges::find(transfers, message->easy_handle, &Transfer::easy);
        if (transfer == transfers.end()) continue;
        Finish(*transfer, message->data.result);
        Close(*transfer);
        transfers.erase(transfer);
      }
      curl_multi_poll(multi, nullptr, 0, kIdleWaitMs, nullptr);
    }
    // Abandoned: nothing is waited for.
    for (Transfer& transfer : transfers) Close(transfer);
  }

  void Close(Transfer& transfer) {
    curl_multi_remove_handle(multi, transfer.easy);
    curl_easy_cleanup(transfer.easy);
    curl_slist_free_all(transfer.headers);
  }

  void Start(std::list<Transfer>& transfers, Request request) {
    Transfer& transfer = transfers.emplace_back();
    transfer.request = std::move(request);
    CURL* easy = transfer.easy = curl_easy_init();
    if (!easy) {
      Report(transfer.request.id, {.error = "the request could not be made"});
      transfers.pop_back();
      return;
    }
    const Request& made = transfer.request;
    curl_easy_setopt(easy, CURLOPT_URL, made.url.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, made.body.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(made.body.size()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, made.timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, made.timeoutMs);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // An address written without its scheme is not sent in the clear.
    curl_easy_setopt(easy, CURLOPT_DEFAULT_PROTOCOL, "https");
    // A redirection is not followed: the text goes where the address says, or nowhere.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS, CURLPROTO_HTTP | CURLPROTO_HTTPS);
#endif
#if LIBCURL_VERSION_NUM >= 0x075700
    // Abandoning a request must not wait for its name to be looked up.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
#endif
    // Without this a long body would first wait for the server's leave to send it.
    transfer.headers = curl_slist_append(nullptr, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &KeepBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.received);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
      curl_easy_cleanup(easy);
      curl_slist_free_all(transfer.headers);
      Report(transfer.request.id, {.error = "the request could not be started"});
      transfers.pop_back();
    }
  }

  void Finish(Transfer& transfer, CURLcode code) {
    HttpResponse response;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(transfer.received);
    if (code != CURLE_OK) {
      response.error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(code);
    } else if (response.status >= 400) {
      response.error = fmt::format("the server answered with status {}", response.status);
    } else {
      response.succeeded = true;
    }
    Report(transfer.request.id, std::move(response));
  }

  void Report(uint64_t id, HttpResponse response) {
    std::lock_guard lock(mutex);
    finished.emplace_back(id, std::move(response));
  }

  CURLM* multi = nullptr;
  std::thread thread;
  std::mutex mutex;
  bool stopping = false;
  std::vector<Request> incoming;
  std::vector<std::pair<uint64_t, HttpResponse>> finished;
};

HttpClient::HttpClient() : System({Phase::Update}) {
  World::Current().OnQuit.Subscribe(this, &HttpClient::Abandon);
}

HttpClient::~HttpClient() = default;

AsyncResult<HttpResponse> HttpClient::PostForm(std::string url, const FormFields& fields) {
  AsyncResult<HttpResponse> result;
  if (abandoned) return result;
  if (!worker) worker = std::make_unique<Worker>();
  const long timeoutMs = std::max(1L, std::lround(timeoutSeconds * 1000));
  worker->Add({++lastId, std::move(url), EncodeForm(fields), timeoutMs});
  waiting.emplace_back(lastId, result);
  return result;
}

void HttpClient::Run(Phase) {
  if (!worker || waiting.empty()) return;
  for (auto& [id, response] : worker->TakeFinished()) {
    const auto entry = std::ranges::find(waiting, id, &decltype(waiting)::value_type::first);
    if (entry == waiting.end()) continue;
    const AsyncResult<HttpResponse> result = entry->second;
    waiting.erase(entry);
    result.Complete(std::move(response));
  }
}

void HttpClient::Abandon() {
  abandoned = true;
  worker.reset();
  waiting.clear();
}

std::string HttpClient::EncodeForm(const FormFields& fields) {
  const auto encode = [](std::string& out, std::string_view text) {
    for (const char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
      if (plain || c == '-' || c == '.' || c == '_' || c == '*') {
        out += c;
      } else if (c == ' ') {
        out += '+';
      } else {
        out += fmt::format("%{:02X}", byte);
      }
    }
  };
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    encode(body, name);
    body += '=';
    encode(body, value);
  }
  return body;
}

}  // namespace keepward
