// The in-app purchase side of the shop: which payment methods this build offers, as the hybrid
// configuration's payments record says. Application-wide; starts with the application.
#pragma once
#include <memory>

#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class HybridConfigManager;
struct PaymentsConfig;
}  // namespace tilvane::server

namespace tilvane::economy {

class IAPManager : public di::IInitializable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;

  // The payments record the purchase service is chosen from; null before any record is loaded.
  std::shared_ptr<const server::PaymentsConfig> GetIapServiceProvider() const;

 private:
  server::HybridConfigManager* _hybridConfigManager = nullptr;
};

}  // namespace tilvane::economy
