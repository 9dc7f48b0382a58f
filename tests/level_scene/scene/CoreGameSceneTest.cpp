/*
 * Plays the level scene end to end over a started application, from building a level to winning,
 * losing or leaving it. Each test calls CoreGameScene::Build, drives frames through the harness,
 * presses buttons or changes the popup state, and reads the result from scene objects, session
 * records and player data. Popups follow CoreSceneStateManager, while play itself follows
 * CoreGameStateManager. The derived fixtures begin with a resting board, so that lose popups,
 * menus and adverts open from a played level. Settings that the scene reads while it is built have
 * to be changed before Build.
 */
#include "level_scene/scene/CoreGameScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "analytics/CoreLevelAnalyticsData.h"
#include "app/audio/AudioItems.h"
#include "app/audio/AudioManager.h"
#include "app/composition/GameRoot.h"
#include "app/config/AdNetworkConfig.h"
#include "app/config/LocalizationConfigs.h"
#include "app/config/LuckyBetConfig.h"
#include "app/config/ShopPackages.h"
#include "app/config/Sprites.h"
#include "app/config/UIPrefabs.h"
#include "app/services/CoreMetaData.h"
#include "app/states/GameStateManager.h"
#include "board/model/core/BoardStabilityHandler.h"
#include "board/model/core/CoreSceneState.h"
#include "board/model/core/GameState.h"
#include "board/model/core/GameplayEventsData.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/LevelEndingData.h"
#include "board/model/core/SessionBoosterData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/SessionInputData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/TargetData.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/core/TutorialData.h"
#include "board/model/data/AnimationsConfig.h"
#include "board/model/data/ExplosionType.h"
#include "board/model/data/LevelModel.h"
#include "board/model/entities/Slot.h"
#include "board_view/BoardDisappearPresentationHandler.h"
#include "board_view/BoardShufflingPresentationHandler.h"
#include "board_view/BonusTimePresentationHandler.h"
#include "board_view/CameraController.h"
#include "board_view/EffectMovementController.h"
#include "board_view/ItemController.h"
#include "board_view/ItemData.h"
#include "board_view/ItemFacadeView.h"
#include "board_view/LevelPreWinPresentationHandler.h"
#include "board_view/TutorialArrowController.h"
#include "board_view/TutorialHandController.h"
#include "board_view/TutorialPresentationHandler.h"
#include "board_view/TutorialStepController.h"
#include "economy/offers/LuckyBetManager.h"
#include "economy/shop/AdNetworkManager.h"
#include "economy/shop/ShopOpenSource.h"
#include "economy/shop/ShopStateManager.h"
#include "level_scene/CoreGameStateManager.h"
#include "level_scene/CoreSceneData.h"
#include "level_scene/CoreSceneStateManager.h"
#include "level_scene/TargetItemController.h"
#include "level_scene/flow/CoreSceneBackController.h"
#include "level_scene/hud/LevelTargetController.h"
#include "level_scene/hud/TargetItemView.h"
#include "level_scene/popups/LosePopupController.h"
#include "level_scene/popups/PreRetryPopupController.h"
#include "level_scene/popups/RemainedTargetItemController.h"
#include "level_scene/popups/TargetIconController.h"
#include "live_events/MissionsManager.h"
#include "live_events/super_ball/SuperBallManager.h"
#include "live_events/screens/RopeController.h"
#include "live_events/screens/RopeItemController.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/services/AdvertSandbox.h"
#include "platform/services/AnalyticsRecorder.h"
#include "social/IProfileAvatars.h"
#include "storage/AdZone.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"
#include "storage/SettingsData.h"
#include "ui/kit/PurchaseRewardController.h"
#include "ui/kit/UIHelper.h"
#include <algorithm>
#include <vector>
#include "platform/di/Context.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "support/HarnessTest.h"

namespace tilvane::level {
namespace {

// The level scene built over the started application, as the game enters a level from the map.
class CoreGameSceneTest : public tilvane::testing::HarnessTest {
 protected:
  // Registers the templates, starts the application, and adds an empty scene to leave for. The
  // tests call Build themselves, because some first have to pick the level or the screen size.
  CoreGameSceneTest() {
    app::GameRoot::RegisterTemplates();
    root.Start();
    auto& scenes = harness.Engine().Scenes();
    scenes.RegisterScene("Elsewhere", [](engine::Scene&) {});
    // A level left by a scene load is kept until the next scene is in. This handler then releases
    // it, so its objects do not lose their context while they still run.
    scenes.sceneLoaded.Add([](engine::Scene&, engine::LoadSceneMode) { CoreGameScene::EndRetired(); });
  }
  // First ends a level that may still run, then unloads its objects by loading the empty scene,
  // and last releases contexts that wait for release. Several tests have ended the level already,
  // so End also runs here without a running one.
  ~CoreGameSceneTest() override {
    CoreGameScene::End();
    LeaveTheScene();
    CoreGameScene::EndRetired();
  }

  // A scene load takes some frames, so this runs until the loader is idle. Tests use it for going
  // to the map, and the destructor uses it for cleaning up.
  void LeaveTheScene() {
    harness.Engine().Scenes().LoadScene("Elsewhere");
    harness.RunUntil([&] { return !harness.Engine().Scenes().IsLoading(); }, 60);
  }

  // The container of the running level. Running is null before Build and after End, so this and
  // the helpers built on it may be used just between the two.
  di::DiContainer& Level() { return CoreGameScene::Running()->Container(); }
  board::CoreSceneState PopupState() { return Level().Resolve<CoreSceneStateManager>().CurrentState(); }
  board::GameState FlowState() { return Level().Resolve<CoreGameStateManager>().CurrentState(); }
  // Gives a marker text for an object it cannot find, so a failed comparison names the problem and
  // the test goes on. The object found must carry a Text.
  static std::string TextOf(const char* path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    return object != nullptr ? object->GetComponent<gui::Text>()->GetText() : "<missing>";
  }
  // Unlike TextOf, this also finds objects that are switched off, which tests need in order to
  // check that a button or panel is hidden.
  static engine::GameObject& Object(const char* path) {
    engine::GameObject* object = engine::Engine::Current().Find(path, true);
    EXPECT_NE(object, nullptr) << path;
    return *object;
  }
  // Runs until the goal popup has closed itself and the board is being played.
  void PlayPastTheGoalPopup() {
    // The popup closes itself after its show time, so no tap is needed. The board state is the
    // sign that it has finished.
    ASSERT_TRUE(harness.RunUntil([&] { return PopupState() == board::CoreSceneState::Board; }, 600));
  }
  // And on until the first board has come to rest and takes the player's input.
  void PlayToTheRestingBoard() {
    PlayPastTheGoalPopup();
    auto& input = Level().Resolve<board::SessionDataContainer>().GetData<board::SessionInputData>();
    // Entering the board state is not enough for play: pieces still fall in, and the Gravity lock
    // stays until they have settled.
    ASSERT_TRUE(harness.RunUntil([&] { return !input.IsLockedBy(board::LockCause::Gravity); }, 900));
  }

  // The harness lives in the base class, so it is built before this root and destroyed after it.
  app::GameRoot root{harness.Engine()};
};

// Follows a new player's first level from the build to the start of play: board, HUD, goal
// counters, goal popup, and the switch to gameplay.
TEST_F(CoreGameSceneTest, BuildsTheLevelWithItsHudAndOpensTheGoalPopupOverIt) {
  ASSERT_EQ(CoreGameScene::Running(), nullptr);
  di::Context& scene = CoreGameScene::Build(root.RootContext());
  ASSERT_EQ(CoreGameScene::Running(), &scene);

  const auto& level = Level().Resolve<board::LevelModel>();
  EXPECT_EQ(level.levelNumber, 1);
  // The first level's board is a full rectangle, so the number of slots equals width times height.
  EXPECT_EQ(Level().Resolve<board::SlotContainer>().GetCurrentRegionSlots().size(),
            static_cast<std::size_t>(level.boardSizeX * level.boardSizeY));
  EXPECT_NE(Level().Resolve<board_view::CameraController>().Camera, nullptr);

  // The HUD reads the built level at once: its number, its moves and its goals.
  const int moves = Level().Resolve<board::SessionDataContainer>().GetData<board::LevelData>().RemainingMoves();
  EXPECT_GT(moves, 0);
  EXPECT_EQ(TextOf("CoreGameCanvas/MovesPanel/MovesText"), std::to_string(moves));
  harness.RunFrames(12);  // the level number is written a few frames in, as every right-to-left text
  EXPECT_EQ(TextOf("CoreGameCanvas/LevelNumber"), "1");
  // One goal counter per goal, in the level's order, each with the goal's icon and remaining amount.
  const auto& trackers = Level().Resolve<board::SessionDataContainer>().GetData<board::session::TargetData>().TargetTrackers;
  // Counters, trackers and the level's targets are compared by index below, so all three must have
  // the same length first.
  const auto counters = Object("CoreGameCanvas/GoalsPanel/TargetsContainer").transform().Children();
  ASSERT_EQ(counters.size(), level.targets.size());
  ASSERT_EQ(trackers.size(), counters.size());
  for (std::size_t i = 0; i < counters.size(); ++i) {
    const auto* view = counters[i]->gameObject().GetComponent<TargetItemView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->iconImage->sprite, Level().Resolve<ui::UIHelper>().GetTargetIconSprite(trackers[i]->Type));
    EXPECT_EQ(view->countText->GetText(), std::to_string(trackers[i]->TotalRemainingAmount()));
    // While a goal is open its number shows and its tick is hidden; reaching the goal swaps the
    // two.
    EXPECT_TRUE(view->countText->gameObject().ActiveSelf());
    EXPECT_FALSE(view->tickSkeletonGraphic->gameObject().ActiveSelf());
  }
  EXPECT_NE(TextOf("CoreGameCanvas/LevelTargetPopup/GoalsText"), "");
  // Gathered pieces fly up to the counters, above the board's top row, each to its own counter.
  float top = -1e9f;
  // Finds the highest slot on the board, the line that the fly-up points of all counters have to
  // clear by half a unit.
  for (board::Slot* slot : Level().Resolve<board::SlotContainer>().GetCurrentRegionSlots())
    top = std::max(top, slot->Position.y);
  for (std::size_t i = 0; i < trackers.size(); ++i) {
    const auto* counter = trackers[i]->GetTargetPresentationController();
    ASSERT_NE(counter, nullptr);
    EXPECT_GT(counter->TargetWorldPosition().y, top + 0.5f) << i;
    // Every counter after the first must lie to the right of the one before. Equal points would
    // mean that pieces of different goals fly to the same spot.
    if (i > 0) {
      const auto* left = trackers[i - 1]->GetTargetPresentationController();
      EXPECT_GT(counter->TargetWorldPosition().x, left->TargetWorldPosition().x) << "in a row, in the level's order";
    }
  }

