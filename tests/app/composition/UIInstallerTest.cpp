/*
 * Checks the user interface bindings of a started application: which view factories its container
 * holds, under which ids, and which template their objects are cloned from. The fixture starts a
 * GameRoot on the harness's engine before a test body and shuts it down after, so the tests
 * resolve from a live container. One test compares the installer's own report with a written
 * table, others create views and read names, arguments and callbacks back from them, and the last
 * sends a pointer event through the engine to the event hub.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CompositionFixture.h"
#include "app/composition/GameRoot.h"
#include "app/composition/UIInstaller.h"
#include "app/config/UIPrefabs.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "ui/kit/ErrorPopupController.h"
#include "ui/kit/LoadingController.h"
#include "ui/kit/PointerEventHandler.h"
#include "ui/kit/ResourceItemController.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/VideoPlayerManager.h"

namespace tilvane::app {
namespace {

// GoogleTest builds a new fixture for each test, so no binding or view carries over. The root's
// initializer runs before the constructor body, so Start acts on a complete root, and Shutdown
// runs in the destructor body while the root and the base's harness still exist.
class UIInstallerTest : public CompositionFixture {
 protected:
  UIInstallerTest() { root.Start(); }
  ~UIInstallerTest() override { root.Shutdown(); }
  GameRoot root{harness.Engine()};
};

// The name expected of an object cloned from a template: the last part of its path plus the
// suffix, so "UI/Loading" gives "Loading(Clone)". A path without a separator is kept whole, as
// npos + 1 wraps to 0.
std::string CloneName(const std::string& path) { return path.substr(path.find_last_of("/\\") + 1) + "(Clone)"; }

// One expected binding. An empty id means the factory is bound without one, and templateField is
// the name of the prefab field, not the path stored in it.
struct Row {
  const char* product;
  const char* id;
  const char* templateField;
};

// Every view factory of the application-wide context, in the order the installer binds them.
const std::vector<Row> kViewFactories = {
    {"LoadingController", "", "Loading"},
    {"TempSplashController", "", "tempSplash"},
    {"LoadingController", "MatchMake", "matchMakeLoading"},
    {"AccountInvalidatedPopupController", "", "AccountInvalidatedPopup"},
    {"EmailSignInPopupController", "", "EmailSignInPopup"},
    {"SceneLoadingController", "", "SceneLoading"},
    {"EmailInputPopupController", "", "emailInputPopupCanvas"},
    {"MessagePopupController", "", "MessagePopupCanvas"},
    {"SimpleMessagePopupController", "", "simpleMessagePopupCanvas"},
    {"ConfirmationPopupController", "", "ConfirmationPopupCanvas"},
    {"UpdatePromptPopupController", "", "updatePrompt"},
    {"ErrorPopupController", "Small", "errorPopupSmall"},
    {"ErrorPopupController", "Large", "errorPopupLarge"},
    {"ErrorMessageWithCatController", "", "errorPopupCat"},
    {"BuyItemPopupController", "", "BuyItemPopup"},
    {"ShopCanvasController", "", "ShopCanvas"},
    {"LiveEventPopupController", "", "liveEventPopup"},
    {"LavaQuestUserController", "", "lavaQuestUser"},
    {"LiveEventInfoPopupController", "", "liveEventInfoPopup"},
    {"LeaderboardRecordController", "", "liveEventLeaderboardRecord"},
    {"TermsAndConditionsController", "", "termsAndConditionPopup"},
    {"TermsOfUseAgreementPopupController", "", "termsAndConditionAgreementPopup"},
    {"CreditController", "", "Credit"},
    {"CinematicSceneController", "", "cinematic"},
    {"RewardsCanvasController", "", "IslandTreasureRewards"},
    {"SuperBallActivationController", "", "superBallActivationCanvas"},
    {"RewardsCanvasTeamChestController", "", "teamChestRewardCanvas"},
    {"InstantShowDownRewardCanvasController", "", "instantShowDownRewardCanvas"},
    {"IslandTreasurePopupController", "", "IslandTreasurePopup"},
    {"RewardsCanvasController", "PrizeInBox", "PrizeInBoxRewardsCanvas"},
    {"ParrotPopupController", "", "ParrotProgressionEvent"},
    {"LuckyBetPopupController", "", "luckyBetPopup"},
    {"RocketCannonPopupController", "", "rocketCannonPopup"},
    {"MissionsMainPopupController", "", "missionsMainPopup"},
    {"PurchaseRewardController", "FreeResourceAd", "FreeResourceAdPopup"},
    {"ResourceItemController", "", "resourceItem"},
    {"ResourceItemController", "Offer", "starterOfferItem"},
    {"ResourceItemController", "SpecialOffer", "specialOfferItem"},
    {"ResourceItemController", "NL", "nLItem"},
    {"ResourceItemController", "LuckyWheel", "luckyWheelItem"},
    {"ResourceItemController", "ProgressiveDiscount", "progressiveDiscountItem"},
    {"ResourceItemController", "Missions", "missionsItem"},
    {"ResourceItemController", "ChainOffer", "chainOfferResourceItem"},
    {"ResourceItemController", "EndlessTreasure", "endlessTreasureResourceItem"},
    {"ResourceItemController", "RewardBox", "rewardBoxResourceItem"},
    {"ResourceItemController", "PrizeInBox", "prizeInBoxResourceItem"},
    {"ResourceItemController", "NewMission", "newMissionResourceItem"},
    {"RewardItemController", "", "RewardItem"},
    {"RewardBoxController", "", "rewardBox"},
    {"RewardBoxController", "PurchaseReward", "purchaseRewardBox"},
    {"PurchaseRewardController", "", "purchaseReward"},
    {"RewardBoxBadgeController", "", "rewardBoxBadge"},
    {"AvatarController", "", "profileAvatar"},
    {"LuckyWheelCustomRewardCanvasController", "", "luckyWheelRewardCanvas"},
    {"SeasonPassExtraMoveBoosterPopupController", "", "seasonPassExtraMoveBoosterPopup"},
    {"SeasonPassLifeLimitIncreasePopupController", "", "seasonPassLifeLimitIncreasePopup"},
    {"BaseSeasonPassPurchasePopupController", "SeasonPass", "seasonPassPurchasePopup"},
    {"BaseSeasonPassPurchasePopupController", "RewardPass", "rewardPassPurchasePopup"},
    // The level pre-level popups and the goal icon come with the scenes that start levels.
    {"MiniGamePreLevelPopupController", "", "miniGamePreLevelPopup"},
    {"FashionOfferPopupController", "", "fashionOfferPopup"},
    {"VideoPlayerController", "", "videoPlayerPrefab"},
    {"NewMissionTargetItemController", "", "newMissionTargetItem"},
    {"NewMissionRewardItemController", "", "newMissionRewardItem"},
};

// Turns the table's empty string into the id view that stands for no id, so plain and named rows
// can go through the same resolve call.
di::IdView IdOf(const std::string& id) { return id.empty() ? di::IdView{} : di::IdView{id}; }

TEST_F(UIInstallerTest, EveryViewFactoryIsBoundInItsPlaceAndTheContextResolvesIt) {
  // The installer run again in a scope of its own reports what it binds, in order.
  di::DiContainer scope(&root.Container());
  const auto& bound = scope.Install<UIInstaller>().ViewFactories();
  // Stops the test on a mismatch, because the loop below indexes the table by the report's size
  // and a longer report would read past the table's end.
  ASSERT_EQ(bound.size(), kViewFactories.size());
  std::set<const std::type_info*> withPlain;
  // Rows are compared by position, so a new factory must enter the table where the installer binds
  // it. One inserted in the middle shifts the rows after it out of step.
  for (std::size_t i = 0; i < bound.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i + 1) + " " + kViewFactories[i].templateField);
    EXPECT_EQ(bound[i].product, kViewFactories[i].product);
    EXPECT_EQ(bound[i].id, kViewFactories[i].id);
    EXPECT_EQ(bound[i].templateField, kViewFactories[i].templateField);
    // Asks the root's container, not the scope, so the row passes on what the application bound at
    // its own start and not on the second install above.
    EXPECT_NE(root.Container().ResolveRaw(*bound[i].factory, IdOf(bound[i].id), nullptr, true), nullptr);
    if (bound[i].id.empty()) withPlain.insert(bound[i].factory);
  }
  // Needs the finished set, so it can't be merged into the first loop: PurchaseRewardController is
  // listed under "FreeResourceAd" well before its row without an id, and would be judged too
  // early.
  for (const auto& row : bound) {
    if (withPlain.count(row.factory) == 0) {
      // A factory type with no plain row must give null when asked for without an id, rather than
      // one of its named bindings.
      EXPECT_EQ(root.Container().ResolveRaw(*row.factory, {}, nullptr, true), nullptr)
          << row.product << " exists only by its ids";
    }
  }
}

// Both items are coins, so the different templates can come only from the id the factory was
// resolved with, not from the resource type.
TEST_F(UIInstallerTest, AResourceItemIsMadeFromThePlaceItIsShownIn) {
  di::DiContainer& container = root.Container();
  const auto& prefabs = container.Resolve<UIPrefabs>();
  auto& plain = container.Resolve<ui::ResourceItemController::Factory>();
  auto* nl = container.TryResolve<ui::ResourceItemController::Factory>(ui::ResourceItemController::NLId);
  ASSERT_NE(nl, nullptr);
  ui::ResourceItemController* coins = plain.Create(ResourceType::Coin, 250, true);
  ui::ResourceItemController* ticket = nl->Create(ResourceType::Coin, 3, false);
  EXPECT_EQ(coins->gameObject().Name(), CloneName(prefabs.resourceItem));
  EXPECT_EQ(ticket->gameObject().Name(), CloneName(prefabs.nLItem));
  EXPECT_EQ(coins->ResourceType(), ResourceType::Coin);
  EXPECT_EQ(coins->Count(), 250);
  EXPECT_TRUE(coins->HasAnimation());
  EXPECT_FALSE(ticket->HasAnimation());
  // An unknown id gives null and doesn't fall back to the plain factory, which does exist here.
  EXPECT_EQ(container.TryResolve<ui::ResourceItemController::Factory>("Gold"), nullptr);
}

TEST_F(UIInstallerTest, AVideoStartsWithTheCallersValuesAndTellsOfItsStartAtOnce) {
  auto& videos = root.Container().Resolve<ui::VideoPlayerManager>();
  bool started = false;
  int closes = 0;
  ui::VideoPlayerController& player = videos.PlayVideo("https://video.example/intro.mp4", 5, [&] { started = true; },
                                                       [&] { ++closes; }, {});
  // No frame has run since PlayVideo, so the start action was called within that call.
  EXPECT_TRUE(started) << "before the video is ready";
  EXPECT_EQ(player.Url(), "https://video.example/intro.mp4");
  EXPECT_EQ(player.CloseDelayTime(), 5);
  // The stored action is checked before it is called. Calling it raises closes from 0 to 1, which
  // shows that it is the caller's own lambda.
  ASSERT_TRUE(player.OnCloseVideo());
  player.OnCloseVideo()();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(player.OnFinishWatching()) << "either action may be empty";
  // Destroyed while the root is still running and the locals captured by the lambdas still exist;
  // the fixture's shutdown comes after both have left the test body.
  harness.Engine().DestroyImmediate(player.gameObject());  // it calls the music manager as it goes
}

TEST_F(UIInstallerTest, ViewsWithSeveralTemplatesAreChosenByIdAndARequestWithoutIdGetsThePlainOne) {
  di::DiContainer& container = root.Container();
  const auto& prefabs = container.Resolve<UIPrefabs>();
  auto* plain = container.TryResolve<ui::LoadingController::Factory>();
  auto* matchMake = container.TryResolve<ui::LoadingController::Factory>(ui::UIEventManager::MatchMakeLoadingId);
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(matchMake, nullptr);
  EXPECT_NE(plain, matchMake);
  // Two calls on one factory with equal arguments must give two objects.
  ui::LoadingController* first = plain->Create(false, 10.0f);
  ui::LoadingController* second = plain->Create(false, 10.0f);
  ui::LoadingController* matching = matchMake->Create(false, 10.0f);
  EXPECT_NE(first, second) << "nothing is pooled";
  EXPECT_EQ(first->gameObject().Name(), CloneName(prefabs.Loading));
  EXPECT_EQ(matching->gameObject().Name(), CloneName(prefabs.matchMakeLoading));

  EXPECT_EQ(container.TryResolve<ui::ErrorPopupController::Factory>(), nullptr)
      << "the error popups exist only by their ids";
  EXPECT_NE(container.TryResolve<ui::ErrorPopupController::Factory>(ui::ErrorPopupController::LargeId), nullptr);
  EXPECT_EQ(container.TryResolve<ui::LoadingController::Factory>("NoSuchLoading"), nullptr);
}

TEST_F(UIInstallerTest, ATouchOfTheScreenReachesTheEventHubOnce) {
  ASSERT_NE(harness.Engine().FindObjectOfType<ui::PointerEventHandler>(true), nullptr);
  int downs = 0;
  root.Container().Resolve<ui::UIEventManager>().OnPointerDown.Add([&] { ++downs; });
  // The press is only queued here and is handled when a frame runs. The second frame has no new
  // input, so a press delivered again would make the count 2.
  harness.Engine().Input().QueuePointer(engine::PointerPhase::Down, {5, 5}, 0);
  Frame();
  Frame();
  EXPECT_EQ(downs, 1);
}

}  // namespace
}  // namespace tilvane::app
