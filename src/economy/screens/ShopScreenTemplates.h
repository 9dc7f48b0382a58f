// The templates of the shop's screens, registered under the paths the UI prefabs name (ShopCanvas), and the
// lucky wheel's custom-prize screen under its own path, unless a template is registered there already.
#pragma once

namespace tilvane::app {
struct UIPrefabs;
}

namespace tilvane::economy {

void RegisterShopScreenTemplates(const app::UIPrefabs& prefabs);

}  // namespace tilvane::economy
