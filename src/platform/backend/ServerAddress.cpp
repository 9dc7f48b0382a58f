/*
 * Turns a server URL into scheme, host and port by cutting pieces off the front and checking each
 * one before the next is read. Errors are built by one lambda that quotes the URL, so a caller can
 * show the exception text as it is.
 */
#include "platform/backend/ServerAddress.h"

#include <charconv>
#include <stdexcept>

namespace tilvane::backend {

std::string ServerAddress::ToString() const { return Scheme + "://" + Host + ":" + std::to_string(Port); }

ServerAddress ServerAddress::Parse(std::string_view url) {
  const auto bad = [&](const std::string& why) {
    return std::invalid_argument("Bad server URL \"" + std::string(url) + "\": " + why);
  };
  ServerAddress address;
  const auto schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) throw bad("it needs http:// or https://");
  address.Scheme = std::string(url.substr(0, schemeEnd));
  if (address.Scheme != "http" && address.Scheme != "https") throw bad("the scheme must be http or https");
  std::string_view rest = url.substr(schemeEnd + 3);
  if (!rest.empty() && rest.back() == '/') rest.remove_suffix(1);
  if (rest.find_first_of("/?#@ ") != std::string_view::npos) throw bad("only a host and a port may follow the scheme");
  std::string_view host = rest;
  std::string_view port;
  // The bracketed form is handled apart because the address has colons of its own: "[::1]:8080"
  // gives host "::1" and port "8080".
  if (!rest.empty() && rest.front() == '[') {
    const auto close = rest.find(']');
    if (close == std::string_view::npos) throw bad("an IPv6 address needs its closing bracket");
    host = rest.substr(1, close - 1);
    rest.remove_prefix(close + 1);
    if (!rest.empty()) {
      if (rest.front() != ':') throw bad("a port must follow the address after a colon");
      port = rest.substr(1);
    }
  } else if (const auto colon = rest.rfind(':'); colon != std::string_view::npos) {
    host = rest.substr(0, colon);
    port = rest.substr(colon + 1);
  }
  if (host.empty()) throw bad("the host is missing");
  address.Host = std::string(host);
  // A missing port takes the default of its scheme, 443 for https and 7350 for http.
  if (port.empty()) {
    address.Port = address.IsTls() ? 443 : 7350;
  } else {
    // from_chars stops at the first character that is no digit, so the end pointer is compared
    // too: "80x" parses as 80 but is refused. A number too large for int comes back as an error.
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), address.Port);
    if (error != std::errc() || end != port.data() + port.size() || address.Port < 1 || address.Port > 65535)
      throw bad("the port must be a number from 1 to 65535");
  }
  return address;
}

}  // namespace tilvane::backend
