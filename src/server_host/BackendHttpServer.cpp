/*
 * Accepts loopback connections on an io_context run by a small thread pool and takes each one from
 * HTTP request to reply, or hands its stream to a WebSocket session when the request asks for an
 * upgrade. Core holds what they share: the acceptor, the API and a registry of weak pointers that
 * serves both the connection cap and Stop. Pending handlers keep a connection alive through the
 * shared_ptr they capture. A connection's state is touched on its own strand and so needs no lock;
 * calls from other threads post there. Stopping runs in a fixed order: end accepting, ask
 * connections to close, wait, join the threads, abandon what is left.
 */
#include "server_host/BackendHttpServer.h"

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/backend/ApiResponseException.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/WireJson.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "server_host/BackendHttpApi.h"
#include "server_host/ContentFolder.h"

namespace tilvane::server_host {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using backend::wire::Reader;
using backend::wire::Side;
using namespace std::chrono_literals;

namespace {

// What Stop reaches: every open connection closes itself on its own strand.
class Closable {
 public:
  virtual ~Closable() = default;
  // From any thread.
  virtual void Shutdown() = 0;
  // Once the threads have stopped, for a connection they did not get to end: lets go of what others hold.
  virtual void Abandon() {}
};

// How long a WebSocket that is closing gets to take its close frame: one dropped for a full queue, and one
// closed because the server stops.
constexpr auto kDroppedCloseGrace = 5s;
// Must stay below kStopWait, so that a closing handshake the client never completes is cut off by
// its own timer before Stop gives up waiting.
constexpr auto kStopCloseGrace = 500ms;
// A refused connection's 503 is written, and what the client sent read, within this.
constexpr auto kRefusalTime = 500ms;
// Stop waits this long for connections to end before it stops the threads.
constexpr auto kStopWait = 1500ms;

// The soft limit less the reserve, held between 1 and 65536: a limit of 1024 gives 992, and a
// limit of 20 gives -12 and so 1. An unreadable or unlimited limit gives 4096.
int CapFromFileLimit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 4096;
  const auto usable = static_cast<long long>(limit.rlim_cur) - BackendHttpServer::ReservedDescriptors;
  return static_cast<int>(std::clamp<long long>(usable, 1, 65536));
}

// Leaves keep-alive to the caller. prepare_payload derives Content-Length from the body, so the
// body has to be set before it.
http::response<http::string_body> Reply(unsigned version, int status, std::string body) {
  http::response<http::string_body> response{static_cast<http::status>(status), version};
  response.set(http::field::content_type, "application/json");
  response.body() = std::move(body);
  response.prepare_payload();
  return response;
}

std::string ErrorText(int grpc, std::string_view message) { return json::Dump(backend::wire::ErrorBody(grpc, message)); }

// A content file's reply: its bytes for GET, only its length for HEAD; 404 when there is no such file.
http::response<http::string_body> ContentReply(const ContentFolder& content, const http::request<http::string_body>& request) {
  const std::optional<std::filesystem::path> file = content.Resolve(std::string_view(request.target().data(), request.target().size()));
  std::string bytes;
  bool read = false;
  if (file) {
    std::ifstream in(*file, std::ios::binary);
    // The whole file is read into memory before the reply is built, for HEAD too, whose length is
    // the count of these bytes.
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    read = !in.bad();
  }
  if (!read) return Reply(request.version(), 404, ErrorText(5, "Not found"));
  http::response<http::string_body> response{http::status::ok, request.version()};
  response.set(http::field::content_type, "application/octet-stream");
  if (request.method() == http::verb::head) {
    // Set by hand because the body stays empty here: prepare_payload would announce a length of 0.
    response.content_length(bytes.size());
  } else {
    response.body() = std::move(bytes);
    response.prepare_payload();
  }
  return response;
}

// Other methods under the prefix, a POST for instance, are not content requests and go on to the
// API.
bool IsContentRequest(const http::request<http::string_body>& request) {
  return (request.method() == http::verb::get || request.method() == http::verb::head) &&
         std::string_view(request.target().data(), request.target().size()).starts_with(ContentFolder::Prefix);
}

// Carries out one request envelope and returns its reply without the cid, which OnRead adds. The
// first key that matches decides, so an envelope holding two requests has only the earlier one in
// this chain served. A leave and a ping return an empty object. Exceptions are left to OnRead,
// which turns them into error replies.
json::Json HandleEnvelope(backend::EmbeddedBackend& backend, const std::string& socketId, const json::Json& envelope) {
  const Reader r(envelope, "socket", Side::Server);
  json::Json reply = json::Json::object();
  if (r.Has("channel_join")) {
    const Reader join = r.Object("channel_join");
    const int type = static_cast<int>(join.Int("type"));
    // Checked before the cast below, so that only 1, 2 and 3 become a ChannelType.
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
  } else if (r.Has("channel_message_remove")) {
    const Reader remove = r.Object("channel_message_remove");
    reply["channel_message_ack"] = backend::wire::ToJson(
        backend.RemoveChatMessage(socketId, remove.RequireString("channel_id"), remove.RequireString("message_id")));
  } else if (!r.Has("ping")) {
    r.Fail("", "holds no request this server knows");
  }
  return reply;
}

}  // namespace