  // The goal popup is up and the level waits for it; it closes itself after its show time.
  EXPECT_EQ(PopupState(), board::CoreSceneState::LevelTarget);
  // Two state machines are checked together: the goal popup is up and the flow waits. Gameplay
  // begins when the popup has gone.
  EXPECT_EQ(FlowState(), board::GameState::WaitForStart);
  EXPECT_TRUE(Object("CoreGameCanvas/LevelTargetPopup").ActiveSelf());
  const auto icons = Object("CoreGameCanvas/LevelTargetPopup/Targets").transform().Children();
  ASSERT_EQ(icons.size(), level.targets.size()) << "one goal icon per goal";
  for (std::size_t i = 0; i < icons.size(); ++i) {
    const auto* icon = icons[i]->gameObject().GetComponent<TargetIconController>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Target(), level.targets[i]) << "in the level's order";
  }
  const float shown = Level().Resolve<board::AnimationsConfig>().LevelTargetShowDuration;
  // Half the configured show time must not be enough to close the popup. The time is read from the
  // config, so a new duration does not break the test.
  harness.RunFor(shown * 0.5);
  EXPECT_EQ(PopupState(), board::CoreSceneState::LevelTarget);
  PlayPastTheGoalPopup();
  EXPECT_EQ(FlowState(), board::GameState::Gameplay);
  // Removal of the popup object takes a frame beyond the state change.
  harness.Frame();
  // The search includes objects that are switched off, so this proves the popup was destroyed and
  // not merely hidden.
  EXPECT_EQ(engine::Engine::Current().Find("CoreGameCanvas/LevelTargetPopup", true), nullptr) << "the popup is gone";
}

// The lock has to outlast the goal popup: gameplay starts first, the pieces fall in, and input
// opens after that.
TEST_F(CoreGameSceneTest, InputOpensOnlyOnceTheFirstBoardHasComeToRest) {
  CoreGameScene::Build(root.RootContext());
  auto& input = Level().Resolve<board::SessionDataContainer>().GetData<board::SessionInputData>();
  EXPECT_TRUE(input.IsLocked()) << "no drag while the level opens";
  PlayPastTheGoalPopup();
  ASSERT_EQ(FlowState(), board::GameState::Gameplay);
  // The first board falls in while the level is already played: a drag now would move falling pieces.
  harness.RunFrames(3);
  // The flow state already says Gameplay here, so code that wants to know whether a drag is
  // allowed has to ask the input lock and not the flow state.
  EXPECT_TRUE(input.IsLocked());
  auto& stability = Level().Resolve<board::BoardStabilityHandler>();
  ASSERT_TRUE(harness.RunUntil([&] { return !input.IsLocked(); }, 900)) << "input opens once the board rests";
  // Two independent signs must agree at the moment the lock opens: the stability handler reports
  // rest, and each slot holds a piece.
  EXPECT_TRUE(stability.IsInStableWaitingState());
  for (board::Slot* slot : Level().Resolve<board::SlotContainer>().GetCurrentRegionSlots())
    EXPECT_TRUE(slot->HasAnyItem()) << "the board is full when input opens: " << slot->Coord.ToString();
}

// A view copies facts about its piece when it is set up. The test compares each copy with the
// model, which would reveal a view that kept data from another piece.
TEST_F(CoreGameSceneTest, EachPiecesViewKeepsWhatItWasSetUpFrom) {
  CoreGameScene::Build(root.RootContext());
  PlayPastTheGoalPopup();
  int checked = 0;
  for (board::Slot* slot : Level().Resolve<board::SlotContainer>().GetCurrentRegionSlots()) {
    // Pieces may still be falling in at this time, so empty slots are expected and skipped.
    if (!slot->HasAnyItem()) continue;
    const auto& items = slot->CurrentItemStack->Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
      // The model knows its view through an interface; the cast checks that the real view class
      // stands behind it.
      auto* view = dynamic_cast<board_view::ItemFacadeView*>(items[i]->Facade);
      ASSERT_NE(view, nullptr) << slot->Coord.ToString();
      ASSERT_NE(view->itemController, nullptr);
      const board_view::ItemData& data = view->itemController->Data();
      EXPECT_EQ(data.Item, items[i].get()) << slot->Coord.ToString();
      EXPECT_EQ(data.Facade, items[i]->Facade);
      EXPECT_EQ(data.Transform, &view->transform());
      // One slot can hold several pieces in a stack, and the index is the position in that stack.
      // The first piece in a stack has 0.
      EXPECT_EQ(data.Index, static_cast<std::int32_t>(i)) << "its place in its stack";
      EXPECT_EQ(data.SkeletonDataAsset, items[i]->Model()->skeletonDataAsset);
      EXPECT_FALSE(data.IsMoving);
      ++checked;
    }
  }
  // Guards the loop above: if all slots were skipped, its checks would pass without having looked
  // at a piece.
  EXPECT_GT(checked, 0);
}

TEST_F(CoreGameSceneTest, EveryBindingOfTheLevelResolvesWithAllItsDependencies) {
  CoreGameScene::Build(root.RootContext());
  // Validation returns a list of messages. They are joined into one text, so a single run shows
  // all broken bindings and not just the first.
  const std::vector<std::string> errors = Level().ValidateBindings();
  std::string text;
  for (const std::string& error : errors) text += error + "\n";
  EXPECT_TRUE(errors.empty()) << text;
}

TEST_F(CoreGameSceneTest, TheFirstTutorialStepOfLevelTwoPointsTheHandAtTheCellToSwipe) {
  // The level number is read when the scene is built, so it has to be set before Build.
  root.RootContext().Container().Resolve<storage::PlayerPrefsManager>().CoreGameData->SetCurrentLevel(2);
  CoreGameScene::Build(root.RootContext());
  ASSERT_EQ(Level().Resolve<board::LevelModel>().levelNumber, 2);
  auto& tutorial = Level().Resolve<board_view::TutorialPresentationHandler>();
  // The first step appears some time after the goal popup, so the test waits for a controller to
  // exist and does not count frames.
  ASSERT_TRUE(harness.RunUntil([&] { return tutorial.CurrentStepController() != nullptr; }, 1200));
  // Capturing starts before the two frames in which the pointers are set up, because a missing
  // animation would be logged there.
  core::LogCapture log;
  harness.RunFrames(2);  // the panel sets its pointers up when it starts
  EXPECT_FALSE(log.Contains("has no animation")) << "the hand's skeleton has the gesture it is asked for";

  board_view::TutorialStepController& panel = *tutorial.CurrentStepController();
  ASSERT_NE(panel.Step, nullptr);
  ASSERT_TRUE(panel.Step->HandData.HasHand);
  ASSERT_NE(panel.handController, nullptr);
  ASSERT_NE(panel.arrowController, nullptr);
  EXPECT_TRUE(panel.handController->gameObject().ActiveSelf());
  EXPECT_FALSE(panel.arrowController->gameObject().ActiveSelf()) << "this step points no arrow";
  // Swipe the piece at (3, 2) to the left: the hand loops that gesture on that cell's screen point.
  const anim::TrackEntry* gesture = panel.handController->skeleton->GetAnimationState().GetCurrent(0);
  // Track 0 is where the hand plays its gesture. The name proves the direction, and the loop flag
  // proves that it repeats until the player acts.
  ASSERT_NE(gesture, nullptr);
  EXPECT_EQ(gesture->AnimationName(), "swipe_left");
  EXPECT_TRUE(gesture->Loop);
  const board::Slot* slot = Level().Resolve<board::SlotContainer>()[board::Int2{3, 2}];
  ASSERT_NE(slot, nullptr);
  // The slot is placed in world units and the hand in an overlay canvas, so both are brought to
  // screen points before they are compared.
  const engine::Vector3 onSlot = engine::Camera::Main()->WorldToScreenPoint({slot->Position.x, slot->Position.y, 0});
  harness.Frame();  // the point holds through the overlay's layout
  const engine::Vector2 drawn = panel.handController->gameObject().GetComponent<gui::RectTransform>()->ScreenCenter();
  EXPECT_NEAR(drawn.x, onSlot.x, 0.01f);
  EXPECT_NEAR(drawn.y, onSlot.y, 0.01f);
}

