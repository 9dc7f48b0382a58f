// The lava quest's popup, made from its template over the real manager's saved match, opened as the map's
// event popup opens it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config/LavaQuestConfigs.h"
#include "app/config/ProfileAvatarsConfig.h"
#include "economy/shop/RewardManager.h"
#include "live_events/LiveEventPopupsManager.h"
#include "live_events/lava_quest/LavaQuestManager.h"
#include "live_events/screens/LavaQuestInfoPopupController.h"
#include "live_events/screens/LavaQuestButtonController.h"
#include "platform/di/Injector.h"
#include "platform/engine/Resources.h"
#include "live_events/screens/LavaQuestPopupController.h"
#include "live_events/screens/LavaQuestScreenTemplates.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Text.h"
#include "storage/LavaQuestData.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/UIKitFixture.h"

namespace tilvane::live_events {
namespace {

using State = storage::LavaQuestState;

// Plays the lava quest's screens over a saved match that each test writes itself. The constructor
// binds one config, one manager and the popup factories. Match() fills the saved data, and Open()
// registers a popup for the manager and lets the factory build it from that data. The order
// matters: the match has to be saved before Open(), and any change to the win state has to follow
// Match(), which ends by setting InCompetition. The info popup and the HUD button are made in
// their own tests, without Open().
class LavaQuestPopupTest : public ui::UIKitFixture {
 protected:
  LavaQuestPopupTest() {
    RegisterLavaQuestScreenTemplates(prefabs);
    config.activeContexts = {app::CoreLevelContext::Main};
    config.botsCount = 30;
    config.levelsCount = 7;
    // The cap on figures shown: ten (2 x 5) when nothing is new, and at most five standing plus
    // five falling when a step plays.
    config.visualizaMinCount = 5;
    config.avatarInMatchScale = 0.8f;
    config.avatarInMatchPositionYThreshold = 12;
    config.jumpDelay = 0.1f;
    app::LavaQuestCohort cohort;
    cohort.cohort = "A";
    cohort.useInDefaultCohort = true;
    // 25000 is the pool that the win and rules tests read back as "25,000"; the list has seven
    // entries, as many as levelsCount.
    cohort.segments.push_back({0, 100000, 25000, 15, std::vector<float>(7, 0.0f)});
    config.cohorts.push_back(cohort);
    auto& c = container;
    // One test changes config.levelsCount after this binding and expects the popup to notice, so
    // the bound instance has to stay the fixture's own object.
    c.Bind<app::LavaQuestConfigs>().FromInstance(config);
    c.Bind<app::ProfileAvatarsConfig>().FromInstance(avatars);
    c.Bind<core::RandomGenerator>().FromInstance(random);
    c.Bind<LavaQuestManager>().AsSingle();
    c.Bind<LiveEventPopupsManager>().AsSingle();
    c.BindFactory<LiveEventPopupController::Factory>().FromComponentInNewTemplate(LavaQuestPopupPath);
    c.BindFactory<LavaQuestUserController::Factory>().FromComponentInNewTemplate(prefabs.lavaQuestUser);
    Initialize();
    // AsSingle gives one shared manager, so a state change made through this pointer is the one
    // the screens see.
    manager = &c.Resolve<LavaQuestManager>();
  }
  // Popups go here because this body runs before the fixture's members and base are destroyed, so
  // the config and avatars they were made with are still alive.
  ~LavaQuestPopupTest() override {
    for (auto* popup : harness.Engine().FindObjectsOfType<ui::PopupController>(true))
      harness.Engine().DestroyImmediate(popup->gameObject());
  }
  storage::LavaQuestData& Data() { return *prefs->LavaQuestData; }
  // A match of 30 opponents at `level`, seen up to `seen`; `fellAt` gives each opponent's fall (0 standing).
  void Match(int level, int seen, const std::vector<int>& fellAt) {
    std::vector<LavaQuestBotData> bots;
    int standing = 0;
    for (int i = 0; i < 30; ++i) {
      // Opponents past the end of `fellAt` get 0, so an empty list leaves all 30 standing, and
      // twelve 3s make the first twelve fall at level 3.
      const int fell = i < static_cast<int>(fellAt.size()) ? fellAt[static_cast<std::size_t>(i)] : 0;
      bots.push_back({10 + i, false, fell, fell != 0});
      // Only a fall below `level` takes an opponent off the count. Match(3, 1, {2, 2, 2, 2, 3, 3})
      // drops the four 2s and keeps 26; the player makes it 27.
      standing += fell == 0 || fell >= level;
    }
    Data().SetBots(bots);
    Data().SetLevel(level);
    Data().SetLastSeenLevel(seen);
    Data().SetCurrentPlayersCount(standing + 1);
    // The full field of 30 opponents and the player, whatever level was last seen.
    Data().SetLastSeenPlayersCount(31);
    Data().SetLavaQuestState(State::InCompetition);
  }
  LavaQuestPopupController& Open() {
    container.Resolve<LiveEventPopupsManager>().RegisterPopup(*manager, {}, 5);
    // The factory is typed for the general event popup. The cast is unchecked and holds because
    // the fixture binds that factory to the lava quest's own template.
    auto* popup = static_cast<LavaQuestPopupController*>(container.Resolve<LiveEventPopupController::Factory>().Create());
    harness.RunFrames(2);
    return *popup;
  }
  // Adds up the hasLost flags of the opponents on show, not of the whole saved match.
  int Falling(const LavaQuestPopupController& popup) const {
    int n = 0;
    for (const auto& o : popup.Opponents()) n += o.bot.hasLost;
    return n;
  }

