#include "economy/shop/ShopStateManager.h"

#include "app/services/LogHelper.h"

namespace tilvane::economy {

void ShopStateManager::OpenShopOnDemand(ShopOpenSource source) {
  _currentSource = source;
  _openMethod = EventTriggerMethod::OnDemand;
  _openedSources.push_back(source);
  app::LogHelper::WriteLog("[ShopStateManager]: shop opened on demand, source " + std::to_string(static_cast<int>(source)));
  OnShopOpened.Invoke(source);
}

}  // namespace tilvane::economy
