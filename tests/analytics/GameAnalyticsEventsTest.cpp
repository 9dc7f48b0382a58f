// What the game-analytics service receives: levels by number, purchases in cents by the package's group,
// resource flows with the level in their item ids, tutorial steps and adverts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/GameAnalyticsAdEventEmitter.h"
#include "analytics/GameAnalyticsBusinessEventEmitter.h"
#include "analytics/GameAnalyticsCoreProgressEventEmitter.h"
#include "analytics/GameAnalyticsHelper.h"
#include "analytics/GameAnalyticsResourceEventEmitter.h"
#include "analytics/GameAnalyticsTutorialEventEmitter.h"
#include "board/model/data/LevelModel.h"
#include "economy/shop/AdErrorType.h"
#include "platform/core/Log.h"
#include "platform/di/Context.h"
#include "storage/CoreGameData.h"
#include "testing/NuvelaTestWorld.h"

namespace tilvane::analytics {
namespace {

using services::AnalyticsEvent;

// The emitters write to the test world's recorder. A test resolves an emitter through Get, calls
// it and compares Sent with the expected lines as whole texts, so the order of the calls and the
// order of the parameters both count.
class GameAnalyticsEventsTest : public ::testing::Test {
 protected:
  // The world's objects are bound by instance and the emitters as singles, before the context
  // starts. Tests go on changing `world` after this point, for example its package types and
  // current level, and expect the emitters to see the change.
  GameAnalyticsEventsTest() {
    di::DiContainer& c = context.Container();
    c.Bind<storage::PlayerPrefsManager>().FromInstance(world.prefs);
    c.Bind<app::BuildConfigs>().FromInstance(world.build);
    c.Bind<services::AnalyticsRecorder>().FromInstance(world.recorder);
    c.Bind<INuvelaGameQueries>().FromInstance(world.game);
    c.Bind<GameAnalyticsHelper>().AsSingle();
    c.Bind<GameAnalyticsCoreProgressEventEmitter>().AsSingle();
    c.Bind<GameAnalyticsBusinessEventEmitter>().AsSingle();
    c.Bind<GameAnalyticsResourceEventEmitter>().AsSingle();
    c.Bind<GameAnalyticsTutorialEventEmitter>().AsSingle();
    c.Bind<GameAnalyticsAdEventEmitter>().AsSingle();
    context.Start();
  }
  template <class T>
  T& Get() {
    return context.Container().Resolve<T>();
  }
  // The service's calls since the last time: "call event key=value ...".
  std::vector<std::string> Sent() {
    // Reading moves `_seen` to the end of the recorder's list, so a second call with nothing new
    // in between returns an empty vector. The tests rely on that to show that a step sent nothing.
    std::vector<std::string> lines;
    const auto& events = world.recorder.Events();
    for (std::size_t i = _seen; i < events.size(); ++i) {
      // Events of other services are left out of the lines but still count as seen.
      if (events[i].service != services::GameAnalyticsService::Name) continue;
      std::string line = events[i].call + " " + events[i].name;
      for (const auto& [key, value] : events[i].parameters) {
        line += " " + key + "=";
        std::visit([&](const auto& v) {
          // The branches have to be `if constexpr`, since std::to_string does not compile for a
          // string. A double is cut to its whole part, so 4.0 and 4.9 would both read "4" and a
          // fraction cannot be checked through these lines.
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) line += v;
          else if constexpr (std::is_same_v<std::decay_t<decltype(v)>, double>) line += std::to_string(static_cast<long long>(v));
          else line += std::to_string(v);
        }, value);
      }
      lines.push_back(line);
    }
    _seen = events.size();
    return lines;
  }

  // Declared before `context` and therefore destroyed after it, which keeps the bound objects
  // alive for as long as the container.
  testing::NuvelaTestWorld world;
  di::Context context;

