#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "meta/flow/TutorialStepScript.h"
#include "platform/core/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "support/Harness.h"

namespace tilvane::meta::flow::tutorials {
namespace {

using Step = TutorialStepScript::Step;

// A step script over a button and a host event: each way forward moves one step on, once, and leaves no
// listener behind; a step without a wait goes on at once; the end runs once.
TEST(TutorialStepScriptTest, EachWayForwardMovesOneStepOnceAndLeavesNoListener) {
  testing::Harness harness;
  gui::Button& button = engine::GameObject::Create("Button").AddComponent<gui::Button>();
  core::Event<> hostEvent;
  std::vector<std::string> shown;
  int ends = 0;
  TutorialStepScript script;
  script.Run({{[&] { shown.push_back("click"); }, TutorialStepScript::Click(button)},
              {[&] { shown.push_back("at once"); }, nullptr},
              {[&] { shown.push_back("event"); }, TutorialStepScript::On(hostEvent)},
              {[&] { shown.push_back("last"); }, TutorialStepScript::Click(button)}},
             [&] { ++ends; });
  EXPECT_EQ(shown, std::vector<std::string>{"click"});
  EXPECT_EQ(script.CurrentStep(), 0);
  hostEvent.Invoke();
  EXPECT_EQ(shown.size(), 1u) << "another step's way forward does nothing";
  button.onClick.Invoke();
  EXPECT_EQ(shown, (std::vector<std::string>{"click", "at once", "event"}));
  EXPECT_EQ(script.CurrentStep(), 2);
  EXPECT_EQ(button.onClick.Count(), 0u) << "the click's listener went with its step";
  hostEvent.Invoke();
  EXPECT_TRUE(hostEvent.Empty());
  EXPECT_EQ(script.CurrentStep(), 3);
  button.onClick.Invoke();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(script.CurrentStep(), -1);
  EXPECT_EQ(button.onClick.Count(), 0u);
  button.onClick.Invoke();
  EXPECT_EQ(ends, 1) << "the end runs once";
}

// Stopped, or run again, the script ignores a way forward that fires late and removes its listener; a way
// forward that fires while it is armed moves on without losing the next step's.
TEST(TutorialStepScriptTest, ALateWayForwardDoesNothingAndAnEarlyOneKeepsTheNextStepsListener) {
  testing::Harness harness;
  gui::Button& button = engine::GameObject::Create("Button").AddComponent<gui::Button>();
  std::function<void()> late;
  const TutorialStepScript::Wait kept = [&](std::function<void()> next) -> std::function<void()> {
    late = std::move(next);
    return nullptr;
  };
  std::vector<int> shown;
  int ends = 0;
  {
    TutorialStepScript script;
    script.Run({{[&] { shown.push_back(1); }, kept}, {[&] { shown.push_back(2); }, TutorialStepScript::Click(button)}},
               [&] { ++ends; });
    script.Stop();
    late();
    EXPECT_EQ(shown, std::vector<int>{1}) << "stopped";
    script.Run({{[&] { shown.push_back(3); }, TutorialStepScript::Click(button)}}, [&] { ++ends; });
    EXPECT_EQ(button.onClick.Count(), 1u);
  }
  EXPECT_EQ(button.onClick.Count(), 0u) << "a script that goes takes its listener";
  late();  // its script is gone
  EXPECT_EQ(shown, (std::vector<int>{1, 3}));

  const TutorialStepScript::Wait atOnce = [](std::function<void()> next) -> std::function<void()> {
    next();
    return nullptr;
  };
  TutorialStepScript script;
  shown.clear();
  script.Run({{[&] { shown.push_back(1); }, atOnce}, {[&] { shown.push_back(2); }, TutorialStepScript::Click(button)}},
             [&] { ++ends; });
  EXPECT_EQ(shown, (std::vector<int>{1, 2}));
  EXPECT_EQ(button.onClick.Count(), 1u) << "the second step's listener is kept";
  button.onClick.Invoke();
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace tilvane::meta::flow::tutorials
