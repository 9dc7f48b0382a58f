// The medal race's map button and popups, made from their templates and driven as the map drives them, with
// the map's side (its popup queue, pre-level popup and job queue) recorded by a stand-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/IMedalRaceEventEmitter.h"
#include "app/config/DesignConfigs.h"
#include "app/config/MedalRaceConfig.h"
#include "app/config/UIPrefabs.h"
#include "app/services/CoreMetaData.h"
#include "economy/shop/ResourceManager.h"
#include "economy/shop/ShopOpenSource.h"
#include "economy/shop/ShopStateManager.h"
#include "live_events/framework/TournamentsData.h"
#include "live_events/medal_race/MedalRaceManager.h"
#include "live_events/screens/IMedalRaceMapFlow.h"
#include "live_events/screens/LeaderboardRecordController.h"
#include "live_events/screens/MedalRaceButtonController.h"
#include "live_events/screens/MedalRaceLeaderboardRecordHelper.h"
#include "live_events/screens/MedalRaceMainPopupController.h"
#include "live_events/screens/MedalRacePopups.h"
#include "live_events/screens/MedalRaceScreenTemplates.h"
#include "live_events/screens/MedalRaceTicketCoreHudController.h"
#include "live_events/screens/MissionLeagueScreenTemplates.h"
#include "platform/core/Log.h"
#include "server/DDADataManager.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "storage/CoreGameData.h"
#include "storage/MedalRaceData.h"
#include "storage/ResourcesData.h"
#include "ui/kit/ConfirmationPopupController.h"
#include "ui/kit/MessagePopupController.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/UIKitFixture.h"

