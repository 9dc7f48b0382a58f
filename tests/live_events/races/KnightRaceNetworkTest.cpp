// The rival search and the connection test against the embedded backend, with its latency and refusals on
// the game clock: the minimum search time, the error values, per-call callbacks and the test's time-out.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "RaceRig.h"
#include "platform/core/Time.h"
#include "server/functions/RaceServerFunctions.h"

namespace tilvane::live_events {
namespace {

using testing::RaceTest;

// Sends rival searches and connection tests through the rig's network object and checks which
// callback ran, when and how often. A test sets the delay or the canned reply through Faults
// before the call, then lets the harness advance the game clock until the reply is due. The
// callbacks write into local variables of the test, so the clock has to run past the pending
// replies before the test returns.
class KnightRaceNetworkTest : public RaceTest {
 protected:
  KnightRaceNetworkTest() {
    // Lies between the two latencies of the first test, 0.5 and 4.0, so both sides of the minimum
    // are tried.
    knightConfig.firstTimeLeadingSeconds = 3;
  }
};

TEST_F(KnightRaceNetworkTest, ASearchAnswersNoEarlierThanTheLeadingTimeAndALateOneAtOnce) {
  struct Case {
    double latency;
    double deliveredAt;
  };
  // Delivery comes at the later of the latency and the leading time: 0.5 waits until 3.0, while
  // 4.0 is already past it and gets no extra wait.
  for (const Case c : {Case{0.5, 3.0}, Case{4.0, 4.0}}) {
    Faults().SetLatency(c.latency);
    // Read anew for each case, because the clock runs on from one search to the next.
    const double start = core::Time::CurrentTime();
    std::optional<double> deliveredAt;
    std::size_t accounts = 0;
    Network().GetRandomAccounts(
        [&](GetRandomAccountsResponseDTO reply) {
          deliveredAt = core::Time::CurrentTime() - start;
          accounts = reply.users.size();
        },
        [&](GetRandomAccountsErrorResponse) { ADD_FAILURE() << "the search failed"; }, {4}, true);
    harness.RunUntil([&] { return deliveredAt.has_value(); }, 1000);
    ASSERT_TRUE(deliveredAt) << "latency " << c.latency;
    EXPECT_NEAR(*deliveredAt, c.deliveredAt, 0.05) << "latency " << c.latency;
    EXPECT_EQ(accounts, 4u);
  }
  // Checked after the loop, so the journal holds both searches, one show and hide pair for each.
  EXPECT_EQ(run->ui.journal, (std::vector<std::string>{"show", "hide", "show", "hide"}))
      << "each search shows the match-making overlay and hides it on delivery";
}

TEST_F(KnightRaceNetworkTest, AFailureIsDeliveredAtOnceAsTheValueItsCodeNames) {
  struct Case {
    const char* code;  // none: no reply at all
    GetRandomAccountsErrorResponse expected;
  };
  // A refused call gives no code and maps to None. "7" is a number that names no known error and
  // "abc" is no number; both become GeneralError.
  const Case cases[] = {{nullptr, GetRandomAccountsErrorResponse::None},
                        {"7", GetRandomAccountsErrorResponse::GeneralError},
                        {"abc", GetRandomAccountsErrorResponse::GeneralError}};
  const std::string rpc = std::string("rpc/") + GetRandomAccountsRpc;
  for (const Case& c : cases) {
    // Drops the fault of the case before, so only one of the two kinds is in force.
    Faults().ClearAll();
    if (c.code)
      Faults().ReplyWith(rpc, std::string(R"({"success": false, "code": ")") + c.code + "\"}");
    else
      Faults().Refuse(rpc);
    const double start = core::Time::CurrentTime();
    std::vector<GetRandomAccountsErrorResponse> errors;
    // The start value would itself pass the check below 0.5, so the count of errors is asserted
    // first to prove that the callback ran.
    double failedAt = -1;
    Network().GetRandomAccounts([&](GetRandomAccountsResponseDTO) { ADD_FAILURE() << "a refusal succeeded"; },
                                [&](GetRandomAccountsErrorResponse error) {
                                  errors.push_back(error);
                                  failedAt = core::Time::CurrentTime() - start;
                                },
                                {4}, false);
    // Runs past the three-second leading time, so a second, delayed delivery would be counted as
    // well.
    harness.RunFor(4.0);
    ASSERT_EQ(errors.size(), 1u) << (c.code ? c.code : "no reply");
    EXPECT_EQ(errors[0], c.expected) << (c.code ? c.code : "no reply");
    EXPECT_LT(failedAt, 0.5) << "a failure has no minimum wait";
  }
}

TEST_F(KnightRaceNetworkTest, AReplyThatIsNotJsonOrHasNoUsersIsAGeneralErrorAndANamelessAccountStaysEmpty) {
  const std::string rpc = std::string("rpc/") + GetRandomAccountsRpc;
  // A reply whose envelope cannot be read is the request sender's "no reply" ("0"); one without users is
  // a general error. Both fail the search.
  struct Case {
    const char* reply;
    GetRandomAccountsErrorResponse expected;
  };
  for (const Case c : {Case{R"(not json)", GetRandomAccountsErrorResponse::None},
                       Case{R"({"success": true})", GetRandomAccountsErrorResponse::GeneralError},
                       Case{R"({"success": true, "users": 7})", GetRandomAccountsErrorResponse::GeneralError}}) {
    Faults().ReplyWith(rpc, c.reply);
    // A list and not a single value, so a failure reported twice would fail the comparison.
    std::vector<GetRandomAccountsErrorResponse> errors;
    Network().GetRandomAccounts([](GetRandomAccountsResponseDTO) { ADD_FAILURE() << "read as a success"; },
                                [&](GetRandomAccountsErrorResponse error) { errors.push_back(error); }, {1}, false);
    harness.RunFor(4.0);
    EXPECT_EQ(errors, std::vector<GetRandomAccountsErrorResponse>{c.expected}) << c.reply;
  }
  Faults().ReplyWith(rpc, R"({"success": true, "users": [{"avatarUrl": "2"}]})");
  std::optional<GetRandomAccountsResponseDTO> got;
  // No failure callback is given; if the search failed, the empty optional would stop the test
  // below.
  Network().GetRandomAccounts([&](GetRandomAccountsResponseDTO reply) { got = reply; }, nullptr, {1}, false);
  harness.RunFor(4.0);
  ASSERT_TRUE(got);
  ASSERT_EQ(got->users.size(), 1u);
  EXPECT_EQ(got->users[0].displayName, "") << "the screens show the guest name for it";
  EXPECT_EQ(got->users[0].avatarUrl, "2");
}

TEST_F(KnightRaceNetworkTest, TwoSearchesInFlightEachGetTheirOwnReplyOnce) {
  Faults().SetLatency(0.5);
  std::vector<std::size_t> first, second;
  // The two searches ask for 2 and 5 accounts, so the size of a reply tells whose it is.
  Network().GetRandomAccounts([&](GetRandomAccountsResponseDTO reply) { first.push_back(reply.users.size()); },
                              nullptr, {2}, false);
  // The first reply is due at 0.5, so at 0.25 it is still on its way when the second search
  // begins.
  harness.RunFor(0.25);
  Network().GetRandomAccounts([&](GetRandomAccountsResponseDTO reply) { second.push_back(reply.users.size()); },
                              nullptr, {5}, false);
  harness.RunFor(6.0);
  EXPECT_EQ(first, std::vector<std::size_t>{2});
  EXPECT_EQ(second, std::vector<std::size_t>{5});
}

TEST_F(KnightRaceNetworkTest, ATimedOutTestFailsOnceAndDropsItsAnswerWhileAnOverlappingOneGetsItsOwn) {
  // The answer takes 2.5 seconds, longer than the first test's limit of 2.0. The failure comes at
  // 2.0, and the answer half a second later must not add a success.
  Faults().SetLatency(2.5);
  const double start = core::Time::CurrentTime();
  std::vector<std::string> timed, plain;
  double failedAt = -1;
  Network().TestConnection([&](core::TimePoint) { timed.push_back("success"); },
                           [&] {
                             timed.push_back("failure");
                             failedAt = core::Time::CurrentTime() - start;
                           },
                           false, false, 2.0f);
  // A time-out of 0 sets no limit, so this test, sent at the same moment, still gets its answer at
  // 2.5.
  Network().TestConnection([&](core::TimePoint) { plain.push_back("success"); }, [&] { plain.push_back("failure"); },
                           false, false, 0.0f);
  // Long enough for both answers to arrive, the dropped one included.
  harness.RunFor(5.0);
  EXPECT_EQ(timed, std::vector<std::string>{"failure"});
  EXPECT_NEAR(failedAt, 2.0, 0.05);
  EXPECT_EQ(plain, std::vector<std::string>{"success"});
}

TEST_F(KnightRaceNetworkTest, TheServerDrawsOtherPlayersBeforeThePoolAndNeverTheCaller) {
  // Two rivals for an ask of four, so the other two accounts have to come from the pool.
  for (const char* id : {"rival-one", "rival-two"}) {
    const backend::Session session = backend->AuthenticateCustom(id, "", true);
    backend->UpdateAccount(session.AuthToken, std::nullopt, std::string(id) + " name", std::nullopt);
  }
  std::optional<GetRandomAccountsResponseDTO> got;
  Network().GetRandomAccounts([&](GetRandomAccountsResponseDTO reply) { got = reply; }, nullptr, {4}, false);
  harness.RunFor(4.0);
  ASSERT_TRUE(got);
  ASSERT_EQ(got->users.size(), 4u);
  std::vector<std::string> names;
  for (const auto& user : got->users) names.push_back(user.displayName);
  // Only the first two are sorted: the rivals may come in either order, but they must stand before
  // the pool. Sorting all four could hide a rival drawn third.
  std::sort(names.begin(), names.begin() + 2);
  EXPECT_EQ(names[0], "rival-one name");
  EXPECT_EQ(names[1], "rival-two name");
  for (const auto& name : names) EXPECT_NE(name, "racer-one") << "the caller is never drawn";

  std::vector<GetRandomAccountsErrorResponse> errors;
  // One more than the largest allowed ask. The server refuses it whole instead of cutting it down
  // to the limit.
  Network().GetRandomAccounts(nullptr, [&](GetRandomAccountsErrorResponse e) { errors.push_back(e); },
                              {server::RaceServerFunctions::MaxAccounts + 1}, false);
  harness.RunFor(1.0);
  EXPECT_EQ(errors, std::vector<GetRandomAccountsErrorResponse>{GetRandomAccountsErrorResponse::GeneralError})
      << "an oversized ask is refused";
}

}  // namespace
}  // namespace tilvane::live_events
