/*
 * Turns a class name into the type key PopupManager works with, by comparing it with the dynamic
 * type of each bound handler in turn; the first match wins.
 */
#include "meta/flow/PopupHandlerLookup.h"

#include "app/services/LogHelper.h"
#include "meta/flow/PopupHandler.h"
#include "meta/flow/PopupManager.h"
#include "platform/di/TypeName.h"

namespace tilvane::meta {

const std::type_info* FindPopupHandlerType(const std::vector<PopupHandler*>& handlers, std::string_view name) {
  for (PopupHandler* handler : handlers) {
    const std::string full = di::TypeName(typeid(*handler));
    const std::size_t scope = full.rfind("::");
    // The part after the last "::", so both "LivesPopupHandler" and its fully qualified name
    // match. It is a view into full, which must outlive it.
    const std::string_view last = scope == std::string::npos ? std::string_view(full) : std::string_view(full).substr(scope + 2);
    if (last == name || full == name) return &typeid(*handler);
  }
  return nullptr;
}

void ShowPopupByName(PopupManager& popupManager, const std::vector<PopupHandler*>& handlers, std::string_view name) {
  const std::type_info* type = FindPopupHandlerType(handlers, name);
  if (type == nullptr) {
    app::LogHelper::WriteWarning("[PopupHandlerLookup]: no popup handler " + std::string(name) + " is bound; nothing shows.");
    return;
  }
  popupManager.ShowPopup(type, false);
}

}  // namespace tilvane::meta
