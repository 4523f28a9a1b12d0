/*
 * Answers HTTP requests on a thread of its own, one connection at a time. `Serve` accepts a
 * connection and `Handle` reads its request, records it, and then replies or keeps the connection
 * open. The test's thread reads the records while the server's adds to them, so both take the
 * mutex. Waits are cut into polls of 20 ms, so that `stopping` is soon noticed.
 */
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace keepward {
namespace {

sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

int BoundSocket() {
  const int made = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // Port 0 lets the system pick a free port, which `PortOf` then asks for.
  sockaddr_in address = Loopback(0);
  if (made < 0 || bind(made, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    throw std::runtime_error("no loopback socket");
  }
  return made;
}

int PortOf(int bound) {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  getsockname(bound, reinterpret_cast<sockaddr*>(&address), &length);
  return ntohs(address.sin_port);
}

std::string Lower(std::string text) {
  // `std::tolower` is undefined for negative values, hence the unsigned parameter.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

// `port` is read from the socket, so `listening` must stay declared before it. The thread starts
// last, when everything that `Serve` uses is ready.
LoopbackHttpServer::LoopbackHttpServer(int status, bool answers)
    : listening(BoundSocket()), port(PortOf(listening)), status(status), answers(answers) {
  if (listen(listening, 8) != 0) throw std::runtime_error("the test server cannot listen");
  thread = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  stopping = true;
  // The thread uses `listening` and `heldOpen`, so it has to end before they are closed.
  thread.join();
  for (const int connection : heldOpen) close(connection);
  close(listening);
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
  return fmt::format("http://127.0.0.1:{}{}", port, path);
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::Requests() const {
  std::lock_guard lock(mutex);
  return requests;
}

int LoopbackHttpServer::ClosedPort() {
  const int bound = BoundSocket();
  // The number must be asked for while the socket is still bound.
  const int port = PortOf(bound);
  close(bound);
  return port;
}

void LoopbackHttpServer::Serve() {
  while (!stopping) {
    pollfd waiting{listening, POLLIN, 0};
    if (poll(&waiting, 1, 20) <= 0) continue;
    const int connection = accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    ++connections;
    Handle(connection);
  }
}

void LoopbackHttpServer::Handle(int connection) {
  std::string received;
  Request request;
  size_t headersEnd = std::string::npos;
  size_t wanted = 0;
  char buffer[4096];
  // Reads until the whole body is in, giving up after a few seconds of silence.
  for (int quiet = 0; quiet < 250 && !stopping;) {
    pollfd readable{connection, POLLIN, 0};
    if (poll(&readable, 1, 20) <= 0) {
      // Counts the empty polls of the whole request, not just those in a row: 250 of 20 ms make 5
      // seconds.
      ++quiet;
      continue;
    }
    const ssize_t count = read(connection, buffer, sizeof buffer);
    if (count <= 0) break;
    received.append(buffer, static_cast<size_t>(count));
    if (headersEnd == std::string::npos) {
      headersEnd = received.find("\r\n\r\n");
      if (headersEnd == std::string::npos) continue;
      size_t lineEnd = received.find("\r\n");
      const std::string first = received.substr(0, lineEnd);
      request.method = first.substr(0, first.find(' '));
      // The path lies between the first and the last space: in "POST /a HTTP/1.1" these are at 4
      // and 7, which leaves the 7 - 4 - 1 = 2 characters from 5 on.
      request.path = first.substr(first.find(' ') + 1, first.rfind(' ') - first.find(' ') - 1);
      // `lineEnd` is at the line break before the next header. The break after the last header is
      // where `headersEnd` points, so the loop stops there, and does not run at all for a request
      // without headers.
      while (lineEnd < headersEnd) {
        const size_t next = received.find("\r\n", lineEnd + 2);
        const std::string line = received.substr(lineEnd + 2, next - lineEnd - 2);
        const size_t colon = line.find(':');
        std::string value = line.substr(colon + 1);
        // For an empty value the search finds nothing and returns `npos`, and the erase then
        // leaves it empty.
        value.erase(0, value.find_first_not_of(' '));
        request.headers[Lower(line.substr(0, colon))] = value;
        lineEnd = next;
      }
      wanted = request.headers.contains("content-length")
                   ? std::stoul(request.headers["content-length"])
                   : 0;
    }
    // The 4 is the blank line's "\r\n\r\n". With headers that end at 60 and a body of 12 bytes,
    // the request is complete at 76.
    if (received.size() >= headersEnd + 4 + wanted) break;
  }
  // A connection that ends before its headers do is counted in `connections` but leaves no
  // request. The record is made before the answer is sent, so a client that has its answer can
  // already find its request.
  if (headersEnd != std::string::npos) {
    request.body = received.substr(headersEnd + 4);
    std::lock_guard lock(mutex);
    requests.push_back(std::move(request));
  }
  if (!answers) {
    heldOpen.push_back(connection);
    return;
  }
  const std::string answer =
      fmt::format("HTTP/1.1 {} Test\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok", status);
  (void)!write(connection, answer.data(), answer.size());
  close(connection);
}

std::vector<std::pair<std::string, std::string>> LoopbackHttpServer::DecodeForm(
    const std::string& body) {
  const auto decode = [](std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '+') {
        plain += ' ';
      } else if (text[i] == '%') {
        // An escape needs two characters after the '%': "%41" passes with 2 < 3, "%4" throws.
        if (i + 2 >= text.size()) {
          throw std::runtime_error("a cut-off escape in a form");
        }
        plain += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
        i += 2;
      } else if (std::isalnum(static_cast<unsigned char>(text[i])) ||
                 std::string_view("-._*~").find(text[i]) != std::string_view::npos) {
        plain += text[i];
      } else {
        throw std::runtime_error(fmt::format("'{}' must be escaped in a form", text[i]));
      }
    }
    return plain;
  };
  std::vector<std::pair<std::string, std::string>> fields;
  size_t start = 0;
  // `start` may equal the size, so that "a=1&" is seen to end in an empty field and throws. An
  // empty body has no fields.
  while (start <= body.size() && !body.empty()) {
    const size_t end = std::min(body.find('&', start), body.size());
    const std::string_view field = std::string_view(body).substr(start, end - start);
    // Splits at the first '='. A second one stays in the value, where `decode` throws because it
    // is not escaped.
    const size_t equals = field.find('=');
    if (equals == std::string_view::npos) throw std::runtime_error("a form field without '='");
    fields.emplace_back(decode(field.substr(0, equals)), decode(field.substr(equals + 1)));
    start = end + 1;
  }
  return fields;
}

}  // namespace keepward
