/*
 * Checks how a jam jar takes its colour from a hit, which later hits open it, and how an opened
 * jar counts towards the goal. Start makes the goals and initializes the systems by hand, and Hit
 * then plays one frame with a single hit on the jar, given by its cause, the item behind it and
 * its type. Results are read from the jar's layer, the goal's remaining amount, the recorded view
 * and flights, and the stack hits that the activation system brings out one frame later.
 */
#include "board/mechanics/JamJarSystem.h"

#include <gtest/gtest.h>

#include "board/mechanics/RecordingSpinePlayer.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/TestModels.h"
#include "board/systems/MechanicHitActivationSystem.h"
#include "board/testing/BoardTestScope.h"
#include "board_view/JamJarPresentationHandler.h"

namespace tilvane::board {
namespace {

using testing::BoardTestScope;

class RecordingJamJarPresentation final : public board_view::JamJarPresentationHandler {
 public:
  std::vector<std::string> flightSkins;
  std::vector<std::function<void()>> flights;
  void PlayTargetAnimation(const Item&, const TargetTracker*, const ItemModel*, BeadColor color,
                           std::function<void()> onComplete) override {
    flightSkins.push_back(GetSkinName(color));
    // The callbacks are kept but not called by these tests, so a falling goal count is due to the
    // hit itself and not to a flight that has landed.
    flights.push_back(std::move(onComplete));
  }
};

class JamJarSystemTest : public ::testing::Test {
 protected:
  JamJarSystemTest() {
    jarModel.ignoreLayer = true;
    di::DiContainer& c = scope.Container();
    c.Bind<board::IJamJarPresentationHandler>().FromInstance(presentation);
    c.BindInterfacesAndSelfTo<MechanicHitActivationSystem>().AsSingle();
    c.BindInterfacesAndSelfTo<JamJarSystem>().AsSingle();
    scope.AddBlock(0, 0, 2, 1);
    scope.FinishBoard();
    // The jar keeps to one model and one cell; the same shared item is used for the view and for
    // each recorded hit, so changes to its layer and colour carry over from hit to hit.
    const ItemModel* models[] = {&jarModel};
    auto stack = ItemStack::CreateItemStack(models);
    scope.Slots().Get({0, 0}).SetCurrentItemStack(stack);
    jar = stack->Items().front();
    view.AttachTo(*jar);
  }
  void Start(std::vector<TargetData> goals) {
    // The goals must be set before GenerateTargets reads them, and the trackers must exist before
    // a hit can lower them.
    scope.level.nonRegionSpecificTargets = std::move(goals);
    scope.Get<TargetManager>().GenerateTargets();
    scope.Get<MechanicHitActivationSystem>().Initialize();
    scope.Get<JamJarSystem>().Initialize();
    scope.Get<JamJarSystem>().OnBoardCreationComplete();
  }
  void Hit(HitCause cause, const ItemModel* causeModel, HitType type = HitType::Side) {
    scope.Frame<HitData>().Clear();
    // A null model gives a hit with no item behind it, as for a booster or another mechanic;
    // otherwise the item carries the colour that the jar is matched against.
    auto causeItem = causeModel ? std::make_shared<Item>(*causeModel, 1) : nullptr;
    scope.Frame<HitData>().ItemsStartedBeingHit.push_back(std::make_shared<ItemHitData>(jar, cause, type, causeItem));
    scope.Get<MechanicHitActivationSystem>().Update(1.0f / 60.0f);
    scope.Get<JamJarSystem>().Update(1.0f / 60.0f);
  }
  std::size_t StackHitsNextFrame() {
    // Clearing the record and updating only the activation system leaves nothing in the list
    // except what was requested in the frame before.
    scope.Frame<HitData>().Clear();
    scope.Get<MechanicHitActivationSystem>().Update(1.0f / 60.0f);
    return scope.Frame<HitData>().MechanicItemStacksToHit.size();
  }
  // This needs a jam jar goal, because the tracker is dereferenced without a check.
  std::int32_t Remaining() { return scope.Get<TargetManager>().GetTargetTracker(TargetItem::JamJar)->TotalRemainingAmount(); }

