#include "level_scene/WarningSystemManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/model/core/LevelEndingData.h"
#include "level_scene/BaseWarningController.h"
#include "level_scene/BaseWarningEntity.h"
#include "level_scene/WarningController.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/RectTransform.h"
#include "support/HarnessTest.h"

namespace tilvane::level {
namespace {

using app::CoreLevelContext;

class CountingWarning final : public BaseWarningController {
 public:
  // The cards here are built by hand and not by a container, so the base class's manager pointer
  // has to be set explicitly before the card runs.
  void SetManager(WarningSystemManager& manager) { _warningSystemManager = &manager; }
  std::string name;
  int setups = 0;

 protected:
  void SetupWarning() override { ++setups; }
};

class StandInEntity final : public BaseWarningEntity {
 public:
  StandInEntity(std::string name, int priority, bool applies, WarningSystemManager& manager,
                std::vector<std::string>& shown)
      : name(std::move(name)), priority(priority), applies(applies), _manager(manager), _shown(shown) {}
  std::int32_t GetPriority() override { return priority; }
  bool HasMeetCondition(CoreLevelContext, const board::LevelEndingData&) override { return applies; }
  // Builds the smallest card the base controller can work with. Canvas group, button and manager
  // are set before the card is returned, and the name is recorded at creation, so the list shows
  // when a card was asked for, not when it became visible.
  BaseWarningController* CreateWarning() override {
    auto& go = engine::GameObject::Create(name);
    go.AddComponent<gui::RectTransform>();
    auto& view = go.AddComponent<CountingWarning>();
    view.name = name;
    view.canvasGroup = &go.AddComponent<gui::CanvasGroup>();
    view.button = &go.AddComponent<gui::Button>();
    view.SetManager(_manager);
    _shown.push_back(name);
    return &view;
  }
  std::string name;
  int priority;
  bool applies;

 private:
  WarningSystemManager& _manager;
  std::vector<std::string>& _shown;
};

// The level scene's six warnings, each set to apply or not by the test.
class WarningSystemManagerTest : public tilvane::testing::HarnessTest {
 protected:
  WarningSystemManagerTest() {
    // The order of this list is the binding order that decides between equal priorities. A lower
    // number is more urgent: SuperBall with 1 goes before the four with 2, and Multiple with 10
    // comes last.
    for (auto& [name, priority] : std::vector<std::pair<std::string, int>>{
             {"SeasonPass", 2}, {"RewardPass", 2}, {"InstantShowDown", 2}, {"NewMission", 2}, {"SuperBall", 1},
             {"Multiple", 10}}) {
      entities.push_back(std::make_unique<StandInEntity>(name, priority, false, manager, shown));
    }
  }
  void Apply(std::initializer_list<const char*> names, int customWarningCount) {
    // All six are passed on each time, applying or not, so leaving out the others is the manager's
    // work. The pointers stay owned by the fixture's entities.
    std::vector<BaseWarningEntity*> all;
    for (auto& entity : entities) {
      entity->applies = std::find(names.begin(), names.end(), entity->name) != names.end();
      all.push_back(entity.get());
    }
    manager.SetWarnings(all, customWarningCount);
  }
  CountingWarning& Current() { return *static_cast<CountingWarning*>(manager.CurrentDisplayingWarning()); }
  // The card on screen shows, the player closes it, and it fades out.
  void CloseCurrent() {
    harness.RunFor(0.25);
    Current().button->onClick.Invoke();
    harness.RunFor(0.3);
  }

