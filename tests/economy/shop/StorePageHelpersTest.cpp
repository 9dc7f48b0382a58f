/*
 * Checks the page addresses that five store helpers hand to the device. A container builds the
 * helpers around one BuildConfigs, and a table pairs each with its expected app page and rating
 * page. Every opening is read back from the device's list of opened URLs, which keeps growing
 * through the test, so checks compare against the size noted beforehand. A second part names a
 * single installed store app through an environment variable and expects the others to refuse.
 */
#include "economy/shop/StorePageHelpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/config/BuildConfigs.h"
#include "platform/device/Application.h"
#include "platform/di/Context.h"
#include "support/Harness.h"

namespace tilvane::economy {
namespace {

// Each store's pages as the device is asked to open them; a store whose app is missing opens nothing.
TEST(StorePageHelpersTest, EachStoreOpensItsPagesAndOnlyWhileItsAppIsThere) {
  testing::Harness harness;
  app::BuildConfigs build;
  build.packageName = "com.tilvane.match";
  di::Context context;
  auto& c = context.Container();
  c.Bind<app::BuildConfigs>().FromInstance(build);
  c.Bind<BazaarHelper>().AsSingle();
  c.Bind<GooglePlayHelper>().AsSingle();
  c.Bind<MyketHelper>().AsSingle();
  c.Bind<AppStoreHelper>().AsSingle();
  c.Bind<SibAppHelper>().AsSingle();
  context.Start();
  struct Case {
    const char* name;
    StorePageHelper* helper;
    const char* appPage;
    const char* ratePage;
  };
  // The first three stores carry the package name in their expected addresses; the App Store and
  // SibApp rows do not, so changing packageName above means editing only the first three.
  const Case cases[] = {
      {"Bazaar", &c.Resolve<BazaarHelper>(), "https://cafebazaar.ir/app/com.tilvane.match",
       "https://cafebazaar.ir/app/com.tilvane.match?l=comment"},
      {"Google Play", &c.Resolve<GooglePlayHelper>(), "https://play.google.com/store/apps/details?id=com.tilvane.match",
       "https://play.google.com/store/apps/details?id=com.tilvane.match"},
      {"Myket", &c.Resolve<MyketHelper>(), "https://myket.ir/app/com.tilvane.match", "https://myket.ir/app/com.tilvane.match"},
      {"App Store", &c.Resolve<AppStoreHelper>(), "https://apps.apple.com/app/id1460000001",
       "https://apps.apple.com/app/id1460000001?action=write-review"},
      {"SibApp", &c.Resolve<SibAppHelper>(), "https://sibapp.com/applications/tilvane", "https://sibapp.com/applications/tilvane"},
  };
  for (const Case& s : cases) {
    const std::size_t before = device::Application::OpenedURLs().size();
    EXPECT_TRUE(s.helper->OpenAppPage()) << s.name;
    EXPECT_TRUE(s.helper->OpenRateAppPage()) << s.name;
    const auto opened = device::Application::OpenedURLs();
    // This has to stop the test on failure, because the next lines index up to before + 1 and
    // would read past the end of a shorter list.
    ASSERT_EQ(opened.size(), before + 2) << s.name;
    EXPECT_EQ(opened[before], s.appPage) << s.name;
    EXPECT_EQ(opened[before + 1], s.ratePage) << s.name;
  }

  ::setenv("TILVANE_INSTALLED_STORE_APPS", "CafeBazaar", 1);
  const std::size_t before = device::Application::OpenedURLs().size();
  EXPECT_FALSE(c.Resolve<GooglePlayHelper>().OpenAppPage()) << "no Google Play services";
  EXPECT_FALSE(c.Resolve<MyketHelper>().OpenRateAppPage()) << "Myket is not installed";
  EXPECT_TRUE(c.Resolve<BazaarHelper>().OpenAppPage());
  ::unsetenv("TILVANE_INSTALLED_STORE_APPS");
  // Three calls but one new entry, Bazaar's, which shows that a refused call returns false and
  // also opens nothing.
  EXPECT_EQ(device::Application::OpenedURLs().size(), before + 1);
}

}  // namespace
}  // namespace tilvane::economy
