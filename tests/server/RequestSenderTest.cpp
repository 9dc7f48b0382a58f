/*
 * Sends requests through the backend client with scripted replies and checks what the caller gets
 * back. The request tests record overlay changes and callbacks in one shared journal, so their
 * relative order can be compared. The time tests script the servertime call and read it through
 * three callback forms and one awaited form. Replies are set through the client's Faults, which
 * last until replaced or cleared, so they must be in place before the request is sent.
 */
#include <gtest/gtest.h>

#include "server/BackendRequestSender.h"
#include "server/RPCFunctionManager.h"
#include "ServerTestScope.h"

namespace tilvane::server::testing {
namespace {

class RequestSenderTest : public ServerTest {
 protected:
  RequestSenderTest() {
    // The function has to exist on the backend; the tests then override its reply or make it fail
    // through Faults.
    backend->RegisterRpc("kick member", [](const auto&, const std::string&) { return std::string("{}"); });
    run->Data().Client = run->client;
    run->Data().Session = NewUser("player-one");
  }
  BackendRequestSender& Sender() { return run->Get<BackendRequestSender>(); }
  backend::BackendFaults& Faults() { return run->client->Faults(); }

  // What one request with the UI overlay did, in order.
  std::vector<std::string> Send() {
    // A reference to the overlay's own journal: the callbacks append to the list that already
    // receives "show" and "hide". The return statement makes a copy, so clearing the journal later
    // does not change a result.
    std::vector<std::string>& journal = run->ui.journal;
    auto request = Sender().ExplicitRequestWithLoading(
        "kick member", [&](ErrorCode code) { journal.push_back("failure " + code.Content); },
        [&](backend::RpcResult) { journal.push_back("success"); });
    harness.RunUntil([&] { return request.IsCompleted(); }, 100);
    // Even a failed request completes successfully as a task; the failure is told through the
    // callback.
    EXPECT_TRUE(request.IsCompletedSuccessfully());
    return journal;
  }
};

// The place of "hide" tells two kinds of failure apart. When no usable reply arrives (a 503 or the
// 64 MiB body), the failure callback runs before the overlay is hidden. When a reply arrives and
// its envelope reports failure or cannot be read, the overlay is hidden first. Code 0 stands for a
// failure without a code of its own, while a code of 4 or "12" is passed on as text.
TEST_F(RequestSenderTest, EnvelopesAndFailuresEndInExactlyOneCallback) {
  struct Case {
    const char* name;
    std::optional<std::string> reply;  // none: the server answers 503
    std::vector<std::string> journal;
  } cases[] = {
      {"success with a code", R"({"success":true,"code":"9"})", {"show", "hide", "success"}},
      {"failure code", R"({"code":"12"})", {"show", "hide", "failure 12"}},
      {"numeric failure code", R"({"success":false,"code":4})", {"show", "hide", "failure 4"}},
      {"no reply", std::nullopt, {"show", "failure 0", "hide"}},
      {"truncated JSON", R"({"success":tr)", {"show", "hide", "failure 0"}},
      {"success not a boolean", R"({"success":"yes"})", {"show", "hide", "failure 0"}},
      {"no code", R"({"success":false})", {"show", "hide", "failure 0"}},
      {"a 64 MiB reply", std::string(64 * 1024 * 1024, ' '), {"show", "failure 0", "hide"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The journal belongs to the run and would otherwise carry the previous row's entries into
    // this one.
    run->ui.journal.clear();
    // Drops the previous row's scripted reply, so that a 503 row is not answered by an older text.
    Faults().ClearAll();
    if (c.reply) {
      Faults().ReplyWith("rpc/kick member", *c.reply);
    } else {
      Faults().FailWith("rpc/kick member", 503);
    }
    EXPECT_EQ(Send(), c.journal);
  }
}

// With all callbacks empty a failing request must still end normally, and the single counted call
// shows that it is not sent again.
TEST_F(RequestSenderTest, AbsentCallbacksAreSkipped) {
  Faults().FailWith("rpc/kick member", 503);
  auto request = Sender().ExplicitRequest("kick member", {}, {}, {}, {});
  EXPECT_TRUE(request.IsCompletedSuccessfully());
  EXPECT_EQ(Faults().Calls("rpc/kick member"), 1);
}

TEST_F(RequestSenderTest, ACallbackErrorFaultsTheTaskAfterTheOverlayIsHidden) {
  Faults().ReplyWith("rpc/kick member", R"({"success":true})");
  // No frames are run here: the request has completed by the time the call returns. The exception
  // is kept in the task and does not leave through the call itself.
  auto request = Sender().ExplicitRequestWithLoading("kick member", {}, [](backend::RpcResult) {
    throw std::runtime_error("feature parse error");
  });
  ASSERT_TRUE(request.IsCompleted());
  ASSERT_TRUE(request.IsFaulted());
  EXPECT_THROW(std::rethrow_exception(request.Exception()), std::runtime_error);
  EXPECT_EQ(run->ui.journal, (std::vector<std::string>{"show", "hide"}));
}

class ServerTimeTest : public RequestSenderTest {
 protected:
  RPCFunctionManager& Time() { return run->Get<RPCFunctionManager>(); }
};

// 4102444800 is above 2147483647, the largest signed 32-bit value, so a form that narrowed the
// seconds would give a wrong date.
TEST_F(ServerTimeTest, EveryFormReadsSixtyFourBitTimes) {
  Faults().ReplyWith("rpc/servertime", "4102444800");  // 2100-01-01 00:00:00 UTC
  harness.Clock().SetLocalOffset(std::chrono::hours(3) + std::chrono::minutes(30), "Asia/Tehran");
  std::vector<app::DateTime> times;
  std::int64_t seconds = 0;
  Time().GetRemoteServerTime([&](app::DateTime time, std::int64_t s) { times.push_back(time), seconds = s; }, {});
  Time().GetServerTimeLocal([&](app::DateTime time) { times.push_back(time); }, {});
  Time().GetServerTimeNotLocal([&](app::DateTime time) { times.push_back(time); }, {});
  auto awaited = Time().GetServerTime(false, 1.0);
  harness.RunFrames(3);
  ASSERT_EQ(times.size(), 3u);
  ASSERT_TRUE(awaited.IsCompleted());
  ASSERT_TRUE(awaited.Result());
  EXPECT_EQ(seconds, 4102444800);
  const auto utc = app::DateTime::Create(2100, 1, 1, 0, 0, 0, app::DateTimeKind::Utc);
  EXPECT_EQ(*awaited.Result(), utc);
  EXPECT_EQ(times[0], utc);  // routine form
  // The local form adds the clock's offset: 3 * 3600 + 30 * 60 is 12600 seconds, so midnight UTC
  // becomes 03:30.
  EXPECT_EQ(times[1].Ticks, utc.Ticks + 3 * 3600 * app::DateTime::TicksPerSecond + 30 * 60 * app::DateTime::TicksPerSecond);
  EXPECT_EQ(times[2].Ticks, utc.Ticks) << "the UTC form keeps the wall clock, tagged local";
  EXPECT_EQ(times[2].Kind, app::DateTimeKind::Local);
}

// The whole reply must be a number that fits 64 bits. A parser that stops at the first odd
// character would read 12 from "12ab" and 1 from "1e9", and the twenty-digit value overflows.
TEST_F(ServerTimeTest, ANonNumericReplyIsAFailedFetch) {
  for (const char* reply : {"12ab", "", "99999999999999999999", "1e9"}) {
    SCOPED_TRACE(reply);
    Faults().ReplyWith("rpc/servertime", reply);
    int failures = 0;
    Time().GetRemoteServerTime([](app::DateTime, std::int64_t) { FAIL(); }, [&] { ++failures; });
    Time().GetServerTimeLocal([](app::DateTime) { FAIL(); }, [&] { ++failures; });
    Time().GetServerTimeNotLocal([](app::DateTime) { FAIL(); }, [&] { ++failures; });
    auto awaited = Time().GetServerTime(true, 1.0);
    harness.RunFrames(3);
    // One failure for each of the three callback forms; the awaited form reports the same thing as
    // an empty result, not as a fault.
    EXPECT_EQ(failures, 3);
    ASSERT_TRUE(awaited.IsCompleted());
    EXPECT_FALSE(awaited.Result());
  }
}

// A timeout of 0 gives up at once, without a frame. A timeout of 1.5 s is checked only between
// delays, so the wait is still open at 1.9 s and over by 2.1 s.
TEST_F(ServerTimeTest, WithoutASessionTheBoundedFormGivesUpInStepsOfTheDelay) {
  run->Data().Session.reset();
  auto now = Time().GetServerTime(false, 0);
  ASSERT_TRUE(now.IsCompleted());
  EXPECT_FALSE(now.Result());
  auto bounded = Time().GetServerTime(false, 1.5);
  harness.RunFor(1.9);
  EXPECT_FALSE(bounded.IsCompleted());
  harness.RunFor(0.2);
  ASSERT_TRUE(bounded.IsCompleted());
  EXPECT_FALSE(bounded.Result());
}

}  // namespace
}  // namespace tilvane::server::testing
