// The shipped levels built around one mechanic, each played headless from its asset: the authored opening moves,
// then the best line-making swap the board offers, until the level ends. When no line touches an obstacle or a goal
// piece, an explosive beside one is fired instead (a board can fill up with explosives around a goal piece that no
// line reaches); when the board offers no line at all, any explosive is fired. Each must be won within a budget of at
// least Budget moves: the shipped levels are tuned to a difficulty curve the bot measures (a hard level is lost more
// often than won), so this simple player is held to bringing each mechanic to a win, not to the tuned move count.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "board/model/core/Command.h"
#include "board/model/core/CommandFactory.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/LevelEndingData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/systems/InputSystem.h"
#include "board_view/TutorialStepController.h"
#include "level_scene/composition/BoardMoves.h"
#include "level_scene/composition/LevelScope.h"
#include "live_events/LocalEventState.h"
#include "live_events/season_pass/PassRig.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "board_view/RocketCannonCoreHUDController.h"
#include "live_events/rocket_cannon/RocketCannonManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "live_events/super_ball/SuperBallManager.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ProgressionEventsData.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using board::GameState;
using testing::BoardMoves;
using testing::Move;

struct MechanicLevel {
  const char* name;
  const char* path;
  std::vector<Move> opening;
};

// One level per run: a level scope's engine objects go with its run's engine.
class MechanicLevelsTest : public tilvane::testing::HarnessTest, public ::testing::WithParamInterface<MechanicLevel> {
 public:
  static constexpr std::int32_t Budget = 50;