// What the connections share. Held by the server and by every connection, so the threads' io_context
// outlives every stream on it, also a WebSocket that the backend still holds when the server goes.
struct BackendHttpServer::Core : std::enable_shared_from_this<Core> {
  // Members are initialised in the order they are declared: api comes before the options member,
  // so it still reads httpKey from the parameter before that is moved from. The body has to say
  // this->options, because the plain name is the emptied parameter.
  Core(backend::EmbeddedBackend& backend, std::string serverKey, Options options)
      : backend(backend),
        api(backend, std::move(serverKey), options.httpKey),
        options(std::move(options)),
        acceptStrand(asio::make_strand(io)),
        acceptor(acceptStrand),
        acceptTimer(acceptStrand),
        work(asio::make_work_guard(io)) {
    if (this->options.contentFolder) content.emplace(*this->options.contentFolder);
    maxConnections = this->options.maxConnections > 0 ? this->options.maxConnections : CapFromFileLimit();
  }

  void Accept();
  void OnAccept(const beast::error_code& error, tcp::socket socket);
  void RunThread();
  void Stop();

  // Connections count from here until they are destroyed. One registered while the server stops is
  // shut down at once.
  std::uint64_t Register(const std::shared_ptr<Closable>& connection) {
    std::uint64_t id;
    {
      std::lock_guard lock(mutex);
      // Ids start at 1, so the 0 a connection holds before it registers matches no entry, and
      // unregistering it changes nothing.
      id = ++lastId;
      open.emplace(id, connection);
    }
    // Read after the entry is in the map. Stop sets the flag before it walks the map, so a
    // connection that registers meanwhile is either found by that walk or sees the flag here;
    // checking before the insert would leave a gap between the two.
    if (stopping) connection->Shutdown();
    return id;
  }
  void Unregister(std::uint64_t id) {
    std::lock_guard lock(mutex);
    open.erase(id);
  }
  int OpenCount() const {
    // Counts entries, not live pointers: a connection leaves the map in its destructor, so one
    // that is closed but still has a handler pending counts too.
    std::lock_guard lock(mutex);
    return static_cast<int>(open.size());
  }

  backend::EmbeddedBackend& backend;
  BackendHttpApi api;
  Options options;
  std::optional<ContentFolder> content;
  int maxConnections = 0;
  // Declared ahead of the strand, acceptor, timer and work guard, so that it is destroyed after
  // them; they refer to it.
  asio::io_context io;
  asio::strand<asio::io_context::executor_type> acceptStrand;
  tcp::acceptor acceptor;
  asio::steady_timer acceptTimer;
  // Used only on acceptStrand, like the acceptor and its timer.
  std::chrono::milliseconds acceptBackoff{0};
  // Keeps io.run() from returning while no operation is pending. Stop resets it, and the threads
  // then end once the last connection has.
  std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
  std::vector<std::thread> threads;
  std::atomic<bool> stopping{false};
  // Held for the whole of Stop and guards `stopped`, so a second caller returns only after the
  // first has finished. Handlers read the atomic `stopping` instead and never wait for this.
  std::mutex stopMutex;
  bool stopped = false;
  // Guards runningThreads, lastId and open. Connection destructors take it through Unregister, so
  // the last reference to a connection must not be dropped while it is held.
  mutable std::mutex mutex;
  std::condition_variable threadEnded;
  int runningThreads = 0;
  std::uint64_t lastId = 0;
  // Weak, so that the registry does not keep a finished connection alive.
  std::map<std::uint64_t, std::weak_ptr<Closable>> open;
};