// Level 2 teaches the swap on a panel above the two cells, then points at the goals with a continue button.
TEST_F(CoreGameSceneTest, TheTutorialPanelOfLevelTwoExplainsEachStepClearOfItsCellsAndContinueEndsTheLast) {
  // As in the test above, level 2 must be chosen before the build.
  root.RootContext().Container().Resolve<storage::PlayerPrefsManager>().CoreGameData->SetCurrentLevel(2);
  CoreGameScene::Build(root.RootContext());
  auto& tutorial = Level().Resolve<board_view::TutorialPresentationHandler>();
  ASSERT_TRUE(harness.RunUntil([&] { return tutorial.CurrentStepController() != nullptr; }, 1200));
  harness.RunFrames(2);
  const engine::Camera& camera = *engine::Camera::Main();
  // Turns a board position into a screen point, the common measure for the panel, the cells and
  // the dimming pieces.
  const auto onScreen = [&](engine::Vector2 world) { return camera.WorldToScreenPoint({world.x, world.y, 0}).XY(); };
  const auto slotPoint = [&](int x, int y) {
    const board::Slot* slot = Level().Resolve<board::SlotContainer>()[board::Int2{x, y}];
    EXPECT_NE(slot, nullptr);
    return slot != nullptr ? onScreen({slot->Position.x, slot->Position.y}) : engine::Vector2{};
  };
  // The dimming is made of several rectangles with gaps where the step's cells are. A point counts
  // as dimmed when at least one rectangle contains it.
  const auto dimmed = [](const board_view::TutorialStepController& view, engine::Vector2 screen) {
    return std::any_of(view.blurPieces.begin(), view.blurPieces.end(),
                       [&](const gui::RectTransform* piece) { return piece->ContainsScreenPoint(screen); });
  };

  // The swap: played on the board, so there is no button to press.
  board_view::TutorialStepController* view = tutorial.CurrentStepController();
  ASSERT_NE(view->descriptionText, nullptr);
  EXPECT_EQ(view->descriptionText->GetText(), "Swap two pieces to make a line of three.");
  // The player ends this step by swapping on the board. A continue button would offer a way around
  // the lesson, so it stays off.
  EXPECT_FALSE(view->continueButton->gameObject().ActiveSelf());
  // 3.5 board units above the middle of the framed board, wholly above the cells it is about.
  const engine::Vector3 middle = camera.transform().Position();
  // The expected centre is taken from the camera's position, which is the middle of the framed
  // board, and not from fixed pixels.
  const engine::Vector2 expected = onScreen({middle.x, middle.y + 3.5f});
  const engine::Rect panel = view->panelTransform->GetScreenRect();
  EXPECT_NEAR(panel.Center().x, expected.x, 0.5f);
  EXPECT_NEAR(panel.Center().y, expected.y, 0.5f);
  const engine::Vector2 cell = slotPoint(3, 2), neighbour = slotPoint(2, 2);
  // Screen y grows upwards, so panel.y is the lower edge of the panel. It has to be above the
  // centres of both cells.
  EXPECT_GT(panel.y, std::max(cell.y, neighbour.y)) << "the panel hides neither cell";
  EXPECT_FALSE(dimmed(*view, cell));
  EXPECT_FALSE(dimmed(*view, neighbour));
  EXPECT_TRUE(dimmed(*view, slotPoint(3, 4))) << "a cell the step is not about is dimmed";
  // A point in the screen's corner, far from the board, shows that the dimming reaches beyond the
  // cells.
  EXPECT_TRUE(dimmed(*view, {1.0f, 1.0f}));

  // The swap is made: the goals step follows. It waits for the player, so its button shows.
  auto& data = Level().Resolve<board::SessionDataContainer>().GetData<board::TutorialData>();
  // Marks the step as done directly in the session record, in place of a real swap, and the
  // handler moves on from there.
  data.SetCurrentStepAsDone();
  // The old controller may still be the current one for a while, so the wait asks for one that is
  // different from it. The old pointer is compared here and then replaced.
  ASSERT_TRUE(harness.RunUntil([&] { return tutorial.CurrentStepController() != nullptr && tutorial.CurrentStepController() != view; }, 1200));
  harness.RunFrames(2);
  view = tutorial.CurrentStepController();
  EXPECT_EQ(view->descriptionText->GetText(), "Break the ceramic under the pieces.");
  ASSERT_TRUE(view->continueButton->gameObject().ActiveInHierarchy());
  EXPECT_TRUE(view->continueButtonImage->Enabled());
  // This is the cell that was left clear in the first step. The goals step has no cells, so the
  // same point must now be dark.
  EXPECT_TRUE(dimmed(*view, slotPoint(3, 2))) << "a step without cells dims the whole board";

  view->continueButton->onClick.Invoke();
  harness.RunFrames(2);
  EXPECT_EQ(tutorial.CurrentStepController(), nullptr) << "continue ended the step";
  // The goals step is the last one, so ending it has to finish the whole tutorial and not just
  // clear the controller.
  EXPECT_TRUE(data.IsTutorialFinished);
}

TEST_F(CoreGameSceneTest, TheLevelSceneDrawsAvatarsThroughTheSocialLayer) {
  // Resolved from the application's container and without a level: the avatar service exists as
  // soon as the application has started.
  auto* avatars = root.RootContext().Container().TryResolve<social::IProfileAvatars>();
  ASSERT_NE(avatars, nullptr) << "bound when the application starts";
  auto& view = engine::GameObject::Create("Avatar").AddComponent<gui::Image>();
  const std::pair<const char*, const char*> cases[] = {
      {"7", "Avatar/7"}, {"https://example.org/me.png", "Avatar/7"}, {"", "Avatar/7"}, {"0", "Avatar/0"}};
  // One image is used for all cases, so their order matters. The first sets picture 7, the next
  // two must leave that in place, and the last replaces it with picture 0. Running them in another
  // order would change the expected sprites.
  for (const auto& [url, sprite] : cases) {
    avatars->SetupProfileAvatar(view, url);
    EXPECT_EQ(view.sprite, sprite) << "'" << url << "': a built-in id draws its picture, anything else keeps it";
  }
}

TEST_F(CoreGameSceneTest, SettingsButtonOpensTheSettingsOnlyWhileTheBoardIsPlayed) {
  CoreGameScene::Build(root.RootContext());
  gui::Button& settings = *Object("CoreGameCanvas/SettingsButton").GetComponent<gui::Button>();
  // This tap comes while the goal popup is up. It must be ignored, or two popups would compete for
  // one state.
  settings.onClick.Invoke();
  EXPECT_EQ(PopupState(), board::CoreSceneState::LevelTarget);

  PlayPastTheGoalPopup();
  // The same button and the same call now work; the state is the sole difference.
  settings.onClick.Invoke();
  EXPECT_EQ(PopupState(), board::CoreSceneState::Settings);
}

TEST_F(CoreGameSceneTest, TheDisappearingBoardSlidesTheSidePanelsOffScreen) {
  CoreGameScene::Build(root.RootContext());
  PlayPastTheGoalPopup();
  engine::Transform& moves = Object("CoreGameCanvas/MovesPanel").transform();
  engine::Transform& goals = Object("CoreGameCanvas/GoalsPanel").transform();
  // The start positions are noted first, so the test checks the direction of the slide and not
  // exact places.
  const float movesX = moves.Position().x, goalsX = goals.Position().x;
  bool gone = false;
  Level().Resolve<board_view::BoardDisappearPresentationHandler>().DisappearBoard([&] { gone = true; });
  ASSERT_TRUE(harness.RunUntil([&] { return gone; }, 600));
  // The extra 1.1 seconds let the panels travel on after the board has reported that it is gone.
  harness.RunFor(1.1);
  EXPECT_LT(moves.Position().x, movesX) << "the left panel goes left";
  EXPECT_GT(goals.Position().x, goalsX) << "the right panel goes right";
}

// Covers the chain of a shuffle: the notice that no move is left, then the shuffle notice, then
// the callback, and at last an empty canvas.
TEST_F(CoreGameSceneTest, ShuffleNoticesShowOneAfterTheOtherOnTheHeadsUpCanvas) {
  CoreGameScene::Build(root.RootContext());
  PlayPastTheGoalPopup();
  engine::Transform& canvas = Object("CoreGameCanvas").transform();
  // Compares the start of the name, since a spawned object can carry a suffix after its template's
  // name. Objects already being destroyed do not count as shown.
  const auto shown = [&](const std::string& name) {
    for (engine::Transform* child : canvas.Children())
      if (child->gameObject().Name().rfind(name, 0) == 0 && !child->gameObject().IsDestroying()) return true;
    return false;
  };
  bool shuffled = false;
  Level().Resolve<board_view::BoardShufflingPresentationHandler>().Shuffle({}, [&] { shuffled = true; });
  // The first notice must be there right after the call, before a frame has run.
  EXPECT_TRUE(shown("NoMoveFeedBack"));
  EXPECT_FALSE(shown("ShuffleFeedBack"));
  ASSERT_TRUE(harness.RunUntil([&] { return shown("ShuffleFeedBack"); }, 600));
  // At the moment the second notice appears the first must be gone, so the two never overlap.
  EXPECT_FALSE(shown("NoMoveFeedBack"));
  ASSERT_TRUE(harness.RunUntil([&] { return shuffled; }, 600));
  // The callback may come while the second notice is still on the canvas, so its removal is
  // awaited separately.
  ASSERT_TRUE(harness.RunUntil([&] { return !shown("ShuffleFeedBack"); }, 600));
}

