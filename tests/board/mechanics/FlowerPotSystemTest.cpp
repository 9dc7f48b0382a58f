/*
 * Checks that flower pots are grouped by skin, that a group is sent to be hit once its pots are
 * all down to one layer, and that the backgrounds of neighbouring pots join. A test puts pots on
 * the board, calls Start and plays frames through Hit, which fills the hit record and updates the
 * activation system before the flower pot system. What the flower pot system asks for in one frame
 * shows up in the record at the activation system's next update, so results are read through
 * RequestsAfterNextFrame.
 */
#include "board/mechanics/FlowerPotSystem.h"

#include <gtest/gtest.h>

#include "board/model/entities/Item.h"
#include "board/model/entities/Slot.h"
#include "board/systems/MechanicHitActivationSystem.h"
#include "board/systems/PipelineScope.h"
#include "board_view/FlowerPotController.h"
#include "board_view/FlowerPotPresentationHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"

namespace tilvane::board {
namespace {

class RecordingFlowerPotPresentation final : public board_view::FlowerPotPresentationHandler {
 public:
  std::vector<const Item*> shrunk;
  void DestroyItemBackground(const Item& pot) override { shrunk.push_back(&pot); }
};

ItemModel Pot(const char* skin, int layer) {
  ItemModel m = test::Plain(ItemType::FlowerPot, layer);
  m.skin = skin;
  return m;
}

class FlowerPotSystemTest : public ::testing::Test {
 protected:
  FlowerPotSystemTest() {
    di::DiContainer& c = scope.board.Container();
    c.Bind<board::IFlowerPotPresentationHandler>().FromInstance(presentation);
    c.BindInterfacesAndSelfTo<MechanicHitActivationSystem>().AsSingle();
    c.BindInterfacesAndSelfTo<FlowerPotSystem>().AsSingle();
    scope.AddBlock(5, 2);
    scope.board.FinishBoard();
  }
  void Start() { scope.Start<MechanicHitActivationSystem, FlowerPotSystem>(); }
  // A frame in which the pots were hit down to the given layer.
  void Hit(std::initializer_list<std::shared_ptr<ItemStack>> stacks, int layerAfter) {
    // The record is emptied first, so that hits of an earlier frame are not read again in this
    // one.
    scope.Hits().Clear();
    for (const auto& stack : stacks) {
      const auto& pot = stack->Items().front();
      // The layer changes before the hit is recorded, so the system sees the pot as the hit left
      // it: going from 2 to 1 makes it ready, while staying at 2 does not.
      pot->ImplicitChangeLayer(layerAfter);
      scope.Hits().ItemsStartedBeingHit.push_back(
          std::make_shared<ItemHitData>(pot, HitCause::Match, HitType::Side, nullptr));
    }
    scope.board.Get<MechanicHitActivationSystem>().Update(1.0f / 60.0f);
    scope.board.Get<FlowerPotSystem>().Update(1.0f / 60.0f);
  }
  std::vector<std::shared_ptr<ItemStack>> RequestsAfterNextFrame() {
    // Only the activation system is updated here, which is enough to bring out waiting requests.
    // The list is returned by value, so the next Clear cannot empty what a test holds.
    scope.Hits().Clear();
    scope.board.Get<MechanicHitActivationSystem>().Update(1.0f / 60.0f);
    return scope.Hits().MechanicItemStacksToHit;
  }

