// The download client against a loopback server of the test: sizes from HEAD, bodies and progress from GET,
// and the failures a download must tell apart (refused scheme, error status, stalled reply, oversized body).
#include "platform/services/HttpClient.h"

#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/Harness.h"
#include "support/RealTimeFrames.h"

namespace tilvane::services {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;

// Serves a few fixed paths, one thread a connection, until destroyed:
//   /file      200 with 4000 bytes and their length (HEAD: the length only)
//   /unsized   200 with 10 bytes and no length, closing the connection to end the body
//   /missing   404
//   /stall     reads the request and never answers
class LoopbackServer {
 public:
  // Port 0 lets the system pick a free port, which Url reads back from the acceptor. The thread
  // starts in the constructor body because it uses the mutex, the flag and the connection list,
  // which are declared after it and must exist first.
  LoopbackServer() : _acceptor(_io, {asio::ip::make_address("127.0.0.1"), 0}) {
    _acceptThread = std::thread([this] {
      for (;;) {
        asio::ip::tcp::socket socket(_io);
        boost::system::error_code error;
        _acceptor.accept(socket, error);
        // The flag is checked after accept returns and under the same lock as the append, so the
        // destructor's waking connection is dropped rather than served.
        std::lock_guard lock(_mutex);
        if (error || _stopping) return;
        _connections.emplace_back([this, s = std::move(socket)]() mutable { Serve(std::move(s)); });
      }
    });
  }
  // The order matters: set the flag, release stalled handlers, wake and join the accept thread,
  // and only then join the connections. Once the accept thread has ended nothing is added to the
  // list, so it can be walked without the lock.
  ~LoopbackServer() {
    {
      // The lock must end before the joins, since the accept thread and a stalled handler both
      // need this mutex to finish.
      std::lock_guard lock(_mutex);
      _stopping = true;
    }
    _stop.notify_all();
    // A blocking accept does not end when the acceptor closes: one last connection wakes it.
    boost::system::error_code ignored;
    asio::ip::tcp::socket wake(_io);
    wake.connect(_acceptor.local_endpoint(), ignored);
    _acceptThread.join();
    _acceptor.close(ignored);
    for (auto& connection : _connections) connection.join();
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_acceptor.local_endpoint().port()) + path;
  }
  // Hands out a copy made under the lock, because handler threads may still be appending.
  std::vector<std::string> Received() {
    std::lock_guard lock(_mutex);
    return _received;
  }

 private:
  // Answers one request and shuts the connection down. A request that cannot be read is neither
  // recorded nor answered.
  void Serve(asio::ip::tcp::socket socket) {
    boost::beast::flat_buffer buffer;
    http::request<http::empty_body> request;
    boost::system::error_code error;
    http::read(socket, buffer, request, error);
    if (error) return;
    const std::string method(request.method_string());
    const std::string target(request.target());
    {
      std::lock_guard lock(_mutex);
      _received.push_back(method + " " + target);
    }
    const bool head = method == "HEAD";
    std::string reply;
    if (target == "/file") {
      reply = "HTTP/1.1 200 OK\r\nContent-Length: 4000\r\nConnection: close\r\n\r\n";
      if (!head) reply += std::string(4000, 'x');
    } else if (target == "/unsized") {
      reply = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
      if (!head) reply += "0123456789";
    } else if (target == "/stall") {
      std::unique_lock lock(_mutex);
      // Waiting releases the mutex, so other connections go on meanwhile. The wait ends at
      // shutdown or after 10 seconds, and returning closes the socket without a reply.
      _stop.wait_for(lock, std::chrono::seconds(10), [this] { return _stopping; });
      return;
    } else {
      reply = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    }
    asio::write(socket, asio::buffer(reply), error);
    socket.shutdown(asio::ip::tcp::socket::shutdown_both, error);
  }

  asio::io_context _io;
  asio::ip::tcp::acceptor _acceptor;
  std::thread _acceptThread;
  // Guards the stop flag, the received list and, while the accept thread runs, the connection
  // list.
  std::mutex _mutex;
  std::condition_variable _stop;
  bool _stopping = false;
  std::vector<std::thread> _connections;
  std::vector<std::string> _received;
};