TEST_F(CoreGameSceneTest, BonusTimeSwapsTheGoalsForItsCoinCounterAndOffersTheSkipOnTheHeadsUpDisplay) {
  CoreGameScene::Build(root.RootContext());
  PlayPastTheGoalPopup();
  engine::GameObject& skip = Object("CoreGameCanvas/SkipButton");
  EXPECT_FALSE(skip.ActiveSelf());

  int skipped = 0;
  bool bannerDone = false;
  // The first callback counts skips and the second tells that the banner is over. They are
  // independent: the skip is offered after the banner has finished.
  Level().Resolve<board_view::LevelPreWinPresentationHandler>().HandleGamePreWin([&] { ++skipped; },
                                                                                  [&] { bannerDone = true; });
  engine::GameObject& banner = Object("CoreGameCanvas/LevelCompleteBanner");
  EXPECT_TRUE(banner.ActiveSelf());
  // The banner fades in and out again, so its alpha at the end says little. The highest value seen
  // on the way shows whether the player could read it.
  float brightest = 0.0f;
  ASSERT_TRUE(harness.RunUntil([&] {
    brightest = std::max(brightest, banner.GetComponent<gui::Text>()->color.a);
    return bannerDone;
  }, 600));
  EXPECT_GT(brightest, 0.9f) << "the banner faded in";
  EXPECT_FALSE(banner.ActiveSelf()) << "and is gone once it is done";
  EXPECT_TRUE(skip.ActiveSelf()) << "offered once the banner is done";
  auto& bonusTime = Level().Resolve<board_view::BonusTimePresentationHandler>();
  bonusTime.HandleActivation();
  // The goals are met by now, so their panel gives its place to the coin counter.
  EXPECT_FALSE(Object("CoreGameCanvas/GoalsPanel").ActiveSelf());
  EXPECT_TRUE(Object("CoreGameCanvas/BonusCoinsPanel").ActiveSelf());
  // A trail leaves from the move counter, wherever the layout put it.
  const engine::Camera* camera = engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  // The move counter lies on a canvas, so its centre is converted to world space, where the trails
  // fly.
  const engine::Vector3 counter =
      Object("CoreGameCanvas/MovesPanel/MovesText").GetComponent<gui::RectTransform>()->CenterInWorld(*camera);
  bonusTime.PlaceExplosive(*Level().Resolve<board::SlotContainer>().GetCurrentRegionSlots().front(), [] {});
  const auto trails = harness.Engine().FindObjectsOfType<board_view::EffectMovementController>();
  // One explosive placed means one trail. With more, the index used below would be ambiguous.
  ASSERT_EQ(trails.size(), 1u);
  // Parameter 0 is the start of the curve, so this is the point the trail leaves from.
  const engine::Vector3 from = trails[0]->Curve().GetPointOnCurve(0.0f);
  EXPECT_NEAR(from.x, counter.x, 1e-3f);
  EXPECT_NEAR(from.y, counter.y, 1e-3f);
  EXPECT_GT(from.y, 0.5f) << "the counter is above the board's centre";
  bonusTime.AddCoin(7);
  harness.RunFrames(12);  // the right-to-left text setter writes a few frames in
  const int base = Level().Resolve<board::SessionDataContainer>().GetData<board::LevelEndingData>().BaseLevelScore;
  // The counter shows the level's base score plus the bonus coins, not the bonus alone: with a
  // base of 20, adding 7 would read 27.
  EXPECT_EQ(TextOf("CoreGameCanvas/BonusCoinsPanel/BonusCoinsText"), std::to_string(base + 7));

  skip.GetComponent<gui::Button>()->onClick.Invoke();
  // The second press stands for a double tap. The skip must reach the caller once, or the bonus
  // time would be ended twice.
  skip.GetComponent<gui::Button>()->onClick.Invoke();
  EXPECT_EQ(skipped, 1);
  EXPECT_FALSE(skip.ActiveSelf());
}

// Drives a goal's tracker directly, without playing moves, and watches the counter that listens to
// it.
TEST_F(CoreGameSceneTest, AReachedGoalTicksItsCounterWithTheGoalCompleteSound) {
  CoreGameScene::Build(root.RootContext());
  PlayPastTheGoalPopup();
  const auto& trackers = Level().Resolve<board::SessionDataContainer>().GetData<board::session::TargetData>().TargetTrackers;
  ASSERT_FALSE(trackers.empty());
  board::TargetTracker& goal = *trackers.front();
  const auto& view = *Object("CoreGameCanvas/GoalsPanel/TargetsContainer").transform().Children().front()
                          ->gameObject().GetComponent<TargetItemView>();
  const app::AudioItem* sound = app::ItemOf(Level().Resolve<app::AudioItems>().CoreSFX.targetComplete);
  ASSERT_NE(sound, nullptr);
  auto& audio = Level().Resolve<app::AudioManager>();
  // The sound must be silent before the goal is reached, or the check at the end would prove
  // nothing.
  EXPECT_EQ(audio.FindCurrentAudioManagerItem(sound), nullptr);

  while (goal.TotalRemainingAmount() > 1) goal.DecreaseRemainingTarget();
  // The loop above stops with one piece left: the number still shows, and the goal is open.
  EXPECT_EQ(view.countText->GetText(), "1");
  EXPECT_EQ(audio.FindCurrentAudioManagerItem(sound), nullptr) << "only the goal's end plays it";
  goal.DecreaseRemainingTarget();
  // The decrease from 1 to 0 swaps the number for the tick within the call; no frame is run in
  // between.
  EXPECT_FALSE(view.countText->gameObject().ActiveSelf());
  EXPECT_TRUE(view.tickSkeletonGraphic->gameObject().ActiveSelf());
  EXPECT_NE(audio.FindCurrentAudioManagerItem(sound), nullptr);
  // A carpet that spreads on gathers past the amount: the counter never counts below nothing.
  for (int i = 0; i < 14; ++i) goal.DecreaseRemainingTarget();
  // The number is hidden by now, but its text is still checked: 14 further decreases must leave it
  // at 0 and not at -14.
  EXPECT_EQ(view.countText->GetText(), "0");
  EXPECT_TRUE(view.tickSkeletonGraphic->gameObject().ActiveSelf());
}

TEST_F(CoreGameSceneTest, EndingTheLevelFirstLetsItsObjectsGoAfterwards) {
  CoreGameScene::Build(root.RootContext());
  PlayPastTheGoalPopup();
  // Ends the level while its objects are still in the scene, the reverse of the usual order, in
  // which the scene load comes first.
  CoreGameScene::End();
  EXPECT_EQ(CoreGameScene::Running(), nullptr);
  // The HUD outlives the context for a moment: its frames must not reach the level's gone objects.
  harness.RunFrames(3);
  // The objects themselves go with the scene load; ending the level alone does not remove them.
  LeaveTheScene();
  EXPECT_EQ(engine::GameObject::Find("CoreGameCanvas"), nullptr);
}

TEST_F(CoreGameSceneTest, LeavingByASceneLoadEndsTheLevelOnceTheNextSceneIsIn) {
  // Two rounds show that leaving cleans up well enough for a second level to be built in the same
  // application.
  for (int entry = 0; entry < 2; ++entry) {
    CoreGameScene::Build(root.RootContext());
    PlayPastTheGoalPopup();
    // No End is called here. The loaded-scene handler from the fixture has to finish the level on
    // its own.
    LeaveTheScene();
    EXPECT_EQ(CoreGameScene::Running(), nullptr) << "entry " << entry;
    EXPECT_EQ(engine::GameObject::Find("GameplayManager"), nullptr) << "entry " << entry;
  }
}

// The win popup as a player sees it, at both phone shapes: it covers the screen, its balance bars sit along
// the top edge, the star row stands over the coin reward with its icon, and nothing sticks out of the panel.
TEST_F(CoreGameSceneTest, TheWinPopupShowsItsStarOverItsCoinsAndItsBarsAlongTheTop) {
  for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1080, 2400}}) {
    // The size is set before the build, so the whole layout is made for this shape. The first is a
    // 16:9 phone and the second a longer 20:9 one.
    engine::Screen::SetSize(width, height);
    const std::string shape = std::to_string(width) + "x" + std::to_string(height);
    CoreGameScene::Build(root.RootContext());
    PlayPastTheGoalPopup();
    // The amount has to be in the ending record before the popup opens, since the popup reads it
    // while opening.
    Level().Resolve<board::SessionDataContainer>().GetData<board::LevelEndingData>().FinalScore = 29;
    Level().Resolve<CoreSceneStateManager>().ChangeState(board::CoreSceneState::WinPopup);
    harness.RunFor(0.3);  // opening: the lucky bet's doublings are still to be checked
    auto rect = [](const char* path) { return Object(path).GetComponent<gui::RectTransform>()->GetScreenRect(); };
    const engine::Rect screen{0, 0, float(width), float(height)};
    // The comparison is exact: a backdrop that misses a strip at an edge would let the board shine
    // through.
    EXPECT_EQ(rect("CoreGameCanvas/WinPopup/Backdrop"), screen) << shape << ": the popup dims the whole screen";
    for (const char* bar : {"CoreGameCanvas/WinPopup/CoinBar", "CoreGameCanvas/WinPopup/StarBar"}) {
      const engine::Rect r = rect(bar);
      EXPECT_GE(r.x, 0.0f) << shape << " " << bar;
      EXPECT_LE(r.x + r.width, float(width)) << shape << " " << bar;
      // With y growing upwards, 0.85 of the height is 1088 on the smaller screen and 2040 on the
      // larger; the lower edge of each bar has to be above that.
      EXPECT_GT(r.y, 0.85f * float(height)) << shape << " " << bar << " sits along the top";
    }
    EXPECT_FALSE(Object("CoreGameCanvas/WinPopup/CashBar").ActiveInHierarchy()) << shape << ": no cash to show";
    const engine::Rect panel = rect("CoreGameCanvas/WinPopup/Panel");
    const engine::Rect star = rect("CoreGameCanvas/WinPopup/Panel/Contents/Star/Icon");
    const engine::Rect coin = rect("CoreGameCanvas/WinPopup/Panel/Contents/Coins/Coin");
    const engine::Rect amount = rect("CoreGameCanvas/WinPopup/Panel/Contents/Coins/Amount");
    EXPECT_GT(star.y, coin.y + coin.height) << shape << ": the star row is over the coins";
    EXPECT_NEAR(star.Center().x, panel.Center().x, 1.0f) << shape << ": the star is centred";
    // The icon's right edge may pass the amount's left edge by less than one pixel, which allows
    // for rounding.
    EXPECT_LT(coin.x + coin.width, amount.x + 1.0f) << shape << ": the coin's icon leads its amount";
    EXPECT_EQ(Object("CoreGameCanvas/WinPopup/Panel/Contents/Coins/Coin").GetComponent<gui::Image>()->sprite, "icon_coin");
    EXPECT_EQ(TextOf("CoreGameCanvas/WinPopup/Panel/Contents/Coins/Amount"), "29");
    for (engine::Transform* part : Object("CoreGameCanvas/WinPopup/Panel/Contents").transform().Children()) {
      const auto* group = part->gameObject().GetComponent<gui::CanvasGroup>();
      // Parts that are switched off or fully transparent cannot be seen, so they may lie outside
      // the panel.
      if (!part->gameObject().ActiveInHierarchy() || (group != nullptr && group->alpha <= 0.0f)) continue;
      const engine::Rect r = part->gameObject().GetComponent<gui::RectTransform>()->GetScreenRect();
      EXPECT_GE(r.x, panel.x - 1.0f) << shape << ": " << part->gameObject().Name() << " sticks out of the panel";
      EXPECT_LE(r.x + r.width, panel.x + panel.width + 1.0f) << shape << ": " << part->gameObject().Name();
    }
    // Each shape needs its own level, so this one is ended and unloaded before the next is built.
    CoreGameScene::End();
    LeaveTheScene();
  }
  // The screen size is global and would carry over to later tests, so the default is put back.
  engine::Screen::SetSize(720, 1280);
}

