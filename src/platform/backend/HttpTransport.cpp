/*
 * Performs one blocking HTTP request per call by driving Beast's asynchronous operations on a
 * private io_context. Send resolves the host, connects over plain TCP or TLS, and passes the
 * stream to Exchange, which writes the request and reads a size-limited reply. RunStep runs each
 * operation to completion on the calling thread, so the stream's deadline can cut it short. Errors
 * travel up as exceptions, and Send turns them into ApiResponseException. HTTP error statuses are
 * not failures here: they come back in HttpReply.
 */
#include "platform/backend/HttpTransport.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <chrono>
#include <utility>

#include "platform/backend/ApiResponseException.h"

namespace tilvane::backend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

// Runs one asynchronous step to its end. The stream's deadline bounds every step (a blocking call would
// ignore it, and a server that accepts but never answers would hold the thread for good).
template <class Start>
void RunStep(asio::io_context& io, Start&& start, beast::error_code& error) {
  bool done = false;
  // The trailing pack absorbs what differs between operations: an endpoint from a connect, a byte
  // count from a read or write. Capturing locals by reference works because the handler runs
  // inside io.run() below.
  start([&](beast::error_code result, auto&&...) {
    error = result;
    done = true;
  });
  // An io_context that has run out of work stays stopped, and run() would return at once.
  // Restarting lets one context serve the steps in sequence.
  io.restart();
  io.run();
  // If the handler never ran, `error` may still hold success, so a failure is set explicitly.
  if (!done) error = asio::error::operation_aborted;
}

template <class Start>
void RunStep(asio::io_context& io, Start&& start) {
  beast::error_code error;
  RunStep(io, std::forward<Start>(start), error);
  if (error) throw beast::system_error(error);
}

template <class Stream>
HttpReply Exchange(asio::io_context& io, Stream& stream, const ServerAddress& address, const HttpRequest& request,
                   std::size_t maxBodyBytes, const std::string& operation) {
  http::request<http::string_body> message{http::string_to_verb(request.Method), request.Target, 11};
  message.set(http::field::host, address.Host);
  message.set(http::field::user_agent, "tilvane");
  message.set(http::field::accept, "application/json");
  if (!request.Authorization.empty()) message.set(http::field::authorization, request.Authorization);
  // A GET without a body carries no content type; an empty POST still declares JSON.
  if (!request.Body.empty() || request.Method != "GET") {
    message.set(http::field::content_type, "application/json");
    message.body() = request.Body;
  }
  // Derives Content-Length from the body, so it must follow the last change to it.
  message.prepare_payload();
  RunStep(io, [&](auto handler) { http::async_write(stream, message, std::move(handler)); });

  // Shared by both reads: reading the header may already pull in the first body bytes, which a
  // fresh buffer would lose.
  beast::flat_buffer buffer;
  http::response_parser<http::string_body> parser;
  parser.body_limit(maxBodyBytes);
  const auto tooLarge = [&] {
    return ApiResponseException(ApiResponseException::NoReply, operation + ": the reply is too large");
  };
  beast::error_code error;
  RunStep(io, [&](auto handler) { http::async_read_header(stream, buffer, parser, std::move(handler)); }, error);
  // The parser's own limit is not applied to every reply by every library version: the declared length
  // is checked before the body is read, and the body's size after.
  if (!error && parser.content_length() && *parser.content_length() > maxBodyBytes) throw tooLarge();
  if (!error) RunStep(io, [&](auto handler) { http::async_read(stream, buffer, parser, std::move(handler)); }, error);
  // Catches what the declared length did not: a chunked reply states none, and the parser may
  // report body_limit itself, even while reading the header. With a limit of 1000, a body of 1000
  // bytes passes and one of 1001 is refused.
  if (error == http::error::body_limit || (!error && parser.get().body().size() > maxBodyBytes)) throw tooLarge();
  if (error) throw beast::system_error(error);
  return {static_cast<int>(parser.get().result_int()), std::move(parser.get().body())};
}

}  // namespace

HttpReply HttpTransport::Send(const ServerAddress& address, const HttpRequest& request, double timeoutSeconds,
                              std::size_t maxBodyBytes, const std::string& operation) {
  try {
    asio::io_context io;
    asio::ip::tcp::resolver resolver(io);
    const auto endpoints = resolver.resolve(address.Host, std::to_string(address.Port));
    // One deadline for the whole exchange: connection, TLS handshake, request and reply.
    const auto timeout = std::chrono::milliseconds(static_cast<long>(timeoutSeconds * 1000));
    if (!address.IsTls()) {
      beast::tcp_stream stream(io);
      // Set once and not renewed between steps. With 2.5 seconds (2500 ms), a connect that takes 1
      // second leaves 1.5 for request and reply.
      stream.expires_after(timeout);
      RunStep(io, [&](auto handler) { stream.async_connect(endpoints, std::move(handler)); });
      HttpReply reply = Exchange(io, stream, address, request, maxBodyBytes, operation);
      beast::error_code ignored;
      // The reply is already complete, so an error on closing must not discard it.
      stream.socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
      return reply;
    }
    asio::ssl::context tls(asio::ssl::context::tls_client);
    tls.set_default_verify_paths();
    tls.set_verify_mode(asio::ssl::verify_peer);
    beast::ssl_stream<beast::tcp_stream> stream(io, tls);
    // Sends the host name in the handshake (SNI), so a server with several names can choose the
    // matching certificate. It has to be set before async_handshake.
    if (!SSL_set_tlsext_host_name(stream.native_handle(), address.Host.c_str()))
      throw ApiResponseException(ApiResponseException::NoReply, operation + ": TLS set-up failed");
    // verify_peer alone checks the certificate chain; this also requires the certificate to be
    // issued for this host.
    stream.set_verify_callback(asio::ssl::host_name_verification(address.Host));
    // The deadline belongs to the TCP layer, below the TLS stream, and bounds the handshake and
    // encrypted traffic too.
    auto& tcp = beast::get_lowest_layer(stream);
    tcp.expires_after(timeout);
    RunStep(io, [&](auto handler) { tcp.async_connect(endpoints, std::move(handler)); });
    RunStep(io, [&](auto handler) { stream.async_handshake(asio::ssl::stream_base::client, std::move(handler)); });
    HttpReply reply = Exchange(io, stream, address, request, maxBodyBytes, operation);
    // The closing exchange is bounded too; its outcome does not matter.
    tcp.expires_after(std::chrono::seconds(1));
    beast::error_code ignored;
    RunStep(io, [&](auto handler) { stream.async_shutdown(std::move(handler)); }, ignored);
    return reply;
  } catch (const ApiResponseException&) {
    // Passed on unchanged, since it already names the operation; the handler below would wrap its
    // text in a second "no reply" message.
    throw;
  } catch (const std::exception& e) {
    throw ApiResponseException(ApiResponseException::NoReply, operation + ": no reply (" + e.what() + ")");
  }
}

// Meant for one segment or value, not a whole target: "/" becomes %2F and "?" becomes %3F, so
// separators would be lost. Letters, digits and - _ . ~ pass unchanged.
std::string HttpTransport::Escape(const std::string& text) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  // Unsigned, so bytes above 127 index `digits` correctly: 0xC3 gives 12 and 3, written %C3. A
  // multi-byte UTF-8 character is escaped byte by byte.
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(digits[c >> 4]);
      out.push_back(digits[c & 15]);
    }
  }
  return out;
}

}  // namespace tilvane::backend
