#include "level_scene/scene/CoreGameScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/composition/GameRoot.h"
#include "app/services/CoreMetaData.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/AnimationsConfig.h"
#include "board/model/data/LevelModel.h"
#include "board_view/BoardDisappearPresentationHandler.h"
#include "app/audio/AudioItems.h"
#include "app/audio/AudioManager.h"
#include "board/model/entities/Slot.h"
#include "level_scene/TargetItemController.h"
#include "board_view/BonusTimePresentationHandler.h"
#include "board_view/LevelPreWinPresentationHandler.h"
#include "board/model/core/LevelEndingData.h"
#include "board_view/BoardShufflingPresentationHandler.h"
#include "platform/engine/Transform.h"
#include "level_scene/CameraController.h"
#include "level_scene/CoreGameStateManager.h"
#include "level_scene/popups/TargetIconController.h"
#include "level_scene/CoreSceneState.h"
#include "level_scene/CoreSceneStateManager.h"
#include "level_scene/GameState.h"
#include "level_scene/hud/LevelTargetController.h"
#include "level_scene/hud/TargetItemView.h"
#include "level_scene/UIHelper.h"
#include "board/model/core/TargetData.h"
#include "board/model/core/TargetTracker.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/gui/Image.h"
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
  CoreGameSceneTest() {
    app::GameRoot::RegisterTemplates();
    root.Start();
    auto& scenes = harness.Engine().Scenes();
    scenes.RegisterScene("Elsewhere", [](engine::Scene&) {});
    scenes.sceneLoaded.Add([](engine::Scene&, engine::LoadSceneMode) { CoreGameScene::EndRetired(); });
  }
  ~CoreGameSceneTest() override {
    CoreGameScene::End();
    LeaveTheScene();
    CoreGameScene::EndRetired();
  }

  void LeaveTheScene() {
    harness.Engine().Scenes().LoadScene("Elsewhere");
    harness.RunUntil([&] { return !harness.Engine().Scenes().IsLoading(); }, 60);
  }

  di::DiContainer& Level() { return CoreGameScene::Running()->Container(); }
  CoreSceneState PopupState() { return Level().Resolve<CoreSceneStateManager>().CurrentState(); }
  GameState FlowState() { return Level().Resolve<CoreGameStateManager>().CurrentState(); }
  static std::string TextOf(const char* path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    return object != nullptr ? object->GetComponent<gui::Text>()->GetText() : "<missing>";
  }
  static engine::GameObject& Object(const char* path) {
    engine::GameObject* object = engine::Engine::Current().Find(path, true);
    EXPECT_NE(object, nullptr) << path;
    return *object;
  }
  // Runs until the goal popup has closed itself and the board is being played.
  void PlayPastTheGoalPopup() {
    ASSERT_TRUE(harness.RunUntil([&] { return PopupState() == CoreSceneState::Board; }, 600));
  }

  app::GameRoot root{harness.Engine()};
};

