/*
 * Checks how the API service turns a request into what goes over the wire, and a reply into a
 * result, an empty optional or an error. A scripted transport takes the network's place: it
 * records each request and answers at once, so the coroutines finish without a frame loop. Tests
 * set the transport's reply, call the service through Finish, and then look at the recorded
 * request or the returned data. The last tests build requests from the settings and read JSON
 * replies into records.
 */
#include "server/APIService.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "app/config/Settings.h"
#include "platform/async/Task.h"
#include "server/PellionInfoData.h"
#include "storage/RecordJson.h"

namespace tilvane::server {
namespace {

// Answers every request with the scripted reply and keeps what was sent.
struct ScriptedTransport final : IApiTransport {
  // Completes without suspending, which is what lets Finish read the result straight away. The
  // reply is a member, so a test can change it between two requests.
  async::Task<ApiTransportReply> Send(ApiTransportRequest request) override {
    sent.push_back(request);
    co_return reply;
  }
  ApiTransportReply reply{false, 200, R"({"data":{"v":1},"msg":"ok"})"};
  std::vector<ApiTransportRequest> sent;
};

// Unwraps a task that must already be complete. Result also passes on an exception thrown in the
// coroutine, which the tests for refused and failed requests rely on.
template <class T>
T Finish(async::Task<T> task) {
  EXPECT_TRUE(task.IsCompleted()) << "the scripted exchange needs no frame";
  return task.Result();
}

// The space in the key becomes %20 and the & in the value %26, so that neither can be taken for
// part of the URL's own syntax. The service adds the JSON content type and its 15 s limit to what
// the caller gave.
TEST(APIServiceTest, TheRequestCarriesAnEncodedQueryItsHeadersTheJsonTypeAndTheTimeOut) {
  ScriptedTransport transport;
  APIService service(transport, 15);
  const auto reply = Finish(service.PublicApiRequest(
      {RequestMethod::POST, "https://config.example/info", R"({"a":1})", {{"a b", "x&y"}, {"id", "7"}}, {{"X-Game", "t"}}}));

  ASSERT_EQ(transport.sent.size(), 1u);
  const ApiTransportRequest& sent = transport.sent[0];
  EXPECT_EQ(sent.Url, "https://config.example/info?a%20b=x%26y&id=7");
  EXPECT_EQ(sent.Method, "POST");
  EXPECT_EQ(sent.Body, R"({"a":1})");
  EXPECT_EQ(sent.Headers.at("X-Game"), "t");
  EXPECT_EQ(sent.Headers.at("Content-Type"), "application/json");
  EXPECT_EQ(sent.TimeoutSeconds, 15);
  ASSERT_TRUE(reply.has_value());
  EXPECT_EQ(reply->msg, "ok");
  // The data member comes back as JSON text, to be read into a record by the caller.
  EXPECT_EQ(reply->data, R"({"v":1})");

  // The status is still 200, so an empty body counts as no result rather than as an error.
  transport.reply.Body.clear();
  EXPECT_FALSE(Finish(service.PublicApiRequest({RequestMethod::GET, "https://config.example/info"})).has_value());
  EXPECT_TRUE(transport.sent.back().Body.empty()) << "a GET sends no body";
}

// A line break in a header value would end that header and let the rest be read as a header of its
// own. Values with CR, LF or both are refused, and so is a method number the service does not
// know.
TEST(APIServiceTest, BadRequestsAreRefusedBeforeAnythingIsSent) {
  ScriptedTransport transport;
  APIService service(transport, 5);
  for (const char* value : {"a\r\nX-Evil: 1", "line\nbreak", "cr\ronly"}) {
    ApiRequest request{RequestMethod::GET, "https://config.example/info"};
    request.Headers["X-Token"] = value;
    EXPECT_THROW(Finish(service.PublicApiRequest(request)), std::invalid_argument) << value;
  }
  EXPECT_THROW(Finish(service.PublicApiRequest({static_cast<RequestMethod>(3), "https://config.example/info"})),
               std::out_of_range);
  EXPECT_TRUE(transport.sent.empty());
}

// The error's status comes from the body, not from the HTTP code: the digits of "e4r0" give "40"
// although the code is 400. When the body is empty or not JSON, a fixed message and "400" are
// used, even for a 500 or 404.
TEST(APIServiceTest, AFailedExchangeGivesTheServicesMessageAndTheDigitsOfItsDataAsStatus) {
  struct Case {
    ApiTransportReply reply;
    const char* message;
    const char* status;
  };
  const Case cases[] = {
      {{false, 400, R"({"msg":"bad","data":"e4r0"})"}, "bad", "40"},
      {{false, 500, ""}, "No Response Received", "400"},
      {{true, 0, ""}, "No Response Received", "400"},
      {{false, 404, "<html>not found</html>"}, "No Response Received", "400"},
  };
  for (const Case& c : cases) {
    ScriptedTransport transport;
    transport.reply = c.reply;
    APIService service(transport, 5);
    try {
      Finish(service.PublicApiRequest({RequestMethod::GET, "https://config.example/info"}));
      // Reached only if the call returned normally, which would otherwise let the case pass
      // unnoticed.
      ADD_FAILURE() << "no error for " << c.reply.Body;
    } catch (const ApiError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.reply.Body;
      EXPECT_EQ(e.Status, c.status) << c.reply.Body;
    }
  }
}

// The expected URL is built from the same settings the service reads, so a changed address does
// not break the test. The path is joined with its own slash, so a base address ending in one would
// give two.
TEST(APIServiceTest, TheConfigServicesAddressAndGameIdComeFromTheSettings) {
  ScriptedTransport transport;
  APIService service(transport, 5);
  Finish(service.PublicApiRequest(PellionPaths::ServerAddresses()));
  const std::string base = app::Settings::RequireString("backend", "configServiceBaseAddress");
  const std::string gameId = app::Settings::RequireString("backend", "configServiceGameId");
  EXPECT_EQ(gameId.size(), 24u);
  EXPECT_EQ(transport.sent.at(0).Url, base + "/server-address/get-all?gameId=" + gameId);
}

// Follows a reply through both stages: the service cuts out the data text, and FromJsonText fills
// the record. Unknown members are skipped and absent ones keep their defaults, at the top level
// and in nested records.
TEST(APIServiceTest, TheServicesInfoAndAddressRepliesReadIntoTheirRecords) {
  ScriptedTransport transport;
  transport.reply.Body = R"({"msg":"ok","data":{"serverTimeUtc":1704067200,"status":"live","cohort":"B",
      "links":{"market":"m://app","telegram":"t://ch"},
      "config":{"shopConfig":{"isShopDeactivated":true},"updateData":{"newestVersionCode":41}},
      "cohortConfig":{"levelConfigs":[{"levelNumber":12,"moves":30}]},"unknown":1}})";
  APIService service(transport, 5);
  const auto reply = Finish(service.PublicApiRequest(PellionPaths::Request(RequestMethod::GET, PellionPaths::PellionInfoURL)));
  ASSERT_TRUE(reply.has_value());
  const auto info = storage::FromJsonText<PellionInfoData>(reply->data);
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->serverTimeUtc, 1704067200);
  EXPECT_EQ(info->status, "live");
  EXPECT_EQ(info->cohort, "B");
  EXPECT_EQ(info->test, "") << "absent fields keep their defaults";
  EXPECT_EQ(info->links.market, "m://app");
  EXPECT_EQ(info->links.instagram, "");
  EXPECT_TRUE(info->config.shopConfig.isShopDeactivated);
  EXPECT_EQ(info->config.updateData.newestVersionCode, 41);
  ASSERT_EQ(info->cohortConfig.levelConfigs.size(), 1u);
  EXPECT_EQ(info->cohortConfig.levelConfigs[0].moves, 30);

  const auto addresses = storage::FromJsonText<ServerAddressResponse>(
      R"({"serverAddresses":[{"gameId":"g1","name":"main","url":"https://a"},{"name":"spare","url":"https://b"}]})");
  ASSERT_TRUE(addresses.has_value());
  ASSERT_EQ(addresses->serverAddresses.size(), 2u);
  EXPECT_EQ(addresses->serverAddresses[1].name, "spare");
  EXPECT_EQ(addresses->serverAddresses[1].gameId, "");
  // This record uses the names message and code, unlike the msg and data of the replies above, and
  // keeps the code as text.
  const auto meta = storage::FromJsonText<ApiResponseMeta>(R"({"type":"error","message":"bad code","code":"17"})");
  ASSERT_TRUE(meta.has_value());
  EXPECT_EQ(meta->code, "17");
}

}  // namespace
}  // namespace tilvane::server