namespace {

using Core = BackendHttpServer::Core;

// A connection refused at the cap: the 503 is written and the connection closed. When the client has sent
// something, that is read first until it has had time to read the answer: closing with its request
// unread would reset the connection and lose the answer.
class Refusal final : public std::enable_shared_from_this<Refusal> {
 public:
  // Serialises the whole answer up front, since no request is ever parsed here; that is also why
  // the HTTP version is fixed at 1.1. A Refusal is not registered, so it neither counts towards
  // the cap nor is reached by Stop; its deadline ends it.
  explicit Refusal(tcp::socket socket) : _stream(std::move(socket)) {
    const auto body = ErrorText(14, "The server is at its limit of open connections; try again later");
    auto response = Reply(11, 503, body);
    response.keep_alive(false);
    std::ostringstream text;
    text << response;
    _text = text.str();
  }
  void Start() {
    // Set once for the write and all the reads after it. Drain does not renew it, so a client that
    // keeps sending cannot hold the socket longer than this.
    _stream.expires_after(kRefusalTime);
    asio::async_write(_stream, asio::buffer(_text), [self = shared_from_this()](beast::error_code error, std::size_t) {
      if (error || self->_stream.socket().available(error) == 0) return self->Close();
      // Ends only the sending side: the client sees the end of the answer while its own bytes are
      // still being read.
      self->_stream.socket().shutdown(tcp::socket::shutdown_send, error);
      self->Drain();
    });
  }

 private:
  void Drain() {
    _stream.async_read_some(asio::buffer(_scratch), [self = shared_from_this()](beast::error_code error, std::size_t) {
      if (error) return self->Close();
      self->Drain();
    });
  }
  void Close() {
    beast::error_code ignored;
    _stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
    _stream.close();
  }

