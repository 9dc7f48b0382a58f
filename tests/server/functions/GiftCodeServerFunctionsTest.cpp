// "claim gift code" as the embedded backend serves it, over a code table seeded into a fresh backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/backend/ApiResponseException.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "server/functions/GameServerFunctions.h"
#include "server/functions/GiftCodeServerFunctions.h"
#include "support/HarnessTest.h"
#include "tilvane/AssetsDir.h"

namespace tilvane::server {
namespace {

using backend::EmbeddedBackend;

// Fixed time for the whole fixture, so that the table's end times fall on a known side of it:
// 1700000000 lies 100,000,000 seconds before.
constexpr std::int64_t kNow = 1'800'000'000;

// A maxUses of 0 does not mean no uses, as two users both claim COINS-100, and entries that leave
// out maxUses or endTime are still accepted.
constexpr const char* kTable = R"({"codes": [
  {"code": "COINS-100", "giftCodeName": "coins", "maxUses": 0, "endTime": 0,
   "rewardsConfig": {"giftCodeType": 1, "shopItems": [{"ResourceType": 1, "Count": 100}]}},
  {"code": "ONLY-ONE", "giftCodeName": "one", "maxUses": 1,
   "rewardsConfig": {"giftCodeType": 1, "shopItems": [{"ResourceType": 1, "Count": 5}]}},
  {"code": "OLD", "giftCodeName": "old", "endTime": 1700000000,
   "rewardsConfig": {"giftCodeType": 1, "shopItems": []}},
  {"code": "YESTERDAY", "giftCodeName": "dated", "endTime": "seed-1d",
   "rewardsConfig": {"giftCodeType": 1, "shopItems": []}},
  {"code": "RESTORE", "giftCodeName": "restore", "endTime": "seed+1d",
   "rewardsConfig": {"giftCodeType": 2, "levelNumber": 30, "taskNumber": 50, "shopItems": []}}
]})";

class GiftCodeServerFunctionsTest : public testing::HarnessTest {
 protected:
  // The clock is set and the table written before Install, because seeding needs the file and
  // dates such as seed-1d are counted from the seeding day.
  GiftCodeServerFunctionsTest() {
    harness.Clock().SetUnixSeconds(kNow);
    const auto folder = harness.DataDir() / "assets" / GameServerFunctions::SeedFolder / "gift_codes";
    std::filesystem::create_directories(folder);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Install can read it.
    std::ofstream(folder / "codes.json") << kTable;
    EmbeddedBackend::Options options;
    options.databaseFile = harness.DataDir() / "backend.db";
    backend = std::make_unique<EmbeddedBackend>(options);
    GameServerFunctions::Install(*backend, harness.DataDir() / "assets");
    a = backend->AuthenticateCustom("Guest-aaaaaaaaaaaaaaaa", "", true);
    b = backend->AuthenticateCustom("Guest-bbbbbbbbbbbbbbbb", "", true);
  }

  // Sends the code as the session's user. A refused code comes back as an ordinary reply with
  // success false, so callers compare codes instead of catching exceptions.
  json::Json Claim(const backend::Session& session, const std::string& code) {
    const auto reply = backend->Rpc(session.AuthToken, GiftCodeServerFunctions::ClaimGiftCode,
                                    json::Dump(json::Json{{"giftCode", code}}));
    return *json::Parse(reply.Payload);
  }
  // Folds a reply into one comparable string. A refusal's code is itself a string, and at() throws
  // if it is missing, so an incomplete reply fails the test.
  static std::string CodeOf(const json::Json& reply) {
    return reply.at("success").get<bool>() ? "ok" : reply.at("code").get<std::string>();
  }

  std::unique_ptr<EmbeddedBackend> backend;
  backend::Session a, b;
};

TEST_F(GiftCodeServerFunctionsTest, AResourceCodeAnswersItsRewardsOncePerUser) {
  const json::Json first = Claim(a, "COINS-100");
  ASSERT_TRUE(first.at("success").get<bool>());
  EXPECT_EQ(first.at("giftCodeName"), "coins");
  EXPECT_EQ(first.at("rewardsConfig").at("giftCodeType"), 1);
  EXPECT_EQ(first.at("rewardsConfig").at("shopItems").at(0).at("Count"), 100);
  EXPECT_EQ(CodeOf(Claim(a, "COINS-100")), "40") << "the same user again: already used";
  EXPECT_EQ(CodeOf(Claim(b, "COINS-100")), "ok") << "another user still may";
}

TEST_F(GiftCodeServerFunctionsTest, EachRefusalHasItsCode) {
  // User a spends the single use here, so b, who has not claimed it, gets 30 below and not the 40
  // of a repeated claim.
  EXPECT_EQ(CodeOf(Claim(a, "ONLY-ONE")), "ok");
  const struct {
    const char* code;
    const char* expected;
    const char* why;
  } cases[] = {
      {"ONLY-ONE", "30", "its one use is gone"},
      {"NO-SUCH-CODE", "10", "not in the table"},
      {"coins-100", "10", "codes are matched exactly"},
      {"", "10", "empty"},
      {"OLD", "20", "ended before now"},
      {"YESTERDAY", "20", "dated from the seeding day, ended yesterday"},
      {"RESTORE", "ok", "dated from the seeding day, ends tomorrow"},
  };
  for (const auto& c : cases) EXPECT_EQ(CodeOf(Claim(b, c.code)), c.expected) << c.code << ": " << c.why;
  EXPECT_EQ(CodeOf(Claim(b, std::string(65, 'A'))), "10") << "longer than any code";
}