// A timeout of exactly 30 seconds is lowered to 5, so a hanging request fails sooner. Other values
// pass unchanged, such as the 0.3 of the stall case.
HttpResponse Exchange(const std::string& method, const std::string& url, HttpRequestOptions options = {}) {
  options.timeoutSeconds = options.timeoutSeconds == 30 ? 5 : options.timeoutSeconds;
  return CurlHttpClient::Exchange(method, url, options);
}

TEST(HttpClientTest, HeadGivesTheDeclaredLengthAndGetTheBody) {
  LoopbackServer server;
  const HttpResponse head = Exchange("HEAD", server.Url("/file"));
  EXPECT_EQ(head.result, HttpResult::Success);
  EXPECT_EQ(head.Header("Content-Length"), "4000");
  EXPECT_TRUE(head.body.empty());

  const HttpResponse get = Exchange("GET", server.Url("/file"));
  EXPECT_EQ(get.result, HttpResult::Success);
  EXPECT_EQ(get.status, 200);
  EXPECT_EQ(get.body, std::string(4000, 'x'));

  const HttpResponse unsized = Exchange("HEAD", server.Url("/unsized"));
  EXPECT_EQ(unsized.result, HttpResult::Success);
  // A header missing from the reply reads as an empty string, which is how a caller can tell an
  // unknown size from a stated one.
  EXPECT_EQ(unsized.Header("content-length"), "");
  EXPECT_EQ(Exchange("GET", server.Url("/unsized")).body, "0123456789");
}

TEST(HttpClientTest, FailuresAreToldApart) {
  LoopbackServer server;
  HttpRequestOptions small;
  // Far below the 4000 bytes that /file declares, so the limit is certain to be hit.
  small.maxBodyBytes = 100;
  HttpRequestOptions quick;
  // Much shorter than the server's 10 second stall, so it is the client's own timeout that ends
  // the request.
  quick.timeoutSeconds = 0.3;
  struct Case {
    const char* what;
    std::string url;
    HttpRequestOptions options;
    HttpResult expected;
  };
  // Results are shared between causes: an error status and a refused scheme both give
  // ProtocolError, a stalled reply and a closed port both give ConnectionError. The label tells
  // which row failed.
  const std::vector<Case> cases = {
      {"error status", server.Url("/missing"), {}, HttpResult::ProtocolError},
      {"declared body over the limit", server.Url("/file"), small, HttpResult::DataProcessingError},
      {"stalled reply", server.Url("/stall"), quick, HttpResult::ConnectionError},
      {"nobody listening", "http://127.0.0.1:1/file", {}, HttpResult::ConnectionError},
      {"other scheme", "ftp://127.0.0.1/file", {}, HttpResult::ProtocolError},
  };
  for (const Case& c : cases) {
    const HttpResponse response = Exchange("GET", c.url, c.options);
    EXPECT_EQ(response.result, c.expected) << c.what;
    EXPECT_FALSE(response.error.empty()) << c.what;
    // A failed request hands out no partial body, whatever the cause.
    EXPECT_TRUE(response.body.empty()) << c.what;
  }
  for (const std::string& line : server.Received()) EXPECT_EQ(line.find("ftp"), std::string::npos);
}

TEST(HttpClientTest, SendRunsOffTheMainThreadAndEndsWithFullProgress) {
  LoopbackServer server;
  testing::Harness harness;
  CurlHttpClient client;
  // Five seconds and a limit of 1 MiB, well above the 4000 bytes of the body.
  const auto request = client.Send("GET", server.Url("/file"), {5, 1 << 20});
  // Frames keep running in real time while the request is under way, and the response is read only
  // once IsDone is true.
  EXPECT_TRUE(testing::RunUntilInRealTime(harness, [&] { return request->IsDone(); }));
  EXPECT_EQ(request->Response().result, HttpResult::Success);
  EXPECT_EQ(request->Response().body.size(), 4000u);
  EXPECT_FLOAT_EQ(request->Progress(), 1.0f);

  // Refused at once, without a worker.
  const auto refused = client.Send("HEAD", "file:///etc/passwd", {});
  // No frame has run since Send, so the refusal has to be complete when Send returns.
  EXPECT_TRUE(refused->IsDone());
  EXPECT_EQ(refused->Response().result, HttpResult::ProtocolError);
}

}  // namespace
}  // namespace tilvane::services