TEST_F(CoreGameSceneTest, BuildsTheLevelWithItsHudAndOpensTheGoalPopupOverIt) {
  ASSERT_EQ(CoreGameScene::Running(), nullptr);
  di::Context& scene = CoreGameScene::Build(root.RootContext());
  ASSERT_EQ(CoreGameScene::Running(), &scene);

  const auto& level = Level().Resolve<board::LevelModel>();
  EXPECT_EQ(level.levelNumber, 1);
  EXPECT_EQ(Level().Resolve<board::SlotContainer>().GetCurrentRegionSlots().size(),
            static_cast<std::size_t>(level.boardSizeX * level.boardSizeY));
  EXPECT_NE(Level().Resolve<CameraController>().Camera, nullptr);

  // The HUD reads the built level at once: its number, its moves and its goals.
  const int moves = Level().Resolve<board::SessionDataContainer>().GetData<board::LevelData>().RemainingMoves();
  EXPECT_GT(moves, 0);
  EXPECT_EQ(TextOf("CoreGameCanvas/MovesPanel/MovesText"), std::to_string(moves));
  harness.RunFrames(12);  // the level number is written a few frames in, as every right-to-left text
  EXPECT_EQ(TextOf("CoreGameCanvas/LevelNumber"), "1");
  // One goal counter per goal, in the level's order, each with the goal's icon and remaining amount.
  const auto& trackers = Level().Resolve<board::SessionDataContainer>().GetData<board::session::TargetData>().TargetTrackers;
  const auto counters = Object("CoreGameCanvas/GoalsPanel/TargetsContainer").transform().Children();
  ASSERT_EQ(counters.size(), level.targets.size());
  ASSERT_EQ(trackers.size(), counters.size());
  for (std::size_t i = 0; i < counters.size(); ++i) {
    const auto* view = counters[i]->gameObject().GetComponent<TargetItemView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->iconImage->sprite, Level().Resolve<UIHelper>().GetTargetIconSprite(trackers[i]->Type));
    EXPECT_EQ(view->countText->GetText(), std::to_string(trackers[i]->TotalRemainingAmount()));
    EXPECT_TRUE(view->countText->gameObject().ActiveSelf());
    EXPECT_FALSE(view->tickSkeletonGraphic->gameObject().ActiveSelf());
  }
  EXPECT_NE(TextOf("CoreGameCanvas/LevelTargetPopup/GoalsText"), "");
  // Gathered pieces fly up to the counters, above the board's top row, each to its own counter.
  float top = -1e9f;
  for (board::Slot* slot : Level().Resolve<board::SlotContainer>().GetCurrentRegionSlots())
    top = std::max(top, slot->Position.y);
  for (std::size_t i = 0; i < trackers.size(); ++i) {
    const auto* counter = trackers[i]->GetTargetPresentationController();
    ASSERT_NE(counter, nullptr);
    EXPECT_GT(counter->WorldPosition.y, top + 0.5f) << i;
    if (i > 0) {
      const auto* left = trackers[i - 1]->GetTargetPresentationController();
      EXPECT_GT(counter->WorldPosition.x, left->WorldPosition.x) << "in a row, in the level's order";
    }
  }

  // The goal popup is up and the level waits for it; it closes itself after its show time.
  EXPECT_EQ(PopupState(), CoreSceneState::LevelTarget);
  EXPECT_EQ(FlowState(), GameState::WaitForStart);
  EXPECT_TRUE(Object("CoreGameCanvas/LevelTargetPopup").ActiveSelf());
  const auto icons = Object("CoreGameCanvas/LevelTargetPopup/Targets").transform().Children();
  ASSERT_EQ(icons.size(), level.targets.size()) << "one goal icon per goal";
  for (std::size_t i = 0; i < icons.size(); ++i) {
    const auto* icon = icons[i]->gameObject().GetComponent<TargetIconController>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Target(), level.targets[i]) << "in the level's order";
  }
  const float shown = Level().Resolve<board::AnimationsConfig>().LevelTargetShowDuration;
  harness.RunFor(shown * 0.5);
  EXPECT_EQ(PopupState(), CoreSceneState::LevelTarget);
  PlayPastTheGoalPopup();
  EXPECT_EQ(FlowState(), GameState::Gameplay);
  harness.Frame();
  EXPECT_EQ(engine::Engine::Current().Find("CoreGameCanvas/LevelTargetPopup", true), nullptr) << "the popup is gone";
}

TEST_F(CoreGameSceneTest, SettingsButtonOpensTheSettingsOnlyWhileTheBoardIsPlayed) {
  CoreGameScene::Build(root.RootContext());
  gui::Button& settings = *Object("CoreGameCanvas/SettingsButton").GetComponent<gui::Button>();
  settings.onClick.Invoke();
  EXPECT_EQ(PopupState(), CoreSceneState::LevelTarget);

  PlayPastTheGoalPopup();
  settings.onClick.Invoke();
  EXPECT_EQ(PopupState(), CoreSceneState::Settings);
}

TEST_F(CoreGameSceneTest, TheDisappearingBoardSlidesTheSidePanelsOffScreen) {
  CoreGameScene::Build(root.RootContext());
  PlayPastTheGoalPopup();
  engine::Transform& moves = Object("CoreGameCanvas/MovesPanel").transform();
  engine::Transform& goals = Object("CoreGameCanvas/GoalsPanel").transform();
  const float movesX = moves.Position().x, goalsX = goals.Position().x;
  bool gone = false;
  Level().Resolve<board_view::BoardDisappearPresentationHandler>().DisappearBoard([&] { gone = true; });
  ASSERT_TRUE(harness.RunUntil([&] { return gone; }, 600));
  harness.RunFor(1.1);
  EXPECT_LT(moves.Position().x, movesX) << "the left panel goes left";
  EXPECT_GT(goals.Position().x, goalsX) << "the right panel goes right";
}

