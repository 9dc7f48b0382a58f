/*
 * Carries chat requests and server events over one WebSocket, keeping the blocking Beast calls off
 * the caller: Open and Write run on workers, ReadLoop on its own thread. Request files a
 * completion source in _pending under a fresh cid, sends the envelope and waits; HandleFrame
 * completes the entry whose cid the reply repeats, and treats a frame without a cid as an event.
 * _mutex guards _pending and _lastCid, while _closing tells ReadLoop whether the end of the
 * connection was asked for. ConnectAsync has to succeed before Request accepts anything.
 */
#include "platform/backend/WireSocket.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "platform/async/RunOnWorker.h"
#include "platform/backend/ApiResponseException.h"
#include "platform/backend/HttpTransport.h"
#include "platform/backend/IClient.h"
#include "platform/backend/WireJson.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::backend {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using wire::Reader;
using wire::Side;

class WireSocket::Connection {
 public:
  virtual ~Connection() = default;
  // Blocking; throw on a broken connection.
  virtual void Write(const std::string& text) = 0;
  virtual std::string Read() = 0;
  // From any thread: ends a Read in progress.
  virtual void Shutdown() = 0;
};

namespace {

// Leaves 65,536 bytes above the largest reply. A longer message makes Read throw, which ends
// ReadLoop and so the connection, not just that frame.
constexpr std::size_t kMaxFrameBytes = IClient::MaxReplyBytes + 64 * 1024;

template <class Stream>
class StreamConnection final : public WireSocket::Connection {
 public:
  template <class... Args>
  explicit StreamConnection(Args&&... args) : ws(io, std::forward<Args>(args)...) {}

  void Write(const std::string& text) override {
    // Requests write from worker threads, and a WebSocket stream takes one message write at a
    // time; the lock also keeps the text flag with its message.
    std::lock_guard lock(_writeMutex);
    ws.text(true);
    ws.write(asio::buffer(text));
  }
  std::string Read() override {
    beast::flat_buffer buffer;
    ws.read(buffer);
    return beast::buffers_to_string(buffer.data());
  }
  void Shutdown() override {
    beast::error_code ignored;
    // Shuts the TCP socket down without a WebSocket closing handshake, so a Read blocked on it
    // returns with an error at once. The error code is dropped because the peer may have
    // disconnected already.
    beast::get_lowest_layer(ws).socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  }

  asio::io_context io;
  websocket::stream<Stream> ws;

 private:
  std::mutex _writeMutex;
};

using PlainConnection = StreamConnection<beast::tcp_stream>;

class TlsConnection final : public WireSocket::Connection {
 public:
  TlsConnection() : tls(asio::ssl::context::tls_client), ws(io, tls) {}
  void Write(const std::string& text) override {
    std::lock_guard lock(_writeMutex);
    ws.text(true);
    ws.write(asio::buffer(text));
  }
  std::string Read() override {
    beast::flat_buffer buffer;
    ws.read(buffer);
    return beast::buffers_to_string(buffer.data());
  }
  void Shutdown() override {
    beast::error_code ignored;
    beast::get_lowest_layer(ws).socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  }

  asio::io_context io;
  // The ssl_stream inside ws is built on this context and io, so both are declared before ws: they
  // are constructed first and destroyed last.
  asio::ssl::context tls;
  websocket::stream<beast::ssl_stream<beast::tcp_stream>> ws;

 private:
  std::mutex _writeMutex;
};

// Blocks through name lookup, TCP connect, the TLS handshake if the address asks for it, and the
// WebSocket upgrade, in that order. Any failure leaves as an exception, and the half-open
// connection goes with its shared_ptr.
std::shared_ptr<WireSocket::Connection> Open(const ServerAddress& address, const std::string& token, double timeout) {
  const std::string target = "/ws?status=true&token=" + HttpTransport::Escape(token);
  const auto limit = std::chrono::milliseconds(static_cast<long>(timeout * 1000));
  if (!address.IsTls()) {
    auto connection = std::make_shared<PlainConnection>();
    asio::ip::tcp::resolver resolver(connection->io);
    auto& tcp = beast::get_lowest_layer(connection->ws);
    tcp.expires_after(limit);
    tcp.connect(resolver.resolve(address.Host, std::to_string(address.Port)));
    connection->ws.handshake(address.Host, target);
    tcp.expires_never();
    connection->ws.read_message_max(kMaxFrameBytes);
    return connection;
  }
  auto connection = std::make_shared<TlsConnection>();
  connection->tls.set_default_verify_paths();
  connection->tls.set_verify_mode(asio::ssl::verify_peer);
  auto& tlsStream = connection->ws.next_layer();
  // Sends the host name in the TLS hello, so a server with several hosts can choose its
  // certificate; it has no effect once the handshake has begun.
  SSL_set_tlsext_host_name(tlsStream.native_handle(), address.Host.c_str());
  tlsStream.set_verify_callback(asio::ssl::host_name_verification(address.Host));
  asio::ip::tcp::resolver resolver(connection->io);
  auto& tcp = beast::get_lowest_layer(connection->ws);
  tcp.expires_after(limit);
  tcp.connect(resolver.resolve(address.Host, std::to_string(address.Port)));
  tlsStream.handshake(asio::ssl::stream_base::client);
  connection->ws.handshake(address.Host, target);
  tcp.expires_never();
  connection->ws.read_message_max(kMaxFrameBytes);
  return connection;
}

}  // namespace

