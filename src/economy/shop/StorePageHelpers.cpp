/*
 * Builds the address of the game's page in each store and opens it on the device. Each helper
 * makes its page from the package name or from settings, and an empty string stands for no page.
 * The shared Open turns that, like a failure to open, into false. StorePages picks the helper for
 * a market.
 */
#include "economy/shop/StorePageHelpers.h"

#include <algorithm>
#include <exception>

#include "app/config/BuildConfigs.h"
#include "app/config/Settings.h"
#include "app/services/LogHelper.h"
#include "platform/device/Application.h"
#include "platform/di/Injector.h"

namespace tilvane::economy {

void StorePageHelper::Inject(di::Injector& in) { in.Optional(_buildConfigs); }

std::string StorePageHelper::PackageName() const { return _buildConfigs ? _buildConfigs->packageName : std::string(); }

// Without a configured list every store counts as installed, while an empty list means that none
// is. With only "Myket" listed, the Google Play page is not offered. The name must match exactly.
bool StorePageHelper::IsInstalled(const char* store) {
  const auto installed = app::Settings::GetStringList("sdk", "installedStoreApps", "TILVANE_INSTALLED_STORE_APPS");
  return !installed || std::ranges::find(*installed, store) != installed->end();
}

// Callers get false instead of an exception, so a page that cannot be opened never interrupts
// them.
bool StorePageHelper::Open(const std::string& page) {
  if (page.empty()) return false;
  try {
    return device::Application::OpenURL(page);
  } catch (const std::exception& e) {
    app::LogHelper::WriteWarning(std::string("[StorePageHelper]: the store page did not open: ") + e.what());
    return false;
  }
}

bool StorePageHelper::OpenAppPage() const { return Open(AppPage()); }
bool StorePageHelper::OpenRateAppPage() const { return Open(RateAppPage()); }

// Unlike the Google Play and Myket pages, this one does not depend on the store being installed.
std::string BazaarHelper::AppPage() const {
  return PackageName().empty() ? std::string() : "https://cafebazaar.ir/app/" + PackageName();
}
std::string BazaarHelper::RateAppPage() const {
  return PackageName().empty() ? std::string() : "https://cafebazaar.ir/app/" + PackageName() + "?l=comment";
}

std::string GooglePlayHelper::AppPage() const {
  if (PackageName().empty() || !IsInstalled("GooglePlay")) return {};
  return "https://play.google.com/store/apps/details?id=" + PackageName();
}

std::string MyketHelper::AppPage() const {
  if (PackageName().empty() || !IsInstalled("Myket")) return {};
  return "https://myket.ir/app/" + PackageName();
}

std::string AppStoreHelper::AppPage() const {
  // A missing setting and an empty one are treated alike.
  const std::string id = app::Settings::GetString("sdk", "appStoreId", "TILVANE_APP_STORE_ID").value_or("");
  return id.empty() ? std::string() : "https://apps.apple.com/app/id" + id;
}
std::string AppStoreHelper::RateAppPage() const {
  const std::string page = AppPage();
  // The suffix is added only to a real page; on its own it would pass the empty check in Open.
  return page.empty() ? page : page + "?action=write-review";
}

std::string SibAppHelper::AppPage() const {
  return app::Settings::GetString("sdk", "sibAppPageLink", "TILVANE_SIBAPP_PAGE_LINK").value_or("");
}

void StorePages::Inject(di::Injector& in) {
  in.Optional(_bazaar).Optional(_googlePlay).Optional(_myket).Optional(_appStore).Optional(_sibApp);
}

const StorePageHelper* StorePages::ForMarket(app::Market market) const {
  switch (market) {
    case app::Market::CafeBazaar: return _bazaar;
    case app::Market::GooglePlay:
    // Development builds use the Google Play page.
    case app::Market::Dev: return _googlePlay;
    case app::Market::Myket: return _myket;
    case app::Market::Ios: return _appStore;
    case app::Market::SibApp: return _sibApp;
  }
  // Reached only by a value outside the listed markets. A helper that was not injected gives null
  // too, so callers must check.
  return nullptr;
}

bool StorePages::OpenAppPage(app::Market market) const {
  const StorePageHelper* store = ForMarket(market);
  return store != nullptr && store->OpenAppPage();
}

}  // namespace tilvane::economy
