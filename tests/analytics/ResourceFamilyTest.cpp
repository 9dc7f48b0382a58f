// The resource family: every operation reaches each service as itself, then as the sinks and sources it
// stands for.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analytics/IResourceEventEmitter.h"
#include "analytics/ResourceEventEmitter.h"
#include "platform/di/Context.h"

namespace tilvane::analytics {
namespace {

using R = app::ResourceType;

// Records each call a service receives as one line of text in call order, and checks which lines
// one call on ResourceEventEmitter produces. The test binds a single recorder as the service,
// starts the context and resolves the family from it, then runs a table whose rows pair a call
// with the exact lines it must leave. All rows share one recorder and one family, so the recorded
// list is emptied before each call.
class HeardResources final : public IResourceEventEmitter {
 public:
  void InventoryFailed(const std::string&, int, int) override { heard.push_back("InventoryFailed"); }
  void Sink(R type, int amount) override { heard.push_back("Sink " + Name(type) + " " + std::to_string(amount)); }
  void Source(R type, int amount) override { heard.push_back("Source " + Name(type) + " " + std::to_string(amount)); }
  void SourceResourcesFromDailyReward(int day, const std::vector<app::ShopItem>&) override {
    heard.push_back("SourceResourcesFromDailyReward " + std::to_string(day));
  }
  // The third argument is not part of this line; it shows in the Sink line that follows, as "Sink
  // coin 0" for the free booster.
  void BuyBoosterOrPowerUp(R type, int count, int, bool, app::CoreLevelContext) override {
    heard.push_back("BuyBoosterOrPowerUp " + Name(type) + " " + std::to_string(count));
  }
  void SourceLifeOnBuy(int count, int) override { heard.push_back("SourceLifeOnBuy " + std::to_string(count)); }
  void SinkHeart(int count) override { heard.push_back("SinkHeart " + std::to_string(count)); }
  static std::string Name(R type) {
    switch (type) {
      case R::Coin: return "coin";
      case R::Life: return "life";
      case R::HammerBooster: return "hammer";
      // A type without a name here appears as its number, so an unexpected resource still gives a
      // readable mismatch.
      default: return std::to_string(static_cast<int>(type));
    }
  }
  std::vector<std::string> heard;
};

TEST(ResourceFamilyTest, EachOperationPassesItselfThenItsSinksAndSources) {
  HeardResources service;
  di::Context context;
  // The family calls this very object, so its lines can be read from service.heard. It is declared
  // before the context and therefore outlives it.
  context.Container().Bind<IResourceEventEmitter>().FromInstance(service);
  context.Container().Bind<ResourceEventEmitter>().AsSingle();
  context.Start();
  auto& family = context.Container().Resolve<ResourceEventEmitter>();

  struct Case {
    const char* name;
    std::function<void()> call;
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {"daily reward", [&] { family.SourceResourcesFromDailyReward(3, {{R::Coin, 100}, {R::Life, 2}}); },
       {"SourceResourcesFromDailyReward 3", "Source coin 100", "Source life 2"}},
      {"an empty daily reward", [&] { family.SourceResourcesFromDailyReward(4, {}); },
       {"SourceResourcesFromDailyReward 4"}},
      {"a free booster still sinks its 0 coins", [&] { family.BuyBoosterOrPowerUp(R::HammerBooster, 1, 0, false, app::CoreLevelContext::Main); },
       {"BuyBoosterOrPowerUp hammer 1", "Sink coin 0", "Source hammer 1"}},
      {"lives bought are only a source here", [&] { family.SourceLifeOnBuy(5, 900); }, {"SourceLifeOnBuy 5", "Source life 5"}},
      {"a life used", [&] { family.SinkHeart(1); }, {"SinkHeart 1", "Sink life 1"}},
      {"coins won", [&] { family.SourceCoin(40); }, {"Source coin 40"}},
      {"a failed purchase", [&] { family.InventoryFailed("Heart", 100, 0); }, {"InventoryFailed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    service.heard.clear();
    c.call();
    // Compares the whole list, so a missing, extra or misplaced line fails the row. EXPECT lets
    // the later rows run, and the trace names the row that failed.
    EXPECT_EQ(service.heard, c.heard);
  }
}

}  // namespace
}  // namespace tilvane::analytics