namespace tilvane::live_events {
namespace {

// Stands in for the map by counting and storing requests. Nothing is opened and no queued job runs
// by itself, so a test decides when a job is carried out.
struct MapFlow final : IMedalRaceMapFlow {
  void ShowPopup(MedalRacePopupKind kind) override { popups.push_back(kind); }
  void ShowPreActivationPopup() override { ++preActivations; }
  void OpenPreLevel() override { ++preLevels; }
  bool HasTutorial() override { return false; }
  void StartTutorial(std::function<void()>, gui::RectTransform*) override {}
  // The job is kept, not run, which lets the hint test see the moment between queueing the hint
  // and showing it.
  void RegisterConsecutiveJob(std::function<void()> job, app::JobSpec) override { jobs.push_back(std::move(job)); }
  bool IsHintShown() const override { return hintShown; }
  void SetHintShown() override { hintShown = true; }
  std::vector<MedalRacePopupKind> popups;
  int preActivations = 0;
  int preLevels = 0;
  std::vector<std::function<void()>> jobs;
  // Belongs to the map and not to a button, so a second button made in the same test still sees
  // that the hint was shown.
  bool hintShown = false;
};

// Keeps only the step indexes of granted rewards, in order, which reveals a prize granted twice or
// out of turn. The other events are ignored.
struct RecordingEmitter final : analytics::IMedalRaceEventEmitter {
  void OnStart() override {}
  void OnFinish() override {}
  void OnReset() override {}
  void OnComplete() override {}
  void OnReward(int index) override { rewards.push_back(index); }
  std::vector<int> rewards;
};

class RecordingShop final : public economy::ShopStateManager {
 public:
  void OpenShopOnDemand(economy::ShopOpenSource source) override { opened.push_back(source); }
  std::vector<economy::ShopOpenSource> opened;
};

LeaderboardUserData Line(int ranking, std::string id, int tickets, bool owner = false) {
  LeaderboardUserData line;
  line.Ranking = ranking;
  line.Id = std::move(id);
  line.MedalAmount = std::to_string(tickets);
  line.IsOwnerRecord = owner;
  // The nickname and avatar travel as JSON text inside the line, so a drawn record has something
  // valid to read its display data from.
  line.Metadata = R"({"nickname":"Peer","avatarUrl":"3"})";
  return line;
}

// Each picture name is the prize id with a suffix of its own, so an assertion shows which field a
// popup read: "first_info" and "first_start" cannot be mixed up.
app::MedalRaceLeaderboardReward Prize(std::string id, int minPosition, int maxPosition) {
  app::MedalRaceLeaderboardReward prize;
  prize.rewardId = std::move(id);
  prize.minPosition = minPosition;
  prize.maxPosition = maxPosition;
  prize.rewardItems = {{app::ResourceType::Coin, 50}};
  prize.mainPopupPrizeImage = prize.rewardId + "_main";
  prize.startPopupPrizeImage = prize.rewardId + "_start";
  prize.infoPopupPrizeImage = prize.rewardId + "_info";
  prize.iconImage = prize.rewardId + "_box";
  prize.hasDefinitePrizeSubTitle = true;
  prize.chance = 0.5f;
  return prize;
}

// Makes the popups from their registered templates with the real race manager behind them. The
// player starts as a participant at race level 6, and single tests change the phase, the place or
// the joining state.
class MedalRaceScreensTest : public ui::UIKitFixture {
 protected:
  MedalRaceScreensTest() {
    // Both registrations come before the factories are bound, because the bindings below take
    // their template names from `prefabs`.
    RegisterMissionLeagueScreenTemplates(prefabs);
    RegisterMedalRaceScreenTemplates(prefabs);
    config.activationMinLevel = 30;
    config.medalRaceTotalLevels = 20;
    config.restartMinLevel = 5;
    config.restartPrice = 500;
    // Together with the 4 lines around the player these 5 top records set the merge limit at place
    // 9.
    config.tournamentSpecs.topRecords = 5;
    config.tournamentSpecs.recordsAroundOwner = 4;
    config.normalLevelReward = {3, 2, 1, 1, 1};
    config.medalRaceSliderPrizes.totalFirstTryMedals = 10;
    // The bar runs to 10 medals with boxes at 2, 4 and 8, so no box sits at its end and a single
    // win can cross more than one.
    config.medalRaceSliderPrizes.medalRaceSliderPrizeSteps = {{2, {{app::ResourceType::Coin, 10}}},
                                                              {4, {{app::ResourceType::Coin, 20}}},
                                                              {8, {{app::ResourceType::Coin, 40}}}};
    // The rows cover places 1 to 10 without a gap; "band" serves 4 to 10 alone. Place 11 and below
    // have no prize.
    config.medalRaceLeaderboardPrizes = {Prize("first", 1, 1), Prize("second", 2, 2), Prize("third", 3, 3),
                                         Prize("band", 4, 10)};
    config.boosterCoefficients = {{1}, {2}, {2}};
    config.hintJobSpec = {3.0f, 1};
    auto& c = container;
    c.Bind<app::MedalRaceConfig>().FromInstance(config);
    c.Bind<TournamentsData>().FromInstance(tournaments);
    c.Bind<analytics::IMedalRaceEventEmitter>().FromInstance(emitter);
    c.Bind<IMedalRaceMapFlow>().FromInstance(flow);
    c.Bind<economy::ShopStateManager>().FromInstance(shop);
    dda.SetPlayerPrefsManager(*prefs);
    c.Bind<server::DDADataManager>().FromInstance(dda);
    c.Bind<economy::ResourceManager>().AsSingle();
    c.Bind<MedalRaceManager>().AsSingle();
    design.nameLength = 12;
    c.Bind<app::DesignConfigs>().FromInstance(design);
    c.BindFactory<LeaderboardRecordController::Factory>().FromComponentInNewTemplate(prefabs.squidGameLeaderboardRecord);
    c.BindFactory<MedalRaceMainPopupController::Factory>().FromComponentInNewTemplate(prefabs.medalRaceMainPopup);
    c.BindFactory<MedalRaceActivationPopupController::Factory>().FromComponentInNewTemplate(prefabs.medalRaceActivationPopup);
    c.BindFactory<MedalRacePreActivationPopupController::Factory>().FromComponentInNewTemplate(prefabs.medalRacePreActive);
    c.BindFactory<MedalRaceStartPopupController::Factory>().FromComponentInNewTemplate(prefabs.medalRaceStartPopup);
    c.BindFactory<MedalRaceInfoPopupController::Factory>().FromComponentInNewTemplate(prefabs.medalRaceInfoPopup);
    c.BindFactory<MedalRaceRestartPopupController::Factory>().FromComponentInNewTemplate(prefabs.medalRaceRestartPopup);
    c.BindFactory<ButtonFactory>().FromComponentInNewTemplate(MedalRaceButtonPath);
    // Comes after the last binding and before the first resolve, so the manager and the popups
    // find everything they depend on.
    Initialize();
    manager = &c.Resolve<MedalRaceManager>();
    // Above the activation level of 30, so the level does not keep the player out unless a test
    // lowers it.
    prefs->CoreGameData->SetCurrentLevel(40);
    Data().SetTitle("Spring race");
    // A tournament id marks the player as having joined. Tests about joining or the hint empty it
    // first.
    Data().SetTournamentId("MR_all");
    // Level 6 has passed the restart level of 5 and is within the 20 levels, so both playing on
    // and restarting are open.
    Data().SetCurrentLevelNumber(6);
    Data().SetFirstPrize({"first", "Bicycle", {}});
    Data().SetSecondPrize({"second", "Headphones", {}});
    Data().SetThirdPrize({"third", "Gift card", {}});
  }
  ~MedalRaceScreensTest() override {
    for (auto* popup : harness.Engine().FindObjectsOfType<ui::PopupController>(true))
      harness.Engine().DestroyImmediate(popup->gameObject());
    for (auto* button : harness.Engine().FindObjectsOfType<MedalRaceButtonController>(true))
      harness.Engine().DestroyImmediate(button->gameObject());
  }