  beast::tcp_stream _stream;
  std::string _text;
  std::array<char, 1024> _scratch{};
};

// A WebSocket: what the backend delivers is queued and written on the socket's strand; frames read are
// requests, answered through the same queue.
class RealtimeSession final : public backend::IRealtimeSink, public Closable,
                              public std::enable_shared_from_this<RealtimeSession> {
 public:
  // _strand is declared before _ws, so the executor is taken from the stream before the stream is
  // moved. It is the strand the socket was accepted on.
  RealtimeSession(std::shared_ptr<Core> core, beast::tcp_stream stream, http::request<http::string_body> request)
      : _core(std::move(core)),
        _strand(stream.get_executor()),
        _ws(std::move(stream)),
        _request(std::move(request)),
        _closeTimer(_strand) {}
  // Runs on whichever thread drops the last reference, which need not be the strand.
  ~RealtimeSession() override { _core->Unregister(_registration); }

  // On the strand.
  void Start() {
    _registration = _core->Register(shared_from_this());
    std::multimap<std::string, std::string> query;
    std::string token;
    // A target that cannot be split leaves the token empty, the same as a target without one, and
    // the backend decides on it below.
    try {
      BackendHttpApi::SplitTarget(std::string(_request.target()), query);
      if (auto found = query.find("token"); found != query.end()) token = found->second;
    } catch (const std::exception&) {
    }
    try {
      // Done before the upgrade is accepted, so that a bad token can still be answered with plain
      // HTTP. From here on the backend may deliver events although the handshake is not finished;
      // Push queues them until OnAccepted.
      _socketId = _core->backend.ConnectSocket(token, shared_from_this());
    } catch (const backend::ApiResponseException&) {
      return Refuse();
    }
    // The HTTP phase left a deadline on the TCP stream. It has to go, or it would cut the
    // WebSocket off; the WebSocket layer's own timeouts take over.
    beast::get_lowest_layer(_ws).expires_never();
    websocket::stream_base::timeout timeouts{};
    timeouts.handshake_timeout = _core->options.headerTimeout;
    timeouts.idle_timeout = _core->options.idleTimeout;
    timeouts.keep_alive_pings = true;
    _ws.set_option(timeouts);
    _ws.read_message_max(BackendHttpServer::MaxBodyBytes);
    _ws.async_accept(_request, [self = shared_from_this()](beast::error_code error) { self->OnAccepted(error); });
  }

  void OnNotification(const backend::Notification& n) override {
    Send({{"notifications", {{"notifications", json::Json::array({backend::wire::ToJson(n)})}}}});
  }
  void OnChannelMessage(const backend::ChannelMessage& m) override { Send({{"channel_message", backend::wire::ToJson(m)}}); }
  void OnChannelPresence(const backend::ChannelPresenceEvent& p) override {
    Send({{"channel_presence_event", backend::wire::ToJson(p)}});
  }
  void OnClosed() override {
    // Posted rather than called, as End calls back into the backend and touches state that belongs
    // to the strand.
    asio::post(_strand, [self = shared_from_this()] { self->End(websocket::close_code::normal, kStopCloseGrace); });
  }

  void Shutdown() override {
    asio::post(_strand, [self = shared_from_this()] {
      // Already closing, perhaps with the 5 s grace of an overflowed queue, which is longer than
      // Stop waits. It is cut off at once.
      if (self->_ending) return self->Finish();
      self->End(websocket::close_code::going_away, kStopCloseGrace);
    });
  }
  void Abandon() override {
    // Called from Stop after the threads are joined, so it may read _socketId off the strand.
    if (!_socketId.empty()) _core->backend.DisconnectSocket(_socketId);
  }

 private:
  // From any thread: only queues.
  void Send(const json::Json& envelope) {
    // Once the server stops, the io_context may no longer run handlers, so nothing more is posted
    // to it.
    if (_core->stopping) return;
    // The JSON is turned into text on the sender's thread; the strand only queues and writes it.
    asio::post(_strand, [self = shared_from_this(), text = json::Dump(envelope)]() mutable { self->Push(std::move(text)); });
  }

  void Push(std::string text) {
    if (_ending) return;
    // Both limits include the frame being written, and replies count as well as events, so a
    // client that sends requests without reading the answers is dropped too. With the default
    // 16777216 bytes, 16777000 queued and a frame of 300 make 16777300, which ends the session;
    // the frame itself is not queued.
    if (_queue.size() >= _core->options.maxQueuedFrames || _queuedBytes + text.size() > _core->options.maxQueuedBytes)
      return End(websocket::close_code::policy_error, kDroppedCloseGrace);
    _queuedBytes += text.size();
    _queue.push_back(std::move(text));
    if (_open && !_writing) WriteNext();
  }

  // Writes the front frame and chains to the next, so at most one write is under way, as the
  // stream requires. The front stays in the queue until its write completes because the buffer
  // points into it; push_back on a deque does not move existing elements.
  void WriteNext() {
    _writing = true;
    _ws.async_write(asio::buffer(_queue.front()), [self = shared_from_this()](beast::error_code error, std::size_t) {
      self->_writing = false;
      if (error) return self->Finish();
      self->_queuedBytes -= self->_queue.front().size();
      self->_queue.pop_front();
      // When End has run during the write, the chain stops here and the close frame is the last
      // thing sent.
      if (!self->_queue.empty() && !self->_ending) self->WriteNext();
    });
  }

  void OnAccepted(const beast::error_code& error) {
    if (error) return Finish();
    _open = true;
    _ws.text(true);
    // End was called during the handshake, when no close frame could be sent yet. It left the code
    // in _closeCode for this moment.
    if (_ending) return StartClose();
    if (!_queue.empty() && !_writing) WriteNext();
    Read();
  }

  void Read() {
    _ws.async_read(_in, [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnRead(error); });
  }

  // Handles one frame, then reads the next. A close by the client, a timeout and a broken socket
  // all arrive as an error and finish the session. While the session is ending, frames are still
  // read but dropped.
  void OnRead(const beast::error_code& error) {
    if (error) return Finish();
    if (!_ending) {
      std::string cid;
      json::Json reply;
      try {
        const json::Json envelope = backend::wire::ParseObject(beast::buffers_to_string(_in.data()), "socket", Side::Server);
        // Taken before the request is handled, so that an error reply carries it too. When the
        // text does not parse, cid is still empty and the error goes out without one.
        cid = json::GetString(envelope, "cid");
        reply = HandleEnvelope(_core->backend, _socketId, envelope);
      } catch (const backend::ApiResponseException& e) {
        // An exception without a gRPC code of its own is reported as 3.
        reply = {{"error", {{"code", e.GrpcStatusCode ? e.GrpcStatusCode : 3}, {"message", e.what()}}}};
      } catch (const std::exception&) {
        reply = {{"error", {{"code", 13}, {"message", "Internal error"}}}};
      }
      if (!cid.empty()) reply["cid"] = cid;
      // A request without a cid is answered only when it fails. A ping with cid "7" gets
      // {"cid":"7"}; a ping without one gets nothing.
      if (!cid.empty() || reply.contains("error")) Push(json::Dump(reply));
    }
    // The buffer appends, so without this the next frame would be parsed together with this one.
    _in.consume(_in.size());
    Read();
  }

  // Stops sending, says why with a close frame, and gives the client `grace` to take it.
  void End(websocket::close_code code, std::chrono::milliseconds grace) {
    // The first reason to close wins; later calls change neither the code nor the grace.
    if (_ending || _finished) return;
    _ending = true;
    _closeCode = code;
    _core->backend.DisconnectSocket(_socketId);  // nothing more is sent to it
    // A frame being written stays until its write ends; the rest is dropped.
    while (_queue.size() > (_writing ? 1u : 0u)) {
      _queuedBytes -= _queue.back().size();
      _queue.pop_back();
    }
    _closeTimer.expires_after(grace);
    _closeTimer.async_wait([self = shared_from_this()](beast::error_code error) {
      // Finish cancels the timer, which arrives here as an error and is ignored.
      if (!error) self->Finish();
    });
    // Before the handshake is done this is skipped and OnAccepted starts the close. A write still
    // under way is no obstacle: the stream allows one write and one close to be pending together.
    if (_open) StartClose();
  }

  void StartClose() {
    _ws.async_close(_closeCode, [self = shared_from_this()](beast::error_code) { self->Finish(); });
  }

  void Refuse() {
    // Refused before the upgrade, as the protocol does: 401 with its JSON error.
    _ending = true;
    auto refusal = std::make_shared<http::response<http::string_body>>(
        Reply(_request.version(), 401, ErrorText(16, "Auth token invalid")));
    refusal->keep_alive(false);
    auto& stream = beast::get_lowest_layer(_ws);
    stream.expires_after(_core->options.idleTimeout);
    http::async_write(stream, *refusal, [self = shared_from_this(), refusal](beast::error_code, std::size_t) { self->Finish(); });
  }

  // The single end of a session, reached from a failed read or write, the completed close, the
  // grace timer and Shutdown. Closing the socket fails the operations still pending, whose
  // handlers come back here and return at the first line.
  void Finish() {
    if (_finished) return;
    _finished = true;
    _ending = true;
    if (!_socketId.empty()) _core->backend.DisconnectSocket(_socketId);
    // The pending wait holds a reference to the session. Left running, it would keep the session,
    // and io.run(), alive until the grace is over.
    _closeTimer.cancel();
    beast::error_code ignored;
    beast::get_lowest_layer(_ws).socket().shutdown(tcp::socket::shutdown_both, ignored);
    beast::get_lowest_layer(_ws).close();
  }

  std::shared_ptr<Core> _core;
  std::uint64_t _registration = 0;
  asio::any_io_executor _strand;
  websocket::stream<beast::tcp_stream> _ws;
  http::request<http::string_body> _request;
  beast::flat_buffer _in;
  std::deque<std::string> _queue;
  std::size_t _queuedBytes = 0;
  asio::steady_timer _closeTimer;
  std::string _socketId;
  websocket::close_code _closeCode = websocket::close_code::normal;
  // The stages of a session: _open once the handshake is done, _ending once no new frame is
  // accepted, _finished once the socket is closed. _finished implies _ending.
  bool _open = false;
  bool _writing = false;
  bool _ending = false;
  bool _finished = false;
};

// One HTTP connection, kept alive between requests, until it upgrades to a WebSocket.
class HttpConnection final : public Closable, public std::enable_shared_from_this<HttpConnection> {
 public:
  HttpConnection(std::shared_ptr<Core> core, tcp::socket socket)
      : _core(std::move(core)), _strand(socket.get_executor()), _stream(std::move(socket)) {}
  ~HttpConnection() override { _core->Unregister(_registration); }