  testing::PipelineScope scope{5, 2};
  ItemModel rose = Pot("Rose", 2);
  ItemModel tulip = Pot("Tulip", 2);
  ItemModel daisy = Pot("Daisy", 2);
  RecordingFlowerPotPresentation presentation;
};

TEST_F(FlowerPotSystemTest, AGroupClearsWholeWhenItsLastPotIsWornDown) {
  auto first = scope.Put({0, 0}, {&rose});
  auto second = scope.Put({1, 0}, {&rose});
  auto other = scope.Put({3, 0}, {&tulip});
  Start();

  Hit({first}, 1);
  EXPECT_TRUE(RequestsAfterNextFrame().empty());
  Hit({second, other}, 2);
  EXPECT_TRUE(RequestsAfterNextFrame().empty()) << "a pot still at two layers is not ready";
  Hit({second}, 1);
  const auto requests = RequestsAfterNextFrame();
  // The first pot was worn down to 1 two hits earlier and still counts, so lowering the second
  // completes the pair and both stacks are requested, although only one was hit in this frame.
  EXPECT_EQ(requests, (std::vector<std::shared_ptr<ItemStack>>{first, second}));
  EXPECT_EQ(presentation.shrunk.size(), 2u);

  Hit({first}, 0);
  EXPECT_TRUE(RequestsAfterNextFrame().empty()) << "a cleared group is cleared once";
  Hit({other}, 1);
  EXPECT_EQ(RequestsAfterNextFrame(), (std::vector<std::shared_ptr<ItemStack>>{other}));
}

TEST_F(FlowerPotSystemTest, EverySkinButTheFirstFormsTheSecondGroup) {
  auto a = scope.Put({0, 0}, {&rose});
  auto b1 = scope.Put({1, 0}, {&tulip});
  auto b2 = scope.Put({2, 0}, {&daisy});
  Start();
  // Tulip and daisy share a group although their skins differ, so b1 at layer 1 has to wait for
  // b2, which is still at 2.
  Hit({b1}, 1);
  EXPECT_TRUE(RequestsAfterNextFrame().empty());
  Hit({b2}, 1);
  EXPECT_EQ(RequestsAfterNextFrame(), (std::vector<std::shared_ptr<ItemStack>>{b1, b2}));
}

TEST_F(FlowerPotSystemTest, BackgroundsJoinSameSkinNeighboursLeftRightAndAbove) {
  // Start is not called, because the neighbours are worked out from the slots alone.
  scope.Put({0, 0}, {&rose});
  scope.Put({1, 0}, {&rose});
  scope.Put({2, 0}, {&rose});
  scope.Put({3, 0}, {&tulip});
  scope.Put({1, 1}, {&rose});
  using N = board_view::FlowerPotPresentationHandler;
  auto at = [&](int x, int y) { return N::NeighboursOf(scope.board.Slots().Get({x, y})); };
  EXPECT_TRUE(at(0, 0).right && !at(0, 0).left);
  EXPECT_TRUE(at(1, 0).right && at(1, 0).left && at(1, 0).top);
  EXPECT_TRUE(!at(2, 0).right && at(2, 0).left) << "another skin breaks the row";
  EXPECT_TRUE(!at(3, 0).right && !at(3, 0).left);
  // The board is two cells high, so nothing stands above (1, 1); the rose below it at (1, 0) must
  // not count as a top neighbour.
  EXPECT_FALSE(at(1, 1).top) << "only the pot above is looked at";

  auto& view = engine::GameObject::Create("Pot");
  auto& background = view.AddComponent<board_view::FlowerPotController>();
  background.spriteRenderer = &view.AddComponent<engine::SpriteRenderer>();
  background.verticalConnection = &engine::GameObject::Create("Joint", &view.transform());
  background.singleSprite = "single";
  background.centerSprite = "center";
  background.leftSprite = "left";
  background.rightSprite = "right";
  const struct {
    bool right, left, top;
    const char* sprite;
  } cases[] = {{true, false, true, "right"}, {false, true, false, "left"}, {true, true, false, "center"},
               {false, false, false, "single"}};
  for (const auto& c : cases) {
    // One component goes through all the cases, so each call must also undo the one before: the
    // joint switched on by the first case has to be off again after the second.
    background.SetupBackground(c.right, c.left, c.top);
    EXPECT_EQ(background.spriteRenderer->sprite, c.sprite);
    EXPECT_EQ(background.verticalConnection->ActiveSelf(), c.top);
  }
}

}  // namespace
}  // namespace tilvane::board
