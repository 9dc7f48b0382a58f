/*
 * Checks the JSON form in which records travel, in both directions. Incoming text goes through
 * ParseObject into a Reader, which carries the operation's name and the side that reads, and from
 * there into typed records; ToJson goes the other way. An unreadable body raises an
 * ApiResponseException whose message begins with the operation, and the side decides its status.
 * Session tokens and server addresses are checked here as well.
 */
#include <gtest/gtest.h>

#include "platform/backend/ApiResponseException.h"
#include "platform/backend/JsonWebToken.h"
#include "platform/backend/ServerAddress.h"
#include "platform/backend/WireJson.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::backend {
namespace {

using wire::Reader;
using wire::Side;

// Reads every object only for the errors this may raise and drops the results. An empty return
// means that all were readable, and in that case status keeps the value the caller gave it.
std::string ReadError(const std::string& text, Side side, int* status = nullptr) {
  try {
    const json::Json body = wire::ParseObject(text, "storage/read", side);
    for (const auto& object : Reader(body, "storage/read", side).Array("objects")) wire::Read<StorageObject>(object);
  } catch (const ApiResponseException& e) {
    if (status) *status = e.StatusCode;
    return e.what();
  }
  return "";
}

TEST(WireJson, BadRepliesNameTheOperationAndTheField) {
  // The first row is the readable one, and each other row breaks one thing. 4294967298 is 2^32 +
  // 2, which would turn into a believable permission of 2 if it were cut to 32 bits.
  // 18446744073709551615 is 2^64 - 1, which would turn into -1 as a signed number. Both must be
  // reported as out of range instead.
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
      {R"({"objects":[{"collection":"Client","key":"k","permission_read":4294967298}]})",
       "storage/read: field \"permission_read\" is out of range"},
      {R"({"objects":[{"collection":"Client","key":"k","permission_read":18446744073709551615}]})",
       "storage/read: field \"permission_read\" is out of range"},
      {R"({"objects":[{"collection":"Client","key":"k","update_time":"yesterday"}]})",
       "storage/read: field \"update_time\" is not a date and time"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadError(c.text, Side::Client), c.message) << c.text;
  int status = 0;
  // "[]" is valid JSON but not an object. The same text is the caller's mistake when the server
  // reads it, hence 400, and an unusable reply when the client reads it, hence NoReply.
  ReadError("[]", Side::Server, &status);
  EXPECT_EQ(status, 400) << "a bad request on the server's side";
  ReadError("[]", Side::Client, &status);
  EXPECT_EQ(status, ApiResponseException::NoReply);
}

TEST(WireJson, FriendsAndNotificationsWithoutTheirKeyFieldsAreUnreadable) {
  // The list to read is passed in as a callable, so that friends and notifications share the
  // parsing and the catch. Both use the name "friend/list", which is why notification errors carry
  // it too.
  const auto error = [](const char* text, auto read) -> std::string {
    try {
      const json::Json body = wire::ParseObject(text, "friend/list", Side::Client);
      read(Reader(body, "friend/list", Side::Client));
    } catch (const ApiResponseException& e) {
      return e.what();
    }
    return "";
  };
  const auto friends = [](const Reader& r) { wire::ReadList<Friend>(r, "friends"); };
  const auto notifications = [](const Reader& r) { wire::ReadList<Notification>(r, "notifications"); };
  EXPECT_EQ(error(R"({"friends":[{"user":{"id":"u1","username":"ann"},"state":2}]})", friends), "");
  EXPECT_EQ(error(R"({"friends":[{"state":0}]})", friends), "friend/list: field \"user\" is missing");
  // The missing id belongs to the nested user, yet the message keeps the operation's name and
  // gives just the field's own name, without a path.
  EXPECT_EQ(error(R"({"friends":[{"user":{"username":"ann"}}]})", friends), "friend/list: field \"id\" is missing");
  // State is checked against the known values and not simply cast, so 7 is an error while 2 above
  // is accepted.
  EXPECT_EQ(error(R"({"friends":[{"user":{"id":"u1"},"state":7}]})", friends),
            "friend/list: field \"state\" is not a friend state");
  EXPECT_EQ(error(R"({"notifications":[{"code":-2,"sender_id":"u1"}]})", notifications),
            "friend/list: field \"id\" is missing");

  // Times travel as text in whole seconds, so the update time must come back as exactly the same
  // number.
  const Friend pending{User{"u1", "ann"}, FriendState::InviteReceived, 1767225600};
  const Friend read = wire::Read<Friend>(Reader(wire::ToJson(pending), "test", Side::Client));
  EXPECT_EQ(read.User.Username, "ann");
  EXPECT_EQ(read.State, FriendState::InviteReceived);
  EXPECT_EQ(read.UpdateTime, pending.UpdateTime);
}

TEST(WireJson, AMalformedLeaderboardRecordIsSkippedAndTheRestOfThePageRead) {
  // Of the five entries in "records", the second has a score that is no number, the third is a
  // bare 7 and the fourth has no owner. Of the two owner records the first has "-" as its score.
  // Scores, ranks and the rank count are whole numbers written as text here, and the reader has to
  // accept them in that form.
  const json::Json reply = wire::ParseObject(
      R"({"records":[{"owner_id":"a","score":"90","rank":"1"},{"owner_id":"b","score":"lots"},7,)"
      R"({"score":"5"},{"owner_id":"c","score":"70","rank":"3"}],)"
      R"("owner_records":[{"owner_id":"me","score":"-"},{"owner_id":"me","score":"8","rank":"9"}],)"
      R"("next_cursor":"n2","rank_count":"12"})",
      "tournament/records", Side::Client);
  // Has to exist before the page is read, since the skipped records show up only as warnings.
  core::LogCapture log;
  const TournamentRecordList list = wire::ReadRecordList(Reader(reply, "tournament/records", Side::Client));
  ASSERT_EQ(list.Records.size(), 2u);
  EXPECT_EQ(list.Records[0].OwnerId, "a");
  EXPECT_EQ(list.Records[1].OwnerId, "c");
  // The rank is the one sent in the record, not its place in the list: this is the second record
  // kept, and its rank is 3.
  EXPECT_EQ(list.Records[1].Rank, 3);
  ASSERT_EQ(list.OwnerRecords.size(), 1u);
  EXPECT_EQ(list.OwnerRecords[0].Score, 8);
  EXPECT_EQ(list.NextCursor, "n2");
  EXPECT_EQ(list.RankCount, 12);
  // Three skipped records and one skipped owner record make four warnings. The positions in the
  // messages count from 1 in the list as it was sent, so the record without an owner is number 4
  // although only one before it was kept.
  EXPECT_EQ(log.Count(core::LogLevel::Warning), 4u) << "one line per skipped record";
  EXPECT_TRUE(log.Contains(
      "Skipped leaderboard record 2 of \"records\": tournament/records: field \"score\" is not a whole number"));
  EXPECT_TRUE(log.Contains("Skipped leaderboard record 4 of \"records\": tournament/records: field \"owner_id\" is missing"));
  EXPECT_TRUE(log.Contains("Skipped leaderboard record 1 of \"owner_records\""));

  // Only single records are forgiven. A wrong shape of the list itself throws, so a caller never
  // takes a broken page for an empty one.
  const json::Json notAList = wire::ParseObject(R"({"records":{"owner_id":"a"}})", "tournament/records", Side::Client);
  EXPECT_THROW(wire::ReadRecordList(Reader(notAList, "tournament/records", Side::Client)), ApiResponseException)
      << "a page whose list is no list is unreadable as a whole";
}

TEST(WireJson, RecordsRoundTripInTheProtocolsNames) {
  StorageObject object{"Client", "UserData", "user-1", R"({"a":1})", "v1", 1, 1, 1767225600, 1767225601};
  const json::Json written = wire::ToJson(object);
  EXPECT_EQ(written.at("permission_read"), 1);
  // 1767225601 is one second into 2026 in UTC, and the text form carries that second.
  EXPECT_EQ(written.at("update_time"), "2026-01-01T00:00:01Z");
  const StorageObject read = wire::Read<StorageObject>(Reader(written, "test", Side::Client));
  EXPECT_EQ(read.Value, object.Value);
  EXPECT_EQ(read.UpdateTime, object.UpdateTime);
  // camelCase, as the reference documents write it, reads the same.
  const json::Json camel = {{"collection", "c"}, {"key", "k"}, {"userId", "u"}, {"permissionRead", 2}};
  EXPECT_EQ(wire::Read<StorageObject>(Reader(camel, "test", Side::Client)).PermissionRead, 2);

  // The reply holds nothing but the token, so the user id, the name and the expiry must all come
  // from its uid, usn and exp claims. ReadSession is given no key; checking the signature is the
  // separate job of Verify.
  const std::string token = JsonWebToken::Sign({{"uid", "user-7"}, {"usn", "Name"}, {"exp", 1767229200}}, "key");
  const Session session = wire::ReadSession(Reader(json::Json{{"token", token}}, "authenticate/custom", Side::Client));
  EXPECT_EQ(session.UserId, "user-7");
  EXPECT_EQ(session.Username, "Name");
  EXPECT_EQ(session.ExpireTime, 1767229200);
  EXPECT_FALSE(JsonWebToken::Verify(token, "other-key"));
  EXPECT_TRUE(JsonWebToken::Verify(token, "key"));
  // A 32-byte signature leaves two spare bits in its last character: another spelling of the same bytes is
  // still not the signature.
  std::string respelled = token;
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  // 32 bytes are 256 bits, while 43 characters of 6 bits hold 258, which leaves the two spare
  // bits. Flipping the lowest bit of the last character's index touches only those, for example A
  // (0) becomes B (1). A check that decoded both signatures and compared the bytes would accept
  // this token.
  respelled.back() = alphabet[alphabet.find(respelled.back()) ^ 1];
  EXPECT_FALSE(JsonWebToken::Verify(respelled, "key"));
}

// The wire form of every record, full and empty: what peers read must not change when the code does.
TEST(WireJson, EachRecordHasItsProtocolForm) {
  const User user{"u1", "Name", "Shown", "avatar", "en", "here", "UTC", R"({"m":1})", true, 1767225600, 1767225601};
  const UserPresence presence{"u1", "s1", "Name", true, "online"};
  // Whole dumped texts are compared, so the order of the keys matters as much as their names and
  // values. The filled rows show every key a record can write, and the empty rows show which ones
  // are written even at their defaults. Those differ by type: an empty storage write still sends
  // both permissions as 1 and an empty storage object sends none; an empty channel sends an empty
  // presence list, while an empty presence event leaves out joins and leaves. A message ack holds
  // one time and writes it as both create_time and update_time.
  struct Case {
    const char* name;
    json::Json written;
    const char* expected;
  } cases[] = {
      {"storage write", wire::ToJson(StorageObjectWrite{"c", "k", "{}", "v", 2, 0}),
       R"({"collection":"c","key":"k","value":"{}","version":"v","permission_read":2,"permission_write":0})"},
      {"storage write, empty", wire::ToJson(StorageObjectWrite{}),
       R"({"collection":"","key":"","value":"","permission_read":1,"permission_write":1})"},
      {"storage id", wire::ToJson(StorageObjectId{"c", "k", "u1"}), R"({"collection":"c","key":"k","user_id":"u1"})"},
      {"storage id, empty", wire::ToJson(StorageObjectId{}), R"({"collection":"","key":""})"},
      {"storage object", wire::ToJson(StorageObject{"c", "k", "u1", "{}", "v", 2, 1, 1767225600, 1767225601}),
       R"({"collection":"c","key":"k","user_id":"u1","value":"{}","version":"v","permission_read":2,)"
       R"("permission_write":1,"create_time":"2026-01-01T00:00:00Z","update_time":"2026-01-01T00:00:01Z"})"},
      {"storage object, empty", wire::ToJson(StorageObject{}), R"({"collection":"","key":"","value":""})"},
      {"storage ack", wire::ToJson(StorageObjectAck{"c", "k", "v", "u1"}),
       R"({"collection":"c","key":"k","version":"v","user_id":"u1"})"},
      {"storage ack, empty", wire::ToJson(StorageObjectAck{}), R"({"collection":"","key":""})"},
      {"user", wire::ToJson(user),
       R"({"id":"u1","username":"Name","display_name":"Shown","avatar_url":"avatar","lang_tag":"en","location":"here",)"
       R"("timezone":"UTC","metadata":"{\"m\":1}","online":true,"create_time":"2026-01-01T00:00:00Z",)"
       R"("update_time":"2026-01-01T00:00:01Z"})"},
      {"user, empty", wire::ToJson(User{}), R"({"id":"","username":""})"},
      {"account", wire::ToJson(Account{User{"u1", "Name"}, "a@b.c", "custom", {"d1", "d2"}, R"({"w":1})"}),
       R"({"user":{"id":"u1","username":"Name"},"wallet":"{\"w\":1}","email":"a@b.c","custom_id":"custom",)"
       R"("devices":[{"id":"d1"},{"id":"d2"}]})"},
      {"account, empty", wire::ToJson(Account{}), R"({"user":{"id":"","username":""},"wallet":"{}"})"},
      {"notification", wire::ToJson(Notification{"n1", "subject", "{}", 7, "sender", 1767225600, true}),
       R"({"id":"n1","subject":"subject","content":"{}","code":7,"sender_id":"sender",)"
       R"("create_time":"2026-01-01T00:00:00Z","persistent":true})"},
      {"notification, empty", wire::ToJson(Notification{}), R"({"id":""})"},
      {"channel message",
       wire::ToJson(ChannelMessage{"ch", "m1", 3, "sender", "Name", "{}", 1767225600, 1767225601, true, "room", "g",
                                   "u1", "u2"}),
       R"({"channel_id":"ch","message_id":"m1","code":3,"sender_id":"sender","username":"Name","content":"{}",)"
       R"("create_time":"2026-01-01T00:00:00Z","update_time":"2026-01-01T00:00:01Z","persistent":true,)"
       R"("room_name":"room","group_id":"g","user_id_one":"u1","user_id_two":"u2"})"},
      {"channel message, empty", wire::ToJson(ChannelMessage{}), R"({"channel_id":"","message_id":"","content":""})"},
      {"message ack", wire::ToJson(ChannelMessageAck{"ch", "m1", "Name", 1767225600, true}),
       R"({"channel_id":"ch","message_id":"m1","username":"Name","create_time":"2026-01-01T00:00:00Z",)"
       R"("update_time":"2026-01-01T00:00:00Z","persistent":true})"},
      {"message ack, empty", wire::ToJson(ChannelMessageAck{}), R"({"channel_id":"","message_id":""})"},
      {"presence", wire::ToJson(presence),
       R"({"user_id":"u1","session_id":"s1","username":"Name","persistence":true,"status":"online"})"},
      {"presence, empty", wire::ToJson(UserPresence{}), R"({"user_id":"","session_id":"","username":""})"},
      {"channel", wire::ToJson(Channel{"ch", {presence}, presence, "room", "g", "u1", "u2"}),
       R"({"id":"ch","presences":[{"user_id":"u1","session_id":"s1","username":"Name","persistence":true,)"
       R"("status":"online"}],"self":{"user_id":"u1","session_id":"s1","username":"Name","persistence":true,)"
       R"("status":"online"},"room_name":"room","group_id":"g","user_id_one":"u1","user_id_two":"u2"})"},
      {"channel, empty", wire::ToJson(Channel{}),
       R"({"id":"","presences":[],"self":{"user_id":"","session_id":"","username":""}})"},
      {"presence event", wire::ToJson(ChannelPresenceEvent{"ch", {presence}, {presence}}),
       R"({"channel_id":"ch","joins":[{"user_id":"u1","session_id":"s1","username":"Name","persistence":true,)"
       R"("status":"online"}],"leaves":[{"user_id":"u1","session_id":"s1","username":"Name","persistence":true,)"
       R"("status":"online"}]})"},
      {"presence event, empty", wire::ToJson(ChannelPresenceEvent{}), R"({"channel_id":""})"},
  };
  for (const Case& c : cases) EXPECT_EQ(json::Dump(c.written), c.expected) << c.name;
}

TEST(ServerAddressTest, UrlsAndTheirProblems) {
  // An address without a port gets the default of its scheme, 443 for https, and a lone trailing
  // slash is allowed. Host holds an IPv6 address without its brackets.
  EXPECT_EQ(ServerAddress::Parse("http://127.0.0.1:7350").ToString(), "http://127.0.0.1:7350");
  EXPECT_EQ(ServerAddress::Parse("https://game.example/").Port, 443);
  EXPECT_EQ(ServerAddress::Parse("http://[::1]:9").Host, "::1");
  // In order: no scheme, an unsupported scheme, no host, a port below and one above the range 1 to
  // 65535, a path, and a user name. Each must throw std::invalid_argument, so a mistyped address
  // fails when it is parsed and not at the first request.
  for (const char* bad : {"127.0.0.1:7350", "ftp://host", "http://:7350", "http://host:0", "http://host:70000",
                          "http://host:7350/v2", "http://user@host"})
    EXPECT_THROW(ServerAddress::Parse(bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace tilvane::backend
