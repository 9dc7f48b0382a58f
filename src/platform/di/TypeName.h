// Readable type names for the container's error messages.
#pragma once
#include <string>
#include <typeinfo>

namespace tilvane::di {

// "tilvane::app::GameStateManager" for typeid(GameStateManager). Builds a string: error paths only.
std::string TypeName(const std::type_info& type);

}  // namespace tilvane::di