  const asio::any_io_executor& Strand() const { return _strand; }

  // On the connection's strand (the accept handler hands it over there).
  void Start() {
    _registration = _core->Register(shared_from_this());
    ReadHeader();
  }

  void Shutdown() override {
    asio::post(_strand, [self = shared_from_this()] { self->Close(); });
  }

 private:
  // A new request: the idle time for its first byte (a new connection skips this: its header deadline
  // runs from the accept), then the header deadline for the rest of its header.
  void WaitForRequest() {
    // Bytes already here belong to a request the client sent without waiting for the last reply.
    // Waiting for new ones could stall until the idle deadline.
    if (_buffer.size() > 0) return ReadHeader();
    _stream.expires_after(_core->options.idleTimeout);
    // These first bytes go into the same buffer the parser reads from, so the header read
    // continues with them.
    _stream.async_read_some(_buffer.prepare(4096), [self = shared_from_this()](beast::error_code error, std::size_t bytes) {
      if (error) return self->Close();
      self->_buffer.commit(bytes);
      self->ReadHeader();
    });
  }

  void ReadHeader() {
    // A parser serves one message only, so each request gets a new one.
    _parser.emplace();
    // Set before the header is read: a Content-Length above the limit already fails there, in
    // OnHeader, while a chunked body fails only as it is read. A body of exactly 8388608 bytes
    // passes.
    _parser->body_limit(BackendHttpServer::MaxBodyBytes);
    _stream.expires_after(_core->options.headerTimeout);
    http::async_read_header(_stream, _buffer, *_parser,
                            [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnHeader(error); });
  }

