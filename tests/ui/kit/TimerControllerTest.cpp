#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "app/text/StringDatabase.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Text.h"
#include "support/HarnessTest.h"
#include "ui/kit/TimerController.h"

namespace tilvane::ui {
namespace {

using namespace std::chrono_literals;
using engine::GameObject;

class TimerControllerTest : public tilvane::testing::HarnessTest {
 protected:
  TimerControllerTest() {
    strings = app::StringDatabase::FromTexts({{"en", "English"}, {"fa", "Persian"}},
                                             {{"en", R"({"Popups": {"timer.days": "{0} days"}})"},
                                              {"fa", R"({"Popups": {"timer.days": "{0} روز"}})"}},
                                             "en", "en");
    context.Container().Bind<app::StringDatabase>().FromInstance(*strings);
    context.Start();
    GameObject& root = GameObject::Create("Timer");
    timer = &root.AddComponent<TimerController>();
    timer->remainedTimeText = &GameObject::Create("Time", &root.transform()).AddComponent<gui::Text>();
    timer->remainedDaysText = &GameObject::Create("Days", &root.transform()).AddComponent<gui::Text>();
    timer->remainedDaysLabel.tableEntryReference.key = "timer.days";
    context.Container().Inject(*timer);
    harness.RunFrames(1);
  }

  // The string tables go before the engine's objects: the timer stops listening first.
  ~TimerControllerTest() override { timer->SetEnabled(false); }

  bool DaysShown() const { return timer->remainedDaysText->gameObject().ActiveSelf(); }
  bool ClockShown() const { return timer->remainedTimeText->gameObject().ActiveSelf(); }

  std::unique_ptr<app::StringDatabase> strings;
  di::Context context;
  TimerController* timer = nullptr;
};

TEST_F(TimerControllerTest, ChoosesTheClockUnderOneDayAndTheStartedDaysFromOneDayOn) {
  const struct {
    std::chrono::seconds left;
    bool days;
    std::string text;  // the clock, or the days text
  } cases[] = {
      {2 * 24h + 5s, true, "3 days"},
      {24h, true, "2 days"},  // exactly one day counts as two started days
      {24h + 1s, true, "2 days"},
      {6 * 24h + 1h, true, "7 days"},
      {23h + 59min + 59s, false, "23:59:59"},
      {59s, false, "00:00:59"},
      {0s, false, "00:00:00"},
      {-(1h + 2min + 3s), false, "01:02:03"},  // a time past its end shows its magnitudes, no sign
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    timer->Setup(c.left);
    EXPECT_EQ(DaysShown(), c.days);
    EXPECT_EQ(ClockShown(), !c.days);
    if (c.days) {
      EXPECT_EQ(timer->remainedDaysText->GetText(), c.text);
      EXPECT_EQ(timer->remainedTimeText->GetText(), "");
    } else {
      EXPECT_EQ(timer->remainedTimeText->GetText(), c.text);
    }
  }
}

TEST_F(TimerControllerTest, RewritesTheDaysTextOnlyWhenTheCountChangesOrTheLanguageDoes) {
  timer->Setup(2 * 24h + 10s);
  ASSERT_EQ(timer->remainedDaysText->GetText(), "3 days");
  // A mark that only a rewrite would replace.
  timer->remainedDaysText->SetText("untouched");
  for (int second = 9; second >= 1; --second) timer->Setup(2 * 24h + std::chrono::seconds(second));
  EXPECT_EQ(timer->remainedDaysText->GetText(), "untouched");

  timer->Setup(24h + 23h);
  EXPECT_EQ(timer->remainedDaysText->GetText(), "2 days");

  ASSERT_TRUE(strings->SelectLocale("fa"));
  EXPECT_EQ(timer->remainedDaysText->GetText(), "2 روز");
  // The clock form keeps the last count for a later change of language.
  timer->Setup(5h);
  ASSERT_TRUE(strings->SelectLocale("en"));
  EXPECT_EQ(timer->remainedDaysText->GetText(), "2 days");

  // A disabled timer no longer listens.
  timer->SetEnabled(false);
  timer->remainedDaysText->SetText("untouched");
  ASSERT_TRUE(strings->SelectLocale("fa"));
  EXPECT_EQ(timer->remainedDaysText->GetText(), "untouched");
}

// Some views give one label for the days and the clock: it must never go blank or hidden.
TEST_F(TimerControllerTest, OneLabelForBothStaysShownAndCarriesTheTextThatApplies) {
  timer->remainedDaysText = timer->remainedTimeText;
  const struct {
    std::chrono::seconds left;
    std::string text;
  } steps[] = {
      {3 * 24h + 5s, "4 days"},
      {3 * 24h + 4s, "4 days"},
      {5h, "05:00:00"},
      {2 * 24h, "3 days"},  // back to days after the clock: written again
      {59s, "00:00:59"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.text);
    timer->Setup(step.left);
    EXPECT_TRUE(ClockShown());
    EXPECT_EQ(timer->remainedTimeText->GetText(), step.text);
  }
  // A change of language keeps the clock the label shows.
  ASSERT_TRUE(strings->SelectLocale("fa"));
  EXPECT_EQ(timer->remainedTimeText->GetText(), "00:00:59");
  timer->Setup(24h);
  EXPECT_EQ(timer->remainedTimeText->GetText(), "2 روز");
}

}  // namespace
}  // namespace tilvane::ui
