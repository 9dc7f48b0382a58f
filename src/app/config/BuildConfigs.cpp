/*
 * Turns market and payment values into their member names, and judges a raw value by whether it
 * has one.
 */
#include "app/config/BuildConfigs.h"

namespace tilvane::app {

const char* ToString(Market market) {
  switch (market) {
    case Market::CafeBazaar: return "CafeBazaar";
    case Market::GooglePlay: return "GooglePlay";
    case Market::Myket: return "Myket";
    case Market::Dev: return "Dev";
    case Market::Ios: return "Ios";
    case Market::SibApp: return "SibApp";
  }
  // Reached by a value with no member, such as Market 5.
  return "";
}

const char* ToString(PaymentMethod method) {
  switch (method) {
    case PaymentMethod::Market: return "Market";
    case PaymentMethod::HillaPay: return "HillaPay";
    case PaymentMethod::ZarinPal: return "ZarinPal";
    case PaymentMethod::YooMoney: return "YooMoney";
  }
  return "";
}

// Market 5 names as "", whose first character is the terminator, giving false.
bool IsDefined(Market market) { return ToString(market)[0] != '\0'; }
bool IsDefined(PaymentMethod method) { return ToString(method)[0] != '\0'; }

}  // namespace tilvane::app
