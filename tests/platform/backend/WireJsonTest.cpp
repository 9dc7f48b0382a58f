#include <gtest/gtest.h>

#include "platform/backend/ApiResponseException.h"
#include "platform/backend/JsonWebToken.h"
#include "platform/backend/ServerAddress.h"
#include "platform/backend/WireJson.h"
#include "platform/json/Json.h"

namespace tilvane::backend {
namespace {

using wire::Reader;
using wire::Side;

std::string ReadError(const std::string& text, Side side, int* status = nullptr) {
  try {
    const json::Json body = wire::ParseObject(text, "storage/read", side);
    for (const auto& object : Reader(body, "storage/read", side).Array("objects")) wire::ReadStorageObject(object);
  } catch (const ApiResponseException& e) {
    if (status) *status = e.StatusCode;
    return e.what();
  }
  return "";
}

TEST(WireJson, BadRepliesNameTheOperationAndTheField) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {R"({"objects":[{"collection":"Client","key":"UserData","value":"{}"}]})", ""},
      {R"({"objects":[{"collection":"Client","key":"UserData","value":"{}")", "storage/read: the body is not a JSON object"},
      {R"({"objects":{"collection":"Client"}})", "storage/read: field \"objects\" is not a list"},
      {R"({"objects":[{"key":"UserData"}]})", "storage/read: field \"collection\" is missing"},
      {R"({"objects":[{"collection":"Client","key":"k","value":7}]})", "storage/read: field \"value\" is not text"},
      {R"({"objects":[{"collection":"Client","key":"k","permission_read":"yes"}]})",
       "storage/read: field \"permission_read\" is not a whole number"},
      {R"({"objects":[{"collection":"Client","key":"k","update_time":"yesterday"}]})",
       "storage/read: field \"update_time\" is not a date and time"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadError(c.text, Side::Client), c.message) << c.text;
  int status = 0;
  ReadError("[]", Side::Server, &status);
  EXPECT_EQ(status, 400) << "a bad request on the server's side";
  ReadError("[]", Side::Client, &status);
  EXPECT_EQ(status, ApiResponseException::NoReply);
}

TEST(WireJson, RecordsRoundTripInTheProtocolsNames) {
  StorageObject object{"Client", "UserData", "user-1", R"({"a":1})", "v1", 1, 1, 1767225600, 1767225601};
  const json::Json written = wire::ToJson(object);
  EXPECT_EQ(written.at("permission_read"), 1);
  EXPECT_EQ(written.at("update_time"), "2026-01-01T00:00:01Z");
  const StorageObject read = wire::ReadStorageObject(Reader(written, "test", Side::Client));
  EXPECT_EQ(read.Value, object.Value);
  EXPECT_EQ(read.UpdateTime, object.UpdateTime);
  // camelCase, as the reference documents write it, reads the same.
  const json::Json camel = {{"collection", "c"}, {"key", "k"}, {"userId", "u"}, {"permissionRead", 2}};
  EXPECT_EQ(wire::ReadStorageObject(Reader(camel, "test", Side::Client)).PermissionRead, 2);

  const std::string token = JsonWebToken::Sign({{"uid", "user-7"}, {"usn", "Name"}, {"exp", 1767229200}}, "key");
  const Session session = wire::ReadSession(Reader(json::Json{{"token", token}}, "authenticate/custom", Side::Client));
  EXPECT_EQ(session.UserId, "user-7");
  EXPECT_EQ(session.Username, "Name");
  EXPECT_EQ(session.ExpireTime, 1767229200);
  EXPECT_FALSE(JsonWebToken::Verify(token, "other-key"));
  EXPECT_TRUE(JsonWebToken::Verify(token, "key"));
}

TEST(ServerAddressTest, UrlsAndTheirProblems) {
  EXPECT_EQ(ServerAddress::Parse("http://127.0.0.1:7350").ToString(), "http://127.0.0.1:7350");
  EXPECT_EQ(ServerAddress::Parse("https://game.example/").Port, 443);
  EXPECT_EQ(ServerAddress::Parse("http://[::1]:9").Host, "::1");
  for (const char* bad : {"127.0.0.1:7350", "ftp://host", "http://:7350", "http://host:0", "http://host:70000",
                          "http://host:7350/v2", "http://user@host"})
    EXPECT_THROW(ServerAddress::Parse(bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace tilvane::backend