  class ButtonFactory : public di::PlaceholderFactory<MedalRaceButtonController*> {};

  storage::MedalRaceData& Data() { return *prefs->MedalRaceData; }
  // Writes the phase flags directly, without looking at the clock or notifying anyone. A button
  // that already exists learns of it only through InvokeOnActivationStateChange; a popup made
  // afterwards reads the new flags.
  void SetPhase(bool pre, bool active, bool post) {
    manager->liveEventClientData.isPreActive = pre;
    manager->liveEventClientData.isActive = active;
    manager->liveEventClientData.isPostActive = post;
  }
  // Makes a new popup and runs three frames so that it can start and draw its lines. Change the
  // tournament data before the call.
  MedalRaceMainPopupController& Main() {
    MedalRaceMainPopupController* popup = container.Resolve<MedalRaceMainPopupController::Factory>().Create();
    harness.RunFrames(3);
    return *popup;
  }
  // Looks at the whole hierarchy, so a button under a hidden parent counts as hidden even if its
  // own flag is on.
  static bool Shown(gui::Button* button) { return button->gameObject().ActiveInHierarchy(); }
  static std::vector<int> Ranks(const std::vector<LeaderboardRecordController*>& lines) {
    std::vector<int> ranks;
    for (auto* line : lines) ranks.push_back(line->UserData().Ranking);
    return ranks;
  }
  // Leaves out popups that are closing or about to be destroyed, since the search can still find
  // those for a while. T needs a popup UI controller.
  template <class T>
  std::vector<T*> Open() {
    std::vector<T*> open;
    for (T* popup : harness.Engine().FindObjectsOfType<T>())
      if (!popup->gameObject().IsDestroying() && !popup->GetPopupUIController()->IsClosing()) open.push_back(popup);
    return open;
  }

