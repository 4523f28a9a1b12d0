/*
 * Posts forms through HttpClient to servers on the loopback address and checks the answers, the
 * failures and how quickly quitting gets away. Answers are handed over while frames run, so Await
 * and the polling loops keep running them. The getaddrinfo defined here stands in front of the C
 * library's and lets one test hold up a lookup: lookupStarted tells the test that the lookup is
 * hanging, and lookupLetGo ends it.
 */
#include <dlfcn.h>
#include <netdb.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>

#include "engine/net/HttpClient.h"
#include "engine/platform/Log.h"
#include "support/ChildProcess.h"
#include "support/LoopbackHttpServer.h"
#include "support/WorldTest.h"

namespace {

/// A name whose lookup hangs, as it does when the network's name server never answers: until the
/// test lets it go, or for a few seconds at most.
constexpr const char* kHangingName = "hanging-name.invalid";
std::mutex lookupMutex;
std::condition_variable lookupReleased;
// Guarded by lookupMutex. It is never set back, so a later lookup of the hanging name returns at
// once.
bool lookupLetGo = false;
// Atomic because the test polls it without taking the mutex.
std::atomic<bool> lookupStarted = false;

}  // namespace

/// Takes the place of the C library's name lookup in this program; every other name is looked up
/// as usual.
extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints,
                           addrinfo** found) {
  // A null node is allowed when only a service is asked for, and strcmp must not be given one.
  if (node && std::strcmp(node, kHangingName) == 0) {
    lookupStarted = true;
    std::unique_lock lock(lookupMutex);
    lookupReleased.wait_for(lock, std::chrono::seconds(4), [] { return lookupLetGo; });
    return EAI_AGAIN;
  }
  using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
  // RTLD_NEXT finds the definition that follows this one in the search order; calling getaddrinfo
  // by name would come straight back here. The static keeps it to a single search.
  static const auto real = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "getaddrinfo"));
  return real(node, service, hints, found);
}

namespace keepward {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class HttpClientTest : public WorldTest {
 protected:
  HttpClient& Client() { return World::Get<HttpClient>(); }

  /// Runs frames in real time until the answer is in.
  HttpResponse Await(const AsyncResult<HttpResponse>& result) {
    EXPECT_TRUE(Eventually([&] {
      RunFrames();
      return result.IsDone();
    }));
    // After a wait in vain there is no value to take; an empty response lets the test go on to its
    // own checks.
    return result.IsDone() ? result.Value() : HttpResponse{};
  }
};

TEST_F(HttpClientTest, AFormArrivesWhole) {
  LoopbackHttpServer server;
  // The values hold characters that have a meaning in a form body, so one left unescaped would
  // split or change a field.
  const FormFields fields = {{"entry.1", "a b&c=d+e%f\nline two ü"}, {"empty", ""}, {"x y", "~*"}};
  const auto result = Client().PostForm(server.Url("/submit?from=game"), fields);
  EXPECT_FALSE(result.IsDone()) << "an answer arrives in a later frame";
  EXPECT_EQ(Client().Pending(), 1);

  const HttpResponse response = Await(result);
  EXPECT_TRUE(response.succeeded);
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, "ok");
  EXPECT_EQ(response.error, "");
  EXPECT_EQ(Client().Pending(), 0);
  // Asserted, since front() on an empty list is undefined.
  ASSERT_EQ(server.Requests().size(), 1u);
  const auto request = server.Requests().front();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.path, "/submit?from=game");
  EXPECT_EQ(request.headers.at("content-type"), "application/x-www-form-urlencoded");
  EXPECT_FALSE(request.headers.contains("expect")) << "a long body must not wait for leave";
  EXPECT_THAT(LoopbackHttpServer::DecodeForm(request.body),
              ElementsAre(Pair("entry.1", "a b&c=d+e%f\nline two ü"), Pair("empty", ""),
                          Pair("x y", "~*")));
}

