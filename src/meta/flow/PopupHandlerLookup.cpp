#include "meta/flow/PopupHandlerLookup.h"

#include "meta/flow/PopupHandler.h"
#include "platform/di/TypeName.h"

namespace tilvane::meta {

const std::type_info* FindPopupHandlerType(const std::vector<PopupHandler*>& handlers, std::string_view name) {
  for (PopupHandler* handler : handlers) {
    const std::string full = di::TypeName(typeid(*handler));
    const std::size_t scope = full.rfind("::");
    const std::string_view last = scope == std::string::npos ? std::string_view(full) : std::string_view(full).substr(scope + 2);
    if (last == name || full == name) return &typeid(*handler);
  }
  return nullptr;
}

}  // namespace tilvane::meta