TEST_F(GiftCodeServerFunctionsTest, ItActsOnTheSessionsUserAndShowsNoClientTheCodesOrTheUses) {
  // A payload naming another user changes nothing: the session's user claims.
  backend->Rpc(a.AuthToken, GiftCodeServerFunctions::ClaimGiftCode,
               json::Dump(json::Json{{"giftCode", "ONLY-ONE"}, {"user_id", b.UserId}}));
  // The use was booked on a: had b been charged, a would now get 30. Since the code's one use is
  // also gone, 40 shows that the user's own earlier claim takes precedence over the spent total.
  EXPECT_EQ(CodeOf(Claim(a, "ONLY-ONE")), "40");
  EXPECT_THROW(backend->RpcWithHttpKey(GiftCodeServerFunctions::ClaimGiftCode, R"({"giftCode":"COINS-100"})"),
               backend::ApiResponseException)
      << "a call without a session has no user to grant to";
  // An array is valid JSON but not the object that the other calls send, and it is answered with
  // code 1 instead of an exception.
  EXPECT_EQ(CodeOf(*json::Parse(backend->Rpc(a.AuthToken, GiftCodeServerFunctions::ClaimGiftCode, R"(["x"])").Payload)),
            "1");

  EXPECT_TRUE(backend->ReadStorageObjects(a.AuthToken, {{"gift_codes", "codes", ""}}).empty());
  EXPECT_TRUE(backend->ListStorageObjects(a.AuthToken, "gift_codes", "", 10, "").Objects.empty());
  // A claim has been made by now, so empty lists mean the uses are hidden, even when a asks for
  // records under its own id.
  EXPECT_TRUE(backend->ListStorageObjects(a.AuthToken, GiftCodeServerFunctions::UsesCollection, "", 10, "").Objects.empty());
  EXPECT_TRUE(backend->ListStorageObjects(a.AuthToken, GiftCodeServerFunctions::UsesCollection, a.UserId, 10, "")
                  .Objects.empty());
}

TEST(GiftCodeTableTest, ABadTableIsRefusedNamingTheFileAndFieldButNotTheCode) {
  const struct {
    const char* table;
    const char* field;
  } cases[] = {
      {R"({"codes": {}})", "codes"},
      {R"({"codes": [{"giftCodeName": "x", "rewardsConfig": {"giftCodeType": 1}}]})", "codes[0].code"},
      {R"({"codes": [{"code": "SECRET-1", "rewardsConfig": {"giftCodeType": 1}},
                     {"code": "SECRET-1", "rewardsConfig": {"giftCodeType": 1}}]})", "codes[1].code"},
      {R"({"codes": [{"code": "SECRET-1", "maxUses": -1, "rewardsConfig": {"giftCodeType": 1}}]})", "codes[0].maxUses"},
      {R"({"codes": [{"code": "SECRET-1", "endTime": "soon", "rewardsConfig": {"giftCodeType": 1}}]})", "codes[0].endTime"},
      {R"({"codes": [{"code": "SECRET-1", "rewardsConfig": {"giftCodeType": 7}}]})", "codes[0].rewardsConfig.giftCodeType"},
      {R"({"codes": [{"code": "SECRET-1"}]})", "codes[0].rewardsConfig"},
  };
  for (const auto& c : cases) {
    try {
      GiftCodeServerFunctions::CheckCodeTable(c.table, "codes.json");
      ADD_FAILURE() << c.field << ": accepted";
    } catch (const std::invalid_argument& e) {
      const std::string message = e.what();
      // The closing colon makes the match exact: a message naming codes[0].code would not satisfy
      // the case that expects codes.
      EXPECT_NE(message.find(std::string("codes.json: ") + c.field + ":"), std::string::npos) << message;
      // The error may point to the row by its index but must not quote the code itself.
      EXPECT_EQ(message.find("SECRET-1"), std::string::npos) << message;
    }
  }
}

TEST(GiftCodeTableTest, TheShippedTableIsValid) {
  const auto file = std::filesystem::path(TILVANE_DEFAULT_ASSETS_DIR) / GameServerFunctions::SeedFolder / "gift_codes" /
                    "codes.json";
  std::ifstream in(file);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A missing file leaves the text empty, so the test stops here with a plain failure.
  ASSERT_FALSE(text.empty());
  // Any relative dates are resolved from a fixed midnight UTC, 19,675 whole days of 86400 seconds,
  // so the result does not depend on the day of the run.
  EXPECT_NO_THROW(GiftCodeServerFunctions::CheckCodeTable(GameServerFunctions::DateSchedules(text, 1'699'920'000), file.string()));
}

}  // namespace
}  // namespace tilvane::server
