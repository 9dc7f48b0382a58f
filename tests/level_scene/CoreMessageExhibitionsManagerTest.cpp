/*
 * Checks that messages bound as CoreMessageHandler are filtered by stage and condition, ordered by
 * priority and executed one at a time. ShowCoreMessages runs the first message, and a Dispose on
 * the manager ends the running one and starts the next. The messages write their names into one
 * shared vector, so its contents show the order of execution.
 */
#include "level_scene/CoreMessageExhibitionsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/di/DiContainer.h"

namespace tilvane::level {
namespace {

class RecordedMessage final : public CoreMessageHandler {
 public:
  RecordedMessage(std::string name, CoreMessageStage stage, std::int32_t priority, bool applies,
                  std::vector<std::string>& shown)
      : _name(std::move(name)), _stage(stage), _priority(priority), _applies(applies), _shown(shown) {}
  std::int32_t GetPriority() const override { return _priority; }
  CoreMessageStage GetStage() const override { return _stage; }
  bool CheckCondition() const override { return _applies; }
  void Execute() override { _shown.push_back(_name); }

 private:
  std::string _name;
  CoreMessageStage _stage;
  std::int32_t _priority;
  bool _applies;
  // Refers to the test's own vector, which has to be declared before the messages so that it
  // outlives them.
  std::vector<std::string>& _shown;
};

TEST(CoreMessageExhibitionsManagerTest, AStagesApplyingMessagesRunOneAfterAnotherByPriority) {
  std::vector<std::string> shown;
  RecordedMessage low("low", CoreMessageStage::LevelTarget, 1, true, shown);
  RecordedMessage high("high", CoreMessageStage::LevelTarget, 5, true, shown);
  // Has the highest priority of all, so it would run first if CheckCondition were not asked.
  RecordedMessage idle("does not apply", CoreMessageStage::LevelTarget, 9, false, shown);
  RecordedMessage win("win", CoreMessageStage::Win, 7, true, shown);
  RecordedMessage alsoLow("also low", CoreMessageStage::LevelTarget, 1, true, shown);
  di::DiContainer c;
  for (CoreMessageHandler* handler : std::initializer_list<CoreMessageHandler*>{&low, &high, &idle, &win, &alsoLow})
    c.Bind<CoreMessageHandler>().FromInstance(*handler);
  c.Bind<CoreMessageExhibitionsManager>().AsSingle();
  auto& manager = c.Resolve<CoreMessageExhibitionsManager>();

  manager.ShowCoreMessages(CoreMessageStage::LevelTarget);
  EXPECT_EQ(shown, std::vector<std::string>{"high"}) << "only the first runs until it is done";
  manager.Dispose();
  manager.Dispose();
  // Both have priority 1; "low" comes first because it was bound first.
  EXPECT_EQ(shown, (std::vector<std::string>{"high", "low", "also low"})) << "equal priorities keep their order";
  // Ends "also low", the last message, so the Dispose after it has nothing left to end.
  manager.Dispose();
  EXPECT_TRUE(manager.Queue().empty());
  manager.Dispose();
  EXPECT_EQ(shown.size(), 3u) << "a spare Dispose does nothing";

  shown.clear();
  manager.ShowCoreMessages(CoreMessageStage::Lose);
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(manager.Queue().empty());
}

TEST(CoreMessageExhibitionsManagerTest, AStageWithNothingBoundEndsAtOnce) {
  di::DiContainer c;
  c.Bind<CoreMessageExhibitionsManager>().AsSingle();
  auto& manager = c.Resolve<CoreMessageExhibitionsManager>();
  manager.ShowCoreMessages(CoreMessageStage::LevelTarget);
  EXPECT_TRUE(manager.Queue().empty());
}

}  // namespace
}  // namespace tilvane::level