WireSocket::WireSocket(ServerAddress address, double timeoutSeconds)
    : _address(std::move(address)), _timeoutSeconds(timeoutSeconds) {}

WireSocket::~WireSocket() {
  // Set before the shutdown, so that a loop ended by it returns at its _closing check instead of
  // raising events on an object being destroyed.
  _closing = true;
  StopReader();
}

// The order matters: Shutdown makes the blocked Read throw, and only then can join return; joining
// first would wait for as long as the server stays connected. With no connection and no thread it
// does nothing.
void WireSocket::StopReader() {
  if (_connection) _connection->Shutdown();
  if (_reader.joinable()) _reader.join();
  _connection.reset();
}

async::Task<> WireSocket::ConnectAsync(Session session, bool, int connectTimeoutSeconds) {
  if (_connected) co_return;
  // After a lost connection the old thread has finished but is still joinable, and assigning a new
  // std::thread over a joinable one terminates the program.
  StopReader();
  const ServerAddress address = _address;
  // Zero or a negative value falls back to the constructor's timeout: 0 gives _timeoutSeconds, 10
  // gives 10.
  const double timeout = connectTimeoutSeconds > 0 ? connectTimeoutSeconds : _timeoutSeconds;
  const std::string token = session.AuthToken;
  try {
    auto open = async::RunOnWorker([address, token, timeout] { return Open(address, token, timeout); });
    _connection = co_await std::move(open);
  } catch (const std::exception& e) {
    throw ApiResponseException(ApiResponseException::NoReply, std::string("socket/connect: ") + e.what());
  }
  // Cleared before the thread starts, since a leftover true from an earlier CloseAsync would make
  // the new loop end without failing its requests or raising Closed. The flag and the reader are
  // both in place before Connected runs, so a handler can send requests straight away.
  _closing = false;
  _connected = true;
  _reader = std::thread([this, connection = _connection] { ReadLoop(connection); });
  Connected.Invoke();
}

// With _closing set, the loop ends silently and this method fails the waiting requests and raises
// Closed itself. If the loop has already cleared _connected after a loss, there is nothing left to
// do here.
async::Task<> WireSocket::CloseAsync() {
  if (!_connected) co_return;
  _closing = true;
  _connected = false;
  StopReader();
  FailPending("the socket was closed");
  Closed.Invoke();
}

void WireSocket::ReadLoop(std::shared_ptr<Connection> connection) {
  try {
    // Only an exception leaves this loop, normally from Read. HandleFrame catches standard
    // exceptions itself, so one malformed frame does not cost the connection.
    for (;;) HandleFrame(connection->Read());
  } catch (const std::exception&) {
  }
  if (_closing) return;
  _connected = false;
  FailPending("the connection was lost");
  Closed.Invoke();
}

void WireSocket::FailPending(const std::string& why) {
  std::map<std::string, std::pair<std::string, async::TaskCompletionSource<json::Json>>> pending;
  {
    std::lock_guard lock(_mutex);
    // Swapping empties the map under the lock and completes the sources after it is released, so
    // code set off by a completion can take _mutex again. A waiting join fails with "socket/join:
    // the connection was lost".
    pending.swap(_pending);
  }
  for (auto& [cid, entry] : pending)
    entry.second.TrySetException(
        std::make_exception_ptr(ApiResponseException(ApiResponseException::NoReply, entry.first + ": " + why)));
}