 protected:
  static bool Settled(const SlotContainer& slots) {
    for (Slot* slot : slots.GetCurrentRegionSlots()) {
      const auto& stack = slot->CurrentItemStack;
      if (!stack || !stack->IsFullyFree() || stack->GravityData.GravityState() != GravityState::Resting) return false;
    }
    return true;
  }
  // The cells that keep the board from resting, with their locks, for the failure message.
  static std::string Unsettled(const SlotContainer& slots) {
    std::string cells;
    for (Slot* slot : slots.GetCurrentRegionSlots()) {
      const auto& stack = slot->CurrentItemStack;
      if (stack && stack->IsFullyFree() && stack->GravityData.GravityState() == GravityState::Resting) continue;
      cells += slot->Coord.ToString() + " slot lock " + std::to_string(int(slot->LockState.GetKeyType()));
      if (stack) cells += " stack lock " + std::to_string(int(stack->LockState.GetKeyType()));
      cells += "; ";
    }
    return cells;
  }
  static bool Ended(const level::LevelScope& scope) {
    const GameState state = scope.stateManager.CurrentState();
    return state == GameState::Win || state == GameState::Lose;
  }
  bool RunUntilCalm(level::LevelScope& scope, const SlotContainer& slots) {
    for (int calm = 0, frames = 0; frames < 3000; ++frames) {
      if (Ended(scope)) return true;
      calm = Settled(slots) ? calm + 1 : 0;
      if (calm == 40) return true;
      harness.Frame();
    }
    return false;
  }
  static bool IsExplosive(const Slot* slot) {
    return slot->CurrentItemStack && slot->CurrentItemStack->HasItemOfParentType({ItemType::ExplosiveItem});
  }
  // A piece that is neither a bead nor an explosive: an obstacle, a pin or a goal piece.
  static bool IsObstacle(const SlotContainer& slots, Int2 c) {
    const Slot* slot = slots.IsInRange(c.x, c.y) ? slots[c] : nullptr;
    return slot && slot->HasAnyItem() && slot->GetMatchableItemColor() == BeadColor::None && !IsExplosive(slot);
  }
  static bool HoldsBead(const SlotContainer& slots, Int2 c) {
    const Slot* slot = slots.IsInRange(c.x, c.y) ? slots[c] : nullptr;
    return slot && slot->HasAnyItem() && slot->GetMatchableItemColor() != BeadColor::None;
  }
  struct Choice {
    Move move;
    int score;
  };
  // The line-making swap whose lines touch the most obstacles and goal pieces; the first line-making swap when none
  // does.
  static std::optional<Choice> BestMove(const SlotContainer& slots) {
    const BoardMoves moves(slots);
    std::optional<Choice> best;
    int bestScore = -1;
    for (Slot* slot : slots.GetCurrentRegionSlots()) {
      for (Int2 step : {Int2{1, 0}, Int2{0, 1}}) {
        const Move move{slot->Coord, {slot->Coord.x + step.x, slot->Coord.y + step.y}};
        const BeadColor a = moves.ColorAt(move.from, {}), b = moves.ColorAt(move.to, {});
        if (a == BeadColor::None || b == BeadColor::None || a == b) continue;
        std::vector<Int2> cells = moves.LineThrough(move.from, move);
        const std::vector<Int2> other = moves.LineThrough(move.to, move);
        cells.insert(cells.end(), other.begin(), other.end());
        if (cells.empty()) continue;
        int score = 0;
        for (Int2 c : cells)
          for (Int2 n : Int2::GetAdjacentCoords(c)) score += IsObstacle(slots, n) ? 1 : 0;
        if (score > bestScore) {
          bestScore = score;
          best = Choice{move, score};
        }
      }
    }
    return best;
  }
  // The first explosive that can be swapped with a bead beside it, fired by the swap; with `besideObstacle`, only one
  // that has an obstacle or a goal piece beside it.
  static std::optional<Move> ExplosiveMove(const SlotContainer& slots, bool besideObstacle) {
    for (Slot* slot : slots.GetCurrentRegionSlots()) {
      if (!IsExplosive(slot)) continue;
      const std::vector<Int2> around = Int2::GetAdjacentCoords(slot->Coord);
      if (besideObstacle && std::none_of(around.begin(), around.end(), [&](Int2 c) { return IsObstacle(slots, c); }))
        continue;
      for (Int2 step : {Int2{1, 0}, Int2{0, 1}, Int2{-1, 0}, Int2{0, -1}}) {
        const Int2 to{slot->Coord.x + step.x, slot->Coord.y + step.y};
        if (HoldsBead(slots, to)) return Move{slot->Coord, to};
      }
    }
    return std::nullopt;
  }
  // The first error of the run, for the failure message.
  static std::string FirstError(const core::LogCapture& log) {
    for (const core::LogEntry& entry : log.Entries())
      if (entry.level == core::LogLevel::Error) return entry.message;
    return std::string();
  }
  // The level's opening moves, then the best the board offers, until the level ends; expects it won.
  void PlayToTheEnd(level::LevelScope& scope, const MechanicLevel& level, const core::LogCapture& log) {
    const SlotContainer& slots = scope.Get<SlotContainer>();
    std::size_t next = 0;
    for (int move = 0; move < 60 && !Ended(scope); ++move) {
      ASSERT_TRUE(RunUntilCalm(scope, slots)) << FirstError(log) << Unsettled(slots);
      if (Ended(scope)) break;
      std::optional<Move> chosen;
      if (next < level.opening.size())
        chosen = level.opening[next++];
      else if (const std::optional<Choice> best = BestMove(slots); best && best->score > 0)
        chosen = best->move;
      else if (!(chosen = ExplosiveMove(slots, true)) && best)
        chosen = best->move;
      if (!chosen) chosen = ExplosiveMove(slots, false);
      ASSERT_TRUE(chosen) << "the board offers a line at move " << move;
      Swap(scope, slots, *chosen);
      harness.RunUntil([&] { return !Settled(slots) || Ended(scope); }, 100);
    }
    ASSERT_TRUE(harness.RunUntil([&] { return Ended(scope); }, 8000));
    std::string remaining;
    for (const TargetTracker* goal : scope.Get<TargetManager>().GetRemainedTargets())
      remaining += "goal " + std::to_string(int(goal->Type)) + " lacks " + std::to_string(goal->TotalRemainingAmount()) + "; ";
    for (Slot* slot : slots.GetCurrentRegionSlots())
      if (slot->CurrentItemStack && slot->GetMatchableItemColor() == BeadColor::None)
        for (const auto& item : slot->CurrentItemStack->Items())
          remaining += item->Model()->name + " " + std::to_string(item->Layer()) + " on " + slot->Coord.ToString() + "; ";
    EXPECT_EQ(scope.stateManager.CurrentState(), GameState::Win) << remaining;
  }
  static void Swap(level::LevelScope& scope, const SlotContainer& slots, const Move& move) {
    const Side direction = move.to.x > move.from.x   ? Side::Right
                           : move.to.x < move.from.x ? Side::Left
                           : move.to.y > move.from.y ? Side::Top
                                                     : Side::Bottom;
    scope.Get<InputSystem>().Apply(scope.Get<CommandFactory>().CreateCommand(
        InputCommandType::Swap, {{Keys::ItemStack, slots[move.from]->CurrentItemStack}, {Keys::Direction, direction}}));
  }
};