  void OnHeader(const beast::error_code& error) {
    if (error == http::error::body_limit) return RefuseTooLarge();
    if (error) return Close();
    if (websocket::is_upgrade(_parser->get())) {
      // The stream moves to the session, on the same strand.
      _upgraded = true;
      auto session = std::make_shared<RealtimeSession>(_core, std::move(_stream), _parser->release());
      session->Start();
      return;
    }
    // One deadline for the whole body; it is not renewed as parts arrive.
    _stream.expires_after(_core->options.idleTimeout);
    http::async_read(_stream, _buffer, *_parser, [self = shared_from_this()](beast::error_code error, std::size_t) {
      if (error == http::error::body_limit) return self->RefuseTooLarge();
      if (error) return self->Close();
      self->Answer();
    });
  }

  // The serializer refers to the response, so the response is declared first and the pair is never
  // moved: it is built in a shared_ptr that the write handler holds until the write ends.
  struct Outgoing {
    explicit Outgoing(http::response<http::string_body> r) : response(std::move(r)), serializer(response) {}
    http::response<http::string_body> response;
    http::response_serializer<http::string_body> serializer;
  };

  // Runs the API call or the file read to its end on the pool thread that got the request, so a
  // slow call occupies one of the threads meanwhile.
  void Answer() {
    http::request<http::string_body> request = _parser->release();
    const bool keepAlive = request.keep_alive() && !_core->stopping;
    bool headerOnly = false;
    std::shared_ptr<Outgoing> out;
    if (_core->content && IsContentRequest(request)) {
      headerOnly = request.method() == http::verb::head;
      out = std::make_shared<Outgoing>(ContentReply(*_core->content, request));
    } else {
      ApiRequest call{std::string(request.method_string()), std::string(request.target()),
                      std::string(request[http::field::authorization]), std::move(request.body())};
      const ApiReply reply = _core->api.Handle(call);
      out = std::make_shared<Outgoing>(Reply(request.version(), reply.status, reply.body));
    }
    out->response.keep_alive(keepAlive);
    _stream.expires_after(_core->options.idleTimeout);
    auto written = [self = shared_from_this(), out, keepAlive](beast::error_code error, std::size_t) {
      if (error || !keepAlive || self->_core->stopping) return self->Close();
      self->WaitForRequest();
    };
    // For HEAD only the header is written. That covers the 404 as well, whose JSON body is set but
    // not sent.
    if (headerOnly) http::async_write_header(_stream, out->serializer, std::move(written));
    else http::async_write(_stream, out->serializer, std::move(written));
  }

