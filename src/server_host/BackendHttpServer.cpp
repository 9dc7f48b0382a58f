#include "server_host/BackendHttpServer.h"

#include <sys/socket.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/backend/ApiResponseException.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/WireJson.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::server_host {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using backend::wire::Reader;
using backend::wire::Side;

struct BackendHttpServer::Listener {
  asio::io_context io;
  tcp::acceptor acceptor{io};
};

class BackendHttpServer::Connection {
 public:
  Connection(asio::io_context& io) : socket(io) {}
  tcp::socket socket;
  std::thread thread;
  std::atomic<bool> done{false};
  void Shutdown() {
    beast::error_code ignored;
    socket.shutdown(tcp::socket::shutdown_both, ignored);
  }
};

namespace {

// A realtime connection: what the backend delivers goes out as frames; frames in are requests.
class RealtimeSession final : public backend::IRealtimeSink {
 public:
  explicit RealtimeSession(websocket::stream<tcp::socket>& ws) : _ws(ws) {}

  void OnNotification(const backend::Notification& n) override {
    Send({{"notifications", {{"notifications", json::Json::array({backend::wire::ToJson(n)})}}}});
  }
  void OnChannelMessage(const backend::ChannelMessage& m) override { Send({{"channel_message", backend::wire::ToJson(m)}}); }
  void OnChannelPresence(const backend::ChannelPresenceEvent& p) override {
    Send({{"channel_presence_event", backend::wire::ToJson(p)}});
  }
  void OnClosed() override {
    beast::error_code ignored;
    beast::get_lowest_layer(_ws).shutdown(tcp::socket::shutdown_both, ignored);
  }

  void Send(const json::Json& envelope) {
    std::lock_guard lock(_writeMutex);
    beast::error_code ignored;
    _ws.text(true);
    _ws.write(asio::buffer(json::Dump(envelope)), ignored);
  }

