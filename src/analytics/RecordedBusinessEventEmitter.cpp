/*
 * Records purchase events under the family "Business". Each method starts a new list with the
 * family, appends its arguments in signature order and moves the list into Send, so no state is
 * kept between calls. The parameter names are plain strings that the compiler does not check.
 */
#include "analytics/RecordedBusinessEventEmitter.h"

#include <string>
#include <utility>

#include "analytics/RecordedArguments.h"

namespace tilvane::analytics {

void RecordedBusinessEventEmitter::Purchase(const app::ShopPackage& shopPackage, const std::string& purchaseToken, float price, const std::string& currency) {
  Parameters p{{"family", std::string("Business")}};
  RecordArgument(p, "shopPackage", shopPackage);
  RecordArgument(p, "purchaseToken", purchaseToken);
  // The price is widened from float to double and keeps the float's rounding error.
  RecordArgument(p, "price", price);
  RecordArgument(p, "currency", currency);
  Send("Purchase", std::move(p));
}

// Sends the same parameters as Purchase, so only the event name tells the two apart; a parameter
// added to one is not added to the other.
void RecordedBusinessEventEmitter::DomesticPurchase(const app::ShopPackage& shopPackage, const std::string& purchaseToken, float price, const std::string& currency) {
  Parameters p{{"family", std::string("Business")}};
  RecordArgument(p, "shopPackage", shopPackage);
  RecordArgument(p, "purchaseToken", purchaseToken);
  RecordArgument(p, "price", price);
  RecordArgument(p, "currency", currency);
  Send("DomesticPurchase", std::move(p));
}

// Carries no token and no currency, so the price stands without its unit.
void RecordedBusinessEventEmitter::PurchaseFailed(const app::ShopPackage& shopPackage, float price) {
  Parameters p{{"family", std::string("Business")}};
  RecordArgument(p, "shopPackage", shopPackage);
  RecordArgument(p, "price", price);
  Send("PurchaseFailed", std::move(p));
}

void RecordedBusinessEventEmitter::FirstPurchase(const app::ShopPackage& shopPackage, float price) {
  Parameters p{{"family", std::string("Business")}};
  RecordArgument(p, "shopPackage", shopPackage);
  RecordArgument(p, "price", price);
  Send("FirstPurchase", std::move(p));
}

// The family is the only parameter.
void RecordedBusinessEventEmitter::RewardClaim() {
  Parameters p{{"family", std::string("Business")}};
  Send("RewardClaim", std::move(p));
}

}  // namespace tilvane::analytics