TEST_P(MechanicLevelsTest, IsWonWithinAGenerousBudget) {
  const MechanicLevel& level = GetParam();
  core::LogCapture log;
  {
    SCOPED_TRACE(level.path);
    level::LevelScope scope(level.path);
    scope.level.moves = std::max(scope.level.moves, Budget);
    scope.Play();
    PlayToTheEnd(scope, level, log);
  }
  EXPECT_EQ(log.Count(core::LogLevel::Error), 0u) << FirstError(log);
}

// Carpet is laid for good: the matches and explosions of the first level's moves never take a carpeted cell's
// carpet away, so every cell it reaches counts towards the goal.
TEST_F(MechanicLevelsTest, CarpetStaysUnderEveryHitOfAPlayedLevel) {
  core::LogCapture log;
  level::LevelScope scope("CoreGame\\Levels\\Default\\Level1");
  scope.Play();
  const SlotContainer& slots = scope.Get<SlotContainer>();
  std::set<std::pair<int, int>> carpeted;
  for (int move = 0; move < 12 && !Ended(scope); ++move) {
    ASSERT_TRUE(RunUntilCalm(scope, slots)) << Unsettled(slots);
    for (Slot* slot : slots.GetCurrentRegionSlots()) {
      const std::pair<int, int> at{slot->Coord.x, slot->Coord.y};
      if (slot->HasTile(TileType::Carpet)) carpeted.insert(at);
      else EXPECT_FALSE(carpeted.contains(at)) << slot->Coord.ToString() << " lost its carpet by move " << move;
    }
    if (Ended(scope)) break;
    std::optional<Move> chosen;
    if (const std::optional<Choice> best = BestMove(slots)) chosen = best->move;
    if (!chosen) chosen = ExplosiveMove(slots, false);
    ASSERT_TRUE(chosen);
    Swap(scope, slots, *chosen);
    harness.RunUntil([&] { return !Settled(slots) || Ended(scope); }, 100);
  }
  EXPECT_GT(carpeted.size(), 6u) << "the carpet spread beyond the six cells it starts on";
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, MechanicLevelsTest,
    ::testing::Values(
        // Two one-layer compasses, facing the line the first swap makes between them.
        MechanicLevel{"Compass", "CoreGame\\Levels\\Default\\Level5", {{{3, 2}, {4, 2}}}},
        // A crown box under the opening swap's line; its pins are then chased down.
        MechanicLevel{"CrownBox", "CoreGame\\Levels\\Default\\Level6", {{{3, 2}, {4, 2}}}},
        // A two-layer steam pot under the opening swap's line, spreading steam between moves.
        MechanicLevel{"SteamPot", "CoreGame\\Levels\\Default\\Level7", {{{3, 2}, {4, 2}}}},
        MechanicLevel{"Level8", "CoreGame\\Levels\\Default\\Level8", {}},
        MechanicLevel{"Level9", "CoreGame\\Levels\\Default\\Level9", {}},
        MechanicLevel{"Level10", "CoreGame\\Levels\\Default\\Level10", {}},
        MechanicLevel{"Level11", "CoreGame\\Levels\\Default\\Level11", {{{3, 3}, {4, 3}}}},
        MechanicLevel{"Level12", "CoreGame\\Levels\\Default\\Level12", {}},
        // Two cookie boxes low on the board; each throws its cookies onto beads when broken, and the cookies are
        // the goal.
        MechanicLevel{"CookieBox", "CoreGame\\Levels\\Default\\Level13", {}},
        // A row of chocolate boxes at the bottom, a row of chocolates above them to be broken by matches.
        MechanicLevel{"Chocolate", "CoreGame\\Levels\\Default\\Level56", {}},
        // A hotdog maker low on the board; its hotdogs land just above the bottom row of landing cells.
        MechanicLevel{"Hotdog", "CoreGame\\Levels\\Default\\Level57", {}},
        // Two groups of flower pots on the bottom row and a creeping ivy pot between them growing right.
        MechanicLevel{"FlowerPotAndIvy", "CoreGame\\Levels\\Default\\Level58", {}},
        // Two ice bombs counting down from three; the ice they leave is the goal.
        MechanicLevel{"IceBomb", "CoreGame\\Levels\\Default\\Level59", {}},
        // A two-layer ice cream low on the board, firing rainbows at the red beads the goal asks for.
        MechanicLevel{"IceCream", "CoreGame\\Levels\\Default\\Level60", {}},
        // Two lollipops pieces of three lollipops each near the bottom; every lollipop is the goal.
        MechanicLevel{"Lollipops", "CoreGame\\Levels\\Default\\Level61", {}},
        // A magic hat in the middle asking for twelve blue beads; when full it hits the whole board.
        MechanicLevel{"MagicHat", "CoreGame\\Levels\\Default\\Level62", {}},
        // A row of three lamp hubs on the bottom row with red, blue and yellow lamps; each lamp is the goal.
        MechanicLevel{"Lamp", "CoreGame\\Levels\\Default\\Level63", {}},
        // Three clocks counting down from ten while six red beads are gathered.
        MechanicLevel{"AlarmClock", "CoreGame\\Levels\\Default\\Level46", {{{3, 2}, {4, 2}}}},
        // A red bunch of four under the opening swap's line, and a blue pair beside it that it leaves alone.
        MechanicLevel{"Balloons", "CoreGame\\Levels\\Default\\Level47", {{{3, 2}, {4, 2}}}},
        // A 2x2 blanket stitched on its top under the opening swap's line; it comes off once unpicked.
        MechanicLevel{"Blanket", "CoreGame\\Levels\\Default\\Level48", {{{3, 2}, {4, 2}}}},
        // A bookshelf opened by the rocket above it; its three books are then matched away.
        MechanicLevel{"Bookshelf", "CoreGame\\Levels\\Default\\Level49", {{{1, 2}, {1, 3}}}},
        // A closed bread basket opened by the rocket above it; matches beside it then take its two loaves.
        MechanicLevel{"BreadBasket", "CoreGame\\Levels\\Default\\Level50", {{{1, 2}, {1, 3}}}},
        // A canned pineapple under the opening swap's line, emptied ring by ring by the matches beside it.
        MechanicLevel{"CannedPineapple", "CoreGame\\Levels\\Default\\Level51", {{{3, 2}, {4, 2}}}},
        // A gramophone under the opening swap's line; the butterflies it releases are then matched away.
        MechanicLevel{"Gramophone", "CoreGame\\Levels\\Default\\Level52", {{{3, 2}, {4, 2}}}},
        // A canned-fish box under the opening swap's line; its packs and then their fish are chased down.
        MechanicLevel{"CannedFish", "CoreGame\\Levels\\Default\\Level53", {{{3, 2}, {4, 2}}}},
        // A carpet roll under the opening swap's line: it unrolls carpet across the board, which matches spread.
        MechanicLevel{"CarpetRoll", "CoreGame\\Levels\\Default\\Level54", {{{3, 2}, {4, 2}}}},
        MechanicLevel{"Carpet", "CoreGame\\Levels\\Default\\Level1", {}},
        // A two-layer nest emptied twice for the bird goal, and a pail whose three water tiles lie above it.
        MechanicLevel{"NestAndPail", "CoreGame\\Levels\\Default\\Level66", {}},
        // An oil jar low in the middle and two patches of oil that spread while left alone.
        MechanicLevel{"Oil", "CoreGame\\Levels\\Default\\Level68", {}},
        // Five ring boxes, three of which hold the rings the goal asks for.
        MechanicLevel{"RingBox", "CoreGame\\Levels\\Default\\Level69", {}},
        // Four telephones ringing two at a time, the lower left one first.
        MechanicLevel{"Telephone", "CoreGame\\Levels\\Default\\Level70", {}},
        // Cotton candy in the bottom corners and chocolate cotton candy in the middle, both spreading.
        MechanicLevel{"CottonCandy", "CoreGame\\Levels\\Default\\Level71", {}},
        // Four surprise boxes holding bombs, rockets and an ice chunk, opened on the way to the red beads.
        MechanicLevel{"SurpriseBox", "CoreGame\\Levels\\Default\\Level72", {}},
        // A red cleaner sweeping a row and a blue one driving two legs, along a row then up a column.
        MechanicLevel{"VacuumCleaner", "CoreGame\\Levels\\Default\\Level73", {}},
        // Two three-piece roller shutters across the middle rows.
        MechanicLevel{"RollerShutter", "CoreGame\\Levels\\Default\\Level74", {}},
        // Three cotton candy cones over a bottom row of cotton candy: each cone rolls out more to clear.
        MechanicLevel{"CottonCandyCone", "CoreGame\\Levels\\Default\\Level75", {}},
        // A red and a green wool in the bottom corners, pulled along the bottom row into one basket between them.
        MechanicLevel{"Wool", "CoreGame\\Levels\\Default\\Level64", {}}),
    [](const ::testing::TestParamInfo<MechanicLevel>& info) { return std::string(info.param.name); });

