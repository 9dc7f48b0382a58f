// The payload sends of the request sender as the team requests use them, against the embedded backend with
// its fault injection: what is written, and in which order loading, the RPC and the callbacks run.
#include <gtest/gtest.h>

#include <stdexcept>

#include "../../server/ServerTestScope.h"
#include "server/BackendRequestSender.h"
#include "teams/network/TeamRPCIDs.h"
#include "teams/network/TeamWireJson.h"

namespace tilvane::teams {
namespace {

// The server function, the loading marks and the callbacks all write to one journal, so a single
// comparison checks which of them ran and in what order.
class TeamPayloadSendTest : public server::testing::ServerTest {
 protected:
  TeamPayloadSendTest() {
    // The function notes "rpc" when it runs, so a journal without that entry means the call never
    // reached it.
    backend->RegisterRpc(TeamRPCIDs::KickUserRequest, [this](const auto&, const std::string& payload) {
      journal.push_back("rpc");
      payloads.push_back(payload);
      return std::string(R"({"success":true})");
    });
    // Client and session are put into the run's data directly, so no test has to log in before it
    // sends.
    run->Data().Client = run->client;
    run->Data().Session = NewUser("player-one");
  }
  server::BackendRequestSender& Sender() { return run->Get<server::BackendRequestSender>(); }
  backend::BackendFaults& Faults() { return run->client->Faults(); }

  server::BackendRequestSender::OnFailure Failure() {
    return [this](server::ErrorCode code) { journal.push_back("failure " + code.Content); };
  }
  server::BackendRequestSender::OnSuccess Success() {
    return [this](backend::RpcResult reply) { journal.push_back("success " + reply.Payload); };
  }
  // The lambda keeps the pointer and not the text, so pass a string literal or something else that
  // outlives the send.
  server::BackendRequestSender::Loading Mark(const char* what) {
    return [this, what] { journal.push_back(what); };
  }
  // Takes the task by reference because it is polled while the harness runs. A refused call must
  // also complete successfully: failures are reported through the callback, not thrown out of the
  // task. The assertion leaves just this helper, so the test goes on after it fails.
  void Finish(async::Task<>& task) {
    harness.RunUntil([&] { return task.IsCompleted(); }, 100);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
  }

  std::vector<std::string> journal;
  std::vector<std::string> payloads;
};

TEST_F(TeamPayloadSendTest, AnExplicitSendWritesThePayloadAndFinishesTheLoadingBeforeTheSuccess) {
  auto send = Sender().ExplicitPayloadSend(KickUserDTO{"u-42"}, TeamRPCIDs::KickUserRequest, Failure(), Success(),
                                           Mark("start"), Mark("finish"));
  Finish(send);
  EXPECT_EQ(payloads, std::vector<std::string>{R"({"userId":"u-42"})"});
  // The loading is finished before the success callback runs, so that callback may open something
  // of its own without the loading closing over it.
  EXPECT_EQ(journal, (std::vector<std::string>{"start", "rpc", "finish", R"(success {"success":true})"}));
}

TEST_F(TeamPayloadSendTest, ARefusedCallFailsWithZeroWhileTheLoadingIsStillShown) {
  Faults().FailWith("rpc/kick member", 503);
  auto send = Sender().ExplicitPayloadSend(KickUserDTO{"u-42"}, TeamRPCIDs::KickUserRequest, Failure(), Success(),
                                           Mark("start"), Mark("finish"));
  Finish(send);
  // One call in all: the sender does not try again after a 503.
  EXPECT_EQ(Faults().Calls("rpc/kick member"), 1);
  // There is no "rpc" entry, as the call was refused before the function ran. The status 503 is
  // not passed on; the caller hears code "0", and here the finish comes after the callback.
  EXPECT_EQ(journal, (std::vector<std::string>{"start", "failure 0", "finish"}));
}

TEST_F(TeamPayloadSendTest, AFinishThatThrowsMakesTheExchangeAFailure) {
  bool thrown = false;
  auto send = Sender().ExplicitPayloadSend(KickUserDTO{"u-42"}, TeamRPCIDs::KickUserRequest, Failure(), Success(),
                                           Mark("start"), [&] {
                                             journal.push_back("finish");
                                             // Throws on the first call alone, because the failure
                                             // path calls the same finish again and that second
                                             // call has to get through.
                                             if (!thrown) {
                                               thrown = true;
                                               throw std::runtime_error("overlay gone");
                                             }
                                           });
  Finish(send);
  // The first finish throws before the success callback has its turn, so the exchange turns into
  // failure "0" and the finish runs once more.
  EXPECT_EQ(journal, (std::vector<std::string>{"start", "rpc", "finish", "failure 0", "finish"}))
      << "never a success after a failed exchange";
}

TEST_F(TeamPayloadSendTest, AnImplicitSendShowsNoLoading) {
  auto send = Sender().ImplicitPayloadSend(KickUserDTO{"u-7"}, TeamRPCIDs::KickUserRequest, Failure(), Success());
  Finish(send);
  EXPECT_EQ(journal, (std::vector<std::string>{"rpc", R"(success {"success":true})"}));
  // The run's own interface journal stays empty as well, so no default loading stands in for the
  // missing pair.
  EXPECT_TRUE(run->ui.journal.empty());
  journal.clear();
  Faults().FailWith("rpc/kick member", 503);
  auto refused = Sender().ImplicitPayloadSend(KickUserDTO{"u-7"}, TeamRPCIDs::KickUserRequest, Failure(), Success());
  Finish(refused);
  EXPECT_EQ(journal, std::vector<std::string>{"failure 0"});
}

// The server's function still runs; its reply is replaced.
TEST_F(TeamPayloadSendTest, TheEnvelopeKeysAreExact) {
  struct Case {
    const char* reply;
    const char* outcome;
  } cases[] = {
      {R"({"success":false,"code":"12"})", "failure 12"},
      {R"({"Success":true})", "failure 0"},
      {R"({"success":true,"Code":"3"})", R"(success {"success":true,"Code":"3"})"},
  };
  // "Success" with a capital is not the envelope's key, so that reply fails with "0" for want of a
  // code. A "Code" beside a true "success" changes nothing, and the payload is handed on as it
  // came.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    journal.clear();
    Faults().ReplyWith("rpc/kick member", c.reply);
    auto send = Sender().ImplicitPayloadSend(KickUserDTO{"u-1"}, TeamRPCIDs::KickUserRequest, Failure(), Success());
    Finish(send);
    EXPECT_EQ(journal, (std::vector<std::string>{"rpc", c.outcome}));
  }
}

}  // namespace
}  // namespace tilvane::teams
