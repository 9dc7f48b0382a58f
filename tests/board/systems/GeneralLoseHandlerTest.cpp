/*
 * Takes a real GeneralLoseHandler through the ways a level can be lost: giving up, leaving from
 * the exit button, quitting, and losing in a context that has no handler of its own. Recording
 * doubles stand for the contexts' handlers, the adverts and the popup states, so a test sees which
 * of them were reached and how often. Unless the call rules them out, the warnings and the extra
 * move advert come first and may hold the loss back. Otherwise the context's handler takes the
 * loss and names the popup that the real scene state manager enters.
 */
#include "board/systems/GeneralLoseHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analytics/CoreLevelAnalyticsData.h"
#include "analytics/LevelAnalyticsSystem.h"
#include "analytics/testing/AnalyticsStandIns.h"
#include "app/config/ShopPackages.h"
#include "app/services/CoreMetaData.h"
#include "app/services/IStateEntity.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/LevelEndingData.h"
#include "board/systems/ContextLoseHandler.h"
#include "board/testing/BoardTestScope.h"
#include "board/testing/TestSecurity.h"
#include "economy/shop/AdNetworkManager.h"
#include "level_scene/CoreSceneStateManager.h"
#include "level_scene/DDAManager.h"
#include "level_scene/WarningSystemManager.h"
#include "platform/core/Log.h"
#include "storage/OfferData.h"
#include "storage/PlayerPrefsManager.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using app::CoreLevelContext;
using board::CoreSceneState;

class RecordingLoseHandler final : public ContextLoseHandler {
 public:
  RecordingLoseHandler(CoreLevelContext context, CoreSceneState next) : context(context), next(next) {}
  void HandleContextLoseResult() override { ++losses; }
  CoreSceneState GetNextPopup() override { return next; }
  [[nodiscard]] CoreLevelContext GetContext() const override { return context; }

  CoreLevelContext context;
  CoreSceneState next;
  int losses = 0;
};

class ScriptedAds final : public economy::AdNetworkManager {
 public:
  // Gives the same answer whatever zone, time or context is asked about, and keeps the zone, so a
  // test can tell an advert that was not available from one that was never asked for.
  bool HasAdCondition(storage::AdZone zone, std::optional<app::DateTime>, std::optional<CoreLevelContext>) override {
    zones.push_back(zone);
    return hasAd;
  }
  bool hasAd = false;
  std::vector<storage::AdZone> zones;
};

class RecordingDDA final : public level::DDAManager {
 public:
  void OnLoseLevel(float minutes, CoreLevelContext context) override { losses.emplace_back(minutes, context); }
  std::vector<std::pair<float, CoreLevelContext>> losses;
};

// A popup state that only records that the scene entered it.
class RecordedState final : public app::IStateEntity {
 public:
  // Keeps a reference, so the list must outlive the state; the fixture declares entered before its
  // three states.
  RecordedState(std::vector<CoreSceneState>& entered, CoreSceneState state) : _entered(entered), _state(state) {}
  void Initialize() override { _entered.push_back(_state); }
  void Dispose() override {}

 private:
  std::vector<CoreSceneState>& _entered;
  CoreSceneState _state;
};

class GeneralLoseHandlerTest : public tilvane::testing::HarnessTest {
 protected:
  GeneralLoseHandlerTest() : prefs(testing::TestSecurity(), nullptr) {
    di::DiContainer& c = scope.Container();
    // Two handlers under one type: the handler under test receives both and chooses by their
    // context.
    c.Bind<ContextLoseHandler>().FromInstance(mainLoss);
    c.Bind<ContextLoseHandler>().FromInstance(catLoss);
    c.Bind<app::ShopPackages>().FromInstance(shop);
    c.Bind<economy::AdNetworkManager>().FromInstance(ads);
    c.Bind<level::DDAManager, board::IDDAManager>().FromInstance(dda);
    c.Bind<level::WarningSystemManager, board::IWarningSystemManager>().FromInstance(warnings);
    c.Bind<storage::PlayerPrefsManager>().FromInstance(prefs);
    c.Bind<analytics::CoreLevelAnalyticsData>().FromInstance(levelAnalytics);
    c.Bind<app::CoreMetaData>().FromInstance(meta);
    analytics.Bind(c);
    c.BindInterfacesAndSelfTo<analytics::LevelAnalyticsSystem>().AsSingle();
    // Three bindings of one interface, told apart by their id, which is the scene state each of
    // them stands for.
    c.Bind<app::IStateEntity>().FromInstance(retry).WithId(CoreSceneState::PreRetryPopup);
    c.Bind<app::IStateEntity>().FromInstance(exit).WithId(CoreSceneState::Exit);
    c.Bind<app::IStateEntity>().FromInstance(advert).WithId(CoreSceneState::ExtraMoveAdPopup);
    c.BindInterfacesAndSelfTo<level::CoreSceneStateManager>().AsSingle();
    c.BindInterfacesAndSelfTo<GeneralLoseHandler>().AsSingle();
    meta.CoreLevelContext = CoreLevelContext::Main;
    levelAnalytics.IsInTheMiddleOfLevel = true;
  }