  app::MedalRaceConfig config;
  app::DesignConfigs design;
  server::DDADataManager dda;
  TournamentsData tournaments;
  RecordingEmitter emitter;
  RecordingShop shop;
  MapFlow flow;
  MedalRaceManager* manager = nullptr;
};

// ---- the main popup's leaderboard

TEST_F(MedalRaceScreensTest, ThePlayerNearTheTopIsMergedAndFurtherDownTheAroundLinesAreRenumbered) {
  SetPhase(false, true, false);
  tournaments.MedalRaceLeaderboardTopPlayerRecords = std::vector<LeaderboardUserData>{
      Line(1, "a", 100), Line(2, "b", 90), Line(3, "c", 80), Line(4, "d", 70), Line(5, "e", 60)};

  // Place 9 (m + n = 9): one list, the around area hidden.
  tournaments.SelfMedalRaceTickets = 40;
  // The fetched lines start at place 8, right after a gap behind the top five. Merging numbers
  // them 6, 7 and 8, and the last one is then dropped for having no tickets.
  tournaments.MedalRaceLeaderboardRecordsAroundOwner =
      std::vector<LeaderboardUserData>{Line(8, "h", 45), Line(9, "me", 40, true), Line(10, "j", 0)};
  {
    MedalRaceMainPopupController& popup = Main();
    EXPECT_FALSE(popup.aroundPlayerSection->ActiveSelf());
    EXPECT_EQ(Ranks(popup.TopRecords()), (std::vector<int>{1, 2, 3, 4, 5, 6, 7})) << "the 0-ticket line is not drawn";
    EXPECT_TRUE(popup.AroundRecords().empty());
    // The next part needs a popup built from changed data, so this one is removed instead of being
    // refreshed.
    harness.Engine().DestroyImmediate(popup.gameObject());
  }

  // Place 10: the around area with its lines from the first sorted line's place on.
  tournaments.MedalRaceLeaderboardRecordsAroundOwner =
      std::vector<LeaderboardUserData>{Line(11, "k", 30), Line(10, "me", 40, true), Line(9, "i", 50)};
  {
    MedalRaceMainPopupController& popup = Main();
    EXPECT_TRUE(popup.aroundPlayerSection->ActiveSelf());
    // Sorted by tickets the lines are "i" with 50, "me" with 40 and "k" with 30. Counting starts
    // at the 9 of "i", which puts the player in the middle at 10.
    EXPECT_EQ(Ranks(popup.AroundRecords()), (std::vector<int>{9, 10, 11}));
    EXPECT_EQ(popup.AroundRecords()[1]->UserData().Id, "me");
    EXPECT_EQ(Ranks(popup.TopRecords()), (std::vector<int>{1, 2, 3, 4, 5}));
    harness.Engine().DestroyImmediate(popup.gameObject());
  }

  // Place 9 with more tickets won since the fetch than the fifth line: the player takes its place.
  tournaments.SelfMedalRaceTickets = 65;
  // The stored line says 40 tickets while the player now holds 65, more than the fifth line's 60.
  // The popup must use the newer figure both for the comparison and for the text.
  tournaments.MedalRaceLeaderboardRecordsAroundOwner = std::vector<LeaderboardUserData>{Line(9, "me", 40, true)};
  MedalRaceMainPopupController& popup = Main();
  EXPECT_TRUE(popup.IsOwnUserAddedToTopPlayers());
  EXPECT_FALSE(popup.aroundPlayerSection->ActiveSelf());
  ASSERT_EQ(popup.TopRecords().size(), 5u);
  EXPECT_EQ(popup.TopRecords()[4]->UserData().Id, "me");
  EXPECT_EQ(popup.TopRecords()[4]->UserData().MedalAmount, "65");
}

TEST_F(MedalRaceScreensTest, APlayersLineWithoutTicketsIsDrawnAndPinnedCopiesFollowIt) {
  SetPhase(false, true, false);
  tournaments.SelfMedalRaceTickets = 0;
  tournaments.MedalRaceLeaderboardTopPlayerRecords =
      std::vector<LeaderboardUserData>{Line(1, "a", 10), Line(2, "me", 0, true), Line(3, "c", 0)};
  tournaments.MedalRaceLeaderboardRecordsAroundOwner = std::vector<LeaderboardUserData>{};
  MedalRaceMainPopupController& popup = Main();
  // Two of the three lines are drawn: "c" falls out with 0 tickets, and the player's line stays
  // although it has 0 as well.
  ASSERT_EQ(popup.TopRecords().size(), 2u);
  EXPECT_EQ(popup.TopRecords()[1]->UserData().Id, "me");
  // The line, its two pinned copies, and the first line.
  EXPECT_EQ(popup.gameObject().GetComponentsInChildren<LeaderboardRecordController>(true).size(), 4u);
}

// ---- the first-try-medal bar and its boxes

TEST_F(MedalRaceScreensTest, BoxesCrossedByOneWinOpenInOnePassAndEachCollectGrantsItsPrizeOnce) {
  SetPhase(false, true, false);
  Data().SetFirstTryMedals(5);
  // The bar last showed 1 medal and now has to move to 5. On the way it passes the boxes at 2 and
  // 4 but not the one at 8.
  Data().SetFirstTryMedalsSeenInProgressBar(1);
  Data().SetLastOpenedSliderPrizeFirstTryMedalPoint(0);
  MedalRaceMainPopupController& popup = Main();
  EXPECT_TRUE(popup.blockOverlay->ActiveSelf()) << "while the bar moves";
  ASSERT_TRUE(harness.RunUntil([&] { return !popup.OpeningSteps().empty(); }, 600));
  EXPECT_EQ(popup.OpeningSteps(), (std::vector<int>{0, 1})) << "both crossed steps, the third not yet";
  // The seen count has already caught up when the boxes open, before anything is collected, so the
  // same movement does not have to be played again.
  EXPECT_EQ(Data().FirstTryMedalsSeenInProgressBar(), 5);
  EXPECT_EQ(popup.firstTryMedalCounterText->GetText(), "5/10");
  // The boxes are opened first and the collect button appears later, so the test waits for it
  // before it collects.
  ASSERT_TRUE(harness.RunUntil([&] { return popup.collectButton->gameObject().ActiveInHierarchy(); }, 600));

  popup.CollectOpenedBoxes();
  // A second call straight after the first stands for a double tap and must not grant anything.
  // The third call, after the group has closed, checks the same for a late tap.
  popup.CollectOpenedBoxes();
  ASSERT_TRUE(harness.RunUntil([&] { return popup.OpeningSteps().empty(); }, 600));
  harness.RunFor(1.0);
  popup.CollectOpenedBoxes();
  EXPECT_EQ(emitter.rewards, (std::vector<int>{0, 1})) << "each step granted once, in order";
  // The stored value is the medal point of the last opened step, 4, and not its index, 1. A later
  // visit can compare it directly with the points of the steps.
  EXPECT_EQ(Data().LastOpenedSliderPrizeFirstTryMedalPoint(), 4);
  EXPECT_FALSE(popup.rewardOpeningGroup->gameObject().ActiveSelf());
}

// ---- buttons by phase

TEST_F(MedalRaceScreensTest, TheButtonsFollowTheLevelAndThePhase) {
  tournaments.MedalRaceLeaderboardTopPlayerRecords = std::vector<LeaderboardUserData>{};
  tournaments.MedalRaceLeaderboardRecordsAroundOwner = std::vector<LeaderboardUserData>{};
  struct Case {
    const char* label;
    bool post;
    int level;
    // Zero stands for a player without a leaderboard record of their own.
    int ownPlace;
    bool play, restart, claim, finished;
  };
  // The levels sit around the limits: 3 is below the restart level of 5, and 21 means all 20
  // levels are won. Place 7 falls in the row for 4 to 10, and place 40 is past the last row, so
  // there is nothing to claim.
  const Case cases[] = {
      {"active, level 6", false, 6, 0, true, true, false, false},
      {"active, level 3: no restart yet", false, 3, 0, true, false, false, false},
      {"active, all levels won", false, 21, 0, false, true, false, true},
      {"post-active with a prize row", true, 6, 7, false, false, true, false},
      {"post-active without one", true, 6, 40, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Exactly one of the active and post-active flags is set in each case.
    SetPhase(false, !c.post, c.post);
    Data().SetCurrentLevelNumber(c.level);
    if (c.ownPlace > 0) {
      tournaments.MedalRaceLeaderboardUserRecord = Line(c.ownPlace, "me", 5, true);
    } else {
      // Cleared explicitly, because the tournament data is shared by all cases and a record from
      // an earlier one would otherwise remain.
      tournaments.MedalRaceLeaderboardUserRecord.reset();
    }
    MedalRaceMainPopupController& popup = Main();
    EXPECT_EQ(Shown(popup.playButton), c.play);
    EXPECT_EQ(Shown(popup.restartButton), c.restart);
    EXPECT_EQ(Shown(popup.claimButton), c.claim);
    EXPECT_EQ(popup.levelsFinished->ActiveInHierarchy(), c.finished);
    if (c.play) {
      EXPECT_EQ(popup.playButtonLevelText->GetText(), std::to_string(c.level));
      popup.DoPlayButtonAction();
      EXPECT_EQ(flow.preLevels, 1) << "play opens the race's pre-level popup";
      // Back to zero so that each case with a play button can expect exactly one opening.
      flow.preLevels = 0;
    }
    // Removed before the next case, which needs a popup built for its own phase and level.
    harness.Engine().DestroyImmediate(popup.gameObject());
  }
}

TEST_F(MedalRaceScreensTest, TheRecordHelperAnswersFromThePlacesPrizeRowAndEmptyWithout) {
  MedalRaceLeaderboardRecordHelper helper(manager, &Data(), strings.get());
  // Place 5 falls in the "band" row for 4 to 10, which supplies the one reward item, the box
  // picture and the chance checked here.
  EXPECT_EQ(helper.GetRewards(5).size(), 1u);
  EXPECT_EQ(helper.GetRewardBoxSprite(5), "band_box");
  EXPECT_FLOAT_EQ(helper.GetPrizeChance(5), 0.5f);
  EXPECT_TRUE(helper.HasPrizeBadge());
  EXPECT_EQ(helper.GetDefinitePrizeSubtitle(1), "Bicycle");
  EXPECT_EQ(helper.GetDefinitePrizeSubtitle(2), "Headphones");
  // The row for place 4 does claim a definite prize subtitle, but the names come from the three
  // stored prizes, so the text is empty.
  EXPECT_EQ(helper.GetDefinitePrizeSubtitle(4), "") << "only the first three places name a prize";
  // Beyond the last row.
  EXPECT_TRUE(helper.GetRewards(11).empty());
  EXPECT_EQ(helper.GetRewardBoxSprite(11), "");
  // A negative chance means that the place has no prize row. Zero could be taken for a real
  // chance.
  EXPECT_FLOAT_EQ(helper.GetPrizeChance(11), -1.0f);
  EXPECT_FALSE(helper.HasDefinitePrizeSubtitle(11));
  EXPECT_FALSE(helper.IsRewardOnlyDescription(11));
}

// ---- the map button

TEST_F(MedalRaceScreensTest, ABannedPlayersTapShowsOnlyTheBannedMessageInEveryPhase) {
  Data().SetIsBanned(true);
  for (int phase = 0; phase < 3; ++phase) {
    SCOPED_TRACE(phase);
    // Each pass sets one of the three flags, so the ban is tried in the pre-active, active and
    // post-active phases in turn.
    SetPhase(phase == 0, phase == 1, phase == 2);
    MedalRaceButtonController* button = container.Resolve<ButtonFactory>().Create();
    harness.RunFrames(2);
    button->OnClick();
    // Gives the message time to open before the open popups are counted.
    harness.RunFor(0.6);
    auto notices = Open<ui::MessagePopupController>();
    ASSERT_EQ(notices.size(), 1u);
    // The notice is removed here, otherwise the next phase would find two and the count of one
    // would fail.
    harness.Engine().DestroyImmediate(notices.front()->gameObject());
    EXPECT_TRUE(Open<ui::ConfirmationPopupController>().empty());
    harness.Engine().DestroyImmediate(button->gameObject());
  }
  // Checked after all phases: none of the three taps got through to the map's popups.
  EXPECT_TRUE(flow.popups.empty());
  EXPECT_EQ(flow.preActivations, 0);
}

TEST_F(MedalRaceScreensTest, TheButtonShowsItsPhaseAndATapOpensThePhasesPopup) {
  // With all flags off the button must hide itself, yet it has to go on listening, because the
  // same object is expected to return when the phase changes.
  SetPhase(false, false, false);
  MedalRaceButtonController* button = container.Resolve<ButtonFactory>().Create();
  harness.RunFrames(2);
  EXPECT_FALSE(button->gameObject().ActiveSelf()) << "no race";

  SetPhase(true, false, false);
  // SetPhase changes the flags silently, so the existing button has to be told before it can show
  // the new phase.
  manager->InvokeOnActivationStateChange();
  harness.RunFrames(2);
  EXPECT_TRUE(button->gameObject().ActiveSelf());
  EXPECT_TRUE(button->preActiveMode->ActiveSelf());
  button->OnClick();
  EXPECT_EQ(flow.preActivations, 1);

  SetPhase(false, true, false);
  manager->InvokeOnActivationStateChange();
  // Without fetched leaderboard data an active race leads to the error instead of the popup, as
  // the last part of this test shows.
  manager->IsLeaderboardDataFetched = true;
  button->OnClick();
  ASSERT_EQ(flow.popups.size(), 1u);
  EXPECT_EQ(flow.popups[0], MedalRacePopupKind::Main) << "the player has joined";

  // Not fetched in this run: the error, whose retry synchronises and then opens the popup.
  manager->IsLeaderboardDataFetched = false;
  button->OnClick();
  harness.RunFor(0.6);
  auto questions = Open<ui::ConfirmationPopupController>();
  ASSERT_EQ(questions.size(), 1u);
  // Still the one popup from the earlier tap, so the tap without data opened the question and
  // nothing else.
  EXPECT_EQ(flow.popups.size(), 1u);
}

TEST_F(MedalRaceScreensTest, TheHintIsQueuedOnceForAPlayerWhoHasNotJoined) {
  SetPhase(false, true, false);
  // An empty tournament id makes the player somebody who has not joined, which the hint requires.
  Data().SetTournamentId("");
  // Pins the clock so that the event's times, given relative to the same second, do not depend on
  // when the test runs.
  harness.Clock().SetUnixSeconds(1767225600);
  // The record is built by a lambda called on the spot. At the pinned time the race began one day
  // ago and ends in five, which puts it inside its active phase.
  manager->SaveLiveEventData([] {
    server::MedalRaceLiveEventServerData record;
    record.number = 1;
    record.preStartTime = 1767225600 - 2 * 86400;
    record.startTime = 1767225600 - 86400;
    record.endTime = 1767225600 + 5 * 86400;
    record.deadline = record.endTime;
    record.duration = 120;
    record.title = "Spring race";
    return record;
  }());
  ASSERT_TRUE(manager->CheckEventActivation());
  // Asserted before the button is made, so a missing job later points to the button and not to
  // conditions that were never met.
  ASSERT_TRUE(manager->CanShowHint());
  container.Resolve<ButtonFactory>().Create();
  harness.RunFrames(2);
  ASSERT_EQ(flow.jobs.size(), 1u);
  // Queueing alone does not mark the hint as shown; only running the job does. The second button
  // is then made with the mark set and must queue nothing.
  flow.jobs.front()();
  EXPECT_TRUE(flow.hintShown);
  container.Resolve<ButtonFactory>().Create();
  harness.RunFrames(2);
  EXPECT_EQ(flow.jobs.size(), 1u) << "shown in this visit";
}

// ---- the small popups

TEST_F(MedalRaceScreensTest, PreActivationTellsTheLevelOrTheTimeLeft) {
  SetPhase(true, false, false);
  // Level 12 is below the activation level of 30, so the text names the level to reach. At level
  // 31 it switches to the time left.
  prefs->CoreGameData->SetCurrentLevel(12);
  auto* popup = container.Resolve<MedalRacePreActivationPopupController::Factory>().Create();
  harness.RunFrames(2);
  EXPECT_EQ(popup->titleText->GetText(), "Spring race");
  EXPECT_EQ(popup->descriptionText->GetText(), "Spring race opens at level 30.");
  harness.Engine().DestroyImmediate(popup->gameObject());

  prefs->CoreGameData->SetCurrentLevel(31);
  // 3 * 3600 + 5 seconds reads as 03:00:05. The zero minutes and the single second digit check
  // that each part is padded to two places.
  manager->RemainingTime.SetValue(std::chrono::seconds(3 * 3600 + 5));
  popup = container.Resolve<MedalRacePreActivationPopupController::Factory>().Create();
  harness.RunFrames(2);
  EXPECT_EQ(popup->descriptionText->GetText(), "Spring race starts in 03:00:05.");
}

TEST_F(MedalRaceScreensTest, APaidStartWithTooFewCoinsOpensTheShopAndJoinsNothing) {
  SetPhase(false, true, false);
  Data().SetTournamentId("");
  // The last figure, 300, is the entry price the popup shows. The player's 100 coins do not cover
  // it.
  config.medalRaceLeagues = {{0, 1000, 1000000, -1, {{0, 1000, 300}}}};
  prefs->ResourcesData->SetCoins(100);
  int succeeded = 0;
  auto* popup = container.Resolve<MedalRaceStartPopupController::Factory>().Create([&] { ++succeeded; });
  harness.RunFrames(2);
  EXPECT_EQ(popup->Price(), 300);
  EXPECT_EQ(popup->priceText->GetText(), "300");
  popup->OnPayButtonClicked();
  // The shop opens with the race's activation as its source, and the start popup closes without
  // calling its success callback or marking the entry as paid.
  EXPECT_EQ(shop.opened, std::vector<economy::ShopOpenSource>{economy::ShopOpenSource::MedalRaceActivation});
  EXPECT_TRUE(popup->GetPopupUIController()->IsClosing());
  EXPECT_EQ(succeeded, 0);
  EXPECT_FALSE(Data().PaidCompetitionCoin());
  EXPECT_EQ(prefs->ResourcesData->Coins(), 100);
}

TEST_F(MedalRaceScreensTest, AFailedStartLogsTakesNoCoinsAndLeavesThePlayerOut) {
  SetPhase(false, true, false);
  Data().SetTournamentId("");
  config.medalRaceLeagues = {{0, 1000, 1000000, -1, {{0, 1000, 300}}}};
  // 1000 coins cover the price of 300, so a lack of money cannot be the reason the start fails.
  prefs->ResourcesData->SetCoins(1000);
  // Set up before the buttons are pressed so that it catches the messages of both attempts.
  core::LogCapture log;
  int succeeded = 0;
  auto* paid = container.Resolve<MedalRaceStartPopupController::Factory>().Create([&] { ++succeeded; });
  // The free start is tried next to the paid one, because both ways of joining have to cope with a
  // failed join.
  auto* free = container.Resolve<MedalRaceActivationPopupController::Factory>().Create();
  harness.RunFrames(2);
  // Without the tournament's server the join fails at once.
  paid->OnPayButtonClicked();
  free->OnStartButtonClicked();
  harness.RunFrames(2);
  EXPECT_TRUE(log.Contains("MedalRace: Failed to join the competition"));
  EXPECT_FALSE(log.Contains("MedalRace: Just joined the competition"));
  // The balance is untouched after the failed join, so the price is not taken unless joining
  // succeeds.
  EXPECT_EQ(prefs->ResourcesData->Coins(), 1000);
  EXPECT_EQ(succeeded, 0);
  EXPECT_FALSE(Data().PaidCompetitionCoin());
  // Both popups stay open and the player can press again, unlike the case of too few coins, where
  // the popup closes for the shop.
  EXPECT_FALSE(paid->GetPopupUIController()->IsClosing());
  EXPECT_FALSE(free->GetPopupUIController()->IsClosing());
  EXPECT_TRUE(flow.popups.empty());
}

TEST_F(MedalRaceScreensTest, InfoAndRestartShowTheRulesAndTheirFigures) {
  SetPhase(false, true, false);
  Data().SetLotteryDate("June 1");
  auto* info = container.Resolve<MedalRaceInfoPopupController::Factory>().Create();
  // The restart popup takes a callback on creation. It is empty here because only the texts are
  // looked at.
  auto* restart = container.Resolve<MedalRaceRestartPopupController::Factory>().Create([] {});
  auto* start = container.Resolve<MedalRaceActivationPopupController::Factory>().Create();
  harness.RunFrames(2);
  EXPECT_EQ(info->firstLineText->GetText(), "The race has 20 levels. Win them for tickets:");
  EXPECT_EQ(info->restartText->GetText(), "From level 5 on you may start the chain again.");
  EXPECT_EQ(info->lotteryDateText->GetText(), "The draw of Spring race is on June 1.");
  // The texts follow the order of `normalLevelReward`, {3, 2, 1, 1, 1}, so index 0 shows 3 and
  // index 3 shows 1.
  EXPECT_EQ(info->ticketTexts[0]->GetText(), "3");
  EXPECT_EQ(info->ticketTexts[3]->GetText(), "1");
  EXPECT_EQ(info->firstPrizeImage->sprite, "first_info");
  EXPECT_EQ(restart->priceText->GetText(), "500");
  EXPECT_EQ(restart->mainText->GetText(), "Start Spring race again from its first level for 500 coins?");
  // The suffix tells the pictures apart: this popup uses the start pictures, while the info popup
  // above uses the info ones for the same prizes.
  EXPECT_EQ(start->placePrizeImages[0]->sprite, "first_start");
  EXPECT_EQ(start->placePrizeImages[2]->sprite, "third_start");
}

// The display needs both an active race and a level played for the race; each of the two failing
// cases takes away just one of these.
TEST_F(MedalRaceScreensTest, TheLevelsTicketDisplayShowsAWinsTicketsOnlyInAnActiveMedalRaceLevel) {
  auto& meta = container.Resolve<app::CoreMetaData>();
  struct Case {
    const char* label;
    bool active;
    app::CoreLevelContext context;
    bool shown;
  };
  const Case cases[] = {{"a medal-race level", true, app::CoreLevelContext::MedalRace, true},
                        {"a main level", true, app::CoreLevelContext::Main, false},
                        {"no race", false, app::CoreLevelContext::MedalRace, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    SetPhase(false, c.active, false);
    // The level context lives in a shared object that the view receives by injection, so it is set
    // before the view is injected and set up.
    meta.CoreLevelContext = c.context;
    engine::GameObject& root = engine::GameObject::Create("Tickets");
    auto& view = root.AddComponent<MedalRaceTicketCoreHudController>();
    view.ticketText = &engine::GameObject::Create("Count", &root.transform()).AddComponent<gui::Text>();
    container.Inject(view);
    EXPECT_EQ(view.Setup(app::LevelDifficulty::Normal), c.shown);
    if (c.shown) {
      // The expected text comes from the manager's own calculation, so this checks that the
      // display agrees with it and not the ticket rules themselves.
      EXPECT_EQ(view.ticketText->GetText(),
                std::to_string(manager->CalculateMedalRaceTickets(app::LevelDifficulty::Normal, false, true)));
    }
    harness.Frame();
    if (c.shown) {
      // Only the case that shows the display looks at `root` after the frame, and it removes the
      // object itself so that the next case starts without it.
      EXPECT_FALSE(root.IsDestroying());
      harness.Engine().DestroyImmediate(root);
    }
  }
}

}  // namespace
}  // namespace tilvane::live_events
