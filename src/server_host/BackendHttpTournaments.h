// The tournament calls of the backend's HTTP API (/v2/tournament...): list, join, write a record, list the
// records and the records around an owner. Each needs a session token; the backend writes for the token's
// user only. A path that is not a tournament call answers none.
#pragma once
#include <map>
#include <optional>
#include <string>

#include "server_host/BackendHttpApi.h"

namespace tilvane::server_host {

std::optional<ApiReply> HandleTournamentCall(backend::EmbeddedBackend& backend, const std::string& method,
                                             const std::string& path,
                                             const std::multimap<std::string, std::string>& query,
                                             const std::string& token, const std::string& body);

}  // namespace tilvane::server_host
