// The in-app purchase side of the shop. It chooses the payment method from the hybrid configuration's
// payments record (this build's market and version): the first method by `priority` that is not blocked,
// not the store's own (Market) once the primary purchase is deactivated, and not one that has failed
// `failedLimitCount` times in this run (0: no limit). Market buys through the store library (IAPSdkManager);
// a gateway opens its payment page, built from IAPConfig.
//
// Every completed payment's signed receipt goes to the backend's "validatepurchase"; only a validated one
// reaches the caller as Validated. A refusal is Failed; no reply, or one that cannot be read, leaves the
// purchase with the store (Pending), to be checked again on the next start. The tokens whose goods were
// given are kept with the balances (ResourceManager::GrantPurchasedItems saves both in one write) so that a
// purchase is never granted twice; the store's purchase is consumed only after that. Application-wide; main
// thread only.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "app/config/BuildConfigs.h"
#include "economy/shop/IAPSdkManager.h"
#include "platform/async/Task.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::app {
struct IAPConfig;
struct ShopPackage;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class HybridConfigManager;
class ServerData;
struct PaymentsConfig;
}  // namespace tilvane::server
namespace tilvane::services {
class StoreSandbox;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::economy {

class ShopData;
class ShopManager;

class IAPManager : public di::IInitializable {
 public:
  enum class PurchaseResult { Validated, Cancelled, Failed, Pending };
  struct ValidatedPurchase {
    std::string sku;
    std::string purchaseToken;
  };
  using OnPurchaseEnd = std::function<void(PurchaseResult, std::optional<ValidatedPurchase>)>;
  // Where earlier versions kept the granted tokens (a JSON list in the player preferences): still read, never
  // written.
  static constexpr const char* GrantedTokensKey = "ShopGrantedPurchaseTokens";
  static constexpr const char* ValidateRpcId = "validatepurchase";

  void Inject(di::Injector& in);
  // Starts checking the store's unconsumed purchases once the backend is connected.
  void Initialize() override;

  // The payments record the purchase service is chosen from; null before any record is loaded.
  std::shared_ptr<const server::PaymentsConfig> GetIapServiceProvider() const;
  // Blocks the store's own purchase (Market) for the rest of the run.
  void DeActivePrimaryIAP();
  // The method a purchase would use now; none when every method is blocked or used up.
  std::optional<app::PaymentMethod> GetPaymentMethod() const;
  // Whether a method other than the store's own may be used.
  bool HasAlternativePaymentMethod() const;

  // Pays for the package and validates the payment; `onEnd` runs once.
  void Purchase(const app::ShopPackage& package, OnPurchaseEnd onEnd);

  // The store's price and currency code of a store identifier; 0 and empty without a store.
  float GetLocalizedPrice(const std::string& sku) const;
  std::string GetCurrencyCode(const std::string& sku) const;

  // Whether the token's goods were given (kept with the balances, or in the earlier versions' list).
  bool IsGranted(const std::string& purchaseToken) const;
  // Consumes the store's purchase; call it once its goods are saved.
  void Consume(const std::string& purchaseToken);

  // Checks the store's unconsumed purchases: those granted already are consumed; the others are validated
  // and passed to `onRecovered` (a token the server accepted before for this player counts as validated:
  // its grant was cut short). Those whose check gets no reply stay for the next start.
  async::Task<> RecoverPurchases(std::function<void(const ValidatedPurchase&)> onRecovered);
  // Where recovered purchases go when Initialize finds them (the shop's state machine sets it).
  std::function<void(const ValidatedPurchase&)> OnRecoveredPurchase;

  // For tests and tools: the store library and the gateway, when the container has none.
  void SetSdkManager(IAPSdkManager* sdk) { _sdk = sdk; }

 private:
  enum class Check { Validated, UsedBefore, Refused, NoAnswer };
  async::Task<> PayAndValidate(std::string sku, app::PaymentMethod method, OnPurchaseEnd onEnd);
  async::Task<Check> Validate(std::string sku, std::string receipt, std::string purchaseToken);
  async::Task<> RecoverWhenConnected();
  std::string AccountId() const;
  std::string GatewayPage(const std::string& sku, app::PaymentMethod method) const;
  void ReadGrantedTokens() const;

  const app::BuildConfigs* _buildConfigs = nullptr;
  const app::IAPConfig* _iapConfig = nullptr;
  server::HybridConfigManager* _hybridConfigManager = nullptr;
  server::ServerData* _serverData = nullptr;
  ShopData* _shopData = nullptr;
  ShopManager* _shopManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  IAPSdkManager* _sdk = nullptr;
  // The gateways pay through the store sandbox's gateway stand-in.
  services::StoreSandbox* _gateway = nullptr;
  bool _primaryBlocked = false;
  bool _busy = false;
  std::map<app::PaymentMethod, int> _failures;
  // The earlier versions' list, read once.
  mutable std::optional<std::set<std::string>> _grantedTokens;
};

}  // namespace tilvane::economy
