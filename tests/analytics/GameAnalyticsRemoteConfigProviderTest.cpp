// The game-analytics service's copy of the live configuration: the build's market names the value, every
// non-empty update is handed on, and what does not read is written to the console and handed to no one.
#include "analytics/GameAnalyticsRemoteConfigProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config/BuildConfigs.h"
#include "platform/core/Log.h"
#include "platform/di/Context.h"
#include "server/IAnalyticsRemoteConfig.h"
#include "server/PellionInfoConfig.h"
#include "server/RemoteConfigSelectionManager.h"

namespace tilvane::analytics {
namespace {

// Tests set `ready` and `json` directly and then invoke the inherited OnRemoteConfigsUpdated
// themselves, so a change of the values alone tells the provider nothing.
class ScriptedRemoteConfig final : public server::IAnalyticsRemoteConfig {
 public:
  bool IsReady() const override { return ready; }
  std::string GetRemoteConfigsContentAsJson() const override { return json; }
  bool ready = false;
  std::string json;
};

class GameAnalyticsRemoteConfigProviderTest : public ::testing::Test {
 protected:
  GameAnalyticsRemoteConfigProviderTest() {
    // The sink captures `this` and fills `console`. The destructor body puts the previous sink
    // back before the members are destroyed, so no line is written into a dead vector.
    _previous = core::Log::SetSink([this](core::LogLevel, std::string_view line) { console.emplace_back(line); });
  }
  ~GameAnalyticsRemoteConfigProviderTest() override { core::Log::SetSink(_previous); }

  // Kept out of the constructor so that a test can set the market, the JSON and the readiness
  // first. The listener is added between resolving the provider and starting the context, because
  // a service that is already ready is read during the start.
  GameAnalyticsRemoteConfigProvider& Start() {
    di::DiContainer& c = context.Container();
    c.Bind<server::IAnalyticsRemoteConfig>().FromInstance(remote);
    // The choice of configuration is only the provider's listener here; it is never applied.
    c.Bind<server::RemoteConfigSelectionManager>().FromInstance(selection);
    c.Bind<app::BuildConfigs>().FromInstance(build);
    c.BindInterfacesAndSelfTo<GameAnalyticsRemoteConfigProvider>().AsSingle();
    auto& provider = c.Resolve<GameAnalyticsRemoteConfigProvider>();
    provider.OnGAConfigsReceived.Add([this](const server::PellionInfoConfig& config, bool fromBackend) {
      // One number stands for the whole configuration, which is enough to tell which value was
      // handed on and in which order.
      received.push_back(config.luckyBetData.number);
      EXPECT_FALSE(fromBackend);
    });
    context.Start();
    return provider;
  }
  bool Written(const std::string& text) const {
    for (const std::string& line : console)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  ScriptedRemoteConfig remote;
  server::RemoteConfigSelectionManager selection;
  app::BuildConfigs build;
  di::Context context;
  std::vector<int> received;
  std::vector<std::string> console;

 private:
  core::Log::Sink _previous;
};

TEST_F(GameAnalyticsRemoteConfigProviderTest, TheMarketsValueIsHandedOnAtEveryUpdateOnceTheServiceIsReady) {
  build.market = app::Market::Myket;
  // Each value is itself JSON text inside a JSON string, hence the escaped quotes; it is parsed a
  // second time. The entry for the other market holds 1, so a wrong choice of name would show up
  // in `received`.
  remote.json = R"({"live_GooglePlay":"{\"luckyBetData\":{\"number\":1}}",
                    "live_Myket":"{\"luckyBetData\":{\"number\":3}}"})";
  GameAnalyticsRemoteConfigProvider& provider = Start();
  EXPECT_EQ(provider.GetConfigName(), "live_Myket");
  EXPECT_TRUE(received.empty()) << "not ready yet";

  remote.ready = true;
  remote.OnRemoteConfigsUpdated.Invoke();
  remote.json = R"({"live_Myket":"{\"luckyBetData\":{\"number\":4}}"})";
  remote.OnRemoteConfigsUpdated.Invoke();
  EXPECT_EQ(received, (std::vector<int>{3, 4}));

  // After Dispose a further update must leave the count at 2, although the service is still ready
  // and its value still readable.
  provider.Dispose();
  remote.OnRemoteConfigsUpdated.Invoke();
  EXPECT_EQ(received.size(), 2u) << "no longer listening";
}

TEST_F(GameAnalyticsRemoteConfigProviderTest, AnEmptyOrUnreadableValueIsWrittenToTheConsoleAndHandsNothingOn) {
  struct Case {
    const char* values;
    const char* written;
  };
  // The first three cases end in the same message: the market's name is absent, its value is
  // empty, or the outer text is not JSON. The fourth has a value that is found, but its number is
  // a string, so it fails later, with the other message.
  const Case cases[] = {
      {R"({"live_Dev":"{}"})", "Config value is empty!"},
      {R"({"live_GooglePlay":""})", "Config value is empty!"},
      {"not json", "Config value is empty!"},
      {R"({"live_GooglePlay":"{\"luckyBetData\":{\"number\":\"three\"}}"})",
       "Exception in invoking the OnGAConfigsReceived event!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.values);
    di::Context scope;
    ScriptedRemoteConfig service;
    // With the service ready beforehand, scope.Start() alone makes the provider read the value; no
    // update is invoked.
    service.ready = true;
    service.json = c.values;
    scope.Container().Bind<server::IAnalyticsRemoteConfig>().FromInstance(service);
    scope.Container().Bind<server::RemoteConfigSelectionManager>().FromInstance(selection);
    scope.Container().Bind<app::BuildConfigs>().FromInstance(build);
    scope.Container().BindInterfacesAndSelfTo<GameAnalyticsRemoteConfigProvider>().AsSingle();
    auto& started = scope.Container().Resolve<GameAnalyticsRemoteConfigProvider>();
    started.OnGAConfigsReceived.Add([this](const server::PellionInfoConfig&, bool) { received.push_back(0); });
    // Emptied for each case, since an equal message left by the case before would satisfy the
    // check below.
    console.clear();
    scope.Start();
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(Written(c.written));
  }
}

}  // namespace
}  // namespace tilvane::analytics