  WarningSystemManager manager;
  board::LevelEndingData ending;
  std::vector<std::string> shown;
  // Declared after the manager and the list, which the entities refer to, so the entities are
  // destroyed before both.
  std::vector<std::unique_ptr<StandInEntity>> entities;
};

TEST_F(WarningSystemManagerTest, TheCapKeepsTheMostUrgentSingleWarningThenTheCombinedCardFollows) {
  Apply({"InstantShowDown", "SuperBall", "Multiple"}, 1);
  ASSERT_TRUE(manager.FindAndDisplayWarnings(CoreLevelContext::Main, ending));
  EXPECT_EQ(shown, (std::vector<std::string>{"SuperBall"}));
  // The cap of 1 leaves SuperBall as the only single warning and drops InstantShowDown. Multiple
  // doesn't count towards the cap, so it is the one remaining.
  EXPECT_EQ(manager.GetRemainingWarningsCount(), 1u);
  EXPECT_FALSE(manager.FindAndDisplayWarnings(CoreLevelContext::Main, ending)) << "one sequence at a time";

  harness.RunFrames(4);
  EXPECT_EQ(Current().setups, 1) << "filled in once, a few frames after it starts";
  harness.RunFor(0.2);
  EXPECT_EQ(Current().setups, 1);
  EXPECT_FLOAT_EQ(Current().canvasGroup->alpha, 1.0f);
  CloseCurrent();
  EXPECT_EQ(shown, (std::vector<std::string>{"SuperBall", "Multiple"}));
  CloseCurrent();
  EXPECT_FALSE(manager.IsShowingWarnings());
  EXPECT_EQ(manager.CurrentDisplayingWarning(), nullptr);
  EXPECT_TRUE(manager.FindAndDisplayWarnings(CoreLevelContext::Main, ending)) << "a new loss may warn again";
}

TEST_F(WarningSystemManagerTest, EqualUrgencyKeepsTheBindingOrderAndNothingApplyingShowsNothing) {
  // The names are given out of order on purpose: Apply walks the entities, so the expected order
  // is theirs and not this one.
  Apply({"NewMission", "SeasonPass", "RewardPass"}, 3);
  ASSERT_TRUE(manager.FindAndDisplayWarnings(CoreLevelContext::Main, ending));
  CloseCurrent();
  CloseCurrent();
  EXPECT_EQ(shown, (std::vector<std::string>{"SeasonPass", "RewardPass", "NewMission"}));
  CloseCurrent();

  Apply({}, 3);
  EXPECT_FALSE(manager.FindAndDisplayWarnings(CoreLevelContext::Main, ending));
  EXPECT_FALSE(manager.IsAnyWarningAvailable(CoreLevelContext::Main, ending));
  // Even a cap of 0 leaves the combined card available.
  Apply({"Multiple"}, 0);
  EXPECT_TRUE(manager.IsAnyWarningAvailable(CoreLevelContext::Main, ending));
}

TEST_F(WarningSystemManagerTest, AResetClosesTheCardOnScreenAndShowsNoMore) {
  Apply({"SeasonPass", "Multiple"}, 2);
  ASSERT_TRUE(manager.FindAndDisplayWarnings(CoreLevelContext::Main, ending));
  harness.RunFor(0.3);
  // A handle that can be asked whether the object still lives, which a plain reference couldn't
  // answer once the card is destroyed.
  engine::Ref<engine::GameObject> card(Current().gameObject());
  manager.ResetWarningSystem();
  harness.RunFor(0.4);
  EXPECT_FALSE(card.IsAlive());
  EXPECT_EQ(shown, (std::vector<std::string>{"SeasonPass"}));
  EXPECT_FALSE(manager.IsShowingWarnings());
}

TEST_F(WarningSystemManagerTest, APlainWarningFadesInAndItsButtonFadesItOutAndRemovesIt) {
  auto& go = engine::GameObject::Create("Warning");
  go.AddComponent<gui::RectTransform>();
  auto& warning = go.AddComponent<WarningController>();
  warning.canvasGroup = &go.AddComponent<gui::CanvasGroup>();
  warning.button = &go.AddComponent<gui::Button>();
  engine::Ref<engine::GameObject> card(go);
  harness.Frame();
  // Half a second later the alpha lies between 0.2 and 0.8, so the click below lands in the middle
  // of the fade-in.
  EXPECT_LT(warning.canvasGroup->alpha, 0.1f);
  harness.RunFor(0.5);
  const float halfway = warning.canvasGroup->alpha;
  EXPECT_GT(halfway, 0.2f);
  EXPECT_LT(halfway, 0.8f);
  warning.button->onClick.Invoke();
  // A second click during the fade-out must neither fail nor keep the card from being removed.
  warning.button->onClick.Invoke();
  harness.RunFor(0.3);
  EXPECT_TRUE(card.IsAlive());
  EXPECT_LT(warning.canvasGroup->alpha, halfway) << "the fade-in gives way to the fade-out";
  harness.RunFor(0.3);
  EXPECT_FALSE(card.IsAlive());
}

}  // namespace
}  // namespace tilvane::level
