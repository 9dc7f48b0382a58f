// The medal race's day counter and its pre-level booster choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config/MedalRaceConfig.h"
#include "app/services/CoreMetaData.h"
#include "live_events/medal_race/MedalRaceManager.h"
#include "live_events/screens/MedalRaceDayCounterController.h"
#include "live_events/screens/MedalRacePreLevelController.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "support/Harness.h"

namespace tilvane::live_events {
namespace {

// Drives the medal race's two views by hand-built objects instead of templates: a test creates the
// objects, assigns them to the view's fields, injects the view and runs a frame before it reads
// anything. The day counter is then checked through Setup and ShowBubble, the booster choice
// through ShowBoosters and button presses. Both share the fixture's container, whose config gives
// each booster its coefficient and price and whose meta data receives the selection.
class MedalRaceViewsTest : public ::testing::Test {
 protected:
  // Each booster is a coefficient and a coin price, so the third is worth 3 and costs 400. The
  // config is filled before it is bound, so whatever the container hands out already has these
  // values.
  MedalRaceViewsTest() {
    config.firstBooster = {1, 0};
    config.secondBooster = {2, 150};
    config.thirdBooster = {3, 400};
    c.Bind<app::MedalRaceConfig>().FromInstance(config);
    c.Bind<app::CoreMetaData>().FromInstance(meta);
    c.Bind<MedalRaceManager>().AsSingle();
  }
  // Runs before any member is destroyed, so the harness is still there to destroy the views'
  // objects.
  ~MedalRaceViewsTest() override {
    for (engine::GameObject* object : made) harness.Engine().DestroyImmediate(*object);
  }
  // Only an object without a parent is recorded for the destructor; a child is not, so that it is
  // not destroyed a second time after its root.
  engine::GameObject& Object(const char* name, engine::GameObject* parent = nullptr) {
    engine::GameObject& object = engine::GameObject::Create(name, parent ? &parent->transform() : nullptr);
    if (parent == nullptr) made.push_back(&object);
    return object;
  }
  gui::Text& Text(engine::GameObject& parent, const char* name) { return Object(name, &parent).AddComponent<gui::Text>(); }

