// The web service client over a loopback server of the test: what reaches the server, and the replies.
#include "server/HttpApiTransport.h"

#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <map>
#include <string>
#include <thread>

#include "support/Harness.h"
#include "support/RealTimeFrames.h"

namespace tilvane::server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;

// Answers one request with the scripted status and body and keeps what it received. The exchange runs on
// the server's own thread, asynchronously, so that going away (stopping its loop) ends a wait for a client
// that never comes: closing a listener from another thread does not wake a blocked accept.
class LoopbackServer {
 public:
  LoopbackServer(int status, std::string body)
      : _acceptor(_io, {asio::ip::make_address("127.0.0.1"), 0}), _socket(_io), _status(status), _body(std::move(body)) {
    _acceptor.async_accept(_socket, [this](boost::system::error_code error) {
      if (error) return;
      http::async_read(_socket, _buffer, _request, [this](boost::system::error_code error, std::size_t) {
        if (error) return;
        method = std::string(_request.method_string());
        target = std::string(_request.target());
        received = _request.body();
        for (const auto& field : _request) headers[std::string(field.name_string())] = std::string(field.value());
        _reply = {static_cast<http::status>(_status), 11};
        _reply.body() = _body;
        _reply.prepare_payload();
        http::async_write(_socket, _reply, [this](boost::system::error_code error, std::size_t) {
          _socket.shutdown(asio::ip::tcp::socket::shutdown_both, error);
        });
      });
    });
    _port = _acceptor.local_endpoint().port();
    _thread = std::thread([this] { _io.run(); });
  }
  ~LoopbackServer() {
    _io.stop();
    if (_thread.joinable()) _thread.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }
  // Waits until the one exchange is over.
  void Join() { _thread.join(); }

  std::string method, target, received;
  std::map<std::string, std::string> headers;

 private:
  asio::io_context _io;
  asio::ip::tcp::acceptor _acceptor;
  asio::ip::tcp::socket _socket;
  int _status;
  int _port = 0;
  std::string _body;
  boost::beast::flat_buffer _buffer;
  http::request<http::string_body> _request;
  http::response<http::string_body> _reply;
  std::thread _thread;
};

class HttpApiTransportTest : public ::testing::Test {
 protected:
  template <class T>
  T Finish(async::Task<T> task) {
    return ::tilvane::testing::FinishInRealTime(harness, std::move(task));
  }
  ::tilvane::testing::Harness harness;
  HttpApiTransport transport;
  APIService service{transport, 5};
};

TEST_F(HttpApiTransportTest, TheServerGetsTheEncodedQueryTheHeadersAndTheBody) {
  LoopbackServer server(200, R"({"data":{"serverAddresses":[]},"msg":"ok"})");
  const auto reply = Finish(service.PublicApiRequest(
      {RequestMethod::PUT, server.Url() + "/gift-code/player/use", R"({"code":"A1"})", {{"a b", "x&y"}}, {{"X-Game", "t"}}}));
  server.Join();
  EXPECT_EQ(server.method, "PUT");
  EXPECT_EQ(server.target, "/gift-code/player/use?a%20b=x%26y");
  EXPECT_EQ(server.received, R"({"code":"A1"})");
  EXPECT_EQ(server.headers.at("X-Game"), "t");
  EXPECT_EQ(server.headers.at("Content-Type"), "application/json");
  ASSERT_TRUE(reply.has_value());
  EXPECT_EQ(reply->msg, "ok");
}

TEST_F(HttpApiTransportTest, AnErrorStatusOrNoServerGivesTheMessageAndStatus) {
  {
    LoopbackServer server(400, R"({"msg":"bad","data":"e4r0"})");
    try {
      Finish(service.PublicApiRequest({RequestMethod::GET, server.Url() + "/info"}));
      ADD_FAILURE() << "no error";
    } catch (const ApiError& e) {
      EXPECT_STREQ(e.what(), "bad");
      EXPECT_EQ(e.Status, "40");
    }
  }
  // A port nobody listens on any more.
  std::string closed;
  {
    LoopbackServer gone(200, "");
    closed = gone.Url();
  }
  try {
    Finish(service.PublicApiRequest({RequestMethod::GET, closed + "/info"}));
    ADD_FAILURE() << "no error";
  } catch (const ApiError& e) {
    EXPECT_STREQ(e.what(), "No Response Received");
    EXPECT_EQ(e.Status, "400");
  }
}

}  // namespace
}  // namespace tilvane::server