 private:
  websocket::stream<tcp::socket>& _ws;
  std::mutex _writeMutex;
};

json::Json HandleEnvelope(backend::EmbeddedBackend& backend, const std::string& socketId, const json::Json& envelope) {
  const Reader r(envelope, "socket", Side::Server);
  json::Json reply = json::Json::object();
  if (r.Has("channel_join")) {
    const Reader join = r.Object("channel_join");
    const int type = static_cast<int>(join.Int("type"));
    if (type < 1 || type > 3) join.Fail("type", "is not a channel kind");
    reply["channel"] = backend::wire::ToJson(backend.JoinChat(socketId, join.RequireString("target"),
                                                              static_cast<backend::ChannelType>(type),
                                                              join.Bool("persistence"), join.Bool("hidden")));
  } else if (r.Has("channel_leave")) {
    backend.LeaveChat(socketId, r.Object("channel_leave").RequireString("channel_id"));
  } else if (r.Has("channel_message_send")) {
    const Reader send = r.Object("channel_message_send");
    reply["channel_message_ack"] =
        backend::wire::ToJson(backend.WriteChatMessage(socketId, send.RequireString("channel_id"), send.RequireString("content")));
  } else if (!r.Has("ping")) {
    r.Fail("", "holds no request this server knows");
  }
  return reply;
}

void RunRealtime(backend::EmbeddedBackend& backend, tcp::socket socket, http::request<http::string_body> request) {
  std::multimap<std::string, std::string> query;
  std::string token;
  try {
    BackendHttpApi::SplitTarget(std::string(request.target()), query);
    if (auto found = query.find("token"); found != query.end()) token = found->second;
  } catch (const std::exception&) {
  }
  websocket::stream<tcp::socket> ws(std::move(socket));
  ws.read_message_max(BackendHttpServer::MaxBodyBytes);
  auto session = std::make_shared<RealtimeSession>(ws);
  std::string socketId;
  try {
    socketId = backend.ConnectSocket(token, session);
  } catch (const backend::ApiResponseException&) {
    // Refused before the upgrade, as the protocol does: 401 with its JSON error.
    http::response<http::string_body> refusal{http::status::unauthorized, request.version()};
    refusal.set(http::field::content_type, "application/json");
    refusal.body() = json::Dump(backend::wire::ErrorBody(16, "Auth token invalid"));
    refusal.prepare_payload();
    beast::error_code ignored;
    http::write(ws.next_layer(), refusal, ignored);
    return;
  }
  beast::error_code error;
  ws.accept(request, error);
  if (error) {
    backend.DisconnectSocket(socketId);
    return;
  }
  for (;;) {
    beast::flat_buffer buffer;
    ws.read(buffer, error);
    if (error) break;
    std::string cid;
    json::Json reply;
    try {
      const json::Json envelope = backend::wire::ParseObject(beast::buffers_to_string(buffer.data()), "socket", Side::Server);
      cid = json::GetString(envelope, "cid");
      reply = HandleEnvelope(backend, socketId, envelope);
    } catch (const backend::ApiResponseException& e) {
      reply = {{"error", {{"code", e.GrpcStatusCode ? e.GrpcStatusCode : 3}, {"message", e.what()}}}};
    } catch (const std::exception&) {
      reply = {{"error", {{"code", 13}, {"message", "Internal error"}}}};
    }
    if (!cid.empty()) reply["cid"] = cid;
    if (!cid.empty() || reply.contains("error")) session->Send(reply);
  }
  backend.DisconnectSocket(socketId);
}

http::response<http::string_body> Reply(unsigned version, int status, std::string body) {
  http::response<http::string_body> response{static_cast<http::status>(status), version};
  response.set(http::field::content_type, "application/json");
  response.body() = std::move(body);
  response.prepare_payload();
  return response;
}

// A content file's reply: its bytes for GET, only its length for HEAD; 404 when there is no such file.
http::response<http::string_body> ContentReply(const ContentFolder& content, const http::request<http::string_body>& request) {
  const std::optional<std::filesystem::path> file = content.Resolve(std::string_view(request.target().data(), request.target().size()));
  std::string bytes;
  bool read = false;
  if (file) {
    std::ifstream in(*file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    read = !in.bad();
  }
  if (!read) return Reply(request.version(), 404, json::Dump(backend::wire::ErrorBody(5, "Not found")));
  http::response<http::string_body> response{http::status::ok, request.version()};
  response.set(http::field::content_type, "application/octet-stream");
  if (request.method() == http::verb::head) {
    response.content_length(bytes.size());
  } else {
    response.body() = std::move(bytes);
    response.prepare_payload();
  }
  return response;
}

bool IsContentRequest(const http::request<http::string_body>& request) {
  return (request.method() == http::verb::get || request.method() == http::verb::head) &&
         std::string_view(request.target().data(), request.target().size()).starts_with(ContentFolder::Prefix);
}

}  // namespace

BackendHttpServer::BackendHttpServer(backend::EmbeddedBackend& backend, std::string serverKey, std::string host, int port,
                                     std::optional<std::filesystem::path> contentFolder)
    : _backend(backend), _api(backend, std::move(serverKey)), _listener(std::make_unique<Listener>()) {
  if (contentFolder) _content.emplace(std::move(*contentFolder));
  beast::error_code error;
  const auto address = asio::ip::make_address(host, error);
  if (error || !address.is_loopback())
    throw std::invalid_argument("tilvane-server listens on a loopback address only, not \"" + host + "\"");
  const tcp::endpoint endpoint(address, static_cast<unsigned short>(port));
  _listener->acceptor.open(endpoint.protocol(), error);
  if (!error) _listener->acceptor.set_option(asio::socket_base::reuse_address(true), error);
  if (!error) _listener->acceptor.bind(endpoint, error);
  if (!error) _listener->acceptor.listen(asio::socket_base::max_listen_connections, error);
  if (error) throw std::runtime_error("tilvane-server cannot listen on " + host + ":" + std::to_string(port) + ": " + error.message());
  _port = _listener->acceptor.local_endpoint().port();
  _acceptThread = std::thread([this] { AcceptLoop(); });
}

BackendHttpServer::~BackendHttpServer() { Stop(); }

void BackendHttpServer::Stop() {
  if (_stopping.exchange(true)) return;
  // Wakes the blocked accept; closing alone does not on Linux.
  ::shutdown(_listener->acceptor.native_handle(), SHUT_RDWR);
  if (_acceptThread.joinable()) _acceptThread.join();
  beast::error_code ignored;
  _listener->acceptor.close(ignored);
  std::list<std::shared_ptr<Connection>> connections;
  {
    std::lock_guard lock(_mutex);
    connections.swap(_connections);
  }
  for (auto& connection : connections) connection->Shutdown();
  for (auto& connection : connections)
    if (connection->thread.joinable()) connection->thread.join();
}

void BackendHttpServer::AcceptLoop() {
  while (!_stopping) {
    auto connection = std::make_shared<Connection>(_listener->io);
    beast::error_code error;
    _listener->acceptor.accept(connection->socket, error);
    if (_stopping) break;
    if (error) continue;
    std::lock_guard lock(_mutex);
    // Finished connections are dropped as new ones come.
    for (auto it = _connections.begin(); it != _connections.end();) {
      if ((*it)->done) {
        (*it)->thread.join();
        it = _connections.erase(it);
      } else {
        ++it;
      }
    }
    connection->thread = std::thread([this, connection] { Serve(connection); });
    _connections.push_back(connection);
  }
}

void BackendHttpServer::Serve(std::shared_ptr<Connection> connection) {
  beast::flat_buffer buffer;
  beast::error_code error;
  for (;;) {
    http::request_parser<http::string_body> parser;
    parser.body_limit(MaxBodyBytes);
    http::read(connection->socket, buffer, parser, error);
    if (error == http::error::body_limit) {
      http::write(connection->socket,
                  Reply(11, 413, json::Dump(backend::wire::ErrorBody(3, "Request body is too large"))), error);
      // The client is still sending the body and reads the reply only once it is sent: left unread, its
      // send would wait forever. Read and drop what it sends, up to a bound, then close.
      beast::error_code ignored;
      connection->socket.shutdown(tcp::socket::shutdown_send, ignored);
      std::array<char, 64 * 1024> scratch;
      for (std::size_t dropped = 0; dropped < MaxDrainedBytes && !ignored;)
        dropped += connection->socket.read_some(asio::buffer(scratch), ignored);
      break;
    }
    if (error) break;
    http::request<http::string_body> request = parser.release();
    if (websocket::is_upgrade(request)) {
      RunRealtime(_backend, std::move(connection->socket), std::move(request));
      break;
    }
    if (_content && IsContentRequest(request)) {
      auto response = ContentReply(*_content, request);
      response.keep_alive(request.keep_alive());
      http::response_serializer<http::string_body> serializer(response);
      if (request.method() == http::verb::head)
        http::write_header(connection->socket, serializer, error);
      else
        http::write(connection->socket, serializer, error);
      if (error || !request.keep_alive()) break;
      continue;
    }
    ApiRequest call{std::string(request.method_string()), std::string(request.target()),
                    std::string(request[http::field::authorization]), std::move(request.body())};
    const ApiReply reply = _api.Handle(call);
    auto response = Reply(request.version(), reply.status, reply.body);
    response.keep_alive(request.keep_alive());
    http::write(connection->socket, response, error);
    if (error || !request.keep_alive()) break;
  }
  connection->Shutdown();
  connection->done = true;
}

}  // namespace tilvane::server_host