TEST_F(HttpClientTest, FailuresAreAnsweredAndNeverLogged) {
  LoopbackHttpServer broken(503);
  LoopbackHttpServer silent(200, false);
  Client().SetTimeout(0.3f);
  std::vector<std::string> logged;
  Log::OnAnyLine().Subscribe(&listener,
                             [&](const LogEntry& entry) { logged.push_back(entry.text); });
  const auto start = std::chrono::steady_clock::now();
  struct Case {
    std::string url;
    const char* error;
  };
  // Two of the expected words lack their first letter, so that a capital in the message does not
  // matter.
  const Case cases[] = {
      {broken.Url("/"), "status 503"},
      {silent.Url("/"), "timed out"},
      {fmt::format("http://127.0.0.1:{}/", LoopbackHttpServer::ClosedPort()), "onnect"},
      {"ftp://127.0.0.1/", "rotocol"},
      {"not an address", ""},
  };
  std::vector<AsyncResult<HttpResponse>> results;
  // All are sent before any is awaited, so the waits overlap instead of adding up.
  for (const Case& each : cases) results.push_back(Client().PostForm(each.url, {{"a", "b"}}));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].url);
    const HttpResponse response = Await(results[i]);
    EXPECT_FALSE(response.succeeded);
    EXPECT_THAT(response.error, HasSubstr(cases[i].error));
    EXPECT_NE(response.error, "");
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 3s) << "the time-out holds";
  EXPECT_THAT(logged, testing::IsEmpty()) << "a logger that posts must not hear its own failures";
}

TEST_F(HttpClientTest, AServerWhoseCertificateCannotBeTrustedIsRefused) {
  const auto folder = dataDir / "tls";
  std::filesystem::create_directories(folder);
  const std::string key = folder / "key.pem";
  const std::string certificate = folder / "certificate.pem";
  ChildProcess made({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                     "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", key, "-out", certificate,
                     "-days", "1", "-subj", "/CN=127.0.0.1", "-addext",
                     "subjectAltName=IP:127.0.0.1"});
  ASSERT_EQ(made.ExitStatus(), 0) << made.Output();
  const int port = LoopbackHttpServer::ClosedPort();
  ChildProcess server({"openssl", "s_server", "-accept", fmt::format("127.0.0.1:{}", port), "-cert",
                       certificate, "-key", key, "-www"});
  // If the server were not listening yet, the post could fail for a refused connection and not for
  // the certificate.
  ASSERT_TRUE(Eventually([&] { return server.Output().find("ACCEPT") != std::string::npos; }))
      << server.Output();

  const HttpResponse response =
      Await(Client().PostForm(fmt::format("https://127.0.0.1:{}/", port), {{"a", "b"}}));
  EXPECT_FALSE(response.succeeded);
  EXPECT_THAT(response.error, HasSubstr("certificate")) << response.error;
}

TEST_F(HttpClientTest, AnAddressWithoutASchemeIsNotSentInTheClear) {
  LoopbackHttpServer server;
  Client().SetTimeout(0.5f);
  // Cuts off the 7 characters of the scheme and leaves host, port and path.
  const std::string address = server.Url("/form").substr(std::string_view("http://").size());
  const HttpResponse response = Await(Client().PostForm(address, {{"a", "secret"}}));
  EXPECT_FALSE(response.succeeded);
  EXPECT_THAT(server.Requests(), testing::IsEmpty()) << "the form went out as plain http";
}

TEST_F(HttpClientTest, QuittingAbandonsWhatIsUnderWay) {
  LoopbackHttpServer silent(200, false);
  // Far longer than the one second allowed below, so a time-out cannot pass for a quick end.
  Client().SetTimeout(5);
  const auto result = Client().PostForm(silent.Url("/"), {{"a", "b"}});
  // The connection must stand before quitting, or there would be no request under way to abandon.
  ASSERT_TRUE(Eventually([&] {
    RunFrames();
    return silent.Connections() == 1;
  }));
  const auto before = std::chrono::steady_clock::now();
  world->NotifyQuit();
  EXPECT_EQ(Client().Pending(), 0);
  EXPECT_FALSE(Client().PostForm(silent.Url("/"), {{"a", "b"}}).IsDone());
  RunFrames(3);
  world.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - before, 1s);
  EXPECT_FALSE(result.IsDone()) << "an abandoned answer never arrives";
  EXPECT_EQ(silent.Connections(), 1) << "nothing is sent after quitting";
}

TEST_F(HttpClientTest, QuittingDoesNotWaitForANameThatIsNotFound) {
  Client().SetTimeout(10);
  const auto result = Client().PostForm(fmt::format("http://{}/", kHangingName), {{"a", "b"}});
  ASSERT_TRUE(Eventually([&] {
    RunFrames();
    return lookupStarted.load();
  }));
  const auto before = std::chrono::steady_clock::now();
  world->NotifyQuit();
  world.reset();
  // Taken before the lookup is released, so the measured time owes nothing to the release.
  const auto took = std::chrono::steady_clock::now() - before;
  {
    std::lock_guard lock(lookupMutex);
    // Changed under the mutex, so the waiting thread cannot find it false and then miss the
    // notification.
    lookupLetGo = true;
  }
  lookupReleased.notify_all();
  EXPECT_LT(took, 1s);
  EXPECT_FALSE(result.IsDone());
}

}  // namespace
}  // namespace keepward