  // Declared first, so it is built before and destroyed after the config, the container and the
  // rest.
  tilvane::testing::Harness harness;
  app::MedalRaceConfig config;
  app::CoreMetaData meta;
  di::DiContainer c;
  // Plain pointers: a test that destroys one of these roots itself would leave the destructor a
  // dangling one.
  std::vector<engine::GameObject*> made;
};

TEST_F(MedalRaceViewsTest, TheDayCounterMarksAThirdTwoThirdsAndTheLastDay) {
  struct Case {
    int days;
    std::array<int, 3> marks;
  };
  // The second mark is twice the first, and the first is rounded down: 7 / 3 gives 2, doubled 4;
  // 10 / 3 gives 3, doubled 6. With 2 days the first is 0, so the second is 0 as well, where 2 * 2
  // / 3 would have given 1.
  const Case cases[] = {{7, {2, 4, 7}}, {10, {3, 6, 10}}, {3, {1, 2, 3}}, {2, {0, 0, 2}}};
  for (const Case& c : cases) EXPECT_EQ(MedalRaceDayCounterController::DayMarks(c.days), c.marks) << c.days << " days";

  engine::GameObject& root = Object("DayCounter");
  auto& counter = root.AddComponent<MedalRaceDayCounterController>();
  counter.bubble = &Object("Bubble", &root);
  counter.openButton = &Object("Open", &root).AddComponent<gui::Button>();
  counter.closeButton = &Object("Close", &root).AddComponent<gui::Button>();
  counter.bubbleHeader = &Text(root, "Header");
  counter.dayBar = &Object("Bar", &root).AddComponent<gui::Image>();
  counter.lastDayText = &Text(root, "Last");
  counter.oneThirdText = &Text(root, "Third");
  counter.twoThirdsText = &Text(root, "TwoThirds");
  counter.coefficientText = &Text(root, "Coefficient");
  counter.dotsContainer = &Object("Dots", &root).transform();
  c.Inject(counter);
  harness.Frame();
  EXPECT_FALSE(counter.bubble->ActiveSelf()) << "the bubble starts hidden";
  EXPECT_FALSE(counter.closeButton->gameObject().ActiveSelf());
  counter.ShowBubble(true);
  EXPECT_TRUE(counter.bubble->ActiveSelf());

  // Day 3 of 7 with coefficient 2: the marks are those of DayMarks(7), the bar is 3 / 7 full and
  // each of the 7 days gets a dot.
  counter.Setup(3, 7, 2);
  EXPECT_EQ(counter.lastDayText->GetText(), "7");
  EXPECT_EQ(counter.oneThirdText->GetText(), "2");
  EXPECT_EQ(counter.twoThirdsText->GetText(), "4");
  EXPECT_EQ(counter.coefficientText->GetText(), "X2");
  EXPECT_EQ(counter.bubbleHeader->GetText(), "Day 3");
  EXPECT_FLOAT_EQ(counter.dayBar->fillAmount, 3.0f / 7.0f);
  EXPECT_EQ(counter.dotsContainer->ChildCount(), 7);
  // A Setup that only added dots would leave 17 here.
  counter.Setup(1, 10, 1);
  EXPECT_EQ(counter.dotsContainer->ChildCount(), 10) << "the dots are made again, not added to";
}

TEST_F(MedalRaceViewsTest, BoostersShowTheDaysCoefficientTimesTheirBaseAndTheFirstIsSelected) {
  engine::GameObject& root = Object("MedalRacePreLevel");
  auto& view = root.AddComponent<MedalRacePreLevelController>();
  for (std::size_t i = 0; i < view.boosters.size(); ++i) {
    auto& booster = view.boosters[i];
    engine::GameObject& holder = Object(("Booster" + std::to_string(i)).c_str(), &root);
    booster.button = &holder.AddComponent<gui::Button>();
    booster.domesticTexts = {&Text(holder, "Domestic")};
    booster.foreignTexts = {&Text(holder, "Foreign")};
    booster.staticTexts = {&Object("Static", &holder)};
    booster.normalTexts = {&Object("Normal", &holder)};
    booster.selected = &Object("Selected", &holder);
    booster.notSelected = &Object("NotSelected", &holder);
  }
  view.priceText = &Text(root, "Price");
  c.Inject(view);
  harness.Frame();
  // Nothing was pressed yet: the view selects the first booster by itself when it starts.
  EXPECT_EQ(view.Selected(), 0);
  EXPECT_TRUE(view.boosters[0].selected->ActiveSelf());
  EXPECT_FALSE(view.boosters[1].selected->ActiveSelf());
  EXPECT_TRUE(view.boosters[1].notSelected->ActiveSelf());
  // Day coefficient 1: the first booster is worth 1 and reads as the plain level.
  EXPECT_TRUE(view.boosters[0].normalTexts[0]->ActiveSelf());
  EXPECT_FALSE(view.boosters[0].domesticTexts[0]->gameObject().ActiveSelf());
  EXPECT_FALSE(view.boosters[0].staticTexts[0]->ActiveSelf());

  // The bases 1, 2 and 3 times 2 give 2, 4 and 6. The first booster is now worth more than 1, so
  // its plain text gives way to the numbers too.
  view.ShowBoosters(2);
  const char* domestic[] = {"2", "4", "6"};
  const char* foreign[] = {"2x", "4x", "6x"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(view.boosters[i].domesticTexts[0]->GetText(), domestic[i]) << i;
    EXPECT_EQ(view.boosters[i].foreignTexts[0]->GetText(), foreign[i]) << i;
    EXPECT_FALSE(view.boosters[i].normalTexts[0]->ActiveSelf()) << i;
    EXPECT_TRUE(view.boosters[i].domesticTexts[0]->gameObject().ActiveSelf()) << i;
  }

  // ShowBoosters(2) changed only what is displayed. Had the press used that 2, the stored
  // coefficient would be 6 rather than 3.
  view.boosters[2].button->onClick.Invoke();
  EXPECT_EQ(view.Selected(), 2);
  EXPECT_TRUE(view.boosters[2].selected->ActiveSelf());
  EXPECT_FALSE(view.boosters[0].selected->ActiveSelf());
  EXPECT_EQ(meta.SelectedBoosterCoinPrice, 400);
  EXPECT_EQ(meta.SelectedBoosterCoefficient, 3) << "the day's coefficient (1 without a contest day) times 3";
  EXPECT_EQ(view.priceText->GetText(), "400");
}

}  // namespace
}  // namespace tilvane::live_events
