/*
 * Runs the level's goal popup through its whole life: the popup record is opened, the view lists
 * the goals, closes by timer or button, and then lets the goal stage's messages run. The fixture
 * starts the application root and hangs a scene container under it, so the view gets the
 * application's services along with the test's own level, durations and popup records. Tests fill
 * in the level's goals first, then call Open, which counts the record's closes in a variable of
 * the test. Times are read from the engine clock and compared with the two second show time set in
 * the fixture.
 */
#include "level_scene/hud/LevelTargetController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/composition/GameRootFixture.h"
#include "app/config/UIPrefabs.h"
#include "board/model/data/AnimationsConfig.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/testing/BoardTestScope.h"
#include "board/model/data/LevelModel.h"
#include "level_scene/CoreMessageExhibitionsManager.h"
#include "ui/kit/UIHelper.h"
#include "level_scene/flow/LevelPopups.h"
#include "level_scene/hud/LevelHudTemplates.h"
#include "level_scene/popups/TargetIconController.h"
#include "platform/di/EngineBindings.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"
#include "support/HarnessTest.h"
#include "ui/kit/PopupUIController.h"

namespace tilvane::level {
namespace {

using board::TargetData;
using board::TargetItem;

constexpr const char* IconTemplate = "Test/GoalIcon";

// The goal popup made as the level scene makes it, over the started application (its popups need the
// interface's event and effect services), with goal icons from a bare template and the goal stage's messages
// recorded.
class LevelTargetControllerTest : public tilvane::testing::HarnessTest {
 protected:
  // Its condition is always true, so the manager has no reason to pass it over, and the time of
  // each run is kept so a test can check both the number of runs and the delay.
  class RecordedMessage final : public CoreMessageHandler {
   public:
    std::int32_t GetPriority() const override { return 1; }
    CoreMessageStage GetStage() const override { return CoreMessageStage::LevelTarget; }
    bool CheckCondition() const override { return true; }
    void Execute() override { shownAt.push_back(core::Time::CurrentTime()); }
    std::vector<double> shownAt;
  };

  LevelTargetControllerTest() {
    app::GameRoot::RegisterTemplates();
    root.Start();
    // Shared between tests like the other templates, so it is registered once. The icon needs
    // nothing beyond its transform and controller here.
    if (!engine::Resources::HasTemplate(IconTemplate))
      engine::Resources::RegisterTemplate(IconTemplate, [](engine::GameObject& root) {
        root.AddComponent<gui::RectTransform>();
        root.AddComponent<TargetIconController>();
      });
    const auto& templates = root.Container().Resolve<app::UIPrefabs>();
    RegisterLevelHudTemplates(templates);
    // The close times expected below, about 2.0 seconds and the 1.9 second bounds, all follow from
    // this value.
    animations.LevelTargetShowDuration = 2.0f;
    // A child of the root's container: what is not bound here is looked up in the application's
    // bindings.
    scene = std::make_unique<di::DiContainer>(&root.Container());
    di::DiContainer& c = *scene;
    c.Bind<LevelPopups>().FromInstance(popups);
    c.Bind<board::AnimationsConfig>().FromInstance(animations);
    c.Bind<board::LevelModel>().FromInstance(level);
    c.Bind<ui::UIHelper>().AsSingle();
    // The popup's goals text reads the level's goal records.
    c.Bind<board::SessionDataContainer>().FromInstance(board.Get<board::SessionDataContainer>());
    // Bound as the base type, which is how the exhibitions manager can receive it without knowing
    // the recorder.
    c.Bind<CoreMessageHandler>().FromInstance(message);
    c.Bind<CoreMessageExhibitionsManager>().AsSingle();
    c.BindFactory<TargetIconController::Factory>().FromComponentInNewTemplate(IconTemplate);
    c.BindFactory<LevelTargetPopup::Factory>().FromComponentInNewTemplate(templates.LevelTargetCanvas);
  }
  // Views go first, while the services they were given still exist. Then the scene container goes,
  // and the root last, since its container is the scene container's parent.
  ~LevelTargetControllerTest() override {
    app::DestroySceneObjects(harness.Engine(), root);
    scene.reset();
    root.Shutdown();
  }

  // The popup state's opening: the record, then its view.
  LevelTargetController& Open(int& closes) {
    // The callback holds a reference to the caller's counter, so the counter must live as long as
    // the record can still close.
    popups.Open(LevelPopup::LevelTarget, {}, [&closes] { ++closes; });
    auto* view = dynamic_cast<LevelTargetController*>(scene->Resolve<LevelTargetPopup::Factory>().Create());
    EXPECT_NE(view, nullptr);
    harness.Frame();
    return *view;
  }
  // Returns the goals in icon order, so comparing them with level.targets checks the order as well
  // as the contents. On the way it checks that each icon sits under the targets container at scale
  // 1.
  std::vector<TargetData> Shown(const LevelTargetController& view) {
    std::vector<TargetData> goals;
    for (TargetIconController* icon : view.TargetIcons()) {
      EXPECT_EQ(icon->transform().Parent(), view.targetsContainer);
      EXPECT_EQ(icon->transform().LocalScale().x, 1.0f);
      goals.push_back(icon->Target());
    }
    return goals;
  }
  // Takes the close count already reached, so a second popup can be waited for: with before = 1 it
  // returns only on the second close.
  bool RunUntilClosed(const int& closes, int before) {
    return harness.RunUntil([&] { return closes > before; }, 240);
  }

