// What the backend's HTTP calls share: reading a request's query and refusing a request with the status and
// gRPC code the protocol gives its errors.
#pragma once
#include <map>
#include <string>

#include "platform/backend/ApiResponseException.h"

namespace tilvane::server_host::http {

using Query = std::multimap<std::string, std::string>;

[[noreturn]] inline void Refuse(int status, int grpc, const std::string& message) {
  throw backend::ApiResponseException(status, message, grpc);
}

// The first value given for `name`; empty when the query has none.
inline std::string First(const Query& query, const std::string& name) {
  const auto found = query.find(name);
  return found == query.end() ? std::string() : found->second;
}

}  // namespace tilvane::server_host::http
