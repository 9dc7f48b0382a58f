// Every shipped level, played headless through the real physics from its own solution, is won; without
// input it is not; and the same run twice ends with the same bodies in the same places, bit for bit.
#include <cstring>

#include "PuzzleFixture.h"
#include "platform/engine/Resources.h"
#include "platform/json/JsonFields.h"
#include "side_games/pin_puzzle/InputController.h"
#include "side_games/pin_puzzle/PinController.h"
#include "side_games/pin_puzzle/ZoneController.h"

namespace tilvane::side_games::pin_puzzle::testing {
namespace {

// Collects the distinct level paths of all cohorts in the order they first appear, so a level
// shared by several cohorts is played once. A config that cannot be loaded gives an empty list.
std::vector<std::string> ShippedLevels() {
  const std::optional<std::string> text = engine::Resources::LoadText("config/app/MiniGameConfig");
  if (!text) return {};
  json::FieldReader<TemplateError> reader("MiniGameConfig");
  app::MiniGameConfig config;
  reader.ReadRoot(reader.Parse(*text), config);
  std::vector<std::string> paths;
  for (const app::MiniGameConfigByCohort& cohort : config.configs)
    for (const app::MiniGameLevelConfig& level : cohort.levels)
      if (std::find(paths.begin(), paths.end(), level.levelPrefab) == paths.end()) paths.push_back(level.levelPrefab);
  return paths;
}

// One level's run on a fresh engine and fresh services.
class LevelRun : public PuzzleFixture {
 public:
  using PuzzleFixture::results;
  // The test base class leaves TestBody abstract. Defining it lets a test create a LevelRun as a
  // plain local object and so get a new engine and services for each run.
  void TestBody() override {}
  struct Outcome {
    int wins = 0;
    bool gameOver = false;
    bool won = false;
    int steps = 0;
    std::vector<std::uint32_t> positions;
    std::string zones;
  };

