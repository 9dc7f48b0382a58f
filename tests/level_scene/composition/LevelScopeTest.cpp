#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "app/config/Match3PresentationParameters.h"
#include "app/services/LogHelper.h"
#include "board/mechanics/CarpetSystem.h"
#include "board/mechanics/CherrySystem.h"
#include "board/mechanics/RocketCannonSystem.h"
#include "board/mechanics/TelephoneSystem.h"
#include "board/mechanics/WallSystem.h"
#include "board/model/core/BoardBlockageManager.h"
#include "board/model/core/HitData.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/TargetData.h"
#include "board/model/core/TargetManager.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"
#include "board/systems/GameplayManager.h"
#include "board/systems/InputSystem.h"
#include "board/systems/ItemPositionSystem.h"
#include "board/systems/TutorialSystem.h"
#include "board/systems/WinSystem.h"
#include "level_scene/composition/LevelScope.h"
#include "live_events/rocket_cannon/RocketCannonManager.h"
#include "platform/core/Random.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ProgressionEventsData.h"
#include "support/AllocationCounter.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

class LevelScopeTest : public tilvane::testing::HarnessTest {};

TEST_F(LevelScopeTest, AMechanicWithoutPiecesInTheLevelIsNotRegistered) {
  level::LevelScope scope("CoreGame\\Levels\\Default\\Level1");
  scope.Play();
  GameplayManager& manager = *scope.manager;
  EXPECT_EQ(manager.GetSystem<CherrySystem>(), nullptr);
  EXPECT_EQ(manager.GetSystem<TelephoneSystem>(), nullptr);
  EXPECT_EQ(manager.GetSystem<TutorialSystem>(), nullptr);
  EXPECT_EQ(manager.GetSystem<RocketCannonSystem>(), nullptr) << "no live event reaches the board yet";
  EXPECT_NE(manager.GetSystem<CarpetSystem>(), nullptr) << "carpet is a goal of the level";
  EXPECT_NE(manager.GetSystem<WallSystem>(), nullptr) << "every level";
  EXPECT_NE(manager.GetSystem<InputSystem>(), nullptr);
  EXPECT_TRUE(manager.IsActive(manager.GetSystem<InputSystem>()));
  EXPECT_FALSE(manager.IsActive(manager.GetSystem<WinSystem>()));
}

// The cannon's planes come from the player's win streak, read from saved data by the scope's own manager, which
// the board and the application share.
TEST_F(LevelScopeTest, TheRocketCannonReadsThePlayersWinStreak) {
  level::LevelScope scope("CoreGame\\Levels\\Default\\Level1");
  scope.application.Start();
  di::DiContainer& app = scope.application.Container();
  auto& cannon = app.Resolve<live_events::RocketCannonManager>();
  cannon.SetEventState(true, 2, {});
  app.Resolve<storage::PlayerPrefsManager>().ProgressionEventsData->SetConsecutiveWinsCount(2);
  scope.Play();
  EXPECT_EQ(&scope.Get<live_events::RocketCannonManager>(), &cannon);
  EXPECT_EQ(cannon.ConsecutiveWins(), 2);
  EXPECT_EQ(cannon.GetNumberOfRockets(), 4);
  EXPECT_NE(scope.manager->GetSystem<RocketCannonSystem>(), nullptr) << "a Main level with planes to fire";
}

TEST_F(LevelScopeTest, ALevelWithEveryPieceRegistersEveryContentSystem) {
  level::LevelScope scope("CoreGame\\Levels\\Default\\Level3");
  scope.level.hasTutorial = true;
  scope.Play();
  // Every system of the table but the three live-event ones.
  EXPECT_EQ(scope.manager->RegisteredSystems().size(), 73u);
  EXPECT_NE(scope.manager->GetSystem<TelephoneSystem>(), nullptr) << "its piece is only inside a surprise box";
  EXPECT_NE(scope.manager->GetSystem<TutorialSystem>(), nullptr);
}