  // Starts the scope on each call, so a test calls it once and keeps the reference for further
  // losses.
  GeneralLoseHandler& Handler() {
    scope.Start();
    return scope.Get<GeneralLoseHandler>();
  }
  // A context that has no entry yet counts as 0, so a test can also ask when no loss was saved.
  int SavedLoseCount(CoreLevelContext context) {
    const auto counts = prefs.OfferData->GetOfferConditionData(storage::OfferType::ExtraMove).lastLevelLoseCounts;
    const auto map = counts.ToDictionary();
    const auto found = map.find(context);
    return found == map.end() ? 0 : found->second;
  }
  int Defeats() {
    int count = 0;
    for (const std::string& line : analytics.lines) count += line.starts_with("Defeat") ? 1 : 0;
    return count;
  }

  testing::BoardTestScope scope{1, 1};
  storage::PlayerPrefsManager prefs;
  RecordingLoseHandler mainLoss{CoreLevelContext::Main, CoreSceneState::PreRetryPopup};
  RecordingLoseHandler catLoss{CoreLevelContext::CatEvent, CoreSceneState::Exit};
  // Two offers, so the turns run out after the second; the last test relies on the prices 900 and
  // 1900.
  app::ShopPackages shop{{{900, 5, {}}, {1900, 3, {}}}};
  ScriptedAds ads;
  RecordingDDA dda;
  level::WarningSystemManager warnings;
  analytics::CoreLevelAnalyticsData levelAnalytics;
  app::CoreMetaData meta;
  analytics::testing::AnalyticsStandIns analytics;
  std::vector<CoreSceneState> entered;
  RecordedState retry{entered, CoreSceneState::PreRetryPopup};
  RecordedState exit{entered, CoreSceneState::Exit};
  RecordedState advert{entered, CoreSceneState::ExtraMoveAdPopup};
};