  // The client is still sending the body and reads the reply only once it is sent: left unread, its
  // send would wait forever. Read and drop what it sends, up to a bound, then close.
  void RefuseTooLarge() {
    auto out = std::make_shared<Outgoing>(Reply(11, 413, ErrorText(3, "Request body is too large")));
    out->response.keep_alive(false);
    _stream.expires_after(_core->options.idleTimeout);
    http::async_write(_stream, out->serializer, [self = shared_from_this(), out](beast::error_code error, std::size_t) {
      if (error) return self->Close();
      self->_stream.socket().shutdown(tcp::socket::shutdown_send, error);
      self->Drain();
    });
  }

  // Each read gets a fresh idle deadline, so a slow sender may go on as long as bytes arrive. The
  // bound is the total: at 64 KiB a read, 4096 full reads reach 256 MiB.
  void Drain() {
    if (_drained >= BackendHttpServer::MaxDrainedBytes) return Close();
    _stream.expires_after(_core->options.idleTimeout);
    _stream.async_read_some(asio::buffer(_scratch), [self = shared_from_this()](beast::error_code error, std::size_t bytes) {
      if (error) return self->Close();
      self->_drained += bytes;
      self->Drain();
    });
  }

  // Closing fails the pending operations; as their handlers return, the last references go and the
  // destructor takes the connection off the registry.
  void Close() {
    if (_upgraded) return;  // the session has the stream
    beast::error_code ignored;
    _stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
    _stream.close();
  }

  std::shared_ptr<Core> _core;
  std::uint64_t _registration = 0;
  asio::any_io_executor _strand;
  beast::tcp_stream _stream;
  bool _upgraded = false;
  beast::flat_buffer _buffer;
  std::optional<http::request_parser<http::string_body>> _parser;
  std::array<char, 64 * 1024> _scratch{};
  std::size_t _drained = 0;
};

// Errors that mean "no descriptor or memory now": they pass as connections close.
bool IsExhaustion(const beast::error_code& error) {
  return error == asio::error::no_descriptors || error == asio::error::no_buffer_space ||
         error == asio::error::no_memory || error.value() == ENFILE;
}

}  // namespace

// Gives every new socket a strand of its own as its executor. HttpConnection, and after an upgrade
// RealtimeSession, take their strand from it. One accept is pending at a time.
void Core::Accept() {
  acceptor.async_accept(asio::make_strand(io), [self = shared_from_this()](beast::error_code error, tcp::socket socket) {
    self->OnAccept(error, std::move(socket));
  });
}

void Core::OnAccept(const beast::error_code& error, tcp::socket socket) {
  // Returns without accepting again, which ends the chain of accepts for good.
  if (stopping || error == asio::error::operation_aborted) return;
  if (error) {
    // Accepting again at once would spin while the process is out of descriptors; waiting a little lets
    // connections close. Other errors (a connection reset before it was taken) back off briefly too.
    acceptBackoff = IsExhaustion(error) ? std::clamp(acceptBackoff * 2, std::chrono::milliseconds(10), MaxAcceptBackoff)
                                        : std::chrono::milliseconds(1);
    // Running out again and again waits 10, 20, 40, 80, 160 and then 200 ms: twice the last wait,
    // held between 10 and MaxAcceptBackoff. A successful accept sets it back to 0, from which the
    // next shortage starts at 10.
    acceptTimer.expires_after(acceptBackoff);
    acceptTimer.async_wait([self = shared_from_this()](beast::error_code waited) {
      if (!waited && !self->stopping) self->Accept();
    });
    return;
  }
  acceptBackoff = std::chrono::milliseconds(0);
  if (OpenCount() >= maxConnections) {
    std::make_shared<Refusal>(std::move(socket))->Start();
  } else {
    auto connection = std::make_shared<HttpConnection>(shared_from_this(), std::move(socket));
    // Its first steps run on its own strand.
    asio::dispatch(connection->Strand(), [connection] { connection->Start(); });
  }
  Accept();
}

// An exception that leaves a handler also leaves io.run(), but does not stop the io_context, so
// the thread logs it and goes back in to serve the other connections. A normal return means there
// is no work left or io was stopped.
void Core::RunThread() {
  for (;;) {
    try {
      io.run();
      break;
    } catch (const std::exception& e) {
      core::Log::Error(std::string("tilvane-server: a connection failed: ") + e.what());
    }
  }
  std::lock_guard lock(mutex);
  --runningThreads;
  threadEnded.notify_all();
}