// The win popup hangs the rope of the level's context: the missions of a main level hang on it.
TEST_F(CoreGameSceneTest, TheWinPopupsRopeHangsTheEventsOfTheLevelsContext) {
  CoreGameScene::Build(root.RootContext());
  PlayPastTheGoalPopup();
  // The flag is set directly on the manager's client data, before the popup opens, because the
  // rope decides what to hang as it opens.
  root.RootContext().Container().Resolve<live_events::MissionsManager>().liveEventClientData.isActive = true;
  Level().Resolve<CoreSceneStateManager>().ChangeState(board::CoreSceneState::WinPopup);
  harness.Frame();
  auto* rope = Object("CoreGameCanvas/WinPopup/Panel/Rope").GetComponent<live_events::RopeController>();
  ASSERT_NE(rope, nullptr);
  EXPECT_EQ(rope->GetCoreLevelContext(), app::CoreLevelContext::Main);
  // One object hangs on the rope, and it is the missions icon. With no other event running, a
  // second entry would come from the wrong context.
  ASSERT_EQ(rope->ObjectsToSetPosition().size(), 1u);
  EXPECT_EQ(rope->ObjectsToSetPosition().front(), rope->missionsIconController);
  EXPECT_FALSE(rope->parrotWithJarController->gameObject().ActiveSelf());
  CoreGameScene::End();
  LeaveTheScene();
}

TEST_F(CoreGameSceneTest, AWonLevelShowsItsCoinsDoubledByTheLuckyBetAndTheCoinBarCatchesUpAfterContinue) {
  CoreGameScene::Build(root.RootContext());
  PlayPastTheGoalPopup();
  // A factor of 3 and not 2 shows that the amounts use the configured number, although the object
  // is named x2Coins.
  root.RootContext().Container().Resolve<app::LuckyBetConfig>().betCoefficient = 3;
  auto& luckyBet = root.RootContext().Container().Resolve<economy::LuckyBetManager>();
  luckyBet.SetEventState({.isActive = true, .isBought = true});
  // The win handler has granted the level's 40 coins, tripled by the bet, before the popup opens.
  auto& resources = *root.RootContext().Container().Resolve<storage::PlayerPrefsManager>().ResourcesData;
  // The balance is set as it stands after the grant: 40 coins times 3 is 120, so the bar must
  // begin at 1000 - 120 = 880.
  resources.SetCoins(1000);
  // One star is already included as well, so the star bar begins at 12 - 1 = 11.
  resources.SetStars(12);
  Level().Resolve<board::SessionDataContainer>().GetData<board::LevelEndingData>().FinalScore = 40;
  Level().Resolve<CoreSceneStateManager>().ChangeState(board::CoreSceneState::WinPopup);
  harness.Frame();

  // The plain reward shows first; the tripled amount appears later, in its own object.
  EXPECT_EQ(TextOf("CoreGameCanvas/WinPopup/Panel/Contents/Coins/Amount"), "40");
  EXPECT_EQ(TextOf("CoreGameCanvas/WinPopup/StarBar/Stars"), "11") << "the star is still to land";
  EXPECT_FALSE(Object("CoreGameCanvas/WinPopup/Panel/Contents/Cash").ActiveSelf()) << "no fashion game";
  EXPECT_EQ(engine::GameObject::Find("CoreGameCanvas/WinPopup/Panel/ShareCode"), nullptr) << "not a sharing level";
  EXPECT_EQ(TextOf("CoreGameCanvas/WinPopup/CoinBar/Coins"), "880") << "the bar starts before the tripled reward";
  gui::Button& next = *Object("CoreGameCanvas/WinPopup/Panel/ContinueButton").GetComponent<gui::Button>();
  // The button is locked while the rewards play, so a quick tap cannot cut them short.
  EXPECT_FALSE(next.interactable);

  const float delay = Level().Resolve<board::AnimationsConfig>().WinContinueButtonDelay;
  // The configured button delay comes first and the fixed times after it add up the doubling's
  // steps. The sum ends while the doubled amount is still on screen and the button has just become
  // usable.
  harness.RunFor(delay + 0.2 + 0.5 + 1.1);
  EXPECT_EQ(TextOf("CoreGameCanvas/WinPopup/Panel/Contents/x2Coins/Amount"), "120");
  EXPECT_TRUE(next.interactable);
  harness.RunFor(0.6);
  // Another 0.6 seconds remove the doubling; it is a passing effect and not part of the popup's
  // final picture.
  EXPECT_EQ(engine::GameObject::Find("CoreGameCanvas/WinPopup/Panel/Contents/x2Coins"), nullptr) << "the doubling goes";

  next.onClick.Invoke();
  harness.RunFor(0.3);
  EXPECT_EQ(TextOf("CoreGameCanvas/WinPopup/CoinBar/Coins"), "880") << "the bar waits a moment";
  // With the 0.3 before it this makes 1.15 seconds after the tap, enough for the short wait and
  // the whole count.
  harness.RunFor(0.85);
  EXPECT_EQ(TextOf("CoreGameCanvas/WinPopup/CoinBar/Coins"), "1,000") << "with its group separator";
  EXPECT_EQ(TextOf("CoreGameCanvas/WinPopup/StarBar/Stars"), "12");
}

// The bank view comes between the win and the win popup. It may speed up time, so the handover
// also has to restore the normal speed.
TEST_F(CoreGameSceneTest, ThePiggyBankViewFillsTheBankThenHandsOverToTheWinPopupAtNormalSpeed) {
  CoreGameScene::Build(root.RootContext());
  PlayPastTheGoalPopup();
  Level().Resolve<board::SessionDataContainer>().GetData<board::LevelEndingData>().FinalScore = 40;
  Level().Resolve<CoreSceneStateManager>().ChangeState(board::CoreSceneState::PiggyBank);
  harness.Frame();
  ASSERT_NE(engine::GameObject::Find("CoreGameCanvas/PiggyBankReward"), nullptr);
  Object("CoreGameCanvas/PiggyBankReward/FastForwardButton").GetComponent<gui::Button>()->onClick.Invoke();
  // Fast-forward raises the global time scale, which affects everything that runs on game time and
  // not just this view.
  EXPECT_GT(core::Time::TimeScale(), 1.0f);
  ASSERT_TRUE(harness.RunUntil([&] { return PopupState() == board::CoreSceneState::WinPopup; }, 600));
  // Checked at the very moment of the change, before another frame runs, so the win popup never
  // starts at the raised speed.
  EXPECT_FLOAT_EQ(core::Time::TimeScale(), 1.0f);
  harness.Frame();
  EXPECT_EQ(engine::GameObject::Find("CoreGameCanvas/PiggyBankReward"), nullptr);
  EXPECT_NE(engine::GameObject::Find("CoreGameCanvas/WinPopup"), nullptr);
}

// The level has run out of moves: its lose popup, over two extra-move offers.
class LosePopupSceneTest : public CoreGameSceneTest {
 protected:
  // Sets two known offers, builds the level and plays until the board rests. The offers are
  // written before the build, so the lose popup meets them and not the shipped ones.
  LosePopupSceneTest() {
    using board::ExplosionType;
    auto& packages = Root().Resolve<app::ShopPackages>();
    // The first offer names the paper plane twice, to test that equal pieces are grouped; the
    // second has no pieces and a higher price.
    packages.ExtraMoveOffers = {{.Price = 100, .Moves = 5, .explosiveItemTypes = {ExplosionType::PaperPlane,
                                                                               ExplosionType::VerticalRocket,
                                                                               ExplosionType::PaperPlane}},
                                {.Price = 200, .Moves = 5, .explosiveItemTypes = {}}};
    CoreGameScene::Build(root.RootContext());
    PlayToTheRestingBoard();
  }
  // The application's container, for data that outlives a level: coins, lives, offers and event
  // managers. Level is for the session's own records.
  di::DiContainer& Root() { return root.RootContext().Container(); }
  storage::ResourcesData& Resources() { return *Root().Resolve<storage::PlayerPrefsManager>().ResourcesData; }
  board::LevelEndingData& Ending() {
    return Level().Resolve<board::SessionDataContainer>().GetData<board::LevelEndingData>();
  }
  // Opens the lose popup by its state and waits until it accepts taps. The waits are split because
  // the popup object must exist before it is looked up, and the rest of the time passes the guard
  // that ignores early presses.
  LosePopupController& Lose() {
    Level().Resolve<CoreSceneStateManager>().ChangeState(board::CoreSceneState::LosePopup);
    harness.RunFor(0.6);
    auto* popup = Object("CoreGameCanvas/LosePopup").GetComponent<LosePopupController>();
    harness.RunFor(0.6);  // past the popup's opening and the buttons' guard
    return *popup;
  }
  // Invokes the button's click event directly, so it does not test whether the button can be
  // reached by touch. The object must exist and carry a Button.
  static void Press(const char* path) { Object(path).GetComponent<gui::Button>()->onClick.Invoke(); }
};