  app::GameRoot root{harness.Engine()};
  board::testing::BoardTestScope board;
  // The objects bound from below this member would be destroyed before it by declaration order,
  // which is why the destructor resets it by hand.
  std::unique_ptr<di::DiContainer> scene;
  LevelPopups popups;
  board::AnimationsConfig animations;
  board::LevelModel level;
  RecordedMessage message;
};

TEST_F(LevelTargetControllerTest, ListsTheGoalsClosesAfterItsShowTimeThenShowsTheGoalStagesMessages) {
  level.targets = {{TargetItem::Box, 12, 0}, {TargetItem::BlueBead, 30, 0}, {TargetItem::Ice, 8, 0}};
  int closes = 0;
  LevelTargetController& view = Open(closes);
  // The view is destroyed during the test, so from here on it is followed through a handle that
  // turns null, not through the reference.
  const engine::Ref<LevelTargetController> handle(&view);
  EXPECT_EQ(Shown(view), level.targets);
  ASSERT_NE(view.GetPopupUIController(), nullptr);
  EXPECT_NE(view.GetPopupUIController()->_closeButton, nullptr);

  // Three quarters of the show time, when the popup must still be open.
  harness.RunFor(1.5);
  EXPECT_FALSE(view.IsClosing());
  harness.RunUntil([&] { return handle.Get() == nullptr || handle.Get()->IsClosing(); }, 120);
  const double closedAt = core::Time::CurrentTime();
  // Compared with the clock itself, not with an opening time, so setup and the first frame have to
  // fit in the 0.1 tolerance.
  EXPECT_NEAR(closedAt, 2.0, 0.1);
  EXPECT_TRUE(message.shownAt.empty()) << "the messages wait half a second";
  ASSERT_TRUE(RunUntilClosed(closes, 0)) << "the record closes once the view has";
  harness.RunFor(0.7);
  ASSERT_EQ(message.shownAt.size(), 1u);
  // The delay counts from the moment the view starts closing, not from the later moment its record
  // closes.
  EXPECT_NEAR(message.shownAt[0] - closedAt, LevelTargetController::CoreMessagesDelay, 0.05);
  EXPECT_EQ(handle.Get(), nullptr) << "the popup is gone";
  EXPECT_EQ(closes, 1);
}

TEST_F(LevelTargetControllerTest, TheCloseButtonEndsThePopupEarly) {
  level.targets = {{TargetItem::Cookie, 5, 0}};
  int closes = 0;
  LevelTargetController& view = Open(closes);
  harness.RunFor(0.5);
  // Invokes the button's event directly, half a second in, without a simulated pointer.
  view.GetPopupUIController()->_closeButton->onClick.Invoke();
  ASSERT_TRUE(RunUntilClosed(closes, 0));
  // Under the two second show time, so the timer cannot be what closed the popup.
  EXPECT_LT(core::Time::CurrentTime(), 1.9);
}

TEST_F(LevelTargetControllerTest, ARetrysNewGoalPopupIsShownForTheWholeTimeAgain) {
  level.targets = {{TargetItem::Cookie, 5, 0}};
  int closes = 0;
  LevelTargetController& first = Open(closes);
  const engine::Ref<LevelTargetController> firstHandle(&first);
  // Leaves half a second of the first popup's time unspent. If that were carried over, the second
  // popup would close after about 0.5 seconds instead of 2.
  harness.RunFor(1.5);
  // The level is left and retried before the first one timed out: its record is closed from elsewhere.
  popups.Close(popups.Top()->id);
  // Closing the record runs its callback at once. The view follows in later frames and must not
  // report a second close.
  EXPECT_EQ(closes, 1);
  harness.RunUntil([&] { return firstHandle.Get() == nullptr; }, 120);
  EXPECT_EQ(firstHandle.Get(), nullptr) << "the view goes with its record";
  EXPECT_EQ(closes, 1) << "a closed record does not run its close again";

  LevelTargetController& second = Open(closes);
  EXPECT_EQ(Shown(second).size(), 1u);
  const double openedAt = core::Time::CurrentTime();
  // One close is already counted, so this waits for the second popup's own.
  ASSERT_TRUE(RunUntilClosed(closes, 1));
  EXPECT_GT(core::Time::CurrentTime() - openedAt, 1.9) << "not closed on what was left of the first's time";
}

}  // namespace
}  // namespace tilvane::level
