/*
 * Takes a purchase from the choice of method through payment to the backend's check, one at a
 * time, and checks again the purchases left unconsumed. PayAndValidate turns the store's or the
 * gateway's callback into one common result, waits for it frame by frame and gives the receipt to
 * Validate. Failures counted there feed back into GetPaymentMethod, so a method can drop out
 * during the run. Grants are not recorded here: the receiver of a validated purchase saves the
 * goods, then calls Consume.
 */
#include "economy/shop/IAPManager.h"

#include <algorithm>
#include <vector>

#include "app/config/IAPConfig.h"
#include "app/config/ShopPackage.h"
#include "app/services/LogHelper.h"
#include "economy/shop/ShopData.h"
#include "economy/shop/ShopManager.h"
#include "platform/async/Waits.h"
#include "platform/backend/IClient.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/di/Injector.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "platform/services/StoreSandbox.h"
#include "server/APIService.h"
#include "server/HybridConfigManager.h"
#include "server/PaymentsConfig.h"
#include "server/ServerData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"

namespace tilvane::economy {
namespace {

using app::PaymentMethod;

// PayAndValidate passes Completed here only when it came without a purchase, which the default
// case ends as Failed.
IAPManager::PurchaseResult FromStore(IAPSdkManager::Result result) {
  switch (result) {
    case IAPSdkManager::Result::Cancelled: return IAPManager::PurchaseResult::Cancelled;
    case IAPSdkManager::Result::Pending: return IAPManager::PurchaseResult::Pending;
    default: return IAPManager::PurchaseResult::Failed;
  }
}

// Codes of the backend's "validatepurchase" refusals; "6" is a token it accepted before.
constexpr const char* kTokenUsed = "6";

}  // namespace

void IAPManager::Inject(di::Injector& in) {
  // Only the hybrid configuration is required; the other pointers may stay null, so each method
  // tests those it uses.
  in(_hybridConfigManager)
      .Optional(_buildConfigs)
      .Optional(_iapConfig)
      .Optional(_serverData)
      .Optional(_shopData)
      .Optional(_shopManager)
      .Optional(_playerPrefsManager)
      .Optional(_sdk)
      .Optional(_gateway);
}

void IAPManager::Initialize() {
  if (_serverData == nullptr || _sdk == nullptr) return;
  // The task runs detached and uses this manager's members, so the manager has to outlive it.
  RecoverWhenConnected().Forget();
}

async::Task<> IAPManager::RecoverWhenConnected() {
  while (!_serverData->IsConnected()) co_await async::NextFrame();
  // The handler is looked up when a purchase is recovered, not now, so it may be set after
  // Initialize. With none set, the purchase stays unconsumed in the store and is found again on a
  // later start.
  auto recover = RecoverPurchases([this](const ValidatedPurchase& purchase) {
    if (OnRecoveredPurchase) OnRecoveredPurchase(purchase);
  });
  co_await std::move(recover);
}

std::shared_ptr<const server::PaymentsConfig> IAPManager::GetIapServiceProvider() const {
  return _hybridConfigManager->GetConfig<server::PaymentsConfig>();
}

void IAPManager::DeActivePrimaryIAP() {
  // The flag is kept here as well as in the shop data, so the block also holds when there is no
  // ShopData. GetPaymentMethod honours either one.
  _primaryBlocked = true;
  if (_shopData) _shopData->IsPrimaryIAPBlocked = true;
}

std::optional<PaymentMethod> IAPManager::GetPaymentMethod() const {
  const auto payments = GetIapServiceProvider();
  if (!payments || payments->paymentMarketSegments.empty() || _buildConfigs == nullptr) return std::nullopt;
  const server::PaymentMarketConfigSegment& segment = payments->GetPaymentMarketConfig(_buildConfigs->versionCode);
  const auto market = std::ranges::find(segment.paymentMarkets, _buildConfigs->market, &server::PaymentMarketConfig::market);
  if (market == segment.paymentMarkets.end()) return std::nullopt;
  // Sorted as a copy, since the configuration record is shared and const. Lower numbers come
  // first, and the stable sort keeps the configured order among equals: priorities 2, 1, 1 give
  // the two 1s in their listed order, then the 2.
  std::vector<server::PaymentMethodConfig> methods = market->paymentMethods;
  std::ranges::stable_sort(methods, {}, &server::PaymentMethodConfig::priority);
  const bool primaryBlocked = _primaryBlocked || (_shopData && _shopData->IsPrimaryIAPBlocked);
  for (const server::PaymentMethodConfig& method : methods) {
    if (method.isBlocked) continue;
    if (method.paymentMethod == PaymentMethod::Market && primaryBlocked) continue;
    const auto failed = _failures.find(method.paymentMethod);
    // With a limit of 3 a method is still offered after two failures and skipped after the third.
    // A successful purchase does not reset the count.
    if (method.failedLimitCount > 0 && failed != _failures.end() && failed->second >= method.failedLimitCount) continue;
    return method.paymentMethod;
  }
  return std::nullopt;
}

// Looks at the configuration only: failures in this run are not considered, so this can be true
// while GetPaymentMethod gives none.
bool IAPManager::HasAlternativePaymentMethod() const {
  const auto payments = GetIapServiceProvider();
  if (!payments || payments->paymentMarketSegments.empty() || _buildConfigs == nullptr) return false;
  for (const auto& market : payments->GetPaymentMarketConfig(_buildConfigs->versionCode).paymentMarkets) {
    if (market.market != _buildConfigs->market) continue;
    for (const auto& method : market.paymentMethods)
      if (!method.isBlocked && method.paymentMethod != PaymentMethod::Market) return true;
  }
  return false;
}

// Empty without a session, which makes Purchase refuse before any money is asked for.
std::string IAPManager::AccountId() const {
  return _serverData && _serverData->Session ? _serverData->Session->UserId : std::string();
}

// For a SKU "a&b" and a method numbered 2 the page is the base followed by "?sku=a%26b&method=2";
// the return field is added only when a deep link is configured.
std::string IAPManager::GatewayPage(const std::string& sku, PaymentMethod method) const {
  const std::string base = _iapConfig ? _iapConfig->zarinPalBaseUrl : std::string();
  // The SKU and the return link come from configurations: encoded, they cannot add or change the page's fields.
  using server::APIService;
  return base + "?sku=" + APIService::PercentEncode(sku) + "&method=" + std::to_string(static_cast<int>(method)) +
         (_iapConfig && !_iapConfig->zarinPalDeepLink.empty()
              ? "&return=" + APIService::PercentEncode(_iapConfig->zarinPalDeepLink)
              : "");
}

void IAPManager::Purchase(const app::ShopPackage& package, OnPurchaseEnd onEnd) {
  const auto method = GetPaymentMethod();
  const std::string sku = _shopManager ? _shopManager->GetPackageSku(package) : package.SKU;
  const bool storeReady = _sdk != nullptr && _sdk->IsAvailable();
  // Everything is checked before payment starts. A second purchase during a running one ends here
  // as Failed without disturbing the first, and a refusal here does not count towards the method's
  // failure limit.
  if (_busy || !method || sku.empty() || (*method == PaymentMethod::Market ? !storeReady : _gateway == nullptr) ||
      AccountId().empty()) {
    app::LogHelper::WriteWarning("[IAPManager]: no way to pay for " + package.UniqueId + " now");
    if (onEnd) onEnd(PurchaseResult::Failed, std::nullopt);
    return;
  }
  PayAndValidate(sku, *method, std::move(onEnd)).Forget();
}

// The parameters are taken by value so that they live in the coroutine's frame; the caller's
// package may be gone by the time the store answers.
async::Task<> IAPManager::PayAndValidate(std::string sku, PaymentMethod method, OnPurchaseEnd onEnd) {
  // Stays set until the payment and its check have ended, and is cleared before onEnd on each
  // path, so that the callback can start another purchase.
  _busy = true;
  // The store answers through its callback; the validation waits for it on the main thread.
  std::optional<IAPSdkManager::Result> storeResult;
  std::optional<IAPSdkManager::StorePurchase> storePurchase;
  // Writes into locals of this coroutine by reference. That holds because the loop below does not
  // let the coroutine go on before an answer has arrived.
  auto onStore = [&storeResult, &storePurchase](IAPSdkManager::Result result, std::optional<IAPSdkManager::StorePurchase> p) {
    storeResult = result;
    storePurchase = std::move(p);
  };
  if (method == PaymentMethod::Market) {
    _sdk->Purchase(sku, AccountId(), onStore);
  } else {
    _gateway->PayThroughGateway(GatewayPage(sku, method), sku, AccountId(),
                  [&onStore](services::StoreSandbox::Outcome outcome, std::optional<services::StoreSandbox::Purchase> p) {
                    using O = services::StoreSandbox::Outcome;
                    // The gateway's outcomes are mapped to the store library's results, so that
                    // everything after the wait is the same for both ways of paying.
                    const auto result = outcome == O::Complete  ? IAPSdkManager::Result::Completed
                                        : outcome == O::Cancel  ? IAPSdkManager::Result::Cancelled
                                        : outcome == O::Pending ? IAPSdkManager::Result::Pending
                                                                : IAPSdkManager::Result::Failed;
                    std::optional<IAPSdkManager::StorePurchase> purchase;
                    if (p) purchase = IAPSdkManager::StorePurchase{p->sku, p->purchaseToken, p->receipt};
                    onStore(result, std::move(purchase));
                  });
  }
  while (!storeResult) co_await async::NextFrame();
  if (*storeResult != IAPSdkManager::Result::Completed || !storePurchase) {
    // Only a real failure counts towards the limit; a player who cancels or whose payment is
    // pending keeps the method.
    if (*storeResult == IAPSdkManager::Result::Failed) ++_failures[method];
    _busy = false;
    if (onEnd) onEnd(FromStore(*storeResult), std::nullopt);
    co_return;
  }
  auto check = Validate(sku, storePurchase->receipt, storePurchase->purchaseToken);
  const Check checked = co_await std::move(check);
  _busy = false;
  switch (checked) {
    case Check::Validated:
      if (onEnd) onEnd(PurchaseResult::Validated, ValidatedPurchase{sku, storePurchase->purchaseToken});
      break;
    // In a fresh purchase a token the server accepted before is treated like a refusal, unlike in
    // RecoverPurchases, where it stands for a grant that was cut short.
    case Check::UsedBefore:
    case Check::Refused:
      ++_failures[method];
      if (onEnd) onEnd(PurchaseResult::Failed, std::nullopt);
      break;
    // The payment may be good, so it is neither counted as a failure nor consumed;
    // RecoverPurchases can check it again.
    case Check::NoAnswer:
      if (onEnd) onEnd(PurchaseResult::Pending, std::nullopt);
      break;
  }
}

// Refused and UsedBefore need a readable reply with success false and a code. Whatever is less
// clear, such as no session, an exception or a missing field, is NoAnswer, so a paid purchase is
// not written off because of a bad connection.
async::Task<IAPManager::Check> IAPManager::Validate(std::string sku, std::string receipt, std::string purchaseToken) {
  if (!_serverData || !_serverData->Client || !_serverData->Session) co_return Check::NoAnswer;
  backend::RpcResult reply;
  try {
    const std::string payload = json::Dump(json::Json{{"receipt", receipt}, {"sku", sku}});
    auto call = _serverData->Client->RpcAsync(*_serverData->Session, ValidateRpcId, payload);
    reply = co_await std::move(call);
  } catch (const std::exception& e) {
    app::LogHelper::WriteWarning(std::string("[IAPManager]: the purchase check got no answer: ") + e.what());
    co_return Check::NoAnswer;
  }
  const auto answer = json::Parse(reply.Payload);
  const json::Json* success = answer && answer->is_object() ? json::Find(*answer, "success") : nullptr;
  if (!success || !success->is_boolean()) co_return Check::NoAnswer;
  if (success->get<bool>()) {
    // A success for another purchase is no answer for this one.
    const bool ours = json::GetString(*answer, "purchaseToken") == purchaseToken && json::GetString(*answer, "sku") == sku;
    co_return ours ? Check::Validated : Check::NoAnswer;
  }
  const std::string code = json::GetString(*answer, "code");
  if (code.empty()) co_return Check::NoAnswer;
  app::LogHelper::WriteWarning("[IAPManager]: the server refused the purchase of " + sku + ", code " + code);
  co_return code == kTokenUsed ? Check::UsedBefore : Check::Refused;
}

async::Task<> IAPManager::RecoverPurchases(std::function<void(const ValidatedPurchase&)> onRecovered) {
  if (_sdk == nullptr) co_return;
  // The list is a copy returned by value, so consuming a purchase inside the loop does not disturb
  // the iteration, and the reference stays valid across the wait.
  for (const IAPSdkManager::StorePurchase& purchase : _sdk->GetUnconsumedPurchases()) {
    // The goods were saved but the store's purchase was not consumed, so only that last step is
    // made up for, without asking the server.
    if (IsGranted(purchase.purchaseToken)) {
      _sdk->Consume(purchase.purchaseToken);
      continue;
    }
    auto check = Validate(purchase.sku, purchase.receipt, purchase.purchaseToken);
    const Check checked = co_await std::move(check);
    // IsGranted is asked a second time because the check takes time, and the same token may have
    // been granted meanwhile by another path. Consuming is left to the receiver, after it has
    // saved the goods.
    if ((checked == Check::Validated || checked == Check::UsedBefore) && !IsGranted(purchase.purchaseToken) &&
        onRecovered) {
      onRecovered({purchase.sku, purchase.purchaseToken});
    }
  }
}

float IAPManager::GetLocalizedPrice(const std::string& sku) const { return _sdk ? _sdk->GetLocalizedPrice(sku) : 0.0f; }

std::string IAPManager::GetCurrencyCode(const std::string& sku) const {
  return _sdk ? _sdk->GetCurrencyCode(sku) : std::string();
}

void IAPManager::ReadGrantedTokens() const {
  if (_grantedTokens) return;
  // Created before the reading, so a list that is absent or unreadable counts as empty and is not
  // read again in this run.
  _grantedTokens.emplace();
  if (!device::PlayerPrefs::IsOpen()) return;
  const auto list = json::Parse(device::PlayerPrefs::GetString(GrantedTokensKey, "[]"));
  if (!list || !list->is_array()) return;
  for (const json::Json& token : *list)
    if (token.is_string()) _grantedTokens->insert(token.get<std::string>());
}

bool IAPManager::IsGranted(const std::string& purchaseToken) const {
  // The balances' record is asked first; the older list is loaded only when the token is not found
  // there.
  if (_playerPrefsManager && _playerPrefsManager->ResourcesData->IsPurchaseGranted(purchaseToken)) return true;
  ReadGrantedTokens();
  return _grantedTokens->contains(purchaseToken);
}

void IAPManager::Consume(const std::string& purchaseToken) {
  // Does not ask IsGranted itself, so the order of saving first and consuming second rests with
  // the caller.
  if (_sdk) _sdk->Consume(purchaseToken);
}

}  // namespace tilvane::economy
