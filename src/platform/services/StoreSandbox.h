// Stand-in for the store's purchase library. It sells the products it is given at their localized prices,
// and a purchase ends as the setting says: completed, cancelled, failed or pending. A completed purchase
// carries a receipt signed with the receipt key (a setting, never logged) over its order, token, product and
// the account the game named when it started the purchase; the game's backend checks that signature.
//
// Like a real store, it keeps every completed purchase until the game consumes it, in a file that outlives
// the process (`keepFile`), so a game killed before it granted the goods finds the purchase on its next
// start. Without a keep file the purchases live only as long as the sandbox. A pending purchase is reported
// as Pending at once; when ResolvePending completes it later, it joins the unconsumed purchases, where the
// game finds it as it does after a crash. Main thread only; each purchase's callback runs exactly once.
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tilvane::services {

class StoreSandbox {
 public:
  enum class Outcome { Complete, Cancel, Fail, Pending };

  struct Price {
    std::string currency;  // ISO 4217 code, "USD"
    float amount = 0.0f;
  };
  struct Product {
    std::string sku;
    std::vector<Price> prices;  // one per currency the store sells in
  };
  struct Purchase {
    std::string sku;
    std::string orderId;
    std::string purchaseToken;
    std::string accountId;
    std::string receipt;  // signed; the game passes it to its backend as it is
  };
  using Callback = std::function<void(Outcome, std::optional<Purchase>)>;

  struct Options {
    std::string receiptKey;  // empty: receipts are unsigned and no backend accepts them
    std::optional<std::filesystem::path> keepFile;
    Outcome outcome = Outcome::Complete;
    std::string currency;  // the storefront's currency; empty: each product's first price
    std::vector<Product> products;
  };

  StoreSandbox() = default;
  explicit StoreSandbox(Options options) { Configure(std::move(options)); }

  // Replaces the settings and the products, and reads the kept purchases from the keep file.
  void Configure(Options options);
  void SetOutcome(Outcome outcome) { _options.outcome = outcome; }
  Outcome GetOutcome() const { return _options.outcome; }
  bool IsConfigured() const { return _configured; }

  // The product's price in the storefront's currency; none for a product the store does not sell.
  std::optional<Price> GetPrice(const std::string& sku) const;

  // Buys one of the product for `accountId`. An unknown product fails; a purchase while another is open
  // (pending) fails at once as well.
  void Buy(const std::string& sku, const std::string& accountId, Callback onEnd);
  // The web payment gateways' stand-in: opens the gateway's payment page through the device's open-URL
  // (recorded in headless runs) and then ends like Buy. A page the device refuses fails the payment.
  void PayThroughGateway(const std::string& pageUrl, const std::string& sku, const std::string& accountId,
                         Callback onEnd);
  // Every gateway page opened, in order.
  const std::vector<std::string>& OpenedGatewayPages() const { return _gatewayPages; }

  // Ends the pending purchase as `outcome` (Complete, Cancel or Fail); nothing happens when none is pending.
  void ResolvePending(Outcome outcome);
  bool HasPending() const { return _hasPending; }

  // Every completed purchase not yet consumed, oldest first.
  const std::vector<Purchase>& UnconsumedPurchases() const { return _unconsumed; }
  // Forgets a completed purchase; false when no unconsumed purchase has the token.
  bool Consume(const std::string& purchaseToken);

  // A receipt for the given fields, signed with `key`: what a completed purchase carries.
  static std::string SignReceipt(const Purchase& purchase, const std::string& key);

 private:
  void Complete(const std::string& sku, const std::string& accountId, const Callback& onEnd);
  void Keep() const;
  void ReadKept();

  Options _options;
  bool _configured = false;
  std::vector<Purchase> _unconsumed;
  std::string _pendingSku;
  std::string _pendingAccount;
  bool _hasPending = false;
  std::vector<std::string> _gatewayPages;
  int _orders = 0;
};

}  // namespace tilvane::services
