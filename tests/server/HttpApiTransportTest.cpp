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

// Answers one request with the scripted status and body and keeps what it received.
class LoopbackServer {
 public:
  LoopbackServer(int status, std::string body) : _acceptor(_io, {asio::ip::make_address("127.0.0.1"), 0}) {
    _thread = std::thread([this, status, body = std::move(body)] {
      boost::system::error_code error;
      asio::ip::tcp::socket socket(_io);
      _acceptor.accept(socket, error);
      if (error) return;
      boost::beast::flat_buffer buffer;
      http::request<http::string_body> request;
      http::read(socket, buffer, request, error);
      if (error) return;
      method = std::string(request.method_string());
      target = std::string(request.target());
      received = request.body();
      for (const auto& field : request) headers[std::string(field.name_string())] = std::string(field.value());
      http::response<http::string_body> reply{static_cast<http::status>(status), 11};
      reply.body() = body;
      reply.prepare_payload();
      http::write(socket, reply, error);
      socket.shutdown(asio::ip::tcp::socket::shutdown_both, error);
    });
  }
  ~LoopbackServer() {
    boost::system::error_code ignored;
    _acceptor.close(ignored);
    if (_thread.joinable()) _thread.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(_acceptor.local_endpoint().port()); }
  void Join() { _thread.join(); }

  std::string method, target, received;
  std::map<std::string, std::string> headers;

 private:
  asio::io_context _io;
  asio::ip::tcp::acceptor _acceptor;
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
