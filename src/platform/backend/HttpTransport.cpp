#include "platform/backend/HttpTransport.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <chrono>

#include "platform/backend/ApiResponseException.h"

namespace tilvane::backend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

template <class Stream>
HttpReply Exchange(Stream& stream, const ServerAddress& address, const HttpRequest& request, std::size_t maxBodyBytes,
                   const std::string& operation) {
  http::request<http::string_body> message{http::string_to_verb(request.Method), request.Target, 11};
  message.set(http::field::host, address.Host);
  message.set(http::field::user_agent, "tilvane");
  message.set(http::field::accept, "application/json");
  if (!request.Authorization.empty()) message.set(http::field::authorization, request.Authorization);
  if (!request.Body.empty() || request.Method != "GET") {
    message.set(http::field::content_type, "application/json");
    message.body() = request.Body;
  }
  message.prepare_payload();
  http::write(stream, message);

  beast::flat_buffer buffer;
  http::response_parser<http::string_body> parser;
  parser.body_limit(maxBodyBytes);
  beast::error_code error;
  http::read(stream, buffer, parser, error);
  if (error == http::error::body_limit)
    throw ApiResponseException(ApiResponseException::NoReply, operation + ": the reply is too large");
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
    const auto timeout = std::chrono::milliseconds(static_cast<long>(timeoutSeconds * 1000));
    if (!address.IsTls()) {
      beast::tcp_stream stream(io);
      stream.expires_after(timeout);
      stream.connect(endpoints);
      HttpReply reply = Exchange(stream, address, request, maxBodyBytes, operation);
      beast::error_code ignored;
      stream.socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
      return reply;
    }
    asio::ssl::context tls(asio::ssl::context::tls_client);
    tls.set_default_verify_paths();
    tls.set_verify_mode(asio::ssl::verify_peer);
    beast::ssl_stream<beast::tcp_stream> stream(io, tls);
    if (!SSL_set_tlsext_host_name(stream.native_handle(), address.Host.c_str()))
      throw ApiResponseException(ApiResponseException::NoReply, operation + ": TLS set-up failed");
    stream.set_verify_callback(asio::ssl::host_name_verification(address.Host));
    beast::get_lowest_layer(stream).expires_after(timeout);
    beast::get_lowest_layer(stream).connect(endpoints);
    stream.handshake(asio::ssl::stream_base::client);
    HttpReply reply = Exchange(stream, address, request, maxBodyBytes, operation);
    beast::error_code ignored;
    stream.shutdown(ignored);
    return reply;
  } catch (const ApiResponseException&) {
    throw;
  } catch (const std::exception& e) {
    throw ApiResponseException(ApiResponseException::NoReply, operation + ": no reply (" + e.what() + ")");
  }
}

std::string HttpTransport::Escape(const std::string& text) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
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
