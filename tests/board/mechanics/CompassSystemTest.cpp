/*
 * Checks which hits damage a compass, how its hand turns after a move and what happens when its
 * last layer goes. The fixture puts one compass in the middle of a board of beads, with a
 * recording skeleton player and a presentation that holds its flights. A test writes hits and
 * moves into the frame's data and calls Step, which updates CompassSystem, ends the frame and lets
 * the mechanic queue pass on follow-up hits. Layers, the facing side, played animations and the
 * goal's tracker show the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/mechanics/CompassSystem.h"
#include "board/model/core/HitData.h"
#include "board/model/core/HitRecords.h"
#include "board/model/core/SessionStabilityData.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/core/UserActionData.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/TestModels.h"
#include "board/systems/MechanicHitActivationSystem.h"
#include "board/testing/ExplosionTestBoard.h"
#include "board_view/CompassPresentationHandler.h"
#include "level_scene/TargetItemController.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::ExplosionTestBoard;

// Records what the skeleton is asked to play, with its track and whether it loops or waits its turn.
class RecordingPlayer final : public IEntitySpineAnimationController {
 public:
  std::vector<std::string> played;
  void Setup(std::string_view, std::string_view) override {}
  void Play(std::string_view name, Action, bool loop, std::int32_t track) override {
    // An entry reads as name, track and loop flag, for example "idle_2@0" or, when queued behind
    // another, "then idle_1_90@1 loop". The completion action is dropped, so nothing that waits
    // for an animation's end runs.
    played.push_back(std::string(name) + "@" + std::to_string(track) + (loop ? " loop" : ""));
  }
  bool TryPlay(std::string_view name, Action onComplete, bool loop, std::int32_t track) override {
    Play(name, std::move(onComplete), loop, track);
    // Each animation is reported as present, so the path for a missing one is not taken in these
    // tests.
    return true;
  }
  void AddToPlayList(std::string_view name, Action, bool loop, std::int32_t track) override {
    played.push_back("then " + std::string(name) + "@" + std::to_string(track) + (loop ? " loop" : ""));
  }
  void AddActionToRunAfterAnimationDuration(std::string_view, Action) override {}
  float GetAnimationDuration(std::string_view) const override { return 1.0f; }
  SortingLayerData GetSortingLayerData() const override { return {}; }
  void ChangeSortingLayerAndOrder(std::string_view, std::int32_t) override {}
  void ChangeSortingOrder(std::int32_t) override {}
  void SetupTargetBone(EntityFacade&, TargetItem) override {}
  void SetEmptyAnimation(std::int32_t) override {}
};

class CompassView final : public ItemFacade {};

// Holds the flights to the goal icon until the test lands them.
class HeldCompassPresentation final : public board_view::CompassPresentationHandler {
 public:
  void PlayToTargetAnimation(Item& item, std::function<void()> onComplete, const TargetTracker*) override {
    flown.push_back(&item);
    // The goal icon counts the item as pending until the test calls this.
    landings.push_back(std::move(onComplete));
  }
  std::vector<Item*> flown;
  std::vector<std::function<void()>> landings;
};

// A 3x3 board of beads with a compass in the middle, facing Left, with two layers.
class CompassSystemTest : public tilvane::testing::HarnessTest {
 protected:
  // The choice has to come in through the constructor, because the whole board is set up here and
  // the goal must be in the level before GenerateTargets runs.
  explicit CompassSystemTest(bool withGoal = true) {
    board = std::make_unique<ExplosionTestBoard>(std::vector<std::string_view>{"bgr", "r.b", "gbr"},
                                                 [this](di::DiContainer& c) {
                                                   c.Bind<board::ICompassPresentationHandler>().FromInstance(
                                                       presentation);
                                                   c.BindInterfacesAndSelfTo<CompassSystem>().AsSingle();
                                                 });
    ItemModel model = test::Plain(ItemType::Compass, 2);
    model.ignoreLayer = true;
    model.hasManualTargetHandling = true;
    model.direction = Side::Left;
    model.relatedTargetItems = {TargetItem::Compass};
    // The local model ends with the constructor, so the board takes ownership of a model and the
    // stack is built from that one.
    compassModel = &board->OwnItemModel(model);
    board->Put(board->SlotAt({1, 1}), *compassModel);
    compass = board->StackAt({1, 1})->GetItem(ItemType::Compass);
    // The player is attached before OnBoardCreationComplete, otherwise the opening animations
    // would not be recorded.
    view.entitySpineAnimationController = &player;
    compass->Facade = &view;
    if (withGoal) board->level.nonRegionSpecificTargets = {{TargetItem::Compass, 3, 0}};
    board->Get<TargetManager>().GenerateTargets();
    tracker = board->Get<TargetManager>().GetTargetTracker(TargetItem::Compass);
    // Without a goal there is no tracker, so there is no icon to create and display stays null.
    if (tracker) {
      display = static_cast<level::TargetItemController*>(board->Get<level::TargetItemController::Factory>().Create(tracker));
      tracker->SetTargetPresentationController(display);
    }
    System().OnBoardCreationComplete();
  }
  CompassSystem& System() { return board->System<CompassSystem>(); }
  Item& BeadAt(Int2 coord) { return *board->StackAt(coord)->Items()[0]; }
  void Hit(HitCause cause, HitType type, Item* causeItem) {
    // A null causeItem makes a hit that comes from no particular piece, and so from no side.
    board->Frame<HitData>().ItemsStartedBeingHit.push_back(std::make_shared<ItemHitData>(
        compass->shared_from_this(), cause, type, causeItem ? causeItem->shared_from_this() : nullptr));
  }
  void Move() { board->Frame<UserActionData>().SuccessfulTaps.push_back(ItemStack::CreateItemStack()); }
  // One step; returns how many follow-up hits the compass's stack was given (passed on by the queue next step).
  std::size_t Step() {
    // The follow-up is requested in this update but reaches the hit records only through the
    // queue, after the frame has ended. It is counted before the second EndFrame and is not
    // applied to the compass, so a test that needs its effect adds the hit by hand.
    System().Update(0.02f);
    board->EndFrame();
    board->System<MechanicHitActivationSystem>().Update(0.02f);
    const std::size_t followUps = board->Frame<HitData>().MechanicItemStacksToHit.size();
    board->EndFrame();
    return followUps;
  }
  void StableFor(int frames) { board->Session<SessionStabilityData>().StabilityFrames = frames; }
  // Only for a compass that is still in play: DataOf gives null once it is finished.
  Side Facing() { return System().DataOf(*compass)->FacingSide; }

  HeldCompassPresentation presentation;
  RecordingPlayer player;
  CompassView view;
  std::unique_ptr<ExplosionTestBoard> board;
  const ItemModel* compassModel = nullptr;
  Item* compass = nullptr;
  TargetTracker* tracker = nullptr;
  level::TargetItemController* display = nullptr;
};

TEST_F(CompassSystemTest, TheBoardsCompassesShowTheirLayerAndHandAtTheStart) {
  // The hand plays on track 1 and the body on track 0. Left is shown as 180 degrees.
  EXPECT_EQ(player.played, (std::vector<std::string>{"idle_2_180@1", "idle_2@0"}));
  EXPECT_EQ(Facing(), Side::Left);
}

TEST_F(CompassSystemTest, AMatchDamagesOnlyFromTheFacedSideAndWithTwoLayersItsMirror) {
  // The y axis points up, so (1, 2) lies above the middle cell. The hand faces Left and its mirror
  // is Right, so a match from the top takes nothing.
  Hit(HitCause::Match, HitType::Side, &BeadAt({1, 2}));  // top
  Hit(HitCause::Match, HitType::SideTouch, &BeadAt({0, 0}));  // diagonal
  EXPECT_EQ(Step(), 0u);
  EXPECT_EQ(compass->Layer(), 2);

  Hit(HitCause::Match, HitType::Side, &BeadAt({2, 1}));  // right: the mirror of Left
  EXPECT_EQ(Step(), 1u);
  EXPECT_EQ(compass->Layer(), 1);
  EXPECT_EQ(player.played.back(), "idle_1_180@1");

  StableFor(30);
  Step();
  Hit(HitCause::Match, HitType::Side, &BeadAt({2, 1}));
  EXPECT_EQ(Step(), 0u) << "one layer left: the facing side only";
  // No move has been made, so the hand still faces Left, and (0, 1) is the cell on that side.
  Hit(HitCause::Match, HitType::Direct, &BeadAt({0, 1}));
  EXPECT_EQ(Step(), 1u);
  EXPECT_EQ(compass->Layer(), 0);
}

TEST_F(CompassSystemTest, TheMovesOwnMatchIsJudgedBeforeTheHandTurnsAndItsFollowUpDoesNotCountAgain) {
  // This match comes from the right, the mirror of Left. Had the hand turned to Top first, the
  // mirror would be Bottom and the hit would take nothing, so the layer loss shows that hits are
  // judged before the turn.
  Hit(HitCause::Match, HitType::Side, &BeadAt({2, 1}));
  Move();
  EXPECT_EQ(Step(), 1u);
  EXPECT_EQ(compass->Layer(), 1);
  EXPECT_EQ(Facing(), Side::Top) << "a quarter clockwise from Left";
  // Only the last two entries matter. Their names already carry layer 1, so the turn is drawn with
  // the layer left after the hit, from 180 degrees (Left) to 90 (Top).
  EXPECT_EQ(std::vector<std::string>(player.played.end() - 2, player.played.end()),
            (std::vector<std::string>{"transition_1_180_to_90@1", "then idle_1_90@1 loop"}));

  // Plays the part of the follow-up that Step counted but did not apply. It must not cost a second
  // layer for the same match.
  Hit(HitCause::GameplayMechanic, HitType::Direct, nullptr);
  EXPECT_EQ(Step(), 0u);
  EXPECT_EQ(compass->Layer(), 1) << "its own follow-up takes nothing";
  Hit(HitCause::GeneralHit, HitType::Direct, nullptr);
  Step();
  EXPECT_EQ(compass->Layer(), 0) << "a general hit counts again";
}

TEST_F(CompassSystemTest, SpecialPiecesBoostersAndFullHitsDamageFromAnywhere) {
  const struct {
    HitCause cause;
    HitType type;
  } cases[] = {{HitCause::ExplosiveItem, HitType::Direct},
               {HitCause::Booster, HitType::Direct},
               {HitCause::Match, HitType::FullHit}};
  for (const auto& c : cases) {
    // Restores both layers so that each case starts alike and is expected to go from 2 to 1.
    compass->SetLayer(2);
    StableFor(30);
    Step();
    StableFor(0);
    // The bead is above the compass, which is neither the faced side nor its mirror, so only the
    // cause or the full-hit type can let the damage through.
    Hit(c.cause, c.type, &BeadAt({1, 2}));
    Step();
    EXPECT_EQ(compass->Layer(), 1) << static_cast<int>(c.cause);
  }
}

TEST_F(CompassSystemTest, AFinishedCompassCountsForTheGoalFliesToItsIconAndTurnsNoMore) {
  compass->SetLayer(1);
  Hit(HitCause::ExplosiveItem, HitType::Direct, nullptr);
  Step();
  // The goal of 3 drops to 2 when the last layer goes, before the flight has landed.
  EXPECT_EQ(tracker->TotalRemainingAmount(), 2);
  ASSERT_EQ(presentation.flown, std::vector<Item*>{compass});
  // One gathering stays open on the icon while the compass is in the air, and the landing callback
  // closes it.
  EXPECT_EQ(display->PendingGatherings(), 1);
  presentation.landings[0]();
  EXPECT_EQ(display->PendingGatherings(), 0);

  // Taken after the finishing hit, so that an animation started by the next move would show as a
  // longer list.
  const std::size_t shown = player.played.size();
  Move();
  Step();
  EXPECT_EQ(player.played.size(), shown) << "no longer turns";
  EXPECT_EQ(System().DataOf(*compass), nullptr);
}

class CompassWithoutGoalTest : public CompassSystemTest {
 protected:
  CompassWithoutGoalTest() : CompassSystemTest(false) {}
};

TEST_F(CompassWithoutGoalTest, AFinishedCompassIsRemovedWithoutAFlight) {
  compass->SetLayer(1);
  Hit(HitCause::Booster, HitType::Direct, nullptr);
  EXPECT_EQ(Step(), 1u) << "the follow-up hit that finishes it";
  // With no goal there is no icon to fly to, yet the follow-up hit is still requested, so removal
  // does not depend on a flight.
  EXPECT_TRUE(presentation.flown.empty());
}

TEST(CompassPresentationTest, NamesCarryTheLayerAndTheHandsDegrees) {
  using board_view::CompassPresentationHandler;
  // The side given is the one the hand starts from: Top is 90 degrees and a quarter clockwise
  // leads to Right at 0. From Right the name goes on to 270, not to -90.
  EXPECT_EQ(CompassPresentationHandler::RotationName(2, Side::Top), "transition_2_90_to_0");
  EXPECT_EQ(CompassPresentationHandler::RotationName(2, Side::Right), "transition_2_0_to_270");
  EXPECT_EQ(CompassPresentationHandler::HandIdleName(1, Side::Bottom), "idle_1_270");
  // Only the four straight sides have degrees; a diagonal one throws instead of giving a name.
  EXPECT_THROW(CompassPresentationHandler::HandIdleName(1, Side::TopLeft), std::out_of_range);
}

}  // namespace
}  // namespace tilvane::board
