// Where a backend server is: scheme (http or https), host and port, as "--server URL" gives it.
#pragma once
#include <string>
#include <string_view>

namespace tilvane::backend {

struct ServerAddress {
  std::string Scheme;  // "http" or "https"
  std::string Host;
  int Port = 0;

  bool IsTls() const { return Scheme == "https"; }
  std::string ToString() const;

  // "http://host:port" or "https://host[:port]" with nothing after the port but an optional "/". A bad
  // URL is std::invalid_argument naming what is wrong (never echoing more than the URL itself).
  static ServerAddress Parse(std::string_view url);
};

}  // namespace tilvane::backend
