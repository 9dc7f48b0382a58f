// Parts of the web-payment gateway address.
#pragma once
#include <string>

namespace tilvane::app {

struct IAPConfig {
  std::string zarinPalDeepLink;
  std::string zarinPalIconUrl;
  std::string zarinPalMarket;
  std::string zarinPalBaseUrl;
  std::string androidZarinPalMarket;
};

}  // namespace tilvane::app
