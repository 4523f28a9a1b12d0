#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace keepward {

/// A web server on 127.0.0.1 for one test, on a port of its own. It keeps every request it is
/// sent, and answers with `status`, or never when `answers` is false (the connection then stays
/// open until the server ends).
class LoopbackHttpServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    /// Header names in lower case.
    std::map<std::string, std::string> headers;
    std::string body;
  };

  explicit LoopbackHttpServer(int status = 200, bool answers = true);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  /// "http://127.0.0.1:PORT" followed by the path.
  std::string Url(const std::string& path) const;
  std::vector<Request> Requests() const;
  int Connections() const { return connections; }

  /// A port on which nothing listens, so that connecting is refused.
  static int ClosedPort();
  /// A form's body as its fields, by name, in order; throws if it is not well formed.
  static std::vector<std::pair<std::string, std::string>> DecodeForm(const std::string& body);

 private:
  void Serve();
  void Handle(int connection);

  int listening = -1;
  int port = 0;
  int status;
  bool answers;
  std::atomic<bool> stopping = false;
  std::atomic<int> connections = 0;
  mutable std::mutex mutex;
  std::vector<Request> requests;
  std::vector<int> heldOpen;
  std::thread thread;
};

}  // namespace keepward
