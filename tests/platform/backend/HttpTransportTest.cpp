/*
 * Checks the HTTP client over real loopback sockets: a reply in time, no reply at all, and a reply
 * over the size limit. A small server on its own thread takes one connection and sends a fixed
 * text or stays silent, while the test's thread makes the blocking call. Both failures must
 * surface as the same exception with the NoReply status, told apart by their message.
 */
#include "platform/backend/HttpTransport.h"

#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>
#include <chrono>
#include <string>
#include <thread>

#include "platform/backend/ApiResponseException.h"

namespace tilvane::backend {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

// A loopback server that takes one connection and either answers it or reads the request and keeps the
// connection open without a word until the test ends.
class OneConnectionServer {
 public:
  // Port 0 lets the system pick a free port. The acceptor is already listening when the thread
  // starts, so a client may connect at once, and Address() can report the real port.
  explicit OneConnectionServer(std::string reply)
      : _acceptor(_io, tcp::endpoint(asio::ip::address_v4::loopback(), 0)) {
    _thread = std::thread([this, reply = std::move(reply)] {
      boost::system::error_code error;
      _acceptor.accept(_peer, error);
      if (error) return;
      asio::streambuf request;
      asio::read_until(_peer, request, "\r\n\r\n", error);
      if (!reply.empty()) asio::write(_peer, asio::buffer(reply), error);
    });
  }
  ~OneConnectionServer() {
    // The thread uses the peer socket, so it has to finish before the socket is closed. It
    // finishes only after a client has connected, so each test must make its call.
    _thread.join();
    boost::system::error_code ignored;
    _peer.close(ignored);
  }

  ServerAddress Address() const { return {"http", "127.0.0.1", _acceptor.local_endpoint().port()}; }

 private:
  // Declared first because the acceptor and the socket are built on it and must be destroyed
  // before it.
  asio::io_context _io;
  tcp::acceptor _acceptor;
  tcp::socket _peer{_io};
  std::thread _thread;
};

const HttpRequest kRequest{"POST", "/v2/rpc/ping", "{}", ""};

TEST(HttpTransportTest, AServerThatNeverAnswersEndsInANoReplyErrorAtTheDeadline) {
  OneConnectionServer silent("");
  const auto started = std::chrono::steady_clock::now();
  try {
    HttpTransport::Send(silent.Address(), kRequest, 0.3, 1 << 20, "ping");
    FAIL() << "a silent server gave a reply";
  } catch (const ApiResponseException& e) {
    EXPECT_EQ(e.StatusCode, ApiResponseException::NoReply);
    EXPECT_NE(std::string(e.what()).find("ping"), std::string::npos) << e.what();
  }
  const auto waited = std::chrono::steady_clock::now() - started;
  // The deadline is 0.3 seconds. The lower limit shows that the call really waited, with 50 ms of
  // slack, and the upper one leaves room for a slow machine.
  EXPECT_GE(waited, std::chrono::milliseconds(250));
  EXPECT_LT(waited, std::chrono::seconds(3));
}

TEST(HttpTransportTest, AnAnswerWithinTheDeadlineIsReturnedAndAnOversizedOneRefused) {
  {
    OneConnectionServer answering("HTTP/1.1 200 OK\r\nContent-Length: 11\r\nConnection: close\r\n\r\n{\"ok\":true}");
    const HttpReply reply = HttpTransport::Send(answering.Address(), kRequest, 2.0, 1 << 20, "ping");
    EXPECT_EQ(reply.Status, 200);
    EXPECT_EQ(reply.Body, "{\"ok\":true}");
  }
  // The body has 64 bytes and the call allows 16. The server did answer 200, but the caller sees
  // NoReply, as the reply can't be used.
  OneConnectionServer large("HTTP/1.1 200 OK\r\nContent-Length: 64\r\nConnection: close\r\n\r\n" + std::string(64, 'x'));
  try {
    HttpTransport::Send(large.Address(), kRequest, 2.0, 16, "ping");
    FAIL() << "an oversized reply was accepted";
  } catch (const ApiResponseException& e) {
    EXPECT_EQ(e.StatusCode, ApiResponseException::NoReply);
    EXPECT_NE(std::string(e.what()).find("too large"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace tilvane::backend