TEST_F(LevelScopeTest, TheBoardIsBuiltFromTheLevel) {
  level::LevelScope scope("CoreGame\\Levels\\Default\\Level3");
  scope.Play();
  SlotContainer& slots = scope.Get<SlotContainer>();
  EXPECT_EQ(slots.GetAllSlots().size(), 80u);
  EXPECT_EQ(slots.GetCurrentRegionSlots().size(), 44u) << "region 0, without the hole";
  EXPECT_FALSE(slots.IsInRange(4, 4));
  auto& blockage = scope.Get<BoardBlockageManager>();
  EXPECT_TRUE(blockage.IsBlocked(slots[Int2(2, 4)], Side::Bottom));
  EXPECT_TRUE(blockage.IsBlocked(slots[Int2(2, 3)], Side::Top));
  EXPECT_TRUE(blockage.IsBlocked(slots[Int2(7, 2)], Side::Left));
  // Each cell of a wall holds its own model, with the side as seen from that cell.
  const Slot& above = *slots[Int2(2, 4)];
  ASSERT_EQ(above.GetAttachments(SlotAttachmentType::Wall).size(), 1u);
  EXPECT_EQ(above.GetAttachmentModel(SlotAttachmentType::Wall)->placementSide, Side::Bottom);
  EXPECT_EQ(slots[Int2(2, 3)]->GetAttachmentModel(SlotAttachmentType::Wall)->placementSide, Side::Top);
  ASSERT_NE(slots[Int2(3, 8)]->GetAttachmentModel<GeneratorAttachmentModel>(SlotAttachmentType::Generator), nullptr);
  EXPECT_NE(slots[Int2(0, 5)]->GetAttachment(SlotAttachmentType::EntrancePortal), nullptr);
  // One tracker per goal kind, level-wide and region entries together.
  auto& targets = scope.Session<session::TargetData>();
  EXPECT_EQ(targets.TargetTrackers.size(), 3u);
  EXPECT_EQ(scope.Get<TargetManager>().GetTargetTracker(TargetItem::RedBead)->TotalRemainingAmount(), 15);
}

TEST_F(LevelScopeTest, ScopesBuiltFromRecordsReadOnceShareTheCatalogueAndEachOwnTheirTuning) {
  const auto records = level::LevelScope::SharedRecords::Load();
  level::LevelScope first("CoreGame\\Levels\\Default\\Level3", *records);
  first.animations.itemHitDelay = 0.0f;
  first.layouts.SlotSize.x += 1.0f;
  first.Play();
  EXPECT_EQ(first.items, records->items) << "one catalogue for every scope";
  EXPECT_NE(records->gameConfigs.layouts.SlotSize.x, first.layouts.SlotSize.x) << "a scope's change stays its own";

  level::LevelScope second("CoreGame\\Levels\\Default\\Level3", *records);
  EXPECT_EQ(second.layouts.SlotSize.x, records->gameConfigs.layouts.SlotSize.x);
  core::Random::InitState(7);
  second.Play();
  // The same board as a scope that reads its own records, dealt from the same generator.
  level::LevelScope alone("CoreGame\\Levels\\Default\\Level3");
  core::Random::InitState(7);
  alone.Play();
  const auto& shared = second.Get<SlotContainer>().GetAllSlots();
  const auto& own = alone.Get<SlotContainer>().GetAllSlots();
  ASSERT_EQ(shared.size(), own.size());
  for (std::size_t i = 0; i < own.size(); ++i) {
    ASSERT_EQ(shared[i]->HasItemStack(), own[i]->HasItemStack()) << own[i]->Coord.ToString();
    if (!own[i]->HasItemStack()) continue;
    const auto& a = shared[i]->CurrentItemStack->Items();
    const auto& b = own[i]->CurrentItemStack->Items();
    ASSERT_EQ(a.size(), b.size()) << own[i]->Coord.ToString();
    for (std::size_t k = 0; k < a.size(); ++k)
      EXPECT_EQ(a[k]->Model()->name, b[k]->Model()->name) << own[i]->Coord.ToString();
  }
}

