/*
 * Checks cancellation sources, their tokens and the registrations that tie callbacks to them. A
 * source hands out tokens, callbacks are registered on a token, and Cancel runs those whose
 * registration is still held. Linked sources pass cancellation from parent to child only.
 * Everything happens on the calling thread without a scheduler, so results can be checked right
 * after Cancel.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/core/Log.h"

namespace tilvane::async {
namespace {

TEST(CancellationTest, CallbacksRunOnceAndOnlyWhileRegistered) {
  CancellationTokenSource source;
  CancellationToken token = source.Token();
  std::vector<int> calls;
  // The returned handle owns the registration: disposing it, or letting it go out of scope as the
  // third one does, removes the callback.
  auto kept = token.Register([&] { calls.push_back(1); });
  auto dropped = token.Register([&] { calls.push_back(2); });
  dropped.Dispose();
  { auto scoped = token.Register([&] { calls.push_back(3); }); }

  EXPECT_FALSE(token.IsCancellationRequested());
  EXPECT_NO_THROW(token.ThrowIfCancellationRequested());
  source.Cancel();
  // The second Cancel neither throws nor runs the callback again.
  source.Cancel();
  EXPECT_EQ(calls, std::vector<int>{1});
  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);

  auto late = token.Register([&] { calls.push_back(4); });
  EXPECT_EQ(calls, (std::vector<int>{1, 4})) << "registering on a cancelled token runs the callback at once";
  // The callback has already run, so there is nothing left to hold.
  EXPECT_FALSE(late.IsActive());
}

TEST(CancellationTest, AFailingCallbackIsLoggedAndTheOthersStillRun) {
  core::LogCapture capture;
  CancellationTokenSource source;
  bool secondRan = false;
  // Both handles are kept in variables, since a discarded one would unregister its callback before
  // Cancel. The throwing callback is registered first to show that the second still gets its turn.
  auto first = source.Token().Register([] { throw std::runtime_error("callback broke"); });
  auto second = source.Token().Register([&] { secondRan = true; });
  EXPECT_NO_THROW(source.Cancel());
  EXPECT_TRUE(secondRan);
  EXPECT_TRUE(capture.Contains("callback broke"));
}

TEST(CancellationTest, ALinkedSourceFollowsItsParentsButNotTheOtherWay) {
  CancellationTokenSource first;
  CancellationTokenSource second;
  auto linked = CancellationTokenSource::CreateLinkedTokenSource({first.Token(), second.Token()});
  auto other = CancellationTokenSource::CreateLinkedTokenSource({first.Token()});

  other.Cancel();
  EXPECT_FALSE(first.IsCancellationRequested()) << "cancelling a linked source leaves its parent alone";
  // Either parent is enough: linked follows second while first stays uncancelled.
  second.Cancel();
  EXPECT_TRUE(linked.IsCancellationRequested());
  EXPECT_FALSE(first.IsCancellationRequested());

  // Linking to a parent that is already cancelled gives a source that starts out cancelled.
  auto fromCancelled = CancellationTokenSource::CreateLinkedTokenSource({second.Token()});
  EXPECT_TRUE(fromCancelled.IsCancellationRequested());

  auto cut = CancellationTokenSource::CreateLinkedTokenSource({first.Token()});
  // Taken before Dispose, so the state can still be read through the token afterwards.
  CancellationToken cutToken = cut.Token();
  cut.Dispose();
  first.Cancel();
  EXPECT_FALSE(cutToken.IsCancellationRequested()) << "a disposed source no longer follows its parent";
}

TEST(CancellationTest, DisposeAndDefaultTokensAreSafe) {
  CancellationToken none;
  EXPECT_FALSE(none.CanBeCanceled());
  EXPECT_FALSE(none.IsCancellationRequested());
  auto registration = none.Register([] { FAIL() << "the default token never cancels"; });
  EXPECT_FALSE(registration.IsActive());

  CancellationTokenSource source;
  bool ran = false;
  auto callback = source.Token().Register([&] { ran = true; });
  // Dispose drops the callback without running it, and a later Cancel throws instead of being
  // ignored.
  source.Dispose();
  EXPECT_TRUE(source.IsDisposed());
  EXPECT_THROW(source.Cancel(), std::logic_error);
  EXPECT_FALSE(ran);

  // A registration that outlives its source is released without touching it.
  CancellationTokenRegistration outliving;
  {
    CancellationTokenSource shortLived;
    // The registration is moved out of the scope, while its source is destroyed at the closing
    // brace.
    outliving = shortLived.Token().Register([] {});
  }
  EXPECT_NO_THROW(outliving.Dispose());
}

}  // namespace
}  // namespace tilvane::async
