/*
 * Checks that a live config saved to ShopManager turns the shop off only when its switch is on and
 * its version list names the running build, with -1 standing for every build. Each run binds a
 * build and a default HybridConfigManager in a fresh context, starts it, saves the config and
 * reads the state back. The switched-off state outlasts a later config for other builds, so cases
 * sharing one manager would affect each other.
 */
#include "economy/shop/ShopManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/config/BuildConfigs.h"
#include "platform/di/Context.h"
#include "server/HybridConfigManager.h"
#include "server/PellionInfoConfig.h"

namespace tilvane::economy {
namespace {

struct ShopSwitchCase {
  const char* name;
  std::vector<int> targetVersion;
  bool isShopDeactivated;
  bool expectDeactivated;
};

TEST(ShopManagerTest, TheLiveSwitchTurnsTheShopOffOnlyForTheBuildsItNames) {
  const ShopSwitchCase cases[] = {
      {"every build", {-1}, true, true},
      {"this build among others", {120, 305}, true, true},
      {"other builds only", {120, 304}, true, false},
      {"this build, switch off", {305}, false, false},
      {"no build named", {}, true, false},
  };
  for (const auto& c : cases) {
    app::BuildConfigs build;
    build.versionCode = 305;
    server::HybridConfigManager hybrid;
    di::Context context;
    context.Container().Bind<app::BuildConfigs>().FromInstance(build);
    context.Container().Bind<server::HybridConfigManager>().FromInstance(hybrid);
    // One instance serves the interface and the class, so a config saved through
    // ILiveShopConfigStore shows in the manager read below.
    context.Container().BindInterfacesAndSelfTo<ShopManager>().AsSingle();
    context.Start();
    auto& store = context.Container().Resolve<server::ILiveShopConfigStore>();
    store.SaveLiveConfig({.isShopDeactivated = c.isShopDeactivated, .targetVersion = c.targetVersion});
    EXPECT_EQ(context.Container().Resolve<ShopManager>().IsShopDeactivated(), c.expectDeactivated) << c.name;
  }
}

TEST(ShopManagerTest, ALaterSwitchNotNamingThisBuildKeepsTheShopOff) {
  app::BuildConfigs build;
  build.versionCode = 7;
  server::HybridConfigManager hybrid;
  di::Context context;
  context.Container().Bind<app::BuildConfigs>().FromInstance(build);
  context.Container().Bind<server::HybridConfigManager>().FromInstance(hybrid);
  context.Container().Bind<ShopManager>().AsSingle();
  context.Start();
  auto& shop = context.Container().Resolve<ShopManager>();
  shop.SaveLiveConfig({.isShopDeactivated = true, .targetVersion = {7}});
  // This config does not name build 7, so it is passed over and does not switch the shop on again.
  shop.SaveLiveConfig({.isShopDeactivated = true, .targetVersion = {8}});
  EXPECT_TRUE(shop.IsShopDeactivated());
}

}  // namespace
}  // namespace tilvane::economy
