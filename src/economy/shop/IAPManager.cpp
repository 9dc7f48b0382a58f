#include "economy/shop/IAPManager.h"

#include "platform/di/Injector.h"
#include "server/HybridConfigManager.h"
#include "server/PaymentsConfig.h"

namespace tilvane::economy {

void IAPManager::Inject(di::Injector& in) { in(_hybridConfigManager); }

void IAPManager::Initialize() {}

std::shared_ptr<const server::PaymentsConfig> IAPManager::GetIapServiceProvider() const {
  return _hybridConfigManager->GetConfig<server::PaymentsConfig>();
}

}  // namespace tilvane::economy
