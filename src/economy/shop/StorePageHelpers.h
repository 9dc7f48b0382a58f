// The store pages of the game: each store's helper opens the game's page (OpenAppPage) or its rating page
// (OpenRateAppPage) through the device's open-URL (recorded in headless runs), and swallows failures: a page
// that cannot open changes nothing. Google Play's pages open only while its services are there, Myket's only
// while its app is installed ("sdk" settings installedStoreApps, every store by default); the App Store's id
// and SibApp's page link are build settings ("sdk" appStoreId, sibAppPageLink). Each returns whether the page
// was handed to the device. StorePages picks the helper of a market. Application-wide; main thread only.
#pragma once
#include <string>

#include "app/services/IStorePages.h"
#include "platform/di/Interfaces.h"

namespace tilvane::app {
struct BuildConfigs;
enum class Market;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}

namespace tilvane::economy {

class StorePageHelper {
 public:
  virtual ~StorePageHelper() = default;
  void Inject(di::Injector& in);

  bool OpenAppPage() const;
  bool OpenRateAppPage() const;
  // The pages; empty when the store cannot show them now.
  virtual std::string AppPage() const = 0;
  virtual std::string RateAppPage() const { return AppPage(); }

 protected:
  std::string PackageName() const;
  // Whether the store's app (or services) named so in the settings is there.
  static bool IsInstalled(const char* store);

 private:
  static bool Open(const std::string& page);
  const app::BuildConfigs* _buildConfigs = nullptr;
};

class BazaarHelper final : public StorePageHelper {
 public:
  std::string AppPage() const override;
  std::string RateAppPage() const override;
};

class GooglePlayHelper final : public StorePageHelper {
 public:
  std::string AppPage() const override;
};

class MyketHelper final : public StorePageHelper {
 public:
  std::string AppPage() const override;
};

class AppStoreHelper final : public StorePageHelper {
 public:
  std::string AppPage() const override;
  std::string RateAppPage() const override;
};

class SibAppHelper final : public StorePageHelper {
 public:
  std::string AppPage() const override;
};

// The helper of each market: Cafe Bazaar, Google Play for GooglePlay and Dev, Myket, the App Store for Ios,
// SibApp; none for any other value.
class StorePages final : public app::IStorePages {
 public:
  using Interfaces = di::Interfaces<app::IStorePages>;
  void Inject(di::Injector& in);
  const StorePageHelper* ForMarket(app::Market market) const;
  bool OpenAppPage(app::Market market) const override;

 private:
  const BazaarHelper* _bazaar = nullptr;
  const GooglePlayHelper* _googlePlay = nullptr;
  const MyketHelper* _myket = nullptr;
  const AppStoreHelper* _appStore = nullptr;
  const SibAppHelper* _sibApp = nullptr;
};

}  // namespace tilvane::economy
