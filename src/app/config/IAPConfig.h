// Parts of the web-payment gateway address.
#pragma once
#include <string>

#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Carries five text settings for the web-payment gateway between JSON and memory. All start empty
// and are passed without a Check, and the Android market value is kept apart from the general one.
struct IAPConfig {
  std::string zarinPalDeepLink;
  std::string zarinPalIconUrl;
  std::string zarinPalMarket;
  std::string zarinPalBaseUrl;
  std::string androidZarinPalMarket;
};

TILVANE_JSON_RECORD(IAPConfig) {
  f("zarinPalDeepLink", r.zarinPalDeepLink);
  f("zarinPalIconUrl", r.zarinPalIconUrl);
  f("zarinPalMarket", r.zarinPalMarket);
  f("zarinPalBaseUrl", r.zarinPalBaseUrl);
  f("androidZarinPalMarket", r.androidZarinPalMarket);
}

}  // namespace tilvane::app