  ItemModel jarModel = test::Plain(ItemType::JamJar, 2);
  ItemModel green = test::Bead(BeadColor::Green, ItemType::GreenBead);
  ItemModel yellow = test::Bead(BeadColor::Yellow, ItemType::YellowBead);
  ItemModel rocket = test::Plain(ItemType::HorizontalRocket);
  RecordingJamJarPresentation presentation;
  testing::RecordedView view;
  BoardTestScope scope{2, 1};
  std::shared_ptr<Item> jar;
};

TEST_F(JamJarSystemTest, TheFirstMatchColoursTheJarAndOnlyItsColourOrAnExplosionOpensIt) {
  Start({{TargetItem::JamJar, 2, 0}});
  Hit(HitCause::Match, &green);
  EXPECT_EQ(scope.Get<JamJarSystem>().ColorOf(jar), BeadColor::Green);
  EXPECT_EQ(view.player.skins, (std::vector<std::string>{"Green"}));
  EXPECT_EQ(view.player.played, (std::vector<std::string>{"not_matched@0"}));
  EXPECT_EQ(jar->Layer(), 2) << "colouring does not open the jar";

  Hit(HitCause::Match, &yellow);
  // Neither a match of another colour nor a mechanic without an item may open the green jar, so
  // its layer and the goal both stay at 2.
  Hit(HitCause::GameplayMechanic, nullptr);
  EXPECT_EQ(jar->Layer(), 2);
  EXPECT_EQ(Remaining(), 2);
  EXPECT_EQ(scope.Get<JamJarSystem>().ColorOf(jar), BeadColor::Green);

  // Once the jar has a colour, a rocket opens it whatever that colour is: the layer goes from 2 to
  // 1, the goal from 2 to 1, and the flight wears the jar's green skin.
  Hit(HitCause::ExplosiveItem, &rocket);
  EXPECT_EQ(jar->Layer(), 1);
  EXPECT_EQ(Remaining(), 1);
  EXPECT_EQ(presentation.flightSkins, (std::vector<std::string>{"Green"}));
  EXPECT_EQ(StackHitsNextFrame(), 1u);

  Hit(HitCause::Match, &green);
  EXPECT_EQ(jar->Layer(), 0);
  EXPECT_EQ(Remaining(), 0);
}

TEST_F(JamJarSystemTest, AnExplosionLeavesAnUncolouredJarAloneButAFullHitOpensItEmpty) {
  Start({{TargetItem::JamJar, 2, 0}});
  Hit(HitCause::ExplosiveItem, &rocket);
  EXPECT_EQ(jar->Layer(), 2);
  EXPECT_EQ(scope.Get<JamJarSystem>().ColorOf(jar), BeadColor::None);

  // The same rocket now makes a full hit, which opens the jar although it never got a colour, so
  // the flight uses the skin for no colour.
  Hit(HitCause::ExplosiveItem, &rocket, HitType::FullHit);
  EXPECT_EQ(jar->Layer(), 1);
  EXPECT_EQ(presentation.flightSkins, (std::vector<std::string>{"Empty"}));
}

TEST_F(JamJarSystemTest, WithoutAJamJarGoalAnOpenedJarStillLosesItsLayerButNothingFlies) {
  Start({});
  Hit(HitCause::Rainbow, &green);
  EXPECT_EQ(scope.Get<JamJarSystem>().ColorOf(jar), BeadColor::Green) << "a rainbow colours an uncoloured jar";
  // The jar was coloured by the rainbow first, since an ordinary hit does not open an uncoloured
  // one. With no goal the layer and the stack hit must still follow, and only the flight is left
  // out.
  Hit(HitCause::Booster, nullptr);
  EXPECT_EQ(jar->Layer(), 1);
  EXPECT_EQ(StackHitsNextFrame(), 1u);
  EXPECT_TRUE(presentation.flights.empty());
}

TEST(JamJarPresentationHandlerTest, EachBeadColourHasItsJarSkin) {
  using board_view::JamJarPresentationHandler;
  const std::pair<BeadColor, const char*> cases[] = {
      {BeadColor::Blue, "Blue"}, {BeadColor::Red, "Red"},   {BeadColor::Green, "Green"}, {BeadColor::Yellow, "Yellow"},
      {BeadColor::Cyan, "Cyan"}, {BeadColor::Pink, "Pink"}, {BeadColor::None, "Empty"},
  };
  for (const auto& [color, skin] : cases) EXPECT_EQ(JamJarPresentationHandler::GetSkinName(color), skin);
}

}  // namespace
}  // namespace tilvane::board
