// Finds a bound popup handler by its class name, for the automatic actions that open the popup of another
// feature whose handler they do not link against. None bound under that name: null.
#pragma once
#include <string_view>
#include <typeinfo>
#include <vector>

namespace tilvane::meta {

class PopupHandler;
class PopupManager;

const std::type_info* FindPopupHandlerType(const std::vector<PopupHandler*>& handlers, std::string_view name);
// Shows the handler named `name` now, as the player's request; logs and shows nothing when none is bound.
void ShowPopupByName(PopupManager& popupManager, const std::vector<PopupHandler*>& handlers, std::string_view name);

}  // namespace tilvane::meta
