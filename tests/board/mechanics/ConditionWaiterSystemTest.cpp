/*
 * Steps ConditionWaiterSystem by hand with chosen time slices and reads the outcome from one
 * shared log of strings. Each waiter pairs a polled condition with an action, a timeout and an
 * optional clean-up. Wait registers one whose callbacks write its name, so comparing the log
 * checks both which callbacks ran and in what order, while PendingCount tells whether a waiter has
 * left the queue.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "board/mechanics/ConditionWaiterSystem.h"

namespace tilvane::board {
namespace {

class ConditionWaiterSystemTest : public ::testing::Test {
 protected:
  // Registers a waiter whose callbacks log under the name.
  void Wait(const std::string& name, const bool& condition, float timeout) {
    // The condition is captured by reference, so a test can flip its bool after registering, and
    // that bool has to outlive the waiter. The name is captured by value because the parameter may
    // be gone when Update runs the callbacks.
    waiter.RegisterConditionAction([&condition] { return condition; }, [this, name] { log.push_back(name + " acts"); },
                                   timeout, [this, name] { log.push_back(name + " ends"); });
  }

  ConditionWaiterSystem waiter;
  std::vector<std::string> log;
};

TEST_F(ConditionWaiterSystemTest, AHoldingConditionActsThenCleansUpInTheFirstUpdate) {
  const bool yes = true;
  Wait("a", yes, 0.5f);
  Wait("b", yes, 0.5f);
  waiter.Update(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"a acts", "a ends", "b acts", "b ends"})) << "in registration order";
  EXPECT_EQ(waiter.PendingCount(), 0u);
}

TEST_F(ConditionWaiterSystemTest, ATimeoutRunsOnlyTheCleanUpOnceTheFailedStepsAddUpToIt) {
  bool later = false;
  Wait("a", later, 0.5f);
  waiter.Update(0.2f);
  waiter.Update(0.2f);
  EXPECT_TRUE(log.empty()) << "0.4 s of 0.5";
  // The failed steps now add up to 0.6 s, past the 0.5 s limit, so the clean-up runs without the
  // action.
  waiter.Update(0.2f);
  EXPECT_EQ(log, std::vector<std::string>{"a ends"});
  EXPECT_EQ(waiter.PendingCount(), 0u);

  log.clear();
  Wait("b", later, 0.0f);
  waiter.Update(0.0f);
  EXPECT_EQ(log, std::vector<std::string>{"b ends"}) << "a zero timeout ends in the first test";
}

TEST_F(ConditionWaiterSystemTest, AConditionThatComesTrueBeforeItsTimeoutStillActs) {
  bool ready = false;
  Wait("a", ready, 0.5f);
  waiter.Update(0.3f);
  ready = true;
  // The summed steps reach 0.6 s here as well, but the condition holds in this update and has to
  // win over the timeout.
  waiter.Update(0.3f);
  EXPECT_EQ(log, (std::vector<std::string>{"a acts", "a ends"}));
}

TEST_F(ConditionWaiterSystemTest, ARegistrationMadeDuringTheWalkIsFirstTestedNextUpdate) {
  const bool yes = true;
  int tested = 0;
  waiter.RegisterConditionAction([] { return true; },
                                 [&] {
                                   // The inner condition counts its own calls and holds on the
                                   // first one, so tested shows exactly when the system first
                                   // polled it.
                                   waiter.RegisterConditionAction([&] { return ++tested > 0; },
                                                                  [this] { log.push_back("inner acts"); }, 1.0f);
                                 },
                                 1.0f);
  bool never = false;
  Wait("waiting", never, 1.0f);
  waiter.Update(0.1f);
  EXPECT_EQ(tested, 0);
  EXPECT_EQ(waiter.PendingCount(), 2u) << "the waiting one and the new one";
  Wait("last", yes, 1.0f);
  waiter.Update(0.1f);
  EXPECT_EQ(tested, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"inner acts", "last acts", "last ends"})) << "order of registration kept";
  EXPECT_EQ(waiter.PendingCount(), 1u);
}

TEST_F(ConditionWaiterSystemTest, AMissingConditionOrActionIsRefusedAndNothingIsAdded) {
  EXPECT_THROW(waiter.RegisterConditionAction({}, [] {}, 1.0f), std::invalid_argument);
  EXPECT_THROW(waiter.RegisterConditionAction([] { return true; }, {}, 1.0f), std::invalid_argument);
  EXPECT_EQ(waiter.PendingCount(), 0u);
  waiter.RegisterConditionAction([] { return true; }, [this] { log.push_back("acts"); }, 1.0f);
  waiter.Update(0.1f);
  EXPECT_EQ(log, std::vector<std::string>{"acts"}) << "a missing clean-up is allowed";
}

}  // namespace
}  // namespace tilvane::board