// The levels made for the live events, played with the super ball, the rocket cannon (one win behind the player)
// and the season pass switched on. Pieces the level carries for the passes are put on the board at its start;
// the season pass's take precedence. A won level hands the season-pass pieces it collected to the event.
class LiveEventLevelsTest : public MechanicLevelsTest {
 protected:
  static void SwitchOnEvents(level::LevelScope& scope) {
    scope.application.Start();
    di::DiContainer& app = scope.application.Container();
    const live_events::LocalEventState state = live_events::LocalEventState::Parse(R"({
      "superBall": { "active": true, "activeContexts": [1], "winCountToActivate": 0, "currentWinCount": 0 },
      "rocketCannon": { "active": true, "oneWinIncrease": 2,
                        "explosiveShares": [ { "explosionType": 1, "share": 0.35 }, { "explosionType": 2, "share": 0.25 },
                                             { "explosionType": 3, "share": 0.2 }, { "explosionType": 4, "share": 0.2 },
                                             { "explosionType": 5, "share": 0.15 } ] }
    })", "events under test");
    state.Apply("events under test", &app.Resolve<live_events::SuperBallManager>(),
                &app.Resolve<live_events::RocketCannonManager>());
    app.Resolve<storage::PlayerPrefsManager>().ProgressionEventsData->SetConsecutiveWinsCount(1);
  }
  static int PiecesOnTheBoard(const SlotContainer& slots, ItemType type) {
    int count = 0;
    for (Slot* slot : slots.GetCurrentRegionSlots())
      if (slot->CurrentItemStack && slot->CurrentItemStack->GetItem(type)) ++count;
    return count;
  }
};

