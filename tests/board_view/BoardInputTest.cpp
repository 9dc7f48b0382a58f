/*
 * Sends pointer events into the cells' SlotInputController views and checks which commands come
 * out. The views report to BoardInputManager, commands are made by the factories bound under their
 * InputCommandType, and RecordingInput takes the place of the board step, noting what arrives
 * without carrying it out. The board therefore never changes, and a test can send several moves in
 * a row from the same position. The last tests show a tutorial step on this board and check that a
 * refused move makes its view point at the right one again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "board/model/core/Command.h"
#include "board/model/core/CommandFactory.h"
#include "board/model/core/GloveInputCommand.h"
#include "board/model/core/HammerInputCommand.h"
#include "board/model/core/IInputCommandReceiver.h"
#include "board/model/core/SledgehammerInputCommand.h"
#include "board/model/core/SwapInputCommand.h"
#include "board/model/core/TapInputCommand.h"
#include "board/model/data/GeneralConfig.h"
#include "board/model/entities/TestModels.h"
#include "board/testing/BoardTestScope.h"
#include "board_view/BoardInputManager.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/data/TutorialStep.h"
#include "board_view/FrameController.h"
#include "board_view/ItemStackController.h"
#include "board_view/SlotFacade.h"
#include "board_view/SlotInputController.h"
#include "board_view/TutorialHandController.h"
#include "board_view/TutorialPresentationHandler.h"
#include "board_view/TutorialStepController.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/GameObject.h"
#include "support/HarnessTest.h"

namespace tilvane::board_view {
namespace {

using board::InputCommandType;
using board::Side;

// What reached the board step's input: each command's kind, cell and direction.
class RecordingInput final : public board::IInputCommandReceiver {
 public:
  struct Entry {
    InputCommandType type;
    board::Int2 coord;
    Side direction;
  };
  std::vector<Entry> commands;
  // The command is owned here and destroyed on return, so what the tests need is copied into an
  // Entry first.
  void Apply(std::unique_ptr<board::Command> command) override {
    const auto& p = command->Payload();
    // A command without a direction, such as a tap, keeps Side::Null.
    Entry entry{command->CommandType(), {}, Side::Null};
    // The payload may name its cell by stack or by slot; if it held both, the slot would win
    // because it is read last. The casts need the exact stored types, and any other type throws
    // std::bad_any_cast.
    if (auto it = p.find(board::Keys::ItemStack); it != p.end())
      entry.coord = std::any_cast<std::shared_ptr<board::ItemStack>>(it->second)->ParentSlot()->Coord;
    if (auto it = p.find(board::Keys::Slot); it != p.end()) entry.coord = std::any_cast<board::Slot*>(it->second)->Coord;
    if (auto it = p.find(board::Keys::Direction); it != p.end()) entry.direction = std::any_cast<Side>(it->second);
    commands.push_back(entry);
  }
};

// A 3 x 3 board of swappable beads, each cell with a view that takes pointer events and shows a frame.
class BoardInputTest : public testing::HarnessTest {
 protected:
  BoardInputTest() {
    // In world units, where neighbouring cells are 1 apart. The drags below use offsets of 0.4 and
    // more to cross it.
    general.DragThreshold = 0.35f;
    di::DiContainer& c = board.Container();
    c.Bind<board::IInputCommandReceiver>().FromInstance(static_cast<board::IInputCommandReceiver&>(input));
    c.Bind<board::GeneralConfig>().FromInstance(general);
    c.BindInterfacesAndSelfTo<BoardInputManager>().AsSingle();
    c.BindInterfacesAndSelfTo<board::CommandFactory>().AsSingle();
    // The five factories share one type, so the id is what tells them apart.
    c.BindFactory<board::Command::Factory>().To<board::SwapInputCommand>().WithId(InputCommandType::Swap);
    c.BindFactory<board::Command::Factory>().To<board::TapInputCommand>().WithId(InputCommandType::Tap);
    c.BindFactory<board::Command::Factory>().To<board::GloveInputCommand>().WithId(InputCommandType::Glove);
    c.BindFactory<board::Command::Factory>().To<board::HammerInputCommand>().WithId(InputCommandType::Hammer);
    c.BindFactory<board::Command::Factory>().To<board::SledgehammerInputCommand>().WithId(
        InputCommandType::Sledgehammer);
    // The tutorial's step views; no step shows unless a test shows one.
    prefabs.TutorialStepCanvas = "Tests\\TutorialStepCanvas";
    // Builds the least a step view needs here: a hand with a skeleton, whose track time the
    // tutorial tests read.
    engine::Resources::RegisterTemplate(prefabs.TutorialStepCanvas, [](engine::GameObject& root) {
      auto& view = root.AddComponent<TutorialStepController>();
      auto& hand = engine::GameObject::Create("Hand", &root.transform());
      view.handController = &hand.AddComponent<TutorialHandController>();
      view.handController->skeleton = &hand.AddComponent<anim::SkeletonAnimation>();
    });
    c.Bind<board::CoreGamePrefabs>().FromInstance(prefabs);
    c.BindFactory<TutorialStepController::Factory>().FromComponentInNewTemplateAtFirstArgument();
    c.BindInterfacesAndSelfTo<TutorialPresentationHandler>().AsSingle();
    board.AddBlock(0, 0, 3, 3);
    board.FinishBoard();
    bead.isSwappable = true;
    for (board::Slot* slot : board.Slots().GetAllSlots()) {
      // The nine stacks share the one bead model, so a test that changes a flag on bead changes
      // the pieces already on the board.
      const board::ItemModel* models[] = {&bead};
      slot->SetCurrentItemStack(board::ItemStack::CreateItemStack(models));
      auto& object = engine::GameObject::Create("slot");
      auto& frame = engine::GameObject::Create("frame", &object.transform());
      auto& facade = object.AddComponent<SlotFacade>();
      facade.slot = slot;
      facade.frameController = &object.AddComponent<FrameController>();
      facade.frameController->frame = &frame;
      // Hidden from the start, so a shown frame later means that a tap selected the cell.
      facade.frameController->HideFrame();
      object.AddComponent<SlotInputController>().Setup(*slot, &board.Get<BoardInputManager>(), &general);
      // InputOf and FrameShown reach the cell's view through this pointer, so it must be set
      // before a test sends events.
      slot->Facade = &facade;
    }
  }
  board::Slot& At(board::Int2 coord) { return board.Slots().Get(coord); }
  SlotInputController& InputOf(board::Int2 coord) { return *At(coord).Facade->gameObject().GetComponent<SlotInputController>(); }
  // A drag from the cell's centre through the given offsets (world units: the test has no camera).
  void Drag(board::Int2 coord, std::initializer_list<engine::Vector2> offsets) {
    SlotInputController& view = InputOf(coord);
    engine::PointerEventData data;
    // With no camera a cell's coordinate is its position: a drag of {0.5, 0} from (1,1) ends at
    // (1.5, 1).
    data.pressPosition = {float(coord.x), float(coord.y)};
    data.position = data.pressPosition;
    view.OnBeginDrag(data);
    for (engine::Vector2 offset : offsets) {
      // Offsets count from the press, not from the previous point, so {0.5, 0} followed by {0.9,
      // 0} is a total move of 0.9.
      data.position = data.pressPosition + offset;
      view.OnDrag(data);
    }
    view.OnEndDrag(data);
  }
  // The event is left empty: the cell comes from the view that is clicked, not from a position.
  void Tap(board::Int2 coord) { InputOf(coord).OnPointerClick({}); }
  bool FrameShown(board::Int2 coord) {
    return dynamic_cast<SlotFacade&>(*At(coord).Facade).frameController->IsFrameShown();
  }

  board::GeneralConfig general;
  board::CoreGamePrefabs prefabs;
  board::ItemModel bead = board::test::Bead(board::BeadColor::Red, board::ItemType::RedBead);
  RecordingInput input;
  // Declared last and so destroyed first, while the config, prefabs and input its container refers
  // to still exist.
  board::testing::BoardTestScope board{3, 3};
};

// The first offset already passes 0.35 to the right and sends the swap. The later points, even the
// one that also goes up, must add nothing until a new drag begins.
TEST_F(BoardInputTest, ADragPastTheThresholdSendsOneSwapTowardItsFirstSide) {
  Drag({1, 1}, {{0.5f, 0.0f}, {0.9f, 0.0f}, {0.5f, 0.9f}});
  ASSERT_EQ(input.commands.size(), 1u) << "nothing more in that drag";
  EXPECT_EQ(input.commands[0].type, InputCommandType::Swap);
  EXPECT_EQ(input.commands[0].coord, (board::Int2{1, 1}));
  EXPECT_EQ(input.commands[0].direction, Side::Right);

  Drag({1, 1}, {{0.0f, -0.4f}});
  ASSERT_EQ(input.commands.size(), 2u) << "a new drag may send again";
  EXPECT_EQ(input.commands[1].direction, Side::Bottom);
}

// Each axis is measured alone: {0.3, -0.3} is about 0.42 long, yet gives no side because neither
// part reaches 0.35. Reaching the threshold exactly is enough, as -0.35 shows. The horizontal axis
// is tested first, so {-0.4, -0.9} is Left although it goes further down.
TEST_F(BoardInputTest, DragDirectionsByTable) {
  struct Case {
    engine::Vector2 offset;
    Side side;
  };
  for (const Case& c : {Case{{0.3f, 0.0f}, Side::Null}, Case{{0.3f, -0.3f}, Side::Null}, Case{{0.5f, 0.0f}, Side::Right},
                        Case{{-0.35f, 0.0f}, Side::Left}, Case{{0.0f, 0.5f}, Side::Top}, Case{{0.0f, -0.5f}, Side::Bottom},
                        Case{{0.5f, 0.5f}, Side::Right}, Case{{-0.4f, -0.9f}, Side::Left}})
    EXPECT_EQ(SlotInputController::DragDirectionFor({0.0f, 0.0f}, c.offset, 0.35f), c.side)
        << c.offset.x << ", " << c.offset.y;
}

// (2,1) is in the last column, so a move to the right has no cell to swap with. Such a move must
// not use up the drag: the player can still turn to another side without letting go.
TEST_F(BoardInputTest, ADragTowardTheEdgeSendsNothingAndStaysOpen) {
  Drag({2, 1}, {{0.5f, 0.0f}});
  EXPECT_TRUE(input.commands.empty());
  SlotInputController& view = InputOf({2, 1});
  engine::PointerEventData data;
  data.pressPosition = {2.0f, 1.0f};
  view.OnBeginDrag(data);
  data.position = {2.6f, 1.0f};
  view.OnDrag(data);
  // Back at the pressed x and 0.6 up, so the side is now Top, toward (2,2).
  data.position = {2.0f, 1.6f};
  view.OnDrag(data);
  view.OnEndDrag(data);
  ASSERT_EQ(input.commands.size(), 1u) << "still open after the edge: the next side goes";
  EXPECT_EQ(input.commands[0].direction, Side::Top);
}

// The chosen booster decides what a gesture becomes. With the hammer a single tap is enough, with
// no selection first, and a drag is refused; with the glove a drag sends a Glove command that
// carries the direction.
TEST_F(BoardInputTest, BoostersTurnDragsAndTapsIntoTheirCommands) {
  auto& boosters = board.Session<board::SessionBoosterData>();
  boosters.ActiveBooster = board::Booster::Hammer;
  Drag({1, 1}, {{0.5f, 0.0f}});
  EXPECT_TRUE(input.commands.empty()) << "a Swap while a booster is chosen is blocked";
  Tap({0, 0});
  ASSERT_EQ(input.commands.size(), 1u);
  EXPECT_EQ(input.commands[0].type, InputCommandType::Hammer);
  EXPECT_EQ(input.commands[0].coord, (board::Int2{0, 0}));

  // Recorded commands are not carried out, so the test switches the booster itself.
  boosters.ActiveBooster = board::Booster::Glove;
  Drag({1, 1}, {{0.0f, 0.5f}});
  ASSERT_EQ(input.commands.size(), 2u);
  EXPECT_EQ(input.commands[1].type, InputCommandType::Glove);
  EXPECT_EQ(input.commands[1].direction, Side::Top);
}

// The first tap selects a cell. What the second does depends on where it lands: a neighbour gives
// a swap from the selected cell toward it, a distant cell takes over the selection, and the same
// cell again gives a Tap command.
TEST_F(BoardInputTest, TapsSelectSwapWithANeighbourOrActivate) {
  Tap({0, 0});
  EXPECT_TRUE(FrameShown({0, 0}));
  EXPECT_TRUE(input.commands.empty());
  Tap({1, 0});
  ASSERT_EQ(input.commands.size(), 1u);
  EXPECT_EQ(input.commands[0].type, InputCommandType::Swap);
  EXPECT_EQ(input.commands[0].coord, (board::Int2{0, 0}));
  EXPECT_EQ(input.commands[0].direction, Side::Right);
  EXPECT_FALSE(FrameShown({0, 0}));

  // The swap cleared the selection, so this tap selects afresh instead of activating (0,0).
  Tap({0, 0});
  Tap({2, 2});  // not a neighbour: the selection moves
  EXPECT_FALSE(FrameShown({0, 0}));
  EXPECT_TRUE(FrameShown({2, 2}));
  Tap({2, 2});
  ASSERT_EQ(input.commands.size(), 2u);
  EXPECT_EQ(input.commands[1].type, InputCommandType::Tap);
  EXPECT_FALSE(FrameShown({2, 2}));

  // Reaches the pieces already placed, since they share this model.
  bead.hasSingleTapActivation = true;
  Tap({1, 1});
  ASSERT_EQ(input.commands.size(), 3u) << "single-tap pieces act at once";
  EXPECT_EQ(input.commands[2].type, InputCommandType::Tap);
  EXPECT_FALSE(FrameShown({1, 1}));
}

// Three separate reasons to refuse a command, tried one after another on the same board: a locked
// cell, a cell outside the current region, and a command kind that is not allowed.
TEST_F(BoardInputTest, LockedCellsCellsOutsideTheRegionAndTutorialStepsRefuseCommands) {
  At({1, 1}).InputLockState.LockBy(board::LockCause::Tutorial);
  Drag({1, 1}, {{0.5f, 0.0f}});
  Tap({1, 1});
  EXPECT_TRUE(input.commands.empty());

  board.Slots().SetCurrentRegionSlots({{0, 0}, {1, 0}});
  Drag({2, 2}, {{-0.5f, 0.0f}});
  EXPECT_TRUE(input.commands.empty());

  // The full region is restored, so that from here the allowed command is the only thing that can
  // refuse (0,0).
  board.Slots().SetCurrentRegionSlots(board.Slots().GetCoords());
  board.Session<board::SessionInputData>().AllowedCommand = InputCommandType::Swap;
  // Without this the tap would merely select the cell and send nothing anyway, and the check below
  // would prove nothing.
  bead.hasSingleTapActivation = true;
  Tap({0, 0});
  EXPECT_TRUE(input.commands.empty()) << "only swaps are allowed";
  // (1,1) is still locked from the first part, so this swap is made between (0,0) and (1,0), which
  // are free.
  Drag({0, 0}, {{0.5f, 0.0f}});
  EXPECT_EQ(input.commands.size(), 1u);
}

// A tutorial step on the board above (with the step views every board here has): it shows the swap of (1,1) with (2,1), locks every other cell and takes
// swaps only, as the board's tutorial does. Its view has a hand; the two shown cells' pieces have views.
class TutorialInputTest : public BoardInputTest {
 protected:
  TutorialInputTest() {
    step.IsInteractable = true;
    step.HandData.HasHand = true;
    step.HandData.Type = board::HandType::Swipe;
    step.HandData.Direction = Side::Right;
    step.HandData.Coord = {1, 1};
    step.SlotsToHighlight = {{{1, 1}, true}, {{2, 1}, true}};
    // The two shown cells get stack views because the reminder pulse is read from their scale.
    for (board::Int2 coord : {board::Int2{1, 1}, board::Int2{2, 1}}) {
      auto& stackView = engine::GameObject::Create("ItemStack");
      engine::GameObject::Create("Item", &stackView.transform());  // a view with no item goes by itself
      At(coord).CurrentItemStack->ItemStackController = &stackView.AddComponent<ItemStackController>();
      pieces.push_back(&stackView.transform());
    }
  }
  void ShowStep() {
    board.Get<TutorialPresentationHandler>().HandleNextStepPresentation(step, {});
    for (board::Slot* slot : board.Slots().GetAllSlots())
      if (slot->Coord != board::Int2{1, 1} && slot->Coord != board::Int2{2, 1}) slot->InputLockState.LockBy(board::LockCause::Tutorial);
    board.Session<board::SessionInputData>().AllowedCommand = InputCommandType::Swap;
    harness.RunFrames(1);  // the view starts: the hand stands on its cell and loops its gesture
  }
  // Needs a step on show: without one the controller is null and must not be dereferenced.
  TutorialStepController& View() { return *board.Get<TutorialPresentationHandler>().CurrentStepController(); }
  // Falls back to about zero when the hand's gesture starts over, which is how the test sees a
  // restart.
  float HandTime() { return View().handController->skeleton->GetAnimationState().GetCurrent(0)->TrackTime(); }

  board::TutorialStep step;
  std::vector<engine::Transform*> pieces;
};

// Each wrong move must give exactly one reminder, whether the locked cell is where it starts or
// where it leads. The reminder restarts the hand and pulses both shown pieces; the right move
// gives none.
TEST_F(TutorialInputTest, AMoveTheStepDoesNotShowMakesTheStepPointAtItsOwnAgain) {
  ShowStep();
  ASSERT_NE(board.Get<TutorialPresentationHandler>().CurrentStepController(), nullptr);
  harness.RunFor(1.0f);
  ASSERT_GT(HandTime(), 0.5f);

  struct Case {
    const char* what;
    std::function<void()> move;
  };
  const Case wrongMoves[] = {
      {"a shown piece dragged toward a locked cell", [&] { Drag({1, 1}, {{0.0f, 0.5f}}); }},
      {"a locked piece dragged toward a shown cell", [&] { Drag({1, 2}, {{0.0f, -0.5f}}); }},
      {"a locked piece dragged between locked cells", [&] { Drag({0, 0}, {{0.5f, 0.0f}}); }},
      {"a tap on a locked cell", [&] { Tap({0, 2}); }},
  };
  int reminders = 0;
  for (const Case& c : wrongMoves) {
    SCOPED_TRACE(c.what);
    // Lets the hand get well into its gesture, so that a time below 0.05 after the move can only
    // come from a restart.
    harness.RunFor(1.0f);
    c.move();
    // The expected total grows by one per case, so a drag that reminded twice, on its move and on
    // its end, would fail.
    EXPECT_EQ(View().Reminders(), ++reminders);
    EXPECT_LT(HandTime(), 0.05f) << "the hand starts its gesture again";
    // Halfway through the pulse the pieces are clearly enlarged. After one more full duration, 1.5
    // in all, it is over and the scale must be exactly one again.
    harness.RunFor(TutorialStepController::ReminderPulseDuration * 0.5f);
    for (engine::Transform* piece : pieces) EXPECT_GT(piece->LocalScale().x, 1.1f) << "the shown pieces pulse";
    harness.RunFor(TutorialStepController::ReminderPulseDuration);
    for (engine::Transform* piece : pieces) EXPECT_EQ(piece->LocalScale(), engine::Vector3::One()) << "and come back";
  }
  // What the board refuses by its own rules still reaches it, as before: only the pointing is new.
  EXPECT_EQ(input.commands.size(), 1u);

  Drag({1, 1}, {{0.5f, 0.0f}});
  EXPECT_EQ(View().Reminders(), reminders) << "the shown swap is no reminder";
  ASSERT_EQ(input.commands.size(), 2u);
  EXPECT_EQ(input.commands.back().direction, Side::Right);
}

// The lock alone, with the tutorial as its cause, must not be enough for a reminder. Moves on the
// locked cell have to cope with there being no step view, and RemindCurrentStep answers false.
TEST_F(TutorialInputTest, WithNoStepShownALockedCellRemindsNothing) {
  At({0, 0}).InputLockState.LockBy(board::LockCause::Tutorial);
  Drag({0, 0}, {{0.5f, 0.0f}});
  Tap({0, 0});
  EXPECT_EQ(board.Get<TutorialPresentationHandler>().CurrentStepController(), nullptr);
  EXPECT_FALSE(board.Get<TutorialPresentationHandler>().RemindCurrentStep());
}

}  // namespace
}  // namespace tilvane::board_view