 private:
  std::size_t _seen = 0;
};

TEST_F(GameAnalyticsEventsTest, LevelsAreProgressionsByNumberAndBoughtMovesDesignEventsByResult) {
  auto& levels = Get<GameAnalyticsCoreProgressEventEmitter>();
  board::LevelModel level;
  level.levelNumber = 0;
  levels.Win(level, 4, 100, app::CoreLevelContext::Main);
  EXPECT_TRUE(Sent().empty()) << "a level without a number";

  level.levelNumber = 12;
  levels.Start(level, app::CoreLevelContext::Main);
  // The 4 arrives as the score, while the 100 shows up in no parameter.
  levels.Win(level, 4, 100, app::CoreLevelContext::Main);
  // The flag picks the middle of the event id: false gives Lose here, true gives Win in the next
  // call. The last argument 1 is not part of the event, whereas the hammer count 2 becomes its
  // value.
  levels.MovePurchased(12, false, 1);
  levels.ConsumedHammerBoosters(12, 2, true);
  EXPECT_EQ(Sent(), (std::vector<std::string>{
                        "AddProgressionEvent Level 12 status=start",
                        "AddProgressionEvent Level 12 status=complete score=4",
                        "AddDesignEvent Levels:12:Lose:MovePurchasedTrue",
                        "AddDesignEvent Levels:12:Win:ConsumedHammerBooster value=2",
                    }));
}

TEST_F(GameAnalyticsEventsTest, PurchasesGoInCentsByTheirGroupAndAGroupWithoutAnEventWritesItsError) {
  // The group is found by UniqueId, so these keys must match the ids given to the packages below.
  // The SKU has no say in it: the installment package keeps the SKU of the coins and still gets
  // its own group.
  world.game.packageTypes = {{"coins", app::PackageType::Coin}, {"ticket", app::PackageType::SeasonPassGoldenTicket},
                             {"installment", app::PackageType::InstallmentOffer}};
  app::ShopPackage coins;
  coins.UniqueId = "coins";
  coins.SKU = "coins.500";
  app::ShopPackage ticket = coins;
  ticket.UniqueId = "ticket";
  ticket.SKU = "pass.ticket";
  auto& business = Get<GameAnalyticsBusinessEventEmitter>();
  business.Purchase(coins, "t", 1.99f, "USD");
  // 0.29f is stored slightly below 0.29, so cutting off its double-precision product with 100
  // would give 28. The expected 29 holds the conversion to the nearest cent.
  business.Purchase(ticket, "t", 0.29f, "EUR");
  EXPECT_EQ(Sent(), (std::vector<std::string>{
                        "AddBusinessEvent coins.500 currency=USD amount=199 itemType=coin cartType=Shop",
                        "AddBusinessEvent pass.ticket currency=EUR amount=29 itemType=GoldenTicket cartType=SeasonPass",
                    }));

  std::vector<std::string> console;
  // The sink writes into a local vector by reference, so the previous one has to be back before
  // this scope ends. It is put back ahead of the ASSERT below, which leaves the test at once when
  // it fails.
  const core::Log::Sink previous = core::Log::SetSink([&](core::LogLevel, std::string_view line) { console.emplace_back(line); });
  app::ShopPackage installment = coins;
  installment.UniqueId = "installment";
  business.Purchase(installment, "t", 4.99f, "USD");
  core::Log::SetSink(previous);
  EXPECT_TRUE(Sent().empty());
  ASSERT_EQ(console.size(), 1u);
  EXPECT_EQ(console[0], "No event declared for package type of InstallmentOffer");
}

TEST_F(GameAnalyticsEventsTest, FlowsTutorialStepsAndAdvertsCarryTheirNames) {
  // The stored level supplies the 37 at the end of the resource ids, so it is set before the
  // calls. The day-complete call passes 4 and 12 and still yields 4-37.
  world.prefs.CoreGameData->SetCurrentLevel(37);
  Get<GameAnalyticsResourceEventEmitter>().SinkGemForExtraMove(90);
  Get<GameAnalyticsResourceEventEmitter>().SourceResourcesFromDayComplete(
      4, 12, {{app::ResourceType::LineBlastBooster, 1}, {app::ResourceType::Coin, 50}});
  // One purchase makes two flows: 100 coins go out under hammer-37, then 1 hammer comes in under
  // match-37.
  Get<GameAnalyticsResourceEventEmitter>().BuyBoosterOrPowerUp(app::ResourceType::HammerBooster, 1, 100, false,
                                                                app::CoreLevelContext::Main);
  Get<GameAnalyticsResourceEventEmitter>().SinkBoosterOrPowerUp(app::ResourceType::LineBlastBooster, 1, true);
  Get<GameAnalyticsTutorialEventEmitter>().OnTutorialStep({3, "swap", "core"});
  Get<GameAnalyticsAdEventEmitter>().OnAdFailedFailedToShow(storage::AdZone::FreeGem, storage::AdNetwork::AdMob,
                                                            economy::AdErrorType::NoFill);
  Get<GameAnalyticsAdEventEmitter>().OnAdFailedFailedToShow(storage::AdZone::FreeGem, storage::AdNetwork::AdMob,
                                                            economy::AdErrorType::General);
  EXPECT_EQ(Sent(), (std::vector<std::string>{
                        "AddResourceEvent movepurchase-37 flow=sink currency=coin amount=90 itemType=additionalMoves",
                        "AddResourceEvent 4-37 flow=source currency=shammer amount=1 itemType=day_complete",
                        "AddResourceEvent 4-37 flow=source currency=coin amount=50 itemType=day_complete",
                        "AddResourceEvent hammer-37 flow=sink currency=coin amount=100 itemType=boost",
                        "AddResourceEvent match-37 flow=source currency=hammer amount=1 itemType=boost",
                        "AddResourceEvent startMatch-37 flow=sink currency=shammer amount=1 itemType=boost",
                        "AddDesignEvent Tutorial:core:3",
                        "AddAdEvent FreeGem action=failed show adType=rewarded video sdkName=AdMob noAdReason=no fill",
                        "AddAdEvent FreeGem action=failed show adType=rewarded video sdkName=AdMob noAdReason=undefined",
                    }));
}

}  // namespace
}  // namespace tilvane::analytics
