/*
 * Steps the lamp system by hand on a 4 x 2 board and checks what it asks of its presentation and
 * which hits it causes. The fixture registers one chunk of four hubs in a region and announces
 * that region, which lights the first lamp. Each frame then writes at most one hit into the shared
 * HitData, updates the hit activation system and after it the lamp system, and the test reads the
 * recorder's lists and counters. A second test calls the presentation's static layout functions
 * directly, with no board.
 */
#include "board/mechanics/LampSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/model/core/GameplayEventsData.h"
#include "board/model/core/HitData.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/TestModels.h"
#include "board/systems/MechanicHitActivationSystem.h"
#include "board/testing/BoardTestScope.h"
#include "board_view/LampPresentationHandler.h"

namespace tilvane::board {
namespace {

using board::LampHubChunkData;
using board_view::LampPresentationHandler;

class RecordingLampPresentation final : public LampPresentationHandler {
 public:
  std::vector<std::int32_t> lit;
  int flights = 0;
  int explosions = 0;
  void LightUpLamp(LampHubChunkData&, std::int32_t index) override { lit.push_back(index); }
  // The completion runs inside the call, so a lamp's flight ends in the frame that starts it and
  // the next lamp is already in the recorded list when Frame returns.
  void HitLampInChunk(LampHubChunkData&, std::function<void()> onComplete) override {
    ++flights;
    if (onComplete) onComplete();
  }
  void PlayLampHubExplosionAnimation(Item&) override { ++explosions; }
};

class NoLampViews final : public LampViewFactory {
 public:
  ILampView* Create(LampData) override { return nullptr; }
};

// A T of hubs on a row of three with one below the middle, its lamps yellow then blue.
class LampSystemTest : public ::testing::Test {
 protected:
  // Hubs and region data are in place before the systems are initialised, and the region change
  // comes last because the first test expects it to have lit lamp 0.
  LampSystemTest() {
    di::DiContainer& c = scope.Container();
    c.Bind<LampPresentationHandler, board::ILampPresentationHandler>().FromInstance(presentation);
    c.Bind<LampViewFactory>().FromInstance(views);
    c.BindInterfacesAndSelfTo<MechanicHitActivationSystem>().AsSingle();
    c.BindInterfacesAndSelfTo<LampSystem>().AsSingle();
    scope.AddBlock(0, 0, 4, 2);
    scope.FinishBoard();
    for (Int2 coord : coords) hubs.push_back(Put(coord, hubModel));
    bead = Put({3, 1}, yellowModel);
    Region& region = scope.level.regions.emplace_back();
    for (int x = 0; x < 4; ++x)
      for (int y = 0; y < 2; ++y) region.slotsCoord.push_back({x, y});
    // The colours are in lighting order, lamp 0 yellow and lamp 1 blue, so a yellow match is the
    // one that counts first.
    region.lampChunks.push_back({2, BeadColor::None, Side::Right, {BeadColor::Yellow, BeadColor::Blue}, coords});
    scope.Get<MechanicHitActivationSystem>().Initialize();
    System().Initialize();
    System().OnBoardCreationComplete();
    scope.Session<GameplayEventsData>().OnRegionChange.Invoke(&region);
  }
  LampSystem& System() { return scope.Get<LampSystem>(); }
  // Replaces whatever stack the cell held and returns the new stack's only item. The model goes in
  // by address, so callers pass one that the fixture or the scope owns.
  std::shared_ptr<Item> Put(Int2 coord, const ItemModel& model) {
    const ItemModel* models[] = {&model};
    auto stack = ItemStack::CreateItemStack(models);
    scope.Slots().Get(coord).SetCurrentItemStack(stack);
    return stack->Items().front();
  }
  // One frame of `seconds` with a hit of that cause on the hub, its cause piece of that colour.
  void Frame(float seconds, std::shared_ptr<Item> hub = nullptr, HitCause cause = HitCause::Match,
             BeadColor color = BeadColor::None) {
    // Last frame's hits are dropped first, otherwise one hit would be seen again in each later
    // frame.
    scope.Frame<HitData>().Clear();
    if (hub) {
      // The cause piece goes on (3, 0), a cell outside the T, so no hub is replaced by it.
      ItemModel& causeModel = scope.OwnItemModel(test::Bead(color, ItemType::Bead));
      scope.Frame<HitData>().ItemsStartedBeingHit.push_back(
          std::make_shared<ItemHitData>(hub, cause, HitType::Side, Put({3, 0}, causeModel)));
    }
    // The activation system runs first, so hits scheduled with it by the lamp system wait for the
    // next frame. That is why the test steps once more before it counts the stacks to hit.
    scope.Get<MechanicHitActivationSystem>().Update(seconds);
    System().Update(seconds);
  }

