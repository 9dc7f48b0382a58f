/*
 * Sets up the progress bar of the fashion task list from saved progress and checks its fill and
 * which gift it opens. Progress writes three saved numbers, and OpenList then makes a new bar that
 * reads them, so Progress has to come first. If finished parts have not been watched yet, the bar
 * animates up to them and opens a gift at the end; otherwise it opens one during setup. The opened
 * gift is reported through the shared scene data, and the saved seen number moves only when a fill
 * was played.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config/FashionGameConfig.h"
#include "app/config/UIAnimationsConfig.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "meta/map/tasks/TaskManager.h"
#include "platform/di/Context.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Slider.h"
#include "side_games/fashion/FashionSceneData.h"
#include "side_games/fashion/scene/FashionTaskListProgressBarController.h"
#include "storage/FashionData.h"

namespace tilvane::side_games {
namespace {

// Ten fashion tasks; nothing else of the task manager is asked.
class TenTasks final : public meta::TaskManager {
 public:
  TenTasks() {
    // Numbers run from 30001 to 30010. The bar depends on how many there are: ten tasks make one
    // part worth 0.1.
    for (int i = 0; i < 10; ++i) _models[i].number = 30001 + i;
  }
  void InitializeTaskManager() override {}
  int GetLastDoneTaskNumber() override { return 0; }
  void SetLastDoneTaskNumber(int) override {}
  const std::vector<int>& GetOutOfOrderDoneTasks() override { return _none; }
  const std::vector<int>& GetInCompleteDoublePartTasks() override { return _none; }
  int GetRelatedResourceCount() override { return 0; }
  // The bar belongs to the fashion game, so any other context is refused.
  bool IsRelatedTaskContext(meta::TaskContext context) override { return context == meta::TaskContext::FashionGame; }
  int GetObjectVariationIndex(const std::string&) override { return 0; }
  void SetObjectVariation(const std::string&, int, bool) override {}
  void SetObjectVariation(const std::string&, const std::string&, bool) override {}
  bool HasObjectVariation(const std::string&) override { return false; }
  std::vector<const meta::TaskModel*> GetAllTasks() override {
    // The pointers lead into _models and so stay valid as long as this manager does, although the
    // vector is new on each call.
    std::vector<const meta::TaskModel*> all;
    for (const meta::TaskModel& model : _models) all.push_back(&model);
    return all;
  }

 protected:
  void StartContextTask(const meta::TaskModel&) override {}
  void AddIncompleteTask(int) override {}
  void RemoveIncompleteTask(int) override {}
  void AddOutOfOrderDoneTask(const meta::TaskModel&) override {}
  void RemoveOutOfOrderDoneTask(int) override {}
  void ConsumeTaskResource(const meta::TaskPart&) override {}

 private:
  meta::TaskModel _models[10];
  std::vector<int> _none;
};

app::FashionProgressBarGift Gift(int taskNumber) {
  app::FashionProgressBarGift gift;
  gift.taskNumber = taskNumber;
  // One default item keeps the reward list from being empty. Its type and amount do not matter,
  // because no gift is claimed in these tests.
  gift.rewardItems = {app::ShopItem{}};
  return gift;
}

// The bar of the fashion task list, made as its template makes it, with gifts after 2 and 5 parts.
class FashionTaskListProgressBarControllerTest : public level::testing::PlayerDataTest {
 protected:
  FashionTaskListProgressBarControllerTest() {
    config.fashionProgressBarGifts = {Gift(2), Gift(5)};
    // The fill takes half of this, 0.5 seconds, which is why the first test runs the engine for
    // 0.6.
    animations.taskListProgressbarUpdateAnimation.Duration = 1.0f;
    di::DiContainer& c = context.Container();
    c.Bind<app::FashionGameConfig>().FromInstance(config);
    c.Bind<app::UIAnimationsConfig>().FromInstance(animations);
    c.Bind<meta::TaskManager>().FromInstance(tasks);
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<FashionSceneData>().FromInstance(scene);
    context.Start();
  }

  // The seen and done numbers count from zero, so the bar shows one more part than the number:
  // done 3 is four parts. The last opened number is that of a gift, compared with the gifts' own
  // task numbers.
  void Progress(int seen, int done, int lastOpened) {
    storage::FashionData& saved = *prefs->FashionData;
    saved.SetLastSeenTaskNumberInProgressBar(seen);
    saved.SetLastDoneTaskNumberInProgressBar(done);
    saved.SetLastOpenedRewardBoxTaskNumber(lastOpened);
  }

  // One opening of the list: a new bar set up.
  FashionTaskListProgressBarController& OpenList() {
    engine::GameObject& object = harness.Engine().CreateGameObject("ProgressBar");
    object.AddComponent<gui::RectTransform>();
    auto& bar = object.AddComponent<FashionTaskListProgressBarController>();
    bar.slider = &object.AddComponent<gui::Slider>();
    // The slider is assigned and the services injected before SetupSlider, which needs both.
    context.Container().Inject(bar);
    bar.SetupSlider();
    return bar;
  }

  app::FashionGameConfig config;
  app::UIAnimationsConfig animations;
  TenTasks tasks;
  FashionSceneData scene;
  di::Context context;
};

TEST_F(FashionTaskListProgressBarControllerTest, TheBarFillsFromTheWatchedPartsAndThenOpensTheFirstReachedGift) {
  // Seen 0 and done 3 leave parts to fill. Four finished parts reach the gift at 2 but not the one
  // at 5, and no box has been opened.
  Progress(0, 3, 0);
  FashionTaskListProgressBarController& bar = OpenList();
  EXPECT_FLOAT_EQ(bar.slider->Value(), 0.1f) << "seen + 1 parts of ten";
  EXPECT_EQ(scene.RewardBeingOpened, nullptr) << "no gift before the fill ends";
  harness.RunFor(0.6);
  EXPECT_FLOAT_EQ(bar.slider->Value(), 0.4f) << "done + 1 parts, over half the bar animation";
  // The fill covered three parts, from 0.1 to 0.4, yet the saved number rises only from 0 to 1.
  EXPECT_EQ(prefs->FashionData->LastSeenTaskNumberInProgressBar(), 1) << "one seen step per fill";
  ASSERT_NE(scene.RewardBeingOpened, nullptr);
  EXPECT_EQ(scene.RewardBeingOpened->taskNumber, 2);
  // The flag tells the task list state that a box was opened.
  EXPECT_TRUE(scene.DidRewardJustOpen);
}

TEST_F(FashionTaskListProgressBarControllerTest, WhatTheListOpensWithNothingLeftToFill) {
  struct Case {
    const char* what;
    int seen, done, lastOpened;
    int opened;  // the gift's task number, 0 for none
  };
  // Seen equals done in each case, so there is no fill. Done 4 is five parts and so reaches both
  // gifts: last opened 2 leaves the gift at 5 to open, and last opened 5 leaves none. Done 0 is
  // one part, short of the first gift at 2.
  const Case cases[] = {
      {"the claim's rebuild opens the second gift one task reached", 4, 4, 2, 5},
      {"both gifts claimed", 4, 4, 5, 0},
      {"no gift reached yet", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Assigned in place, since the container is bound to this object. Without the reset, a gift
    // opened in one case would still be set in the next.
    scene = FashionSceneData{};
    Progress(c.seen, c.done, c.lastOpened);
    FashionTaskListProgressBarController& bar = OpenList();
    EXPECT_FLOAT_EQ(bar.slider->Value(), (c.seen + 1) / 10.0f) << c.what;
    // No frame has run since OpenList, so the gift has to be opened during setup itself.
    EXPECT_EQ(scene.RewardBeingOpened != nullptr ? scene.RewardBeingOpened->taskNumber : 0, c.opened) << c.what;
    EXPECT_EQ(prefs->FashionData->LastSeenTaskNumberInProgressBar(), c.seen) << c.what << ": nothing watched";
  }
}

}  // namespace
}  // namespace tilvane::side_games
