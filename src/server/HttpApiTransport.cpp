/*
 * Carries one web request to its end on a worker thread. Send hands the request to the worker,
 * where Exchange splits the URL, resolves the host, connects in plain TCP or TLS, and lets Talk
 * write the request and read the reply. The Boost.Asio calls are asynchronous so that the stream's
 * deadline can cut them off, yet RunStep runs them one by one, so the code reads as if it blocked.
 * Failures travel as exceptions up to Exchange, which turns them into a reply.
 */
#include "server/HttpApiTransport.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <chrono>
#include <exception>

#include "platform/async/RunOnWorker.h"
#include "platform/backend/ServerAddress.h"

namespace tilvane::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

// Runs one asynchronous step to its end under the stream's deadline.
template <class Start>
void RunStep(asio::io_context& io, Start&& start) {
  // The handler writes to these locals by reference, which holds because io.run() below returns
  // before they go out of scope.
  beast::error_code error;
  bool done = false;
  start([&](beast::error_code result, auto&&...) {
    error = result;
    done = true;
  });
  // The previous step left the context stopped, having run out of work. Without the restart, run()
  // would return at once and the step would count as aborted.
  io.restart();
  io.run();
  if (!done) error = asio::error::operation_aborted;
  if (error) throw beast::system_error(error);
}

// Works on both stream kinds. The body is set before prepare_payload, which derives the length
// header from it. Any HTTP status that arrives, such as 404, is returned as a reply and not as a
// network error.
template <class Stream>
ApiTransportReply Talk(asio::io_context& io, Stream& stream, const std::string& host, const std::string& target,
                       const ApiTransportRequest& request) {
  http::request<http::string_body> message{http::string_to_verb(request.Method), target, 11};
  message.set(http::field::host, host);
  message.set(http::field::user_agent, "tilvane");
  for (const auto& [name, value] : request.Headers) message.set(name, value);  // refused earlier when unsafe
  message.body() = request.Body;
  message.prepare_payload();
  RunStep(io, [&](auto handler) { http::async_write(stream, message, std::move(handler)); });
  beast::flat_buffer buffer;
  http::response_parser<http::string_body> parser;
  parser.body_limit(HttpApiTransport::MaxReplyBytes);
  RunStep(io, [&](auto handler) { http::async_read(stream, buffer, parser, std::move(handler)); });
  return {false, static_cast<int>(parser.get().result_int()), std::move(parser.get().body())};
}

}  // namespace

ApiTransportReply HttpApiTransport::Exchange(const ApiTransportRequest& request) {
  try {
    const std::size_t schemeEnd = request.Url.find("://");
    // The search starts behind the scheme so its own slashes are not taken for the path: with
    // "https" the "://" is at 5 and the search begins at 8.
    const std::size_t pathStart = request.Url.find_first_of("/?", schemeEnd == std::string::npos ? 0 : schemeEnd + 3);
    const backend::ServerAddress address = backend::ServerAddress::Parse(request.Url.substr(0, pathStart));
    std::string target = pathStart == std::string::npos ? "/" : request.Url.substr(pathStart);
    // A URL may go from host straight to query: "?x=1" becomes "/?x=1", since a request target
    // must begin with a slash.
    if (target.front() == '?') target.insert(0, "/");
    const int port = address.Port != 0 ? address.Port : (address.IsTls() ? 443 : 80);

    asio::io_context io;
    asio::ip::tcp::resolver resolver(io);
    const auto endpoints = resolver.resolve(address.Host, std::to_string(port));
    const auto timeout = std::chrono::seconds(request.TimeoutSeconds > 0 ? request.TimeoutSeconds : 30);
    if (!address.IsTls()) {
      beast::tcp_stream stream(io);
      // Set once, so connecting, writing and reading share one time allowance instead of getting a
      // fresh one each.
      stream.expires_after(timeout);
      RunStep(io, [&](auto handler) { stream.async_connect(endpoints, std::move(handler)); });
      ApiTransportReply reply = Talk(io, stream, address.Host, target, request);
      beast::error_code ignored;
      // The reply is already complete here, so an error while closing changes nothing.
      stream.socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
      return reply;
    }
    asio::ssl::context tls(asio::ssl::context::tls_client);
    tls.set_default_verify_paths();
    tls.set_verify_mode(asio::ssl::verify_peer);
    beast::ssl_stream<beast::tcp_stream> stream(io, tls);
    // The name must be set before the handshake, because a server with several certificates
    // chooses by it. The callback below then ties the certificate to this host; peer verification
    // alone checks only the chain.
    if (!SSL_set_tlsext_host_name(stream.native_handle(), address.Host.c_str())) return {true, 0, ""};
    stream.set_verify_callback(asio::ssl::host_name_verification(address.Host));
    auto& tcp = beast::get_lowest_layer(stream);
    tcp.expires_after(timeout);
    RunStep(io, [&](auto handler) { tcp.async_connect(endpoints, std::move(handler)); });
    RunStep(io, [&](auto handler) { stream.async_handshake(asio::ssl::stream_base::client, std::move(handler)); });
    return Talk(io, stream, address.Host, target, request);
  } catch (const std::exception&) {
    return {true, 0, ""};
  }
}

async::Task<ApiTransportReply> HttpApiTransport::Send(ApiTransportRequest request) {
  // The request is moved into the job, so it outlives this call while the worker uses it.
  return async::RunOnWorker([request = std::move(request)] { return Exchange(request); });
}

}  // namespace tilvane::server
