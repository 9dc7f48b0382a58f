// The group calls of the backend's HTTP API: create (POST /v2/group), update (PUT /v2/group/{id}), join
// (POST /v2/group/{id}/join), delete (DELETE /v2/group/{id}), the members of a group (GET
// /v2/group/{id}/user) and the groups of a user (GET /v2/user/{id}/group). Each needs a session token and
// acts as the token's user. A path that is not a group call answers none.
#pragma once
#include <map>
#include <optional>
#include <string>

#include "server_host/BackendHttpApi.h"

namespace tilvane::server_host {

std::optional<ApiReply> HandleGroupCall(backend::EmbeddedBackend& backend, const std::string& method,
                                        const std::string& path, const std::multimap<std::string, std::string>& query,
                                        const std::string& token, const std::string& body);

}  // namespace tilvane::server_host