TEST_F(LosePopupSceneTest, EachMissingGoalShowsItsIconWhatIsLeftAndTheLevelsAmount) {
  LosePopupController& popup = Lose();
  // A fresh level has open goals. An empty list here would let the loop below pass without a
  // check.
  ASSERT_FALSE(popup.RemainedTargets().empty());
  const auto icons = Object("CoreGameCanvas/LosePopup/Panel/RemainedTargets").transform().Children();
  // Icons and goals are matched by index, so their numbers must agree first.
  ASSERT_EQ(icons.size(), popup.RemainedTargets().size()) << "one icon per missing goal";
  const auto& uiHelper = Level().Resolve<ui::UIHelper>();
  for (std::size_t i = 0; i < icons.size(); ++i) {
    const auto* icon = icons[i]->gameObject().GetComponent<RemainedTargetItemController>();
    ASSERT_NE(icon, nullptr);
    const RemainedTargetData& goal = popup.RemainedTargets()[i];
    EXPECT_EQ(icon->Data().TargetItem, goal.TargetItem) << "in the goal manager's order";
    EXPECT_GT(goal.Total, 0);
    EXPECT_EQ(icon->targetImage->sprite, uiHelper.GetTargetIconSprite(goal.TargetItem));
    EXPECT_EQ(icon->remainedText->GetText(), std::to_string(goal.Remained));
    // The total label is optional in the icon's class, so its presence is checked before it is
    // read.
    ASSERT_NE(icon->totalText, nullptr) << "the lose popup shows the level's amounts";
    // Remaining and total are two labels side by side: a goal of 10 with 4 left reads 4 and /10.
    EXPECT_EQ(icon->totalText->GetText(), "/" + std::to_string(goal.Total));
  }
}

// Three layouts share one controller class and differ in which optional labels they have. The
// controller must cope with a missing total and a missing cross.
TEST_F(LosePopupSceneTest, TheThreeMissingGoalLayoutsShowTheTotalOrTheCrossOnlyWhereTheyHaveOne) {
  const auto& prefabs = Root().Resolve<app::UIPrefabs>();
  const RemainedTargetData goal{.TargetItem = board::TargetItem::Box, .Total = 7, .Remained = 3};
  struct Case {
    const char* id;
    bool total;
    bool cross;
  };
  // The level binds one factory per layout under the layout's id; each makes its own layout.
  for (const Case& c : {Case{"WithoutTotal", false, false}, Case{"WithTotal", true, false}, Case{"Cross", false, true}}) {
    // The id picks the factory, so a popup chooses its layout by name and needs no knowledge of
    // the template.
    auto& factory = Level().ResolveId<RemainedTargetItemController::Factory>(std::string(c.id));
    RemainedTargetItemController& icon = *factory.Create();
    icon.Setup(goal, &Level().Resolve<ui::UIHelper>());
    EXPECT_EQ(icon.remainedText->GetText(), "3") << c.id;
    EXPECT_EQ(icon.totalText != nullptr, c.total) << c.id;
    EXPECT_EQ(icon.crossMark != nullptr, c.cross) << c.id;
    // Each icon is removed before the next case, so the layouts do not pile up in the scene.
    engine::Destroy(icon.gameObject());
  }
  EXPECT_THROW(RemainedTargetItemController::TemplatePath(prefabs, "Sideways"), std::out_of_range);
  // For an unknown id the template lookup throws, while the optional resolve returns null; callers
  // have to handle the two differently.
  EXPECT_EQ(Level().TryResolve<RemainedTargetItemController::Factory>(std::string("Sideways")), nullptr);
}

TEST_F(LosePopupSceneTest, TheOfferShowsItsMovesAndPiecesAndTheBoosterContinuesWithoutCoins) {
  // There are enough coins to buy the offer, so the test can show that the booster is used first.
  Resources().SetCoins(500);
  Resources().SetExtraMoveBoosterCount(1);
  Lose();
  // The pieces are named in the player's language, in the order they first appear in the offer.
  EXPECT_EQ(TextOf("CoreGameCanvas/LosePopup/Panel/Offer/ExtraItems"), "5 Moves + 2 Paper Plane + 1 Vertical Rocket");
  // Each piece's plus sign and then its badge go in first: the row reads from its end, first piece last.
  std::vector<std::string> row;
  for (engine::Transform* child : Object("CoreGameCanvas/LosePopup/Panel/Offer/Badges").transform().Children()) {
    // The plus signs have no Image, so a child without one is recorded as a plus.
    const auto* image = child->gameObject().GetComponent<gui::Image>();
    row.push_back(image != nullptr ? image->sprite : "+");
  }
  const auto& sprites = Root().Resolve<app::Sprites>();
  // Going through the offer, the first piece puts in its plus and then its badge in front, giving
  // Rocket, +. The second piece does the same before them, giving LineBlaster, +, Rocket, +. The
  // first piece is the paper plane, so its badge is the Rocket sprite here.
  EXPECT_EQ(row, (std::vector<std::string>{sprites.LineBlaster, "+", sprites.Rocket, "+"}));
  // Holding a booster swaps the button's face: the price side is hidden and the booster side
  // shows.
  EXPECT_TRUE(Object("CoreGameCanvas/LosePopup/Panel/BuyMovesButton/Booster").ActiveSelf());
  EXPECT_FALSE(Object("CoreGameCanvas/LosePopup/Panel/BuyMovesButton/Normal").ActiveSelf());

  const int moves = Level().Resolve<board::SessionDataContainer>().GetData<board::LevelData>().RemainingMoves();
  Press("CoreGameCanvas/LosePopup/Panel/BuyMovesButton");
  EXPECT_EQ(Resources().ExtraMoveBoosterCount(), 0);
  EXPECT_EQ(Resources().Coins(), 500) << "the booster pays";
  // A continue paid with a booster counts like one paid with coins, so the next offer moves on in
  // the same way.
  EXPECT_EQ(Ending().LastBoughtExtraMove, 1);
  // The 5 moves of the first offer are added to what was left; the count is not reset to 5.
  EXPECT_EQ(Level().Resolve<board::SessionDataContainer>().GetData<board::LevelData>().RemainingMoves(), moves + 5);
  EXPECT_EQ(PopupState(), board::CoreSceneState::Board);
}

TEST_F(LosePopupSceneTest, LaterContinuesUseTheLastOfferAndTooFewCoinsOpenTheShop) {
  // Two continues are used, but the list has just two offers, at positions 0 and 1. The third
  // continue falls back to the last one, priced 200.
  Ending().LastBoughtExtraMove = 2;
  Resources().SetCoins(160);
  Lose();
  EXPECT_EQ(TextOf("CoreGameCanvas/LosePopup/Panel/BuyMovesButton/Normal/Price"), "200") << "the third continue";
  Press("CoreGameCanvas/LosePopup/Panel/BuyMovesButton");
  EXPECT_EQ(Resources().Coins(), 160);
  // A refused purchase leaves the level as it was: the coins are untouched and the popup is still
  // open behind the shop.
  EXPECT_EQ(PopupState(), board::CoreSceneState::LosePopup) << "the popup stays";
  EXPECT_EQ(Root().Resolve<economy::ShopStateManager>().CurrentSource(), economy::ShopOpenSource::PostMatch);
  const auto events = Root().Resolve<services::AnalyticsRecorder>().Events();
  // The attribution service's in-house event of the missing coins.
  auto failed = std::find_if(events.rbegin(), events.rend(), [](const services::AnalyticsEvent& e) {
    // Searches from the newest event backwards, so an earlier event of the same kind does not get
    // in the way.
    for (const auto& [key, value] : e.parameters)
      if (key == "activity_name" && value == services::AnalyticsEvent::Value(std::string("inventory_failed"))) return true;
    return false;
  });
  ASSERT_NE(failed, events.rend());
  // The event carries the missing amount and not the price: 200 - 160 = 40.
  EXPECT_EQ(std::get<std::string>(failed->Parameter("item_cost")), "40");
}

// Closed neither by a purchase nor by giving up (the back key, say): the loss is settled once, after the
// popup has gone.
TEST_F(LosePopupSceneTest, ClosingThePopupAnyOtherWayGivesUpOnceItHasClosed) {
  auto& lives = Resources();
  // The lives are read before the popup opens, so both a loss taken too early and one taken twice
  // would show.
  const int before = lives.Lives();
  LosePopupController& popup = Lose();
  popup.ClosePopup();
  EXPECT_EQ(PopupState(), board::CoreSceneState::LosePopup) << "not before the close animation ends";
  // The close animation is still running at this point, and the loss must not be charged until it
  // has ended.
  EXPECT_EQ(lives.Lives(), before);
  harness.RunFor(1.0);
  EXPECT_NE(PopupState(), board::CoreSceneState::LosePopup);
  EXPECT_EQ(lives.Lives(), before - 1) << "one life, once";
}