void WireSocket::HandleFrame(const std::string& frame) {
  std::string cid;
  std::string operation = "socket";
  try {
    const json::Json envelope = wire::ParseObject(frame, "socket frame", Side::Client);
    cid = json::GetString(envelope, "cid");
    if (!cid.empty()) {
      std::optional<std::pair<std::string, async::TaskCompletionSource<json::Json>>> waiting;
      {
        std::lock_guard lock(_mutex);
        if (auto found = _pending.find(cid); found != _pending.end()) {
          waiting = std::move(found->second);
          _pending.erase(found);
        }
      }
      // No entry has this cid, for instance because FailPending has already emptied the map, so
      // the reply is dropped.
      if (!waiting) return;
      operation = waiting->first;
      if (const json::Json* error = json::Find(envelope, "error"); error && error->is_object()) {
        // The server's own code travels beside a fixed status of 400: code 3 with message "bad"
        // for socket/join becomes status 400, text "socket/join: bad" and code 3.
        waiting->second.TrySetException(std::make_exception_ptr(
            ApiResponseException(400, operation + ": " + json::GetString(*error, "message"), json::GetInt(*error, "code"))));
      } else {
        waiting->second.TrySetResult(envelope);
      }
      return;
    }
    const Reader reader(envelope, operation, Side::Client);
    if (reader.Has("notifications")) {
      // The list sits inside an object of the same name. Each notification is raised as soon as it
      // is read, so one that fails to read stops those after it but not those before.
      for (const auto& n : reader.Object("notifications").Array("notifications"))
        ReceivedNotification.Invoke(wire::Read<Notification>(n));
    } else if (reader.Has("channel_message")) {
      ReceivedChannelMessage.Invoke(wire::Read<ChannelMessage>(reader.Object("channel_message")));
    } else if (reader.Has("channel_presence_event")) {
      ReceivedChannelPresence.Invoke(wire::Read<ChannelPresenceEvent>(reader.Object("channel_presence_event")));
    }
  } catch (const std::exception& e) {
    // Event handlers run inside the try as well, so a standard exception thrown by one is logged
    // here and reading goes on.
    core::Log::Warning(std::string("[WireSocket]: Skipped a frame: ") + e.what());
  }
}

async::Task<json::Json> WireSocket::Request(std::string operation, json::Json envelope) {
  if (!_connected || !_connection)
    throw ApiResponseException(ApiResponseException::NoReply, operation + ": the socket is not connected");
  async::TaskCompletionSource<json::Json> reply;
  auto replyTask = reply.Task();
  std::string cid;
  {
    // The entry is filed before the write, otherwise a quick reply could arrive and find nobody
    // waiting. Numbering starts at "1" and carries on across reconnects, so a cid is never empty,
    // which HandleFrame would take for an event.
    std::lock_guard lock(_mutex);
    cid = std::to_string(++_lastCid);
    _pending.emplace(cid, std::make_pair(operation, reply));
  }
  envelope["cid"] = cid;
  // The worker's own reference keeps the connection alive during the write even if StopReader
  // resets _connection meanwhile.
  auto connection = _connection;
  const std::string text = json::Dump(envelope);
  auto write = async::RunOnWorker([connection, text] { connection->Write(text); });
  co_await std::move(write);
  co_return co_await std::move(replyTask);
}

async::Task<Channel> WireSocket::JoinChatAsync(std::string target, ChannelType type, bool persistence, bool hidden) {
  json::Json join = {{"target", target}, {"type", static_cast<int>(type)}, {"persistence", persistence}, {"hidden", hidden}};
  auto call = Request("socket/join", {{"channel_join", join}});
  const json::Json reply = co_await std::move(call);
  // The reply is the whole envelope, so each call picks out its own field. If that is absent,
  // Object yields an empty object and Read decides whether it will do.
  co_return wire::Read<Channel>(Reader(reply, "socket/join", Side::Client).Object("channel"));
}

async::Task<> WireSocket::LeaveChatAsync(std::string channelId) {
  auto call = Request("socket/leave", {{"channel_leave", {{"channel_id", channelId}}}});
  // The reply's content is not used, but waiting for it lets a server error reach the caller.
  co_await std::move(call);
}

async::Task<ChannelMessageAck> WireSocket::WriteChatMessageAsync(std::string channelId, std::string content) {
  auto call = Request("socket/send", {{"channel_message_send", {{"channel_id", channelId}, {"content", content}}}});
  const json::Json reply =
      co_await std::move(call);
  co_return wire::Read<ChannelMessageAck>(Reader(reply, "socket/send", Side::Client).Object("channel_message_ack"));
}

async::Task<ChannelMessageAck> WireSocket::RemoveChatMessageAsync(std::string channelId, std::string messageId) {
  auto call =
      Request("socket/remove", {{"channel_message_remove", {{"channel_id", channelId}, {"message_id", messageId}}}});
  const json::Json reply = co_await std::move(call);
  co_return wire::Read<ChannelMessageAck>(Reader(reply, "socket/remove", Side::Client).Object("channel_message_ack"));
}

}  // namespace tilvane::backend