TEST_F(CoreGameSceneTest, ShuffleNoticesShowOneAfterTheOtherOnTheHeadsUpCanvas) {
  CoreGameScene::Build(root.RootContext());
  PlayPastTheGoalPopup();
  engine::Transform& canvas = Object("CoreGameCanvas").transform();
  const auto shown = [&](const std::string& name) {
    for (engine::Transform* child : canvas.Children())
      if (child->gameObject().Name().rfind(name, 0) == 0 && !child->gameObject().IsDestroying()) return true;
    return false;
  };
  bool shuffled = false;
  Level().Resolve<board_view::BoardShufflingPresentationHandler>().Shuffle({}, [&] { shuffled = true; });
  EXPECT_TRUE(shown("NoMoveFeedBack"));
  EXPECT_FALSE(shown("ShuffleFeedBack"));
  ASSERT_TRUE(harness.RunUntil([&] { return shown("ShuffleFeedBack"); }, 600));
  EXPECT_FALSE(shown("NoMoveFeedBack"));
  ASSERT_TRUE(harness.RunUntil([&] { return shuffled; }, 600));
  ASSERT_TRUE(harness.RunUntil([&] { return !shown("ShuffleFeedBack"); }, 600));
}

TEST_F(CoreGameSceneTest, BonusTimeSwapsTheGoalsForItsCoinCounterAndOffersTheSkipOnTheHeadsUpDisplay) {
  CoreGameScene::Build(root.RootContext());
  PlayPastTheGoalPopup();
  engine::GameObject& skip = Object("CoreGameCanvas/SkipButton");
  EXPECT_FALSE(skip.ActiveSelf());

  int skipped = 0;
  bool bannerDone = false;
  Level().Resolve<board_view::LevelPreWinPresentationHandler>().HandleGamePreWin([&] { ++skipped; },
                                                                                  [&] { bannerDone = true; });
  ASSERT_TRUE(harness.RunUntil([&] { return bannerDone; }, 600));
  EXPECT_TRUE(skip.ActiveSelf()) << "offered once the banner is done";
  auto& bonusTime = Level().Resolve<board_view::BonusTimePresentationHandler>();
  bonusTime.HandleActivation();
  EXPECT_FALSE(Object("CoreGameCanvas/GoalsPanel").ActiveSelf());
  EXPECT_TRUE(Object("CoreGameCanvas/BonusCoinsPanel").ActiveSelf());
  bonusTime.AddCoin(7);
  harness.RunFrames(12);  // the right-to-left text setter writes a few frames in
  const int base = Level().Resolve<board::SessionDataContainer>().GetData<board::LevelEndingData>().BaseLevelScore;
  EXPECT_EQ(TextOf("CoreGameCanvas/BonusCoinsPanel/BonusCoinsText"), std::to_string(base + 7));

  skip.GetComponent<gui::Button>()->onClick.Invoke();
  skip.GetComponent<gui::Button>()->onClick.Invoke();
  EXPECT_EQ(skipped, 1);
  EXPECT_FALSE(skip.ActiveSelf());
}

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
  EXPECT_EQ(audio.FindCurrentAudioManagerItem(sound), nullptr);

  while (goal.TotalRemainingAmount() > 1) goal.DecreaseRemainingTarget();
  EXPECT_EQ(view.countText->GetText(), "1");
  EXPECT_EQ(audio.FindCurrentAudioManagerItem(sound), nullptr) << "only the goal's end plays it";
  goal.DecreaseRemainingTarget();
  EXPECT_FALSE(view.countText->gameObject().ActiveSelf());
  EXPECT_TRUE(view.tickSkeletonGraphic->gameObject().ActiveSelf());
  EXPECT_NE(audio.FindCurrentAudioManagerItem(sound), nullptr);
}

TEST_F(CoreGameSceneTest, EndingTheLevelFirstLetsItsObjectsGoAfterwards) {
  CoreGameScene::Build(root.RootContext());
  PlayPastTheGoalPopup();
  CoreGameScene::End();
  EXPECT_EQ(CoreGameScene::Running(), nullptr);
  // The HUD outlives the context for a moment: its frames must not reach the level's gone objects.
  harness.RunFrames(3);
  LeaveTheScene();
  EXPECT_EQ(engine::GameObject::Find("CoreGameCanvas"), nullptr);
}

TEST_F(CoreGameSceneTest, LeavingByASceneLoadEndsTheLevelOnceTheNextSceneIsIn) {
  for (int entry = 0; entry < 2; ++entry) {
    CoreGameScene::Build(root.RootContext());
    PlayPastTheGoalPopup();
    LeaveTheScene();
    EXPECT_EQ(CoreGameScene::Running(), nullptr) << "entry " << entry;
    EXPECT_EQ(engine::GameObject::Find("GameplayManager"), nullptr) << "entry " << entry;
  }
}

}  // namespace
}  // namespace tilvane::level