TEST_P(LiveEventLevelsTest, IsWonWithTheEventsOnAndHandsOverItsPassPieces) {
  const MechanicLevel& level = GetParam();
  core::LogCapture log;
  {
    SCOPED_TRACE(level.path);
    level::LevelScope scope(level.path);
    scope.level.moves = std::max(scope.level.moves, Budget);
    SwitchOnEvents(scope);
    // Both passes run in the main levels and count their pieces.
    auto* prefs = &scope.application.Container().Resolve<storage::PlayerPrefsManager>();
    live_events::testing::PassRig<live_events::SeasonPassManager> seasonPass{scope.seasonPassManager,
                                                                             {app::CoreLevelContext::Main}, prefs};
    live_events::testing::PassRig<live_events::RewardPassManager> rewardPass{scope.rewardPassManager,
                                                                             {app::CoreLevelContext::Main}, prefs};
    seasonPass.config.listOfStepLists[0].stepProgressionType = app::StepProgressionType::CollectiveItems;
    ASSERT_TRUE(seasonPass.Start());
    ASSERT_TRUE(rewardPass.Start());
    scope.Play();
    const SlotContainer& slots = scope.Get<SlotContainer>();
    ASSERT_TRUE(RunUntilCalm(scope, slots));
    EXPECT_EQ(PiecesOnTheBoard(slots, ItemType::SeasonPassItem), 3);
    EXPECT_EQ(PiecesOnTheBoard(slots, ItemType::RewardPassItem), 0) << "the season pass's pieces only";
    EXPECT_EQ(engine::Engine::Current().FindObjectsOfType<board_view::RocketCannonCoreHUDController>().size(), 1u)
        << "the level's heads-up cannon";
    PlayToTheEnd(scope, level, log);
    const int collected = scope.Session<LevelEndingData>().NumberOfCollectedSeasonPassItems;
    EXPECT_GT(collected, 0);
    EXPECT_EQ(seasonPass.Data().SeasonPassCollectedItems(), collected) << "the won level's pieces score";
  }
  EXPECT_EQ(log.Count(core::LogLevel::Error), 0u) << FirstError(log);
}

