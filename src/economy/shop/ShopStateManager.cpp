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

void ShopStateManager::OpenShopOnButtonClick() {
  _currentSource = ShopOpenSource::MetaShopIcon;
  _openMethod = EventTriggerMethod::Button;
  _openedSources.push_back(_currentSource);
  app::LogHelper::WriteLog("[ShopStateManager]: shop opened from a shop icon");
  OnShopOpened.Invoke(_currentSource);
}

}  // namespace tilvane::economy