TEST_F(GeneralLoseHandlerTest, AGiveUpStopsOnceForWarningsThenAppliesTheContextsLoss) {
  warnings.WarningsToShow = true;
  GeneralLoseHandler& handler = Handler();
  int closed = 0;
  // Stops at the warnings: IsExitWarningShown goes up and the lose count is saved, but neither the
  // loss nor the callback runs. The raised flag lets the second call through although
  // WarningsToShow is still true, and that loss lowers it again.
  handler.HandleLose(false, false, false, [&] { ++closed; });
  EXPECT_EQ(mainLoss.losses, 0) << "nothing is lost while the warnings show";
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(scope.Session<LevelEndingData>().IsExitWarningShown);
  EXPECT_EQ(SavedLoseCount(CoreLevelContext::Main), 1) << "the give-up counts for the offers at once";

  // The warnings were shown once; the system is asked again but the loss goes through.
  handler.HandleLose(false, false, false, [&] { ++closed; });
  EXPECT_EQ(warnings.Requests.size(), 2u);
  EXPECT_EQ(mainLoss.losses, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(scope.Session<LevelEndingData>().IsExitWarningShown);
  EXPECT_EQ(entered, std::vector{CoreSceneState::PreRetryPopup});
  EXPECT_FALSE(levelAnalytics.IsInTheMiddleOfLevel);
  ASSERT_EQ(dda.losses.size(), 1u);
  EXPECT_EQ(dda.losses[0].second, CoreLevelContext::Main);
  EXPECT_FALSE(scope.Session<LevelData>().LevelTimer.IsRunning());
}

TEST_F(GeneralLoseHandlerTest, TheExtraMoveAdvertIsOfferedOnceAndNeverOnLeavingOrQuitting) {
  ads.hasAd = true;
  GeneralLoseHandler& handler = Handler();
  handler.HandleLose(false, false, false);
  EXPECT_EQ(entered, std::vector{CoreSceneState::ExtraMoveAdPopup});
  EXPECT_EQ(mainLoss.losses, 0);

  // Closing the advert popup applies the loss without a second offer.
  handler.HandleLose(true, false, false);
  EXPECT_EQ(mainLoss.losses, 1);
  // One question in two calls: with the first argument true the handler does not even ask for an
  // advert.
  EXPECT_EQ(ads.zones, std::vector{storage::AdZone::ExtraMove});
  EXPECT_EQ(SavedLoseCount(CoreLevelContext::Main), 1) << "only the give-up that did not ignore warnings";
}

TEST_F(GeneralLoseHandlerTest, LeavingFromTheExitButtonOrQuittingSkipsTheAdvertAndTheOfferLoseCount) {
  ads.hasAd = true;
  warnings.WarningsToShow = true;
  GeneralLoseHandler& handler = Handler();
  // The second argument marks the exit button. An advert and warnings are both available here, yet
  // neither holds the loss back, and the offers' lose count stays at 0.
  handler.HandleLose(true, true, false);
  EXPECT_EQ(mainLoss.losses, 1);
  EXPECT_EQ(SavedLoseCount(CoreLevelContext::Main), 0);

  // The doubles are unchanged and the first two arguments are false, so it is the quit flag alone
  // that skips the warnings and the advert. The loss is applied a second time, yet no second popup
  // entry and no second defeat line follow.
  handler.HandleLose(false, false, true);
  EXPECT_EQ(mainLoss.losses, 2) << "an application quit shows no warning and offers no advert";
  EXPECT_TRUE(warnings.Requests.empty());
  EXPECT_EQ(entered, (std::vector{CoreSceneState::PreRetryPopup}));
  EXPECT_EQ(Defeats(), 1) << "the defeat analytics go once per level";
  EXPECT_NE(std::find(analytics.lines.begin(), analytics.lines.end(), "Defeat abort=1 context=1"),
            analytics.lines.end());
}

TEST_F(GeneralLoseHandlerTest, AContextWithoutLoseHandlerLeavesTheLevelAndLogs) {
  // Only Main and CatEvent have handlers in this fixture, so the lookup finds nothing for this
  // context.
  meta.CoreLevelContext = CoreLevelContext::NL;
  core::LogCapture log;
  Handler().HandleLose(true, false, false);
  EXPECT_EQ(entered, std::vector{CoreSceneState::Exit});
  EXPECT_EQ(mainLoss.losses + catLoss.losses, 0);
  EXPECT_EQ(log.Count(core::LogLevel::Error), 1u);
  EXPECT_EQ(Defeats(), 1);
}

TEST_F(GeneralLoseHandlerTest, TheNextPurchaseTakesTheOfferOfItsTurnAndTheLastOneBeyondTheList) {
  GeneralLoseHandler& handler = Handler();
  EXPECT_EQ(handler.GetContextLoseHandler(CoreLevelContext::CatEvent), &catLoss);
  // A context without a handler gives null, not some other context's handler.
  EXPECT_EQ(handler.GetContextLoseHandler(CoreLevelContext::MedalRace), nullptr);
  auto& ending = scope.Session<LevelEndingData>();
  // The number bought so far is the index of the offer, held at the last one: 0 gives 900 and 1
  // gives 1900, while 2 and 5 lie beyond the two packages and stay at 1900.
  for (auto [bought, price] : {std::pair{0, 900}, {1, 1900}, {2, 1900}, {5, 1900}}) {
    ending.LastBoughtExtraMove = bought;
    EXPECT_EQ(handler.GetExtraMoveOffer().Price, price) << bought << " bought";
  }
}

}  // namespace
}  // namespace tilvane::board