// With the board's views, the tutorial level's step is shown in the step panel made from its template, and the
// step's swap takes it down.
TEST_F(MechanicLevelsTest, TheTutorialStepIsShownInItsPanelUntilItsSwap) {
  core::LogCapture log;
  {
    level::LevelScope scope("CoreGame\\Levels\\Default\\Level77");
    scope.AddViews();
    scope.Play();
    const SlotContainer& slots = scope.Get<SlotContainer>();
    const auto panels = [] { return engine::Engine::Current().FindObjectsOfType<board_view::TutorialStepController>(); };
    ASSERT_TRUE(harness.RunUntil([&] { return !panels().empty(); }, 300)) << FirstError(log);
    EXPECT_EQ(panels().size(), 1u);
    ASSERT_TRUE(RunUntilCalm(scope, slots));
    Swap(scope, slots, {{2, 3}, {3, 3}});
    ASSERT_TRUE(RunUntilCalm(scope, slots));
    EXPECT_TRUE(panels().empty());
    EXPECT_EQ(scope.Session<LevelData>().RemainingMoves(), scope.level.moves - 1);
  }
  EXPECT_EQ(log.Count(core::LogLevel::Error), 0u) << FirstError(log);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, LiveEventLevelsTest,
    ::testing::Values(
        // Two rainbows side by side, super balls while the event runs: the opening swap fires them together.
        MechanicLevel{"SuperBalls", "CoreGame\\Levels\\Default\\Level76", {{{3, 3}, {4, 3}}}},
        // The tutorial's one swap lines up three blue pieces while the goal panel is shown.
        MechanicLevel{"Tutorial", "CoreGame\\Levels\\Default\\Level77", {{{2, 3}, {3, 3}}}}),
    [](const ::testing::TestParamInfo<MechanicLevel>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tilvane::board
