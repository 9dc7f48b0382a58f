/*
 * Checks that actions queued on a Dispatcher, from a worker thread or from an action already
 * running, are executed by the frame loop in the order they were queued.
 */
#include "platform/dispatch/Dispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "support/HarnessTest.h"

namespace tilvane::dispatch {
namespace {

class DispatcherTest : public testing::HarnessTest {
 protected:
  Dispatcher& dispatcher = engine::GameObject::Create("Dispatcher").AddComponent<Dispatcher>();
};

TEST_F(DispatcherTest, ActionsFromAWorkerRunOnTheNextFrameInOrderAndLaterOnesWaitAFrameMore) {
  harness.Frame();
  std::vector<int> ran;
  std::thread worker([&] {
    dispatcher.RunOnMainThread([&] { ran.push_back(1); });
    dispatcher.RunOnMainThread([&] {
      ran.push_back(2);
      dispatcher.RunOnMainThread([&] { ran.push_back(3); });  // queued while the list runs
    });
  });
  // Joining first guarantees that both actions are queued and that the worker is finished before
  // the frames are counted.
  worker.join();
  EXPECT_TRUE(ran.empty());

  harness.Frame();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  harness.Frame();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  harness.Frame();
  EXPECT_EQ(ran.size(), 3u);
}

TEST_F(DispatcherTest, AFailingActionIsLoggedAndTheOthersStillRun) {
  harness.Frame();
  core::LogCapture log;
  int ran = 0;
  dispatcher.RunOnMainThread([] { throw std::runtime_error("lost message"); });
  dispatcher.RunOnMainThread([&] { ++ran; });
  harness.Frame();
  // A second frame still leaves a single log entry, so the failed action is not kept for another
  // try.
  harness.Frame();
  EXPECT_EQ(ran, 1);
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_NE(log.Entries()[0].message.find("lost message"), std::string::npos);
}

}  // namespace
}  // namespace tilvane::dispatch