// A player with something to lose gets a warning first, so giving up takes two presses. Without
// the running event the first press would have no such warning to show.
TEST_F(LosePopupSceneTest, TheFirstGiveUpOnlyShowsTheWarningsAndTheSecondSettlesTheLoss) {
  auto& superBall = Root().Resolve<live_events::SuperBallManager>();
  superBall.SetEventState(true, {app::CoreLevelContext::Main}, 0, 0);  // running, and earned
  Lose();
  Press("CoreGameCanvas/LosePopup/Panel/GiveUpButton");
  harness.RunFrames(2);
  EXPECT_EQ(PopupState(), board::CoreSceneState::LosePopup);
  EXPECT_NE(engine::Engine::Current().Find("CoreGameCanvas/SuperBallWarning", true), nullptr) << "the warning shows";
  // The wait lets the guard against quick taps run out; a press right after the first would be
  // ignored.
  harness.RunFor(0.6);
  Press("CoreGameCanvas/LosePopup/Panel/GiveUpButton");
  harness.RunFrames(2);
  EXPECT_NE(PopupState(), board::CoreSceneState::LosePopup) << "the loss is settled";
  // Switches the event off again, so it does not stay active while the fixture tears the level
  // down.
  superBall.SetEventState(false, {app::CoreLevelContext::Main}, 0, 0);
}

// The level's menus: the settings, the exit confirmation and the offer to play again.
class LevelMenuSceneTest : public LosePopupSceneTest {
 protected:
  storage::SettingsData& Settings() { return *Root().Resolve<storage::PlayerPrefsManager>().SettingsData; }
  // Marks the level as played, which these tests do before they ask to leave it.
  void Played() { Level().Resolve<board::SessionDataContainer>().GetData<board::LevelData>().HasAnyMoveDone = true; }
  void OpenExit() {
    Played();
    Level().Resolve<CoreSceneStateManager>().ChangeState(board::CoreSceneState::ExitConfirmation);
    harness.RunFor(0.6);
  }
  // An object that is being destroyed can still be found for a moment, so this treats it as
  // closed. Popups that are switched off but alive count as up.
  static bool IsUp(const char* path) {
    engine::GameObject* popup = engine::Engine::Current().Find(path, true);
    return popup != nullptr && !popup->IsDestroying();
  }
};

TEST_F(LevelMenuSceneTest, SettingsSwitchTheMusicAtOnceAndLeavingAsksForTheExitConfirmation) {
  // The switch is set explicitly, so the test does not depend on the stored default.
  Settings().SetIsMusicOn(true);
  Press("CoreGameCanvas/SettingsButton");
  ASSERT_EQ(PopupState(), board::CoreSceneState::Settings);
  harness.RunFor(0.6);
  auto* music = Object("CoreGameCanvas/SettingsPopup/Panel/MusicButton/Icon").GetComponent<gui::Image>();
  EXPECT_EQ(music->sprite, "icon_music_on");
  Press("CoreGameCanvas/SettingsPopup/Panel/MusicButton");
  // The stored setting and the icon both change within the press; no frame is run between the
  // press and these checks.
  EXPECT_FALSE(Settings().IsMusicOn());
  EXPECT_EQ(music->sprite, "icon_music_off");
  EXPECT_TRUE(Settings().IsSoundOn()) << "the sound keeps its switch";

  harness.RunFor(0.6);  // past the tap guard
  Press("CoreGameCanvas/SettingsPopup/Panel/CloseButton");
  // Closing plays an animation, and the state returns to the board when it is done.
  harness.RunFor(1.0);
  EXPECT_EQ(PopupState(), board::CoreSceneState::Board);
  EXPECT_FALSE(IsUp("CoreGameCanvas/SettingsPopup"));

  Played();
  Press("CoreGameCanvas/SettingsButton");
  harness.RunFor(0.6);
  Press("CoreGameCanvas/SettingsPopup/Panel/ExitButton");
  // The settings popup has to close before the exit confirmation opens, and the second covers both
  // steps.
  harness.RunFor(1.0);
  EXPECT_EQ(PopupState(), board::CoreSceneState::ExitConfirmation);
  EXPECT_TRUE(IsUp("CoreGameCanvas/ExitPopup"));
}

// Covers two ways out of the confirmation that must not cost a life: the player cancels, or the
// level ends by itself while the popup is open.
TEST_F(LevelMenuSceneTest, CancellingTheExitOrTheLevelFinishingReturnsToTheBoard) {
  OpenExit();
  ASSERT_TRUE(IsUp("CoreGameCanvas/ExitPopup"));
  // The flag says that leaving is under way. It is set while the question is open and must be
  // cleared on cancel, or a later loss would be taken for an exit.
  EXPECT_TRUE(Level().Resolve<CoreSceneData>().IsExitFromLevel);
  // The goals left unmet, from the "WithTotal" layout's factory: each icon with the level's amount.
  const auto icons = Object("CoreGameCanvas/ExitPopup/Panel/RemainedTargets").transform().Children();
  ASSERT_FALSE(icons.empty());
  for (engine::Transform* icon : icons) {
    const auto* item = icon->gameObject().GetComponent<RemainedTargetItemController>();
    ASSERT_NE(item, nullptr);
    // This popup uses the layout with totals, so the optional label has to be there on each icon.
    ASSERT_NE(item->totalText, nullptr);
    EXPECT_EQ(item->totalText->GetText(), "/" + std::to_string(item->Data().Total));
  }
  Press("CoreGameCanvas/ExitPopup/Panel/CancelButton");
  harness.RunFor(1.0);
  EXPECT_EQ(PopupState(), board::CoreSceneState::Board);
  EXPECT_FALSE(Level().Resolve<CoreSceneData>().IsExitFromLevel);

  OpenExit();
  const int lives = Resources().Lives();
  // Raises the event that the level sends when it finishes. The popup listens to it and closes
  // itself, since there is nothing left to leave.
  Level().Resolve<board::SessionDataContainer>().GetData<board::GameplayEventsData>().OnLevelFinished.Invoke();
  harness.RunFor(1.0);
  EXPECT_EQ(PopupState(), board::CoreSceneState::Board);
  EXPECT_FALSE(IsUp("CoreGameCanvas/ExitPopup"));
  EXPECT_EQ(Resources().Lives(), lives) << "nothing was lost";
}

TEST_F(LevelMenuSceneTest, ConfirmingShowsTheWarningsFirstThenLeavingCostsALifeAndOffersTheLevelAgain) {
  auto& superBall = Root().Resolve<live_events::SuperBallManager>();
  superBall.SetEventState(true, {app::CoreLevelContext::Main}, 0, 0);  // running, and earned
  // Noted before the popup opens, so that both presses of Confirm are measured against the same
  // number.
  const int lives = Resources().Lives();
  OpenExit();
  Press("CoreGameCanvas/ExitPopup/Panel/ConfirmButton");
  harness.RunFor(1.0);
  // The first Confirm just brings up the warning; the state, the lives and the record must all
  // stay as they were.
  EXPECT_EQ(PopupState(), board::CoreSceneState::ExitConfirmation) << "the warning comes first";
  EXPECT_NE(engine::Engine::Current().Find("CoreGameCanvas/SuperBallWarning", true), nullptr);
  EXPECT_EQ(Resources().Lives(), lives);
  // Held by reference, so the checks after the second press see what leaving has written into the
  // same record.
  auto& record = Level().Resolve<analytics::CoreLevelAnalyticsData>();
  EXPECT_TRUE(record.RemainedTargets.empty()) << "nothing recorded before leaving";

  Press("CoreGameCanvas/ExitPopup/Panel/ConfirmButton");
  harness.RunFor(1.0);
  EXPECT_EQ(Resources().Lives(), lives - 1);
  // The level left is recorded with every goal it still lacked.
  EXPECT_EQ(record.RemainedTargets.size(), Level().Resolve<board::TargetManager>().GetRemainedTargets().size());
  EXPECT_FALSE(record.RemainedTargets.empty());
  // Leaving closes this popup and opens another. The late close must not set the state back to the
  // board over the new popup.
  EXPECT_EQ(PopupState(), board::CoreSceneState::PreRetryPopup) << "the lose handler's next popup stays";
  EXPECT_FALSE(IsUp("CoreGameCanvas/ExitPopup"));
  superBall.SetEventState(false, {app::CoreLevelContext::Main}, 0, 0);
}

TEST_F(LevelMenuSceneTest, ThePreRetryPopupShowsTheLevelAndLeadsToTheRetryOrTheMap) {
  // Creates the popup straight from the Normal layout's factory, without going through a lost
  // level. The wait gets past its opening, and it can be called again for the second path.
  auto open = [&] {
    auto& popup = *Level().ResolveId<PreRetryPopupController::Factory>("Normal").Create();
    harness.RunFor(0.6);
    return &popup;
  };
  PreRetryPopupController* popup = open();
  EXPECT_EQ(TextOf("CoreGameCanvas/PreRetryPopup/Panel/LevelNumber"), "1");
  Press("CoreGameCanvas/PreRetryPopup/Panel/PlayAgainButton");
  harness.RunFor(1.0);
  // The state changes after the popup has closed, so the wait comes before the check.
  EXPECT_EQ(PopupState(), board::CoreSceneState::RetryLevelPopup) << "the pre-level popup opens again";
  EXPECT_FALSE(IsUp("CoreGameCanvas/PreRetryPopup"));
  (void)popup;
  // A new popup is opened for the other choice, as the first was closed by Play Again.
  open();
  Press("CoreGameCanvas/PreRetryPopup/Panel/CloseButton");
  harness.RunFor(1.0);
  // Closing means going to the map, and that is a state of the application and not of the level,
  // so it is read from the root container.
  EXPECT_EQ(root.RootContext().Container().Resolve<app::GameStateManager>().CurrentState().Value(), app::GameState::Map);
}

