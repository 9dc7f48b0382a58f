/*
 * Sets up the store sandbox from the settings and the product configuration, then passes
 * purchases, consumption and price queries to it, converting its types to those of IAPSdkManager.
 * Inject must run first, since it supplies the pointer that the other methods test. Without a
 * sandbox a purchase fails, the purchase list and currency code are empty and a price is 0.
 */
#include "economy/shop/GooglePlayIAPManager.h"

#include <algorithm>
#include <cctype>

#include "app/config/Settings.h"
#include "app/config/StoreProducts.h"
#include "platform/device/Application.h"
#include "platform/di/Injector.h"
#include "platform/services/StoreSandbox.h"

namespace tilvane::economy {
namespace {

using Outcome = services::StoreSandbox::Outcome;

// Takes the name by value and lowercases that copy, so "Cancel" and "CANCEL" both match. A name
// that is not listed, such as a misspelt one, ends as Complete.
Outcome OutcomeNamed(std::string name) {
  // std::tolower needs a value in the range of unsigned char; a plain char may be negative, hence
  // the parameter type.
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (name == "cancel") return Outcome::Cancel;
  if (name == "fail") return Outcome::Fail;
  if (name == "pending") return Outcome::Pending;
  return Outcome::Complete;
}

}  // namespace

GooglePlayIAPManager::~GooglePlayIAPManager() = default;

void GooglePlayIAPManager::Inject(di::Injector& in) {
  in.Optional(_sandbox).Optional(_products);
  if (_sandbox == nullptr || _sandbox->IsConfigured()) return;
  services::StoreSandbox::Options options;
  options.receiptKey = app::Settings::GetString("sdk", "storeReceiptKey", "TILVANE_STORE_RECEIPT_KEY").value_or("");
  options.outcome = OutcomeNamed(app::Settings::GetString("sdk", "storeSandboxOutcome", "TILVANE_STORE_OUTCOME").value_or(""));
  options.currency = app::Settings::GetString("sdk", "storeSandboxCurrency", "TILVANE_STORE_CURRENCY").value_or("");
  options.keepFile = device::Application::PersistentDataPath() / "store_sandbox.json";
  // Products are optional: without them the sandbox is configured with an empty product list.
  if (_products != nullptr) {
    for (const app::StoreProduct& product : _products->products) {
      services::StoreSandbox::Product sold{product.sku, {}};
      for (const app::StorePrice& price : product.prices) sold.prices.push_back({price.currency, price.amount});
      options.products.push_back(std::move(sold));
    }
  }
  _sandbox->Configure(std::move(options));
}

bool GooglePlayIAPManager::IsAvailable() const { return _sandbox != nullptr && _sandbox->IsConfigured(); }

void GooglePlayIAPManager::Purchase(const std::string& sku, const std::string& accountId, Callback onEnd) {
  if (!IsAvailable()) {
    // Answered within this call, so the caller does not wait for a store that cannot sell.
    if (onEnd) onEnd(Result::Failed, std::nullopt);
    return;
  }
  _sandbox->Buy(sku, accountId, [onEnd = std::move(onEnd)](Outcome outcome, std::optional<services::StoreSandbox::Purchase> p) {
    if (!onEnd) return;
    switch (outcome) {
      case Outcome::Complete:
        // Completed is reported only together with a purchase, because its token and receipt are
        // what the caller has to validate; a Complete without one becomes Failed.
        if (p) {
          onEnd(Result::Completed, StorePurchase{p->sku, p->purchaseToken, p->receipt});
          return;
        }
        onEnd(Result::Failed, std::nullopt);
        return;
      case Outcome::Cancel: onEnd(Result::Cancelled, std::nullopt); return;
      case Outcome::Pending: onEnd(Result::Pending, std::nullopt); return;
      case Outcome::Fail: onEnd(Result::Failed, std::nullopt); return;
    }
  });
}

std::vector<IAPSdkManager::StorePurchase> GooglePlayIAPManager::GetUnconsumedPurchases() const {
  std::vector<StorePurchase> purchases;
  if (_sandbox == nullptr) return purchases;
  for (const auto& p : _sandbox->UnconsumedPurchases()) purchases.push_back({p.sku, p.purchaseToken, p.receipt});
  return purchases;
}

void GooglePlayIAPManager::Consume(const std::string& purchaseToken) {
  if (_sandbox) _sandbox->Consume(purchaseToken);
}

float GooglePlayIAPManager::GetLocalizedPrice(const std::string& sku) const {
  const auto price = _sandbox ? _sandbox->GetPrice(sku) : std::nullopt;
  // A missing sandbox and an unknown price both end as 0, so a caller cannot tell the two apart.
  return price ? price->amount : 0.0f;
}

std::string GooglePlayIAPManager::GetCurrencyCode(const std::string& sku) const {
  const auto price = _sandbox ? _sandbox->GetPrice(sku) : std::nullopt;
  return price ? price->currency : std::string();
}

}  // namespace tilvane::economy
