/*
 * Checks how many views the board's installer makes in advance and how markers travel between the
 * pool and the board. The fixture fills in a level's region sizes and bead colours, binds what the
 * installer needs and starts the scope; the tests then count inactive children under named scene
 * nodes. A view in use is active or elsewhere, so taking one lowers the count and giving it back
 * restores it. Pool sizes depend on the level data, so that data has to be in place before the
 * scope starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config/Match3PresentationParameters.h"
#include "app/services/CoreMetaData.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/data/LayoutsConfig.h"
#include "board/model/entities/ItemStrategyHelper.h"
#include "board/model/entities/TileStrategyHelper.h"
#include "board/systems/BoardBorderFactory.h"
#include "board/systems/EntityCreationHandler.h"
#include "board/systems/ItemFactory.h"
#include "board/systems/SlotAttachmentFactory.h"
#include "board/systems/SlotFactory.h"
#include "board/systems/TileFactory.h"
#include "board/testing/BoardTestScope.h"
#include "board_view/BoardInstaller.h"
#include "board_view/BoardViewTemplates.h"
#include "board_view/ParticleManager.h"
#include "board_view/PoolableItemSpawner.h"
#include "board_view/RocketTargetParticleController.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/HarnessTest.h"

namespace tilvane::level {
namespace {

// The board's view bindings on a level whose largest region and bead colours are given.
class BoardPoolsTest : public tilvane::testing::HarnessTest {
 protected:
  // Must be called once at the start of a test, before anything is resolved from the scope. The
  // pools are already filled when it returns, since the tests count them without running a frame.
  void Build(int largestRegion, int beadColours) {
    prefabs.Slot = "Test\\Slot";
    prefabs.SlotBorder = "Test\\SlotBorder";
    prefabs.itemStack = "Test\\ItemStack";
    prefabs.beadItem = "Test\\BeadItem";
    prefabs.explosiveItem = "Test\\ExplosiveItem";
    prefabs.rocketTargetParticle = "Test\\RocketTargetParticle";
    // The small region comes first on purpose: sizes taken from the first region instead of the
    // largest would give 3 beads, not `largestRegion`. The coordinates stay at their defaults, as
    // the tests depend on how many there are.
    board::Region& small = scope.level.regions.emplace_back();
    small.slotsCoord.resize(3);
    board::Region& large = scope.level.regions.emplace_back();
    large.slotsCoord.resize(static_cast<std::size_t>(largestRegion));
    scope.level.beadColors.resize(static_cast<std::size_t>(beadColours));
    di::DiContainer& c = scope.Container();
    // These bindings refer to members of the fixture, which therefore have to outlive the
    // container.
    c.Bind<board::LayoutsConfig>().FromInstance(layouts);
    c.Bind<board::CoreGamePrefabs>().FromInstance(prefabs);
    c.Bind<app::CoreMetaData>().FromInstance(meta);
    c.Bind<app::Match3PresentationParameters>().FromInstance(presentation);
    c.BindInterfacesAndSelfTo<board::ItemStrategyHelper>().AsSingle();
    c.BindInterfacesAndSelfTo<board::TileStrategyHelper>().AsSingle();
    c.BindInterfacesAndSelfTo<board::EntityCreationHandler>().AsSingle();
    c.BindInterfacesAndSelfTo<board::ItemFactory>().AsSingle();
    c.BindInterfacesAndSelfTo<board::TileFactory>().AsSingle();
    c.BindInterfacesAndSelfTo<board::SlotAttachmentFactory>().AsSingle();
    c.BindInterfacesAndSelfTo<board::SlotFactory>().AsSingle();
    c.BindInterfacesAndSelfTo<board::BoardBorderFactory>().AsSingle();
    // Takes the prefab paths, so it comes after they are filled in above.
    board_view::BoardViewTemplates::Register(prefabs, scope.items);
    c.Install<board_view::BoardInstaller>();
    scope.Start();
  }

  // Idle views waiting under the pool's node.
  template <class TView>
  static int Waiting(const char* node) {
    // A missing node gives -1, not 0, so a test that expects an empty pool still fails when the
    // pool's node was never made.
    engine::GameObject* group = engine::GameObject::Find(node);
    if (group == nullptr) return -1;
    int count = 0;
    for (engine::Transform* child : group->transform().Children()) {
      // Both conditions matter: the node may hold children of other kinds, and a view that is
      // active is in use even if it still hangs under the pool.
      if (child->gameObject().GetComponent<TView>() != nullptr && !child->gameObject().ActiveSelf()) ++count;
    }
    return count;
  }

  board::LayoutsConfig layouts;
  board::CoreGamePrefabs prefabs;
  app::CoreMetaData meta;
  app::Match3PresentationParameters presentation;
  // Declared last, so it is destroyed first, while the configs bound into its container are still
  // alive.
  board::testing::BoardTestScope scope{6, 6};
};

// With a largest region of 30 slots and 4 colours: 30 beads, 30 / 2 = 15 explosives, and 7
// markers, which is 30 / 4 rounded down.
TEST_F(BoardPoolsTest, PoolsPreMakeARegionOfBeadsHalfAsManySpecialsAndMarkersPerColour) {
  Build(30, 4);
  EXPECT_EQ(Waiting<board_view::PoolableItemSpawner>("Bead"), 30);
  EXPECT_EQ(Waiting<board_view::PoolableItemSpawner>("ExplosiveItem"), 15);
  EXPECT_EQ(Waiting<board_view::RocketTargetParticleController>("Particles"), 7);

  // A marker taken from the pool is the one pre-made, and released it waits again for the next target.
  auto& markers = scope.Get<board_view::RocketTargetParticleController::Factory>();
  board_view::RocketTargetParticleController* marker = markers.Create({2, 3});
  EXPECT_EQ(Waiting<board_view::RocketTargetParticleController>("Particles"), 6);
  EXPECT_EQ(marker->Cell(), (board::Int2{2, 3}));
  marker->Release();
  EXPECT_EQ(Waiting<board_view::RocketTargetParticleController>("Particles"), 7);
}

TEST_F(BoardPoolsTest, ARocketTargetMarkerStandsOnItsCellWhileItPlaysThenWaitsInThePoolAgain) {
  Build(30, 4);
  // The slot's position differs from its cell numbers, so a marker placed at (2, 3) by mistake
  // would not pass the position check.
  scope.AddSlot({2, 3}).Position = {1.5f, -2.5f};
  auto& particles = scope.Get<board_view::ParticleManager>();

  board_view::RocketTargetParticleController* marker = particles.PlayRocketTargetParticle({2, 3});
  ASSERT_NE(marker, nullptr);
  EXPECT_TRUE(marker->gameObject().ActiveSelf());
  EXPECT_EQ(marker->transform().Position(), (engine::Vector3{1.5f, -2.5f, 0.0f}));
  ASSERT_NE(marker->particle, nullptr);
  EXPECT_TRUE(marker->particle->IsPlaying());
  // A second target at the same time takes another marker; a cell without a slot leaves it where it was.
  board_view::RocketTargetParticleController* other = particles.PlayRocketTargetParticle({5, 5});
  ASSERT_NE(other, marker);
  // Two of the 7 markers are out, which leaves 5, although the second one has no slot to stand on.
  EXPECT_EQ(Waiting<board_view::RocketTargetParticleController>("Particles"), 5);

  // Both markers were started with no frame between them, so one wait covers both; the extra 0.1
  // lets the end of the burst be handled.
  harness.RunFor(marker->particle->TotalDuration() + 0.1);
  EXPECT_FALSE(marker->gameObject().ActiveSelf()) << "played out, it is no longer shown";
  EXPECT_EQ(Waiting<board_view::RocketTargetParticleController>("Particles"), 7) << "both back in the pool";

  // Released before its burst ends, it goes back once: the stopped burst does not hand it back again.
  marker = particles.PlayRocketTargetParticle({2, 3});
  marker->Release();
  // Leaves time for anything the stopped burst might still trigger before the pool is counted.
  harness.RunFor(1.0);
  EXPECT_EQ(Waiting<board_view::RocketTargetParticleController>("Particles"), 7);
  // Seven markers are waiting, so getting this same one shows that the one released last is handed
  // out first.
  EXPECT_EQ(particles.PlayRocketTargetParticle({2, 3}), marker) << "the pool hands out the waiting marker";
}

// An odd region size shows the rounding: 41 / 2 gives 20 explosives. Zero colours must give zero
// markers and not a division by zero.
TEST_F(BoardPoolsTest, ALevelWithoutBeadColoursPreMakesNoMarkers) {
  Build(41, 0);
  EXPECT_EQ(Waiting<board_view::PoolableItemSpawner>("Bead"), 41);
  EXPECT_EQ(Waiting<board_view::PoolableItemSpawner>("ExplosiveItem"), 20);
  EXPECT_EQ(Waiting<board_view::RocketTargetParticleController>("Particles"), 0);
}

}  // namespace
}  // namespace tilvane::level