// The advert offers of a lost level, over the advert sandbox that ends an advert when told.
class AdvertPopupSceneTest : public LosePopupSceneTest {
 protected:
  // Turns off the sandbox's automatic answer, so an advert stays on screen until the test finishes
  // it. This makes the moment before the reward visible.
  AdvertPopupSceneTest() { Sandbox().SetAutomatic(std::nullopt); }
  services::AdvertSandbox& Sandbox() { return Root().Resolve<services::AdvertSandbox>(); }
  // Opens a popup by its state and waits until its buttons accept taps.
  void Enter(board::CoreSceneState state) {
    Level().Resolve<CoreSceneStateManager>().ChangeState(state);
    harness.RunFor(0.6);
  }
  int Moves() { return Level().Resolve<board::SessionDataContainer>().GetData<board::LevelData>().RemainingMoves(); }
};

TEST_F(AdvertPopupSceneTest, AWatchedExtraMoveAdvertAddsItsMovesAndTheLevelGoesOn) {
  const auto* zone = Root().Resolve<economy::AdNetworkManager>().GetAdZoneSegmentConfig(storage::AdZone::ExtraMove);
  ASSERT_NE(zone, nullptr);
  // A reward of zero moves would make the later comparison hold without any reward being given.
  ASSERT_GT(zone->reward.Count, 0);
  const int moves = Moves();
  const int lives = Resources().Lives();
  Enter(board::CoreSceneState::ExtraMoveAdPopup);
  Press("CoreGameCanvas/ExtraMoveAdPopup/Panel/WatchButton");
  ASSERT_TRUE(Sandbox().IsShowing());
  // The advert is showing but not finished, so the count must not have moved yet.
  EXPECT_EQ(Moves(), moves) << "nothing before the reward";
  Sandbox().Finish(services::AdvertSandbox::Outcome::Rewarded);
  EXPECT_EQ(Moves(), moves + zone->reward.Count);
  // The flag records in the level's ending data that the advert moves were taken.
  EXPECT_TRUE(Ending().HasReceivedAdRewardedExtraMove);
  harness.RunFor(1.0);
  EXPECT_EQ(PopupState(), board::CoreSceneState::Board);
  EXPECT_EQ(FlowState(), board::GameState::Gameplay);
  // The continue by advert is not a loss, so the lives stay as they were.
  EXPECT_EQ(Resources().Lives(), lives);
}

TEST_F(AdvertPopupSceneTest, ClosingTheExtraMoveAdvertUnwatchedSettlesTheLoss) {
  const int lives = Resources().Lives();
  Enter(board::CoreSceneState::ExtraMoveAdPopup);
  Press("CoreGameCanvas/ExtraMoveAdPopup/Panel/CloseButton");
  harness.RunFor(1.0);
  // Refusing the offer settles the loss exactly as giving up does: one life, then the offer to
  // play again.
  EXPECT_EQ(Resources().Lives(), lives - 1);
  EXPECT_EQ(PopupState(), board::CoreSceneState::PreRetryPopup);
}

TEST_F(AdvertPopupSceneTest, TheRainbowAdvertMarksItsUseAndLeadsToTheRetry) {
  Enter(board::CoreSceneState::RainbowAdPopup);
  Press("CoreGameCanvas/RainbowAdPopup/Panel/WatchButton");
  Sandbox().Finish(services::AdvertSandbox::Outcome::Rewarded);
  // The mark is checked right after the advert ends, before the popup has closed, so it does not
  // depend on the closing animation.
  EXPECT_TRUE(Level().Resolve<CoreSceneData>().IsRainbowAdPopupUsed);
  harness.RunFor(1.0);
  EXPECT_NE(PopupState(), board::CoreSceneState::RainbowAdPopup) << "on to the offer to play again";
}

TEST_F(AdvertPopupSceneTest, AWonLevelOffersTheBonusCoinAdvertWhoseRewardIsClaimedOnceBeforeTheMap) {
  const auto* zone = Root().Resolve<economy::AdNetworkManager>().GetAdZoneSegmentConfig(storage::AdZone::ExtraGem);
  ASSERT_NE(zone, nullptr);
  // The balance checks below count coins, so the zone's reward has to be of that type.
  ASSERT_EQ(zone->reward.ResourceType, app::ResourceType::Coin);
  // The shipped offer opens from level 10 on a chance; here it is made certain on the first level.
  auto& offer = const_cast<app::AdZoneSegmentConfig&>(*zone);
  offer.unlockLevel = 0;
  // With the chance at 1 the offer appears on every run, so the test does not depend on luck.
  offer.customParameter = 1;
  Resources().SetCoins(0);  // well under the zone's coin ceiling
  Ending().FinalScore = 40;
  Enter(board::CoreSceneState::WinPopup);
  auto& next = *Object("CoreGameCanvas/WinPopup/Panel/ContinueButton").GetComponent<gui::Button>();
  // The continue button is locked while the rewards play, so the test waits for it and does not
  // guess a time.
  ASSERT_TRUE(harness.RunUntil([&] { return next.interactable; }, 600));
  next.onClick.Invoke();
  ASSERT_TRUE(harness.RunUntil([&] { return PopupState() == board::CoreSceneState::ExtraGemAdPopup; }, 600));
  harness.RunFor(0.6);
  EXPECT_EQ(TextOf("CoreGameCanvas/ExtraGemAdPopup/Panel/Reward/Amount"), std::to_string(zone->reward.Count));

  // The balance is read after the win popup and before the advert, so just the advert's reward can
  // change it.
  const int coins = Resources().Coins();
  Press("CoreGameCanvas/ExtraGemAdPopup/Panel/WatchButton");
  ASSERT_TRUE(Sandbox().IsShowing());
  Sandbox().Finish(services::AdvertSandbox::Outcome::Rewarded);
  harness.RunFor(0.6);
  // The reward view lists the zone's reward; only the player's claim grants it.
  EXPECT_EQ(TextOf("PurchaseReward(Clone)/Panel/Items/Item"), "x" + std::to_string(zone->reward.Count));
  // Watching the advert opens the reward view but grants nothing yet; the coins come with the
  // claim.
  EXPECT_EQ(Resources().Coins(), coins) << "not before the claim";
  auto& claim = *Object("PurchaseReward(Clone)/Panel/ClaimButton").GetComponent<gui::Button>();
  claim.onClick.Invoke();
  // A second press stands for a double tap and must not pay the reward again.
  claim.onClick.Invoke();
  EXPECT_EQ(Resources().Coins(), coins + zone->reward.Count) << "once";
  ASSERT_TRUE(harness.RunUntil(
      [&] { return root.RootContext().Container().Resolve<app::GameStateManager>().CurrentState().Value() == app::GameState::Map; },
      600));
  // Checked once more on the map, to catch a second grant made while the scene is being left.
  EXPECT_EQ(Resources().Coins(), coins + zone->reward.Count);
}

// One key has a different meaning in each situation, so the test goes through them in one level:
// armed booster, locked input, tutorial, open board, open menus and won level. Each step puts its
// condition back before the next one.
TEST_F(LevelMenuSceneTest, TheBackKeyDisarmsABoosterAsksToLeaveClosesTheMenusAndLeavesAfterAWin) {
  auto& back = Level().Resolve<CoreSceneBackController>();
  auto& session = Level().Resolve<board::SessionDataContainer>();
  auto& booster = session.GetData<board::SessionBoosterData>();
  Played();

  // An armed booster takes the key first: it is disarmed, and the exit question does not open on
  // the same press.
  booster.ActiveBooster = board::Booster::Hammer;
  back.OnBack();
  EXPECT_EQ(booster.ActiveBooster, board::Booster::None) << "disarmed";
  EXPECT_EQ(PopupState(), board::CoreSceneState::Board);

  // A lock has a cause and is removed by the same cause, so this one is taken away by name
  // afterwards.
  session.GetData<board::SessionInputData>().AddLockedBy(board::LockCause::LevelStop);
  back.OnBack();
  EXPECT_EQ(PopupState(), board::CoreSceneState::Board) << "input locked";
  session.GetData<board::SessionInputData>().RemoveLockedBy(board::LockCause::LevelStop);

  auto& tutorial = session.GetData<board::TutorialData>();
  // The flag alone makes the handler believe a tutorial is running; no step is shown.
  tutorial.HasTutorial = true;
  back.OnBack();
  EXPECT_EQ(PopupState(), board::CoreSceneState::Board) << "during a tutorial";
  tutorial.HasTutorial = false;

  // Through the device's key, read once a frame.
  harness.Engine().Input().QueueKey(engine::KeyCode::Escape, true);
  // Press and release are both queued, so the key does not stay down for the later steps.
  harness.Engine().Input().QueueKey(engine::KeyCode::Escape, false);
  harness.RunFrames(3);
  EXPECT_EQ(PopupState(), board::CoreSceneState::ExitConfirmation);
  // From an open confirmation the same call goes back to the board, which equals pressing Cancel.
  back.OnBack();
  EXPECT_EQ(PopupState(), board::CoreSceneState::Board);

  Level().Resolve<CoreSceneStateManager>().ChangeState(board::CoreSceneState::Settings);
  back.OnBack();
  EXPECT_EQ(PopupState(), board::CoreSceneState::Board);

  // After a win there is no board to return to, so the key leaves for the map without asking.
  Level().Resolve<CoreSceneStateManager>().ChangeState(board::CoreSceneState::WinPopup);
  back.OnBack();
  EXPECT_EQ(root.RootContext().Container().Resolve<app::GameStateManager>().CurrentState().Value(), app::GameState::Map);
}

}  // namespace
}  // namespace tilvane::level