  // The order matters: hubs[i] stands on coords[i], and index 1 is the junction that touches the
  // other three.
  const std::vector<Int2> coords{{0, 1}, {1, 1}, {2, 1}, {1, 0}};
  ItemModel hubModel = [] {
    ItemModel m = test::Plain(ItemType::LampHub);
    m.ignoreLayer = true;
    return m;
  }();
  ItemModel yellowModel = test::Bead(BeadColor::Yellow, ItemType::YellowBead);
  // Declared before the scope, so that this recorder and the view factory outlive the container
  // they are bound in.
  RecordingLampPresentation presentation;
  NoLampViews views;
  testing::BoardTestScope scope{4, 2};
  std::vector<std::shared_ptr<Item>> hubs;
  std::shared_ptr<Item> bead;
};

TEST_F(LampSystemTest, OnlyTheLitColourOrAnyOtherCauseAdvancesTheChunkOnceASecondAndTheLastLampTakesTheHubs) {
  EXPECT_EQ(presentation.lit, std::vector<std::int32_t>{0}) << "lit when its region begins";
  Frame(0.1f, hubs[0], HitCause::Match, BeadColor::Green);
  EXPECT_EQ(presentation.flights, 0);

  Frame(0.1f, hubs[1], HitCause::Match, BeadColor::Yellow);
  EXPECT_EQ(presentation.flights, 1);
  EXPECT_EQ(presentation.lit, (std::vector<std::int32_t>{0, 1}));
  for (int i = 0; i < 5; ++i) Frame(0.1f);
  // An explosive needs no matching colour, so only the one-second pause can turn this hit away:
  // five empty frames and this one make 0.6 s.
  Frame(0.1f, hubs[2], HitCause::ExplosiveItem);
  EXPECT_EQ(presentation.flights, 1) << "0.6 s later the chunk still ignores hits";

  for (int i = 0; i < 5; ++i) Frame(0.1f);
  // Six more frames bring the time to 1.2 s. Blue is the last lamp, so this hit ends the chunk:
  // one explosion for each of the four hubs, and no chunk is found for a hub any more.
  Frame(0.1f, hubs[3], HitCause::ExplosiveItem);
  EXPECT_EQ(presentation.flights, 2) << "any colour for an explosive, 1.2 s after the first";
  EXPECT_EQ(presentation.explosions, 4);
  EXPECT_EQ(System().ChunkOf(*hubs[0]), nullptr);
  Frame(0.1f);
  EXPECT_EQ(scope.Frame<HitData>().MechanicItemStacksToHit.size(), 4u) << "every hub is hit away";
  for (const auto& hub : hubs) EXPECT_EQ(hub->Layer(), 0);

  // A step of two seconds rules out the pause as the reason that nothing happens.
  Frame(2.0f, hubs[0], HitCause::ExplosiveItem);
  EXPECT_EQ(presentation.flights, 2) << "a gone chunk takes no more hits";
}

TEST(LampPresentationTest, ATOfHubsHasItsJunctionAsKeyAndSpreadsItsLampsAlongItsArms) {
  const std::vector<Int2> coords{{0, 1}, {1, 1}, {2, 1}, {1, 0}};
  ASSERT_EQ(KeyHubIndex(coords), 1);
  EXPECT_EQ(LampPresentationHandler::HubShape(true, false, true, true), "hub_horizontal");
  EXPECT_EQ(LampPresentationHandler::HubShape(false, true, false, false), "hub_down");
  EXPECT_EQ(LampPresentationHandler::HubShape(true, false, false, false), "hub_left");
  EXPECT_EQ(LampPresentationHandler::HubShape(false, false, false, false), "idle");

  LampHubChunkData chunk;
  chunk.Data.lampsCount = 4;
  chunk.Data.sortDirectrion = Side::Right;
  chunk.Lamps.resize(4, nullptr);
  // Lamp 0 sits on the key hub at (1, 1). The other three go to the arm ends, starting with the
  // sort direction: right (2, 1), then left (0, 1), then below (1, 0).
  const auto at = LampPresentationHandler::LampPositions(chunk, {1.0f, 1.0f, 0.0f}, coords);
  const std::vector<std::pair<float, float>> expected{{1, 1}, {2, 1}, {0, 1}, {1, 0}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_FLOAT_EQ(at[i].x, expected[i].first) << i;
    EXPECT_FLOAT_EQ(at[i].y, expected[i].second) << i;
  }
  // LampPositions also writes this field into the chunk it is given, so it can be checked only
  // after the call.
  EXPECT_EQ(chunk.AlternateSide, Side::Bottom) << "the last side with lamps other than the sort direction";

  // A line of three with six lamps: five along its one arm, evenly to its end.
  LampHubChunkData line;
  line.Data.lampsCount = 6;
  line.Lamps.resize(6, nullptr);
  // The arm is two units long and carries five lamps, so they stand 2 / 5 = 0.4 apart: lamp 1 at
  // 0.4 and lamp 5 at 2.0, on the last hub.
  const auto along = LampPresentationHandler::LampPositions(line, {0.0f, 0.0f, 0.0f}, {{0, 0}, {1, 0}, {2, 0}});
  for (int n = 1; n <= 5; ++n) EXPECT_FLOAT_EQ(along[static_cast<std::size_t>(n)].x, 0.4f * static_cast<float>(n));
  EXPECT_THROW(LampPresentationHandler::GetSkinName(BeadColor::None), std::out_of_range);
}

}  // namespace
}  // namespace tilvane::board
