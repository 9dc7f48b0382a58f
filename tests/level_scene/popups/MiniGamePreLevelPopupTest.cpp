// The mini-game's pre-level popup as the map opens it: its rewards preview, play, and skip through the
// confirmation; its close action runs once however it closes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/composition/GameRoot.h"
#include "app/config/UIPrefabs.h"
#include "app/splash/ShellTemplates.h"
#include "level_scene/popups/PreLevelPopupInstaller.h"
#include "meta/flow/PreLevelPopupFactory.h"
#include "platform/async/Scheduler.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/gui/Text.h"
#include "support/Harness.h"
#include "ui/kit/IMiniGameLevelPrompt.h"
#include "ui/kit/MiniGamePreLevelPopupController.h"
#include "ui/kit/MiniGameRewardsPreviewController.h"
#include "ui/kit/PopupUIController.h"

namespace tilvane::level {
namespace {

class ScriptedMiniGame final : public ui::IMiniGameLevelPrompt {
 public:
  bool HasMiniGameLevel() const override { return waiting; }
  bool LoadCurrentLevel() override {
    ++loads;
    return waiting;
  }
  void PromptSkip(std::function<void()> onSkip, std::function<void()> onCancel) override {
    ++prompts;
    confirmSkip = std::move(onSkip);
    cancelSkip = std::move(onCancel);
  }
  std::optional<std::vector<app::ShopItem>> GetCurrentLevelRewards() override {
    if (!waiting) return std::nullopt;
    return rewards;
  }

  bool waiting = true;
  std::vector<app::ShopItem> rewards{{app::ResourceType::Coin, 30}, {app::ResourceType::Star, 1}};
  int loads = 0;
  int prompts = 0;
  std::function<void()> confirmSkip;
  std::function<void()> cancelSkip;
};

class MiniGamePreLevelPopupTest : public ::testing::Test {
 protected:
  MiniGamePreLevelPopupTest() {
    core::Time::Reset();
    async::Scheduler::Main().Reset();
    device::Application::Reset();
    device::PlayerPrefs::Open(harness.DataDir());
    app::RegisterShellTemplates();
    root.Start();
    sceneContainer = std::make_unique<di::DiContainer>(&root.Container());
    sceneContainer->Bind<ui::IMiniGameLevelPrompt>().FromInstance(miniGame);
    PreLevelPopupInstaller::Install(*sceneContainer, root.Container().Resolve<app::UIPrefabs>());
    if (harness.Engine().FindObjectsOfType<gui::EventSystem>(true).empty())
      engine::GameObject::Create("EventSystem").AddComponent<gui::EventSystem>();
  }
  ~MiniGamePreLevelPopupTest() override {
    for (bool destroyed = true; destroyed;) {
      destroyed = false;
      for (engine::GameObject* object : harness.Engine().AllGameObjects()) {
        if (object->transform().Parent() != nullptr || object == root.RootObject()) continue;
        harness.Engine().DestroyImmediate(*object);
        destroyed = true;
        break;
      }
    }
    sceneContainer.reset();
    root.Shutdown();
    async::Scheduler::Main().Reset();
    device::PlayerPrefs::Close();
    device::Application::Reset();
    core::Time::Reset();
  }

  ui::MiniGamePreLevelPopupController& Open() {
    auto* popup = dynamic_cast<ui::MiniGamePreLevelPopupController*>(
        sceneContainer->Resolve<meta::MiniGamePreLevelPopupFactory>().Create([this] { ++closeActions; }));
    EXPECT_NE(popup, nullptr);
    harness.RunFor(1.0);
    return *popup;
  }
  static bool IsClosing(ui::MiniGamePreLevelPopupController& popup) {
    return popup.gameObject().IsDestroying() || popup.gameObject().GetComponent<ui::PopupUIController>()->IsClosing();
  }
  // What the preview shows: each visible entry's amount, by resource type.
  static std::vector<std::string> Preview(ui::MiniGamePreLevelPopupController& popup) {
    std::vector<std::string> shown;
    for (const auto& entry : popup.gameObject().GetComponentInChildren<ui::MiniGameRewardsPreviewController>(true)->entries)
      if (entry.view->ActiveSelf())
        shown.push_back(std::to_string(static_cast<int>(entry.resourceType)) + ":" + std::string(entry.amountText->GetText()));
    return shown;
  }
  void Tap(gui::Button* button) {
    ASSERT_EQ(gui::Click(button->gameObject()), gui::ClickResult::Clicked);
    harness.Frame();
  }

  tilvane::testing::Harness harness;
  app::GameRoot root{harness.Engine()};
  std::unique_ptr<di::DiContainer> sceneContainer;
  ScriptedMiniGame miniGame;
  int closeActions = 0;
};

TEST_F(MiniGamePreLevelPopupTest, PlayStartsTheLevelOnceAndClosesWithTheCloseAction) {
  ui::MiniGamePreLevelPopupController& popup = Open();
  const std::string coin = std::to_string(static_cast<int>(app::ResourceType::Coin));
  const std::string star = std::to_string(static_cast<int>(app::ResourceType::Star));
  EXPECT_EQ(Preview(popup), (std::vector<std::string>{coin + ":30", star + ":1"})) << "only what the level pays";
  engine::Ref<engine::GameObject> object(popup.gameObject());
  Tap(popup.playButton);
  EXPECT_EQ(miniGame.loads, 1);
  EXPECT_TRUE(IsClosing(popup));
  ASSERT_TRUE(harness.RunUntil([&] { return !object.IsAlive(); }, 120));
  EXPECT_EQ(closeActions, 1);
}

TEST_F(MiniGamePreLevelPopupTest, SkipClosesOnlyOnceTheConfirmationIsAccepted) {
  ui::MiniGamePreLevelPopupController& popup = Open();
  engine::Ref<engine::GameObject> object(popup.gameObject());
  Tap(popup.skipButton);
  ASSERT_EQ(miniGame.prompts, 1);
  EXPECT_FALSE(IsClosing(popup)) << "the question is still open";
  miniGame.confirmSkip();
  EXPECT_TRUE(IsClosing(popup));
  ASSERT_TRUE(harness.RunUntil([&] { return !object.IsAlive(); }, 120));
  EXPECT_EQ(miniGame.loads, 0);
  EXPECT_EQ(closeActions, 1);
  miniGame.confirmSkip();  // a confirmation answered after the popup has gone
  EXPECT_EQ(closeActions, 1);
}

TEST_F(MiniGamePreLevelPopupTest, WithoutAWaitingLevelTheButtonsDoNothingAndThePreviewStaysHidden) {
  miniGame.waiting = false;
  ui::MiniGamePreLevelPopupController& popup = Open();
  EXPECT_TRUE(Preview(popup).empty());
  Tap(popup.playButton);
  Tap(popup.skipButton);
  EXPECT_EQ(miniGame.loads, 0);
  EXPECT_EQ(miniGame.prompts, 0);
  EXPECT_FALSE(IsClosing(popup));
}

}  // namespace
}  // namespace tilvane::level