  // Plays a level for at most maxSteps physics steps, applying the solution's actions when they
  // fall due, and reports how it ended. 40 steps are one second, so the default of 1200 is thirty
  // seconds.
  Outcome Play(const std::string& path, bool withSolution, int maxSteps = 1200) {
    level = LoadLevelTemplate(path);
    engine::GameObject& root = LevelBuilder::Build(level, context, nullptr, &results);
    // Steps in a solution count from here, whatever the world's counter already stood at.
    const std::int64_t start = world.StepCount();
    Outcome outcome;
    std::size_t next = 0;
    for (int step = 0; step < maxSteps; ++step) {
      const int done = static_cast<int>(world.StepCount() - start);
      // A loop, so several actions due by the same step are all applied before the physics moves
      // on. With no solution wanted, next stays at 0.
      while (withSolution && next < level.solution.size() && level.solution[next].step <= done) {
        // Advances before the target is looked up, so a missing target is reported once and
        // skipped instead of being retried forever.
        const SolutionStep& action = level.solution[next++];
        engine::GameObject* target = engine::GameObject::Find(action.target);
        EXPECT_NE(target, nullptr) << path << ": " << action.target;
        if (target == nullptr) continue;
        // A drag goes to the sliding pin on the target itself; any other action is a click on the
        // first input controller found on the target or below it.
        if (action.action == "drag") {
          if (auto* slider = target->GetComponent<SlidingPinController>()) slider->AddDrag(action.delta);
        } else if (auto* input = target->GetComponentInChildren<InputController>()) {
          input->Click();
        }
      }
      RunSteps(1);
      // A win ends the run early only once the whole solution has been used, so a win before the
      // last action lets the remaining actions still play. A run without input on a level that has
      // a solution goes on for all maxSteps.
      if (results.Count("WinCurrentLevel") > 0 && next >= level.solution.size()) {
        // A second win or a late loss would show in the counts read after the loop.
        RunSteps(40);  // a second more: the result stands
        break;
      }
    }
    outcome.wins = results.Count("WinCurrentLevel");
    outcome.gameOver = levelData.IsGameOver();
    outcome.won = levelData.Won();
    outcome.steps = static_cast<int>(world.StepCount() - start);
    for (const auto& body : world.Bodies()) {
      const physics::Vector2 p = body->Position();
      std::uint32_t x, y;
      // Copies the float's bits, so positions are compared exactly: even 0.0 and -0.0 differ, and
      // a NaN equals the same NaN.
      std::memcpy(&x, &p.x, 4);
      std::memcpy(&y, &p.y, 4);
      outcome.positions.push_back(x);
      outcome.positions.push_back(y);
    }
    // The zones' texts are used only in failure messages.
    for (ZoneController* zone : root.GetComponentsInChildren<ZoneController>()) outcome.zones += zone->PercentageText() + " ";
    return outcome;
  }
};

// Also guards the tests below, which loop over this list and would pass without checking anything
// if it were empty.
TEST(AuthoredLevels, ShipsAtLeastEightLevels) { EXPECT_GE(ShippedLevels().size(), 8u); }

TEST(AuthoredLevels, EachShippedLevelIsWonOnceByItsSolution) {
  for (const std::string& path : ShippedLevels()) {
    SCOPED_TRACE(path);
    LevelRun run;
    const LevelRun::Outcome outcome = run.Play(path, true);
    EXPECT_EQ(outcome.wins, 1) << "zones " << outcome.zones << "after " << outcome.steps << " steps";
    EXPECT_TRUE(outcome.won);
    EXPECT_EQ(run.results.Count("LoseCurrentLevel"), 0);
  }
}

TEST(AuthoredLevels, NoShippedLevelIsWonInThirtySecondsWithoutInput) {
  for (const std::string& path : ShippedLevels()) {
    SCOPED_TRACE(path);
    LevelRun run;
    // The default limit of 1200 steps at 40 a second is the thirty seconds of the test's name.
    const LevelRun::Outcome outcome = run.Play(path, false);
    EXPECT_EQ(outcome.wins, 0) << "zones " << outcome.zones;
  }
}

TEST(AuthoredLevels, TheSameLevelSeedAndInputsEndInTheSamePlacesBitForBit) {
  for (const std::string& path : ShippedLevels()) {
    SCOPED_TRACE(path);
    std::vector<std::uint32_t> first, second;
    // Each round has its own LevelRun, so the second run inherits nothing from the first; the
    // positions are moved or copied out before that run is destroyed.
    for (auto* out : {&first, &second}) {
      LevelRun run;
      *out = run.Play(path, true, 600).positions;
    }
    // Two empty results would compare equal and prove nothing.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
  }
}

// Each barrier of each level alone, with a small coin thrown at every segment from both sides at 40 units a
// second (a unit a step, ten times the wall's width): it bounces back, never through.
TEST(AuthoredLevels, FastItemsNeverPassThroughAnyShippedBarrier) {
  for (const std::string& path : ShippedLevels()) {
    const LevelTemplate level = LoadLevelTemplate(path);
    for (const PieceRecord& piece : level.pieces) {
      if (piece.kind != "Barrier") continue;
      // Written as i + 1 < size because the size is unsigned: with no points, size - 1 would wrap
      // round. A barrier of four points has three segments.
      for (std::size_t i = 0; i + 1 < piece.points.size(); ++i) {
        const engine::Vector2 a = piece.points[i], b = piece.points[i + 1];
        const engine::Vector2 mid = (a + b) * 0.5f;
        // The left-hand perpendicular of the segment. From (0, 0) to (2, 0) it is (0, 1), with the
        // middle at (1, 0).
        const engine::Vector2 normal = engine::Vector2{-(b - a).y, (b - a).x}.Normalized();
        for (float side : {1.0f, -1.0f}) {
          SCOPED_TRACE(path + " " + piece.name + " segment " + std::to_string(i) + (side > 0 ? " left" : " right"));
          LevelRun run;
          // Without gravity the coin flies straight along the normal and meets the wall at the
          // middle of the segment.
          run.world.SetGravity({0.0f, 0.0f});
          PieceRecord wall = piece;
          // The points are relative to the piece, so with no offset or turn they can be used
          // directly as world positions.
          wall.position = {};
          wall.rotation = 0.0f;
          LevelTemplate alone;
          alone.pieces = {wall};
          LevelBuilder::Build(alone, run.context, nullptr, nullptr);
          ItemTemplate coin = LoadItemTemplate("MiniGame/Items/Coin");
          ItemController& item = LevelBuilder::BuildItem(coin, run.context, nullptr, "Coin");
          // 1.5 units off the wall on the chosen side. For the example segment and side 1 that is
          // (1, 1.5), with a velocity of (0, -40).
          const engine::Vector2 start = mid + normal * (side * 1.5f);
          item.body->Body()->SetTransform(start, 0.0f);
          item.body->Body()->SetVelocity(normal * (-side * 40.0f));
          // Twelve steps are up to 12 units of flight against 1.5 to the wall, so a coin that
          // passed through would end far beyond it, near (1, -10.5) in the example.
          run.harness.RunFrames(12, kStep);
          const engine::Vector2 end = item.body->Body()->Position();
          // The projection on the normal is positive on the left and negative on the right; times
          // side, it is positive wherever the coin is still on the side it came from.
          EXPECT_GT(engine::Vector2::Dot(end - mid, normal) * side, 0.0f) << "ended at " << end.x << ", " << end.y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace tilvane::side_games::pin_puzzle::testing