// Must not be called on one of the pool's threads, since it joins them all.
void Core::Stop() {
  std::lock_guard stopLock(stopMutex);
  if (stopped) return;
  stopped = true;
  stopping = true;
  // The acceptor and its timer are used on acceptStrand, so they are closed there and not on this
  // thread. Capturing the plain pointer is enough because the caller keeps Core through the call.
  asio::post(acceptStrand, [this] {
    beast::error_code ignored;
    acceptor.close(ignored);
    acceptTimer.cancel();
  });
  // The references are collected under the lock but used and released outside it: releasing the
  // last one runs a destructor that locks the same mutex.
  std::vector<std::shared_ptr<Closable>> connections;
  {
    std::lock_guard lock(mutex);
    for (auto& [id, weak] : open)
      if (auto connection = weak.lock()) connections.push_back(std::move(connection));
  }
  for (auto& connection : connections) connection->Shutdown();
  connections.clear();
  work.reset();
  {
    std::unique_lock lock(mutex);
    // Connections normally end by themselves and the threads run out of work. If not, io.stop()
    // makes them return with handlers still pending.
    if (!threadEnded.wait_for(lock, kStopWait, [this] { return runningThreads == 0; })) {
      lock.unlock();
      io.stop();
    }
  }
  for (auto& thread : threads)
    if (thread.joinable()) thread.join();
  // Looked up anew, as most may have ended since the first walk. With the threads joined, nothing
  // else runs on these connections.
  std::vector<std::shared_ptr<Closable>> left;
  {
    std::lock_guard lock(mutex);
    for (auto& [id, weak] : open)
      if (auto connection = weak.lock()) left.push_back(std::move(connection));
  }
  for (auto& connection : left) connection->Abandon();
}

// Leaves the other options at their defaults, among them an empty httpKey.
BackendHttpServer::BackendHttpServer(backend::EmbeddedBackend& backend, std::string serverKey, std::string host, int port,
                                     std::optional<std::filesystem::path> contentFolder)
    : BackendHttpServer(backend, std::move(serverKey), [&] {
        Options options;
        options.host = std::move(host);
        options.port = port;
        options.contentFolder = std::move(contentFolder);
        return options;
      }()) {}

// Opens, binds and listens before a thread is started, so a failure throws with nothing to join.
// Each step runs only if the one before succeeded, and the first error is the one reported.
BackendHttpServer::BackendHttpServer(backend::EmbeddedBackend& backend, std::string serverKey, Options options) {
  beast::error_code error;
  const auto address = asio::ip::make_address(options.host, error);
  if (error || !address.is_loopback())
    throw std::invalid_argument("tilvane-server listens on a loopback address only, not \"" + options.host + "\"");
  // This text, the endpoint and the thread count are taken now because options is moved into Core
  // below.
  const std::string where = options.host + ":" + std::to_string(options.port);
  const tcp::endpoint endpoint(address, static_cast<unsigned short>(options.port));
  const int threads = std::clamp(options.threads, 1, 16);
  _core = std::make_shared<Core>(backend, std::move(serverKey), std::move(options));
  tcp::acceptor& acceptor = _core->acceptor;
  acceptor.open(endpoint.protocol(), error);
  if (!error) acceptor.set_option(asio::socket_base::reuse_address(true), error);
  if (!error) acceptor.bind(endpoint, error);
  if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
  if (error) throw std::runtime_error("tilvane-server cannot listen on " + where + ": " + error.message());
  // Asked of the socket, since port 0 lets the system choose.
  _port = acceptor.local_endpoint().port();
  // Only queued for now; it runs once a thread below enters io.run().
  asio::dispatch(_core->acceptStrand, [core = _core] { core->Accept(); });
  // Set before the first thread exists: each one subtracts itself as it ends, and Stop waits for
  // 0.
  _core->runningThreads = threads;
  // The threads hold a plain pointer, which stays valid because Stop joins them before the server
  // lets go of _core.
  for (int i = 0; i < threads; ++i) _core->threads.emplace_back([core = _core.get()] { core->RunThread(); });
}

BackendHttpServer::~BackendHttpServer() { Stop(); }

void BackendHttpServer::Stop() { _core->Stop(); }

int BackendHttpServer::MaxConnections() const { return _core->maxConnections; }

int BackendHttpServer::OpenConnections() const { return _core->OpenCount(); }

}  // namespace tilvane::server_host
