// The instant showdown's duel: match-making, bomb scoring against the rival's bot rule, the match timer, the
// result phase that counts from the player's first sight of it, the winner and the event's early end.
#include <gtest/gtest.h>

#include <algorithm>

#include "../races/RaceRig.h"
#include "app/config/InstantShowDownConfig.h"
#include "app/config/Sprites.h"
#include "app/services/IGameStateManager.h"
#include "live_events/instant_showdown/InstantShowDownManager.h"
#include "platform/core/Random.h"
#include "storage/InstantShowDownData.h"

namespace tilvane::live_events {
namespace {

using app::CoreLevelContext;
using Mode = storage::InstantShowDownGameMode;

// Stands in for the game state service. ChangeState drops the context and writes the one property,
// and CurrentState and PreviousState both return it, so code that compares the two sees them
// equal. Tests set `state` directly to raise a change.
class FixedGameState final : public app::IGameStateManager {
 public:
  void ChangeState(app::GameState value, CoreLevelContext) override { state.SetValue(value); }
  const rx::ReadOnlyReactiveProperty<app::GameState>& CurrentState() const override { return state; }
  const rx::ReadOnlyReactiveProperty<app::GameState>& PreviousState() const override { return state; }
  bool IsFirstEntranceInMeta() const override { return false; }
  void SetIsFirstEntranceInMeta(bool) override {}
  rx::ReactiveProperty<app::GameState> state{app::GameState::Map};
};

// Counts the close requests. A test can thus check that the event's end asked for exactly one.
struct RecordingDuelMap final : IInstantShowDownMap {
  void CloseInstantShowDownPopup() override { ++closes; }
  int closes = 0;
};

// A level whose collected explosives a test swaps between checks. The pieces are keyed by
// explosion type, and the duel counts type 2.
struct LevelSoFar final : IInstantShowDownLevel {
  CollectedPieces CollectedExplosives() const override { return explosives; }
  CollectedPieces explosives;
};

class InstantShowDownManagerTest : public testing::RaceTest {
 protected:
  InstantShowDownManagerTest() {
    app::InstantShowDownCohort cohort;
    cohort.cohort = "A";
    cohort.useInDefaultCohort = true;
    cohort.unlockLevel = 20;
    // A match lasts 180 seconds and the result phase 20. The Play calls below sit just inside or
    // just past these limits.
    cohort.matchTimeInMinutes = 3;
    cohort.resultTimeInSeconds = 20;
    cohort.chestItems = {app::ShopItem{app::ResourceType::Coin, 150}};
    // Bot 7 is the single candidate of the segment, so StartDuel can assert the opponent's id
    // whatever the random generator draws.
    cohort.segments.push_back({0, 100000, {7}});
    config.cohorts.push_back(cohort);
    // 1.5 points for each bomb and 1 point for each minute: 4 bombs give 6, and two minutes add 2
    // more.
    config.bots.push_back(testing::Bot(7, 1.5f, 1.0f));
    config.activeContexts = {CoreLevelContext::Main};
    BindShowdown();
  }
  // Runs once for each container: from the constructor and again after a restart. The bound
  // objects are fixture members, so they outlive a restart, and the random generator goes on from
  // where it was.
  void BindShowdown() {
    run->container.Bind<app::InstantShowDownConfig>().FromInstance(config);
    run->container.Bind<core::RandomGenerator>().FromInstance(random);
    run->container.Bind<app::IGameStateManager>().FromInstance(gameState);
    run->container.Bind<app::Sprites>().FromInstance(sprites);
    run->container.Bind<InstantShowDownManager>().AsSingle();
  }
  // Leaves the new manager uninitialized. The test has to call Initialize itself before it plays
  // on.
  void RestartShowdown() {
    RestartGame();
    BindShowdown();
  }
  // Resolved from the current run at each call, so after RestartShowdown it gives the new manager.
  // A reference kept from before the restart must not be used.
  InstantShowDownManager& Showdown() { return run->Get<InstantShowDownManager>(); }
  storage::InstantShowDownData& Data() { return *Prefs().InstantShowDownData; }
  // Activates the event and finds an opponent.
  void StartDuel(LiveEventServerData period) {
    // The schedule has to be saved before the activation check, and the event has to be active
    // before a match starts. A failed ASSERT in here leaves this helper but not the calling test,
    // which then runs on.
    Showdown().Initialize();
    Showdown().SaveLiveEventData(period);
    ASSERT_TRUE(Showdown().CheckEventActivation());
    Showdown().StartMatch();
    // Match-making takes some frames to finish, so this plays one frame at a time and stops as
    // soon as the duel is on. The cap of 500 turns a match that is not found into a failed
    // assertion instead of an endless loop.
    for (int i = 0; i < 500 && Showdown().GetGameState() != Mode::InCompetition; ++i) Play(tilvane::testing::Harness::kFrame);
    ASSERT_EQ(Showdown().GetGameState(), Mode::InCompetition);
    ASSERT_EQ(Data().InstantShowDownBot().id, 7);
  }
  void Win(int bombs) {
    // Type 2 is the bomb. The nine pieces of type 5 are there to be ignored: Win(4) has to score
    // 4, not 13.
    Showdown().OnLevelWin(CoreLevelContext::Main, {{2, bombs}, {5, 9}});
  }
  // Frames for `seconds`, the container's tick of the manager with each.
  void Play(double seconds) {
    // Adding 0.5 rounds to the nearest frame count, so a quotient just below a whole number does
    // not lose a frame. The minimum of one frame below makes even a tiny duration tick the
    // manager.
    const int frames = static_cast<int>(seconds / tilvane::testing::Harness::kFrame + 0.5);
    for (int i = 0; i < std::max(frames, 1); ++i) {
      harness.Frame();
      // The manager notices elapsed time in its tick. Clock().AdvanceSeconds does not tick it, so
      // tests that jump the clock call Play afterwards.
      Showdown().Tick();
    }
  }
  // The popup is on screen and has finished opening.
  void OpenPopup() {
    Data().SetIsPopupOpen(true);
    Showdown().SetLastSeenState();
  }

