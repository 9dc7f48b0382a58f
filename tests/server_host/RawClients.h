// Clients of the server's wire that the game's own client would never be: a TCP connection that sends
// what it is told (or nothing), and a WebSocket that reads only when asked. Blocking, one thread each;
// Abort() from another thread ends a call that waits.
#pragma once
#include <poll.h>
#include <sys/socket.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <optional>
#include <string>

#include "platform/backend/HttpTransport.h"
#include "platform/crypto/Base64.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::server_host::test {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;

inline tcp::endpoint Loopback(int port) { return {asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)}; }

// A plain TCP connection.
class RawConnection {
 public:
  explicit RawConnection(int port) : _socket(_io) { _socket.connect(Loopback(port)); }

  void Send(const std::string& bytes) { asio::write(_socket, asio::buffer(bytes)); }
  // Everything the server sends until it closes, or until `limit` passes (then nullopt).
  std::optional<std::string> ReadUntilClosed(std::chrono::milliseconds limit) {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return std::nullopt;
      pollfd wait{_socket.native_handle(), POLLIN, 0};
      if (::poll(&wait, 1, static_cast<int>(left.count())) <= 0) continue;
      char chunk[4096];
      const ssize_t read = ::recv(_socket.native_handle(), chunk, sizeof chunk, 0);
      if (read <= 0) return text;
      text.append(chunk, static_cast<std::size_t>(read));
    }
  }
  bool IsClosedWithin(std::chrono::milliseconds limit) { return ReadUntilClosed(limit).has_value(); }

 private:
  asio::io_context _io;
  tcp::socket _socket;
};

// A WebSocket of one user. `receiveBuffer` > 0 shrinks the kernel's buffer, so a client that stops
// reading makes the server's writes wait soon.
class RawWebSocket {
 public:
  RawWebSocket(int port, const std::string& token, int receiveBuffer = 0) : _ws(_io) {
    auto& socket = _ws.next_layer();
    socket.open(tcp::v4());
    if (receiveBuffer > 0) socket.set_option(asio::socket_base::receive_buffer_size(receiveBuffer));
    socket.connect(Loopback(port));
    _ws.handshake("127.0.0.1", "/ws?token=" + backend::HttpTransport::Escape(token));
    _ws.text(true);
  }

  void Send(json::Json envelope) {
    envelope["cid"] = std::to_string(++_lastCid);
    _ws.write(asio::buffer(json::Dump(envelope)));
  }
  // The next frame's text; nullopt when the connection ended (CloseCode() then says how).
  std::optional<std::string> ReadText() {
    beast::flat_buffer buffer;
    beast::error_code error;
    _ws.read(buffer, error);
    if (error) {
      _endedBy = error;
      return std::nullopt;
    }
    return beast::buffers_to_string(buffer.data());
  }
  std::optional<json::Json> Read() {
    auto text = ReadText();
    if (!text) return std::nullopt;
    return json::Parse(*text);
  }
  // Sends a request and reads until its answer; events in between (no "cid") are dropped unread, so a
  // busy room does not slow the client down. Nullopt when it ended.
  std::optional<json::Json> Call(json::Json envelope) {
    Send(std::move(envelope));
    const std::string cid = std::to_string(_lastCid);
    for (;;) {
      auto text = ReadText();
      if (!text) return std::nullopt;
      if (text->find("\"cid\"") == std::string::npos) continue;
      auto frame = json::Parse(*text);
      if (frame && json::GetString(*frame, "cid") == cid) return frame;
    }
  }
  // Reads until the connection ends.
  void ReadToEnd() {
    while (ReadText()) {
    }
  }
  bool EndedByClose() const { return _endedBy == beast::websocket::error::closed; }
  int CloseCode() const { return static_cast<int>(_ws.reason().code); }

  // From any thread: ends a read or write in progress.
  void Abort() { ::shutdown(_ws.next_layer().native_handle(), SHUT_RDWR); }

 private:
  asio::io_context _io;
  beast::websocket::stream<tcp::socket> _ws;
  std::uint64_t _lastCid = 0;
  beast::error_code _endedBy;
};

// Signs a user in by custom id over HTTP, as the game would; the session token.
inline std::string SignIn(int port, const std::string& serverKey, const std::string& customId) {
  backend::HttpRequest request;
  request.Method = "POST";
  request.Target = "/v2/account/authenticate/custom?create=true";
  request.Body = json::Dump(json::Json{{"id", customId}});
  request.Authorization = "Basic " + crypto::Base64::Encode(serverKey + ":");
  const backend::HttpReply reply =
      backend::HttpTransport::Send({"http", "127.0.0.1", port}, request, 10.0, 1 << 20, "test/sign-in");
  const auto body = json::Parse(reply.Body);
  return body ? json::GetString(*body, "token") : std::string();
}

}  // namespace tilvane::server_host::test
