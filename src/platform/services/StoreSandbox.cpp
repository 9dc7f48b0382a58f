/*
 * Plays the store: a purchase ends as the configured outcome says, and a completed one gets an
 * order id, a token and a signed receipt. It then stays in the unconsumed list until Consume
 * removes it by token. That list is mirrored to an optional file after each change and read back
 * by Configure, so unfinished purchases survive a restart.
 */
#include "platform/services/StoreSandbox.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/backend/JsonWebToken.h"
#include "platform/crypto/Bytes.h"
#include "platform/device/Application.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::services {

void StoreSandbox::Configure(Options options) {
  _options = std::move(options);
  _configured = true;
  // Emptied before reading, so configuring again does not list the kept purchases twice. Without a
  // keep file the list starts empty.
  _unconsumed.clear();
  ReadKept();
}

std::optional<StoreSandbox::Price> StoreSandbox::GetPrice(const std::string& sku) const {
  for (const Product& product : _options.products) {
    // Falls back to the product's first price when none is in the configured currency: with EUR
    // set and prices in USD and GBP, the USD price is returned. A product without prices counts as
    // unknown, which makes Buy fail.
    if (product.sku != sku || product.prices.empty()) continue;
    for (const Price& price : product.prices)
      if (price.currency == _options.currency) return price;
    return product.prices.front();
  }
  return std::nullopt;
}

void StoreSandbox::Buy(const std::string& sku, const std::string& accountId, Callback onEnd) {
  // One payment may be pending at a time; another purchase fails until ResolvePending settles it.
  if (HasPending() || !GetPrice(sku)) {
    if (onEnd) onEnd(Outcome::Fail, std::nullopt);
    return;
  }
  switch (_options.outcome) {
    case Outcome::Complete: Complete(sku, accountId, onEnd); return;
    case Outcome::Pending:
      _pendingSku = sku;
      _pendingAccount = accountId;
      _hasPending = true;
      if (onEnd) onEnd(Outcome::Pending, std::nullopt);
      return;
    case Outcome::Cancel:
    case Outcome::Fail:
      if (onEnd) onEnd(_options.outcome, std::nullopt);
      return;
  }
}

void StoreSandbox::PayThroughGateway(const std::string& pageUrl, const std::string& sku, const std::string& accountId,
                                     Callback onEnd) {
  if (!device::Application::OpenURL(pageUrl)) {
    if (onEnd) onEnd(Outcome::Fail, std::nullopt);
    return;
  }
  // Records that the page opened, not that the payment went through: Buy may still fail or be
  // cancelled.
  _gatewayPages.push_back(pageUrl);
  Buy(sku, accountId, std::move(onEnd));
}

void StoreSandbox::ResolvePending(Outcome outcome) {
  if (!HasPending() || outcome == Outcome::Pending) return;
  _hasPending = false;
  // Buy has already answered its callback with Pending, so none is called here; a completed
  // purchase appears in the unconsumed list. Cancel and Fail just drop the pending one.
  if (outcome == Outcome::Complete) Complete(_pendingSku, _pendingAccount, nullptr);
}

void StoreSandbox::Complete(const std::string& sku, const std::string& accountId, const Callback& onEnd) {
  Purchase purchase;
  purchase.sku = sku;
  purchase.accountId = accountId;
  // ReadKept does not restore the counter, so the random part tells apart orders that carry the
  // same number.
  purchase.orderId = "SBX." + std::to_string(++_orders) + "." + crypto::ToHex(crypto::SecureRandom::RandomBytes(4));
  purchase.purchaseToken = crypto::ToHex(crypto::SecureRandom::RandomBytes(24));
  // Signed last, because the receipt's claims include the order id and token set above.
  purchase.receipt = SignReceipt(purchase, _options.receiptKey);
  // Kept before the game hears of it: a purchase the store took is never lost to a crash.
  _unconsumed.push_back(purchase);
  Keep();
  if (onEnd) onEnd(Outcome::Complete, purchase);
}

// Returns false for an unknown token, so consuming the same purchase a second time changes nothing
// and writes no file.
bool StoreSandbox::Consume(const std::string& purchaseToken) {
  for (auto it = _unconsumed.begin(); it != _unconsumed.end(); ++it) {
    if (it->purchaseToken != purchaseToken) continue;
    _unconsumed.erase(it);
    Keep();
    return true;
  }
  return false;
}

std::string StoreSandbox::SignReceipt(const Purchase& purchase, const std::string& key) {
  const json::Json claims = {{"orderId", purchase.orderId},
                             {"purchaseToken", purchase.purchaseToken},
                             {"productId", purchase.sku},
                             {"accountId", purchase.accountId}};
  return backend::JsonWebToken::Sign(claims, key);
}

void StoreSandbox::Keep() const {
  if (!_options.keepFile) return;
  // The whole list is rewritten each time, under the same key names ReadKept looks up; change them
  // together.
  json::Json list = json::Json::array();
  for (const Purchase& p : _unconsumed)
    list.push_back({{"sku", p.sku}, {"orderId", p.orderId}, {"purchaseToken", p.purchaseToken},
                    {"accountId", p.accountId}, {"receipt", p.receipt}});
  // Written aside and renamed, so a crash leaves either the old list or the new one.
  std::filesystem::path temporary = *_options.keepFile;
  temporary += ".tmp";
  {
    // The inner scope closes the stream, which flushes it, before the rename puts the file in
    // place.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << json::Dump(list);
  }
  std::error_code error;
  std::filesystem::rename(temporary, *_options.keepFile, error);
}

void StoreSandbox::ReadKept() {
  if (!_options.keepFile) return;
  std::ifstream in(*_options.keepFile, std::ios::binary);
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  const auto list = json::Parse(text.str());
  // A file that does not parse or holds no array leaves the list empty instead of failing
  // Configure.
  if (!list || !list->is_array()) return;
  for (const json::Json& entry : *list) {
    if (!entry.is_object()) continue;
    // Filled by position, so the values must keep the order in which Purchase takes them.
    Purchase p{json::GetString(entry, "sku"), json::GetString(entry, "orderId"),
               json::GetString(entry, "purchaseToken"), json::GetString(entry, "accountId"),
               json::GetString(entry, "receipt")};
    // Consume finds purchases by token, so an entry with an empty one is skipped.
    if (!p.purchaseToken.empty()) _unconsumed.push_back(std::move(p));
  }
}

}  // namespace tilvane::services