TEST_F(LevelScopeTest, TheBoardStepsFrameByFrame) {
  level::LevelScope scope("CoreGame\\Levels\\Default\\Level3");
  scope.Play();
  std::vector<std::string> errors;
  auto previous = app::LogHelper::SetSink([&](core::LogLevel level, std::string_view message) {
    if (level == core::LogLevel::Error) errors.emplace_back(message);
  });
  harness.RunFrames(30);
  app::LogHelper::SetSink(previous);
  EXPECT_TRUE(errors.empty()) << errors.front();
  scope.manager->PauseGame();
  harness.RunFrames(1);
  EXPECT_FALSE(scope.manager->IsActive(scope.manager->GetSystem<InputSystem>()));
}

TEST_F(LevelScopeTest, AStepWithEmptyQueuesAllocatesNothing) {
  level::LevelScope scope("CoreGame\\Levels\\Default\\Level3");
  scope.level.hasTutorial = true;
  scope.Play();
  // The first run, the first activation and the settling of the first pieces (their falls and any matches
  // they make) are behind.
  harness.RunFrames(300);
  HitData& hits = scope.Get<FrameDataContainer>().GetData<HitData>();
  GameplayManager& manager = *scope.manager;
  const std::size_t before = tilvane::testing::AllocationCounter::Count();
  for (int i = 0; i < 1000; ++i) manager.Update();
  const std::size_t allocations = tilvane::testing::AllocationCounter::Count() - before;
  EXPECT_EQ(allocations, 0u);
  EXPECT_TRUE(hits.SlotsToHit.empty());
}

// Once its pieces have landed and their pictures sprung back, a level's board costs nothing a frame: whole
// engine frames allocate nothing, no stack is stepped and no picture moves, not even by a subnormal step of its
// spring.
TEST_F(LevelScopeTest, ABoardAtRestAllocatesNothingAndMovesNoPiece) {
  level::LevelScope scope("CoreGame\\Levels\\Default\\Level1");
  scope.animations.itemHitDelay = 0.0f;
  scope.Play();
  scope.Session<LevelData>().SetRemainingMoves(1'000'000);
  const ItemPositionSystem& positions = scope.Get<ItemPositionSystem>();
  harness.RunFrames(60);
  ASSERT_TRUE(harness.RunUntil([&] { return positions.MovingStacks() == 0; }, 3000)) << "the pieces never rested";
  // The first frames of a resting board fill the pools they reuse, and its first hint is shown (the shown hint's
  // lists grow to fit it once).
  harness.RunFor(scope.Get<app::Match3PresentationParameters>().hintDelay + 1.0);
  std::vector<engine::Vector2> rested;
  const auto& slots = scope.Get<SlotContainer>().GetCurrentRegionSlots();
  for (const Slot* slot : slots) rested.push_back(slot->CurrentItemStack ? slot->CurrentItemStack->Position : engine::Vector2{});
  // Nothing marks the board changed either: the pieces' walk, gravity and detection look only at what changed.
  const BoardRevision& revision = scope.Get<SlotContainer>().Revision();
  const std::uint64_t revisionBefore = revision.Value();
  const std::size_t before = tilvane::testing::AllocationCounter::Count();
  std::size_t moved = 0;
  for (int i = 0; i < 1000; ++i) {
    harness.Frame();
    moved += positions.MovingStacks();
  }
  EXPECT_EQ(tilvane::testing::AllocationCounter::Count() - before, 0u);
  EXPECT_EQ(moved, 0u) << "stack steps over 1000 frames at rest";
  EXPECT_EQ(revision.Value(), revisionBefore) << "board changes over 1000 frames at rest";
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (!slots[i]->CurrentItemStack) continue;
    const engine::Vector2 now = slots[i]->CurrentItemStack->Position;
    EXPECT_TRUE(std::bit_cast<std::uint64_t>(now) == std::bit_cast<std::uint64_t>(rested[i])) << slots[i]->Coord.ToString();
    EXPECT_NEAR(now.x, slots[i]->Position.x, 1e-5f);
    EXPECT_NEAR(now.y, slots[i]->Position.y, 1e-5f);
  }
}

}  // namespace
}  // namespace tilvane::board
