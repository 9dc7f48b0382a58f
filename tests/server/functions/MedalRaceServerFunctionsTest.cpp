// "get medal race tournament" as the embedded backend serves it, over the band list seeded from the assets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/backend/ApiResponseException.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "server/functions/GameServerFunctions.h"
#include "server/functions/MedalRaceServerFunctions.h"
#include "support/HarnessTest.h"

namespace tilvane::server {
namespace {

using backend::EmbeddedBackend;

// The revenue ranges do not overlap, so for a fitting level and ranks the purchase amount picks
// the band: 0 gives MR_new and 1 to 1000000 gives MR_buyers. With no purchase, levels above 100
// fit neither band.
constexpr const char* kBands = R"({"category": 4, "durationDays": 7, "tournamentConfigs": [
  {"minLevel": 0, "maxLevel": 100, "minRevenue": 0, "maxRevenue": 0, "minSquidRank": -1, "maxSquidRank": 100,
   "minNLRank": -1, "maxNLRank": 100, "minMedalRaceRank": -1, "maxMedalRaceRank": 100, "id": "MR_new"},
  {"minLevel": 0, "maxLevel": 1000, "minRevenue": 1, "maxRevenue": 1000000, "minSquidRank": -1, "maxSquidRank": 100,
   "minNLRank": -1, "maxNLRank": 100, "minMedalRaceRank": -1, "maxMedalRaceRank": 100, "id": "MR_buyers"}]})";

class MedalRaceServerFunctionsTest : public testing::HarnessTest {
 protected:
  // The band list must be on disk before Install seeds the backend from the assets folder; the
  // temporary stream closes the file at the end of its own statement.
  MedalRaceServerFunctionsTest() {
    harness.Clock().SetUnixSeconds(1'800'000'000);
    const auto folder = harness.DataDir() / "assets" / GameServerFunctions::SeedFolder / "medalrace";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "tournaments.json") << kBands;
    EmbeddedBackend::Options options;
    options.databaseFile = harness.DataDir() / "backend.db";
    backend = std::make_unique<EmbeddedBackend>(options);
    GameServerFunctions::Install(*backend, harness.DataDir() / "assets");
    player = backend->AuthenticateCustom("Guest-aaaaaaaaaaaaaaaa", "", true);
  }

  // Takes the payload as raw text, so that malformed JSON can be sent too.
  json::Json Ask(const std::string& payload) {
    return *json::Parse(backend->Rpc(player.AuthToken, MedalRaceServerFunctions::GetMedalRaceTournament, payload).Payload);
  }

  std::unique_ptr<EmbeddedBackend> backend;
  backend::Session player;
};

TEST_F(MedalRaceServerFunctionsTest, TheFirstBandThatFitsThePlayersFiguresNamesTheTournamentMadeOnFirstUse) {
  struct Case {
    const char* payload;
    bool success;
    const char* id;
  };
  // Upper bounds are inclusive, as level 100 still fits maxLevel 100. An amount of 20 passes over
  // the first band, whose maxRevenue is 0, and lands in the second. Level 5000 and medal race rank
  // 500 exceed the limits of both bands. A mistyped or unparsable payload is refused in the reply,
  // not by an exception.
  for (const Case c : {
           Case{R"({"level": 50, "medalRaceRank": 0, "nLRank": 0, "squidRank": 0, "newSquidRank": 0, "purchaseAmount": 0})", true, "MR_new"},
           Case{R"({"level": 100, "medalRaceRank": 3, "nLRank": 0, "squidRank": 0, "newSquidRank": 0, "purchaseAmount": 0})", true, "MR_new"},
           Case{R"({"level": 50, "medalRaceRank": 0, "nLRank": 0, "squidRank": 0, "newSquidRank": 0, "purchaseAmount": 20})", true, "MR_buyers"},
           Case{R"({"level": 5000, "medalRaceRank": 0, "nLRank": 0, "squidRank": 0, "newSquidRank": 0, "purchaseAmount": 0})", false, ""},
           Case{R"({"level": 50, "medalRaceRank": 500, "nLRank": 0, "squidRank": 0, "newSquidRank": 0, "purchaseAmount": 0})", false, ""},
           Case{R"({"level": "fifty"})", false, ""},
           Case{"not json", false, ""}}) {
    const json::Json reply = Ask(c.payload);
    EXPECT_EQ(reply.at("success").get<bool>(), c.success) << c.payload;
    // A refusal is not required to carry bestMatch, and at() would throw if it were missing.
    if (c.success) {
      EXPECT_EQ(reply.at("bestMatch").at("id").get<std::string>(), c.id) << c.payload;
    }
  }
  const auto made = backend->TournamentsWithPrefixAsServer("MR_");
  // Three of the seven calls succeed but two tournaments exist: the second MR_new call reuses the
  // one made by the first.
  ASSERT_EQ(made.size(), 2u);
  for (const auto& tournament : made) {
    EXPECT_EQ(tournament.Category, 4);
    EXPECT_TRUE(tournament.JoinRequired);
    EXPECT_EQ(tournament.Operator, backend::TournamentOperator::Increment);
    // The durationDays of 7 becomes 604800 seconds between start and end.
    EXPECT_EQ(tournament.EndTime - tournament.StartTime, 7 * 86400);
  }
}

TEST_F(MedalRaceServerFunctionsTest, ACallWithoutASessionsUserIsRefused) {
  // Unlike a bad payload, a call with no user behind it throws.
  EXPECT_THROW(backend->RpcWithHttpKey(MedalRaceServerFunctions::GetMedalRaceTournament, "{}"), backend::ApiResponseException);
}

}  // namespace
}  // namespace tilvane::server
