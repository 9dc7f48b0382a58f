/*
 * Checks which value of the analytics service's remote configuration reaches listeners, and when.
 * Start subscribes a recorder to the provider and initializes it; the tests set the service's JSON
 * and readiness first, then compare the recorded numbers.
 */
#include "server/AnalyticsServiceRemoteConfigProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServerTestScope.h"
#include "server/PellionInfoConfig.h"
#include "server/RemoteConfigSelectionManager.h"

namespace tilvane::server::testing {
namespace {

class AnalyticsServiceRemoteConfigProviderTest : public ServerTest {
 protected:
  AnalyticsServiceRemoteConfigProvider& Start() {
    auto& c = run->container;
    // The choice of configuration is only needed as the provider's listener here; it is never applied.
    c.Bind<RemoteConfigSelectionManager>().FromInstance(selection);
    c.Bind<AnalyticsServiceRemoteConfigProvider>().AsSingle();
    auto& provider = run->Get<AnalyticsServiceRemoteConfigProvider>();
    // Added before Initialize, because a service that is already ready may hand its value on
    // during that call.
    provider.OnReceivedConfig.Add([this](const PellionInfoConfig& config, bool fromBackend) {
      received.push_back(config.luckyBetData.number);
      EXPECT_FALSE(fromBackend);
    });
    provider.Initialize();
    return provider;
  }

  RemoteConfigSelectionManager selection;
  std::vector<int> received;
};

TEST_F(AnalyticsServiceRemoteConfigProviderTest, TheMarketsValueIsHandedOnOnceTheServiceIsReady) {
  build.market = app::Market::Myket;
  // Each value is a string that itself holds JSON, hence the escaped quotes. The two numbers
  // differ, so receiving 3 shows that the Myket entry was chosen.
  run->remoteConfig.json = R"({"live_GooglePlay":"{\"luckyBetData\":{\"number\":1}}",
                               "live_Myket":"{\"luckyBetData\":{\"number\":3}}"})";
  AnalyticsServiceRemoteConfigProvider& provider = Start();
  EXPECT_EQ(provider.GetConfigKey(), "live_Myket");
  EXPECT_TRUE(received.empty()) << "not ready yet";

  run->remoteConfig.ready = true;
  run->remoteConfig.OnRemoteConfigsUpdated.Invoke();
  EXPECT_EQ(received, std::vector<int>{3});
}

TEST_F(AnalyticsServiceRemoteConfigProviderTest, AnAbsentEmptyOrUnreadableValueHandsNothingOn) {
  // In turn: the market's key is missing, its value is empty, its number has the wrong type, and
  // the whole text can't be parsed.
  for (const char* values : {R"({"live_Dev":"{}"})", R"({"live_GooglePlay":""})",
                             R"({"live_GooglePlay":"{\"luckyBetData\":{\"number\":\"three\"}}"})", "not json"}) {
    // Start binds into the container, so each case needs a new run.
    Restart();
    received.clear();
    run->remoteConfig.ready = true;
    run->remoteConfig.json = values;
    Start();
    EXPECT_TRUE(received.empty()) << values;
  }
}

}  // namespace
}  // namespace tilvane::server::testing