  app::LavaQuestConfigs config;
  app::ProfileAvatarsConfig avatars;
  core::RandomGenerator random{7};
  LavaQuestManager* manager = nullptr;
};

TEST_F(LavaQuestPopupTest, WithNothingNewTwiceTheCapStandsAndAStepShowsAtMostTheCapStandingAndTheCapFalling) {
  Match(2, 2, {});
  LavaQuestPopupController& still = Open();
  EXPECT_EQ(still.Opponents().size(), 10u) << "the first 2 x 5 of the list";
  EXPECT_FALSE(still.IsAnimating());
  // The first popup goes before the saved match is rewritten, so only the second one works on the
  // new data.
  harness.Engine().DestroyImmediate(still.gameObject());

  // Twelve opponents fell at this level: a step to show.
  Match(3, 2, std::vector<int>(12, 3));
  LavaQuestPopupController& step = Open();
  // 18 stand and 12 fall, both above the cap of five, so five of each make the ten.
  EXPECT_EQ(step.Opponents().size(), 10u);
  EXPECT_EQ(Falling(step), 5);
  EXPECT_TRUE(step.IsAnimating());
  // ASSERT rather than EXPECT, since the next line follows the pointer.
  ASSERT_NE(step.PlayerFigure(), nullptr);
  EXPECT_EQ(step.PlayerFigure()->Skin(), LavaQuestUserController::Blue);
}

TEST_F(LavaQuestPopupTest, TwoUnseenResultsPlayOnlyTheLastStepFromTheLevelBefore) {
  // Four fell at level 2, two more at level 3; the popup last saw level 1.
  Match(3, 1, {2, 2, 2, 2, 3, 3});
  LavaQuestPopupController& popup = Open();
  // Opening already moves the seen level from 1 to 2, so the step from 1 to 2 counts as seen; 3 is
  // written by the time the last step has played.
  EXPECT_EQ(Data().LastSeenLevel(), 2);
  EXPECT_EQ(popup.level->GetText(), "2") << "the level text starts at level - 1";
  for (const auto& opponent : popup.Opponents()) EXPECT_NE(opponent.bot.lostLevel, 2) << "fell at the earlier step";
  // The limit makes an animation that never ends fail the test instead of hanging it.
  ASSERT_TRUE(harness.RunUntil([&] { return !popup.IsAnimating(); }, 600));
  EXPECT_EQ(popup.level->GetText(), "3");
  EXPECT_EQ(Data().LastSeenLevel(), 3);
  EXPECT_EQ(popup.platforms[2]->LastAnimation(), "lose_2") << "the platform left behind sinks";
}

TEST_F(LavaQuestPopupTest, TheFirstLevelSinksNoPlatform) {
  Match(1, 0, {});
  LavaQuestPopupController& popup = Open();
  ASSERT_TRUE(harness.RunUntil([&] { return !popup.IsAnimating(); }, 600));
  // rfind with position 0 can match only at the very start, so npos means that the animation's
  // name does not begin with "lose_".
  for (std::size_t i = 0; i < popup.platforms.size(); ++i)
    EXPECT_EQ(popup.platforms[i]->LastAnimation().rfind("lose_", 0), std::string::npos) << i;
}

TEST_F(LavaQuestPopupTest, AWinWithOneSurvivorShowsTheSingleWinWithTheWholePoolWrittenWithSeparators) {
  // All 30 fell at level 4, below 7, so the player alone is left and the share is the whole pool.
  Match(7, 7, std::vector<int>(30, 4));
  Data().SetCurrentPlayersCount(1);
  Data().SetLavaQuestState(State::WinMode);
  LavaQuestPopupController& popup = Open();
  EXPECT_TRUE(popup.singleWinMode->ActiveSelf());
  EXPECT_FALSE(popup.multipleWinMode->ActiveSelf());
  EXPECT_EQ(popup.sharedPrizeText->GetText(), "25,000");
  EXPECT_EQ(popup.prizeAmountBanners.front()->GetText(), "25,000");
  EXPECT_EQ(popup.PlayerFigure(), nullptr) << "the match's figures are gone";
}

TEST_F(LavaQuestPopupTest, AWinWithOthersShowsTheirFiguresAndTheirShare) {
  Match(7, 7, std::vector<int>(27, 4));  // three opponents made it
  Data().SetCurrentPlayersCount(4);
  Data().SetLavaQuestState(State::WinMode);
  LavaQuestPopupController& popup = Open();
  EXPECT_TRUE(popup.multipleWinMode->ActiveSelf());
  EXPECT_EQ(popup.Winners().size(), 3u);
  // 25000 split among four, the player and three opponents, is 6250.
  EXPECT_EQ(popup.sharedPrizeText->GetText(), "6,250");
  // Looks for the digit alone, so the sentence around it can be reworded freely.
  EXPECT_NE(popup.multipleWinStateText->GetText().find('3'), std::string::npos);
}

TEST_F(LavaQuestPopupTest, ATemplateWithTooFewPlatformsForTheQuestIsLoggedNamingTheField) {
  config.levelsCount = LavaQuestPlatformCount;  // one platform short
  Match(1, 1, {});
  std::vector<std::string> errors;
  const auto previous = core::Log::SetSink([&](core::LogLevel level, std::string_view line) {
    if (level == core::LogLevel::Error) errors.emplace_back(line);
  });
  Open();
  // The old sink returns before the first ASSERT, which could leave the function early while the
  // log still pointed at the local `errors`.
  core::Log::SetSink(previous);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors.front().find("platforms need levelsCount + 1"), std::string::npos) << errors.front();
}

TEST_F(LavaQuestPopupTest, TheRulesTellThePlayersOfAMatchAndThePoolWithSeparators) {
  RegisterLavaQuestScreenTemplates(prefabs);
  // The fixture binds no info popup factory, so this test adds its own.
  container.BindFactory<LiveEventInfoPopupController::Factory>().FromComponentInNewTemplate(LavaQuestInfoPopupPath);
  auto* popup = static_cast<LavaQuestInfoPopupController*>(container.Resolve<LiveEventInfoPopupController::Factory>().Create());
  harness.RunFrames(2);
  // No match is saved in this test: 31 is botsCount, 30, plus the player.
  EXPECT_NE(popup->playerNumberText->GetText().find("31"), std::string::npos) << popup->playerNumberText->GetText();
  EXPECT_EQ(popup->rewardAmountText->GetText(), "25,000");
  EXPECT_NE(popup->rewardTextDesc->GetText().find("25,000"), std::string::npos);
}

// The quest's HUD button, made from its template: the timer until the match is over, then the result
// mark; the badge while a level of the match is not yet seen. It follows the quest's state changes.
TEST_F(LavaQuestPopupTest, TheHudButtonShowsTheResultOnceTheMatchIsOverAndABadgeForAnUnseenLevel) {
  Match(3, 2, {});
  engine::GameObject* made = engine::Resources::TryInstantiate(LavaQuestHudButtonPath);
  ASSERT_NE(made, nullptr);
  auto* button = made->GetComponent<LavaQuestButtonController>();
  ASSERT_NE(button, nullptr);
  // The button is instantiated straight from resources, not by a container factory, so it is
  // injected by hand before its first frame.
  di::Injector in(container, typeid(LavaQuestButtonController));
  button->Inject(in);
  harness.RunFrames(1);
  EXPECT_TRUE(button->timer->ActiveSelf());
  EXPECT_FALSE(button->resultMode->ActiveSelf());
  EXPECT_TRUE(button->notifBadge->ActiveSelf()) << "level 3 not yet seen";

  Data().SetLevel(config.levelsCount);
  Data().SetLastSeenLevel(config.levelsCount);
  // Match() already left the state at InCompetition. The call is there for its notice: the button
  // has to refresh even when the state set is the same, and within the call, as no frame runs
  // before the checks.
  manager->ChangeState(State::InCompetition);
  EXPECT_FALSE(button->timer->ActiveSelf());
  EXPECT_TRUE(button->resultMode->ActiveSelf()) << "the last level reached: the match is over";
  EXPECT_FALSE(button->notifBadge->ActiveSelf());

  manager->ChangeState(State::OutOfCompetition);
  EXPECT_TRUE(button->timer->ActiveSelf());
  EXPECT_FALSE(button->resultMode->ActiveSelf());

  // A tap puts the quest's popup in the list for the HUD's click action to open.
  auto& popups = container.Resolve<LiveEventPopupsManager>();
  // Open() was not called here, so nothing is registered yet and the entry found after the click
  // can come only from the button.
  ASSERT_EQ(popups.PopupOf(*manager), nullptr);
  button->Click();
  ASSERT_NE(popups.PopupOf(*manager), nullptr);
  EXPECT_EQ(popups.PriorityOf(*manager), manager->GetPopupPriority());
  // The fixture's destructor looks for popups, so the button is destroyed here, while the manager
  // it follows still exists.
  harness.Engine().DestroyImmediate(*made);
}

}  // namespace
}  // namespace tilvane::live_events
