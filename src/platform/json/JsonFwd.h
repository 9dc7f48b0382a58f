// The game's JSON type, declared without the full library header. Include this in headers; include
// "platform/json/Json.h" in the sources that build or read values.
#pragma once
#include <nlohmann/json_fwd.hpp>

namespace tilvane::json {

// Fields are kept in the order they were declared or read, so saved and sent text keeps its field order.
using Json = nlohmann::ordered_json;

}  // namespace tilvane::json