  app::InstantShowDownConfig config;
  // A fixed seed makes each run draw the same numbers. It has nothing to do with the bot's id 7.
  core::RandomGenerator random{7};
  FixedGameState gameState;
  app::Sprites sprites = [] {
    app::Sprites s;
    s.Bomb = "bomb";
    return s;
  }();
};

TEST_F(InstantShowDownManagerTest, BombsScoreAtOnceAndTheRivalMovesWhenTheServerAnswers) {
  StartDuel(Period());
  // Half a second of delay leaves a gap between the win and the answer, in which the player has 4
  // points and the rival still 0. Play(1.0) is long enough for the answer to arrive.
  Faults().SetLatency(0.5);
  Win(4);
  EXPECT_EQ(Data().PlayerScore(), 4) << "the player's points count at once";
  EXPECT_EQ(Data().OpponentScore(), 0);
  Play(1.0);
  EXPECT_EQ(Data().OpponentScore(), 6) << "1.5 for each of the 4 bombs";
  EXPECT_EQ(Data().PlayerCachedScore(), 0);

  // 2 minutes x 1 point on top of 6 gives the 8 expected below. The match has run for little more
  // than two of its three minutes, so it still counts.
  harness.Clock().AdvanceSeconds(120);  // two minutes of the rival's own points
  Win(0);
  Play(1.0);
  EXPECT_EQ(Data().PlayerScore(), 4) << "a level without bombs adds nothing";
  EXPECT_EQ(Data().OpponentScore(), 8) << "only its points per minute";

  Showdown().OnLevelWin(CoreLevelContext::NL, {{2, 5}});
  EXPECT_EQ(Data().PlayerScore(), 4) << "a context the duel does not count";
}

TEST_F(InstantShowDownManagerTest, TheResultPhaseCountsFromTheFirstSightAndATieGoesToTheRival) {
  StartDuel(Period());
  // 120 seconds are inside the match; the next 61 bring it to 181, just past the limit of 180.
  Play(2 * 60.0);
  EXPECT_EQ(Showdown().GetGameState(), Mode::InCompetition);
  Play(61.0);
  ASSERT_EQ(Showdown().GetGameState(), Mode::ResultMode) << "after the three minutes of the match";
  // Three times the length of the result phase passes without the popup, and the phase still has
  // not ended.
  Play(60.0);
  EXPECT_EQ(Showdown().GetGameState(), Mode::ResultMode) << "nobody has seen the result phase yet";

  OpenPopup();
  // 18 seconds after the first sight are under the limit of 20; the 3 that follow make 21 and
  // settle the result.
  Play(18.0);
  EXPECT_EQ(Showdown().GetGameState(), Mode::ResultMode);
  Play(3.0);
  EXPECT_EQ(Showdown().GetGameState(), Mode::LoseMode) << "a tie is lost";
  // The rival's lead after a tie is checked as a range from 1 to 4, not as an exact number.
  EXPECT_GE(Data().OpponentScore() - Data().PlayerScore(), 1);
  EXPECT_LE(Data().OpponentScore() - Data().PlayerScore(), 4);
  EXPECT_EQ(Showdown().GetPlayerRank(), 2);
}

TEST_F(InstantShowDownManagerTest, AfterARestartTheResultPhaseCountsAgainFromTheNextSight) {
  // The config is changed after it was bound, yet the duel uses the new values. With 0 points for
  // each minute, the time played here cannot lift the rival above 0.5 x 3 = 1.5.
  config.bots[0] = testing::Bot(7, 0.5f, 0.0f);  // a slow rival
  StartDuel(Period());
  Win(3);
  Play(3 * 60.0 + 1.0);
  ASSERT_EQ(Showdown().GetGameState(), Mode::ResultMode);
  OpenPopup();
  // Half of the 20 seconds are used up before the restart.
  Play(10.0);
  RestartShowdown();
  Showdown().Initialize();
  Play(60.0);
  EXPECT_EQ(Showdown().GetGameState(), Mode::ResultMode) << "not counted before the popup is seen again";
  OpenPopup();
  // 10 seconds before the restart and 18 now would be 28, past the limit. Still being in the
  // result phase shows that the count started again from zero.
  Play(18.0);
  EXPECT_EQ(Showdown().GetGameState(), Mode::ResultMode);
  Play(3.0);
  EXPECT_EQ(Showdown().GetGameState(), Mode::WinMode) << "3 bombs against the rival's 1.5";
  EXPECT_EQ(Showdown().GetPlayerRank(), 1);
  // The result screens grant the chest and reset the duel.
  EXPECT_EQ(Showdown().CurrentCohort().chestItems[0].Count, 150);
  // The end of the result phase leaves scores and opponent in place for the result screens, so
  // clearing them takes this separate call.
  Showdown().ResetData();
  EXPECT_EQ(Showdown().GetGameState(), Mode::OutOfCompetition);
  EXPECT_EQ(Data().PlayerScore(), 0);
  EXPECT_FALSE(Data().HasOpponent());
}

TEST_F(InstantShowDownManagerTest, TheEventEndsItselfWhenTooLittleOfItIsLeftForADuelAndItsResult) {
  // 3 minutes and 20 x 10 / 60 = 3 more: under 6 minutes left ends the event.
  LiveEventServerData period = Period();
  // The duration is in hours: 1 is the 3600 seconds used below.
  period.duration = 1;
  StartDuel(period);
  Play(1.0);
  EXPECT_TRUE(Showdown().IsEventActive());
  // Jumps 3245 seconds and so leaves at most 355, just under the 360 that a duel and its result
  // need. The tick in the next Play then ends the event.
  harness.Clock().AdvanceSeconds(3600 - 6 * 60 + 5);
  Play(1.0);
  EXPECT_FALSE(Showdown().IsEventActive());
}

TEST_F(InstantShowDownManagerTest, NoAccountShowsTheMessageAndStaysOutOfCompetition) {
  // The steps of StartDuel written out, because that helper asserts that an opponent was found.
  Showdown().Initialize();
  Showdown().SaveLiveEventData(Period());
  ASSERT_TRUE(Showdown().CheckEventActivation());
  // The call itself succeeds and brings an empty list, so this covers the case of no account to
  // play against, not a failed request.
  Faults().ReplyWith(std::string("rpc/") + GetRandomAccountsRpc, R"({"success": true, "users": []})");
  int finished = 0;
  // Match-making reports its finish also when it found nobody, and does so once.
  Showdown().FinishMatchMake.Add([&] { ++finished; });
  Showdown().StartMatch();
  Play(2.0);
  EXPECT_EQ(screens.messages, std::vector<std::string>{"opponent not found"});
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Showdown().GetGameState(), Mode::OutOfCompetition);
}

TEST_F(InstantShowDownManagerTest, TheDuelTakesPartInAMainLevelOnceItHasCollectedABomb) {
  StartDuel(Period());
  LevelSoFar level;
  EXPECT_FALSE(Showdown().IsActiveInCoreGame(CoreLevelContext::Main, false)) << "no level is being played";
  // The manager keeps a pointer to this local object, so it has to be detached before the test
  // returns; the fixture and its manager live longer.
  Showdown().AttachLevel(&level);
  struct Case {
    const char* name;
    CollectedPieces explosives;
    CoreLevelContext context;
    bool takesPart;
  };
  const std::vector<Case> cases = {
      {"nothing collected", {}, CoreLevelContext::Main, false},
      {"rockets only", {{5, 3}}, CoreLevelContext::Main, false},
      {"one bomb", {{2, 1}, {5, 3}}, CoreLevelContext::Main, true},
      {"a bomb outside the main context", {{2, 4}}, CoreLevelContext::NL, false},
  };
  for (const Case& c : cases) {
    // The attached level is read anew at each question, so changing it in place is enough and no
    // new attach is needed.
    level.explosives = c.explosives;
    EXPECT_EQ(Showdown().IsActiveInCoreGame(c.context, false), c.takesPart) << c.name;
  }

  // The count comes from the pieces passed in: the attached level still holds 4 bombs from the
  // last case, yet the line shows 3.
  const LiveEventWarningData line =
      Showdown().GetWarningData(CoreLevelContext::Main, {.collectedExplosives = {{2, 3}, {5, 1}}});
  EXPECT_TRUE(line.shouldShowInMultipleWarning);
  EXPECT_EQ(line.count, 3) << "the bombs so far";
  EXPECT_FALSE(line.hasCross);
  EXPECT_EQ(line.multipleWarningType, LiveEventWarningType::Position);
  EXPECT_EQ(line.iconSprite, "bomb");

  // The level has a bomb again, which was enough during the match. The refusal below can therefore
  // come from the duel's mode alone.
  level.explosives = {{2, 1}};
  Play(3 * 60.0 + 1.0);
  ASSERT_EQ(Showdown().GetGameState(), Mode::ResultMode);
  EXPECT_FALSE(Showdown().IsActiveInCoreGame(CoreLevelContext::Main, false)) << "the match is over";
  Showdown().DetachLevel(&level);
}

TEST_F(InstantShowDownManagerTest, ItsPopupIsAskedForOnEachGameStateChangeAndClosedWhenTheEventEnds) {
  RecordingDuelMap map;
  Showdown().AttachMap(&map);
  Showdown().Initialize();
  Showdown().SaveLiveEventData(Period());
  ASSERT_TRUE(Showdown().CheckEventActivation());
  Play(1.0);
  ASSERT_TRUE(Showdown().ShouldShowMainPopup) << "an event without a duel invites the player";

  // Clearing the flag by hand is what makes the next check meaningful: it can be true again only
  // if the manager raised it after the state change.
  Showdown().ShouldShowMainPopup = false;  // the map's handler showed it
  gameState.state.SetValue(app::GameState::CoreGame);
  Play(1.0);
  EXPECT_TRUE(Showdown().ShouldShowMainPopup) << "asked again when the game state changed";

  EXPECT_EQ(map.closes, 0);
  Showdown().FinishEvent();
  EXPECT_EQ(map.closes, 1) << "the event's end closes its popup";
  EXPECT_FALSE(Showdown().ShouldShowMainPopup);
  // The map is a local object, so it is detached before it goes out of scope.
  Showdown().DetachMap(&map);
}

}  // namespace
}  // namespace tilvane::live_events
