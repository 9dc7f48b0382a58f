// The configuration documents the backend is seeded with, as authored under assets/backend/storage.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/config/BuildConfigs.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/core/Clock.h"
#include "server/GeneralConfigContainer.h"
#include "server/HybridConfigIndex.h"
#include "server/HybridConfigManager.h"
#include "server/HybridConfigsConfig.h"
#include "server/PellionInfoConfig.h"
#include "server/functions/GameServerFunctions.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "support/Harness.h"
#include "tilvane/AssetsDir.h"

namespace tilvane::server {
namespace {

// The same folder that Install reads below an assets directory, so these tests see the documents a
// real start would seed.
const std::filesystem::path kSeeds = std::filesystem::path(TILVANE_DEFAULT_ASSETS_DIR) / GameServerFunctions::SeedFolder;

// Gives an empty text when the file cannot be opened, which the callers' emptiness checks turn
// into a failure. Binary mode keeps the line endings as they are on disk.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Two comparisons for an index entry: its authored hash against the seeded document, and against
// the record built into the game with the same config ID. The second keeps a first run from seeing
// a difference and fetching.
TEST(SeededConfigDocumentsTest, EveryAuthoredIndexHashMatchesItsDocument) {
  const HybridConfigsConfig build = HybridConfigsConfig::Load();
  const auto entries = HybridConfigIndex::Check(kSeeds, build.backendCollection, build.backendMainConfigKey);
  // Without this an index that could not be read, or was empty, would pass because the loop has
  // nothing to check.
  ASSERT_FALSE(entries.empty());
  for (const auto& entry : entries) {
    EXPECT_TRUE(entry.Matches()) << entry.configId << " v" << entry.version
                                 << ": run tilvane-config-hashes after changing its document";
    // The seeded documents are the shipped records: a first run has nothing to fetch.
    for (const auto& asset : build.configs) {
      if (asset->GetConfigID() == entry.configId) {
        EXPECT_EQ(entry.authoredHash, HybridConfigManager::ToHash(asset->ToJson())) << entry.configId;
      }
    }
  }
}

// Works on a copy of the seeds in the harness's folder, so the authored files are never changed.
// The steps build on each other: added spacing, a changed value, rewritten hashes, then a removed
// document.
TEST(SeededConfigDocumentsTest, AChangedDocumentIsReportedAndItsHashRewrittenAndAMissingOneStopsTheWrite) {
  ::tilvane::testing::Harness harness;
  const std::filesystem::path seeds = harness.DataDir() / "seeds";
  std::filesystem::copy(kSeeds, seeds, std::filesystem::copy_options::recursive);
  const HybridConfigsConfig build = HybridConfigsConfig::Load();
  const auto index = seeds / build.backendCollection / (build.backendMainConfigKey + ".json");
  const auto payments = seeds / "hybridConfigs/payments_v1.json";

  // Spacing alone changes nothing: the hash is of the game's own text for the record.
  std::ofstream(payments, std::ios::app) << "\n\n";
  // Must still match after the blank lines were added; a hash taken over the file's bytes would
  // differ here.
  for (const auto& entry : HybridConfigIndex::Check(seeds, build.backendCollection, build.backendMainConfigKey))
    EXPECT_TRUE(entry.Matches()) << entry.configId;

  std::string document = ReadText(payments);
  // 21 is the length of the text being replaced: 18 characters for the quoted name, 2 for the
  // colon and space, 1 for the digit. If the authored value changes, find returns npos and replace
  // throws, so the test cannot pass without making its edit.
  document.replace(document.find("\"failedLimitCount\": 3"), 21, "\"failedLimitCount\": 5");
  std::ofstream(payments, std::ios::trunc) << document;
  // The first entry is the payments document just edited; the second stands for an untouched one
  // and has to keep matching.
  auto checks = HybridConfigIndex::Check(seeds, build.backendCollection, build.backendMainConfigKey);
  ASSERT_FALSE(checks.at(0).Matches());
  EXPECT_EQ(checks.at(0).configId, "PaymentsConfig");
  EXPECT_TRUE(checks.at(1).Matches());

  // Rewrites the index from the documents as they now are, so the check that follows finds no
  // difference, the edited one included.
  HybridConfigIndex::WriteHashes(seeds, build.backendCollection, build.backendMainConfigKey);
  for (const auto& entry : HybridConfigIndex::Check(seeds, build.backendCollection, build.backendMainConfigKey))
    EXPECT_TRUE(entry.Matches()) << entry.configId;

  // Taken before the document is removed, so that the index can be compared character by character
  // after the failed write. Hashes written before the missing document was noticed would show up
  // as a change.
  const std::string written = ReadText(index);
  std::filesystem::remove(seeds / "hybridConfigs/shop_packages_v1.json");
  EXPECT_THROW(HybridConfigIndex::WriteHashes(seeds, build.backendCollection, build.backendMainConfigKey),
               std::runtime_error);
  EXPECT_EQ(ReadText(index), written) << "the index is left as it was";
}

// Dates the authored schedules from a fixed day and looks at them ten hours later. An event passes
// when preStartTime < startTime < now < endTime <= deadline, and this has to hold in the general
// document of all six markets.
TEST(SeededConfigDocumentsTest, EveryMarketsFirstGenerationEventsAreLiveOnTheDayTheBackendIsSeeded) {
  constexpr std::int64_t SeedDay = 1'893'456'000;  // any day: 2030-01-01 here
  const std::int64_t now = SeedDay + 10 * 3600;
  for (app::Market market : {app::Market::CafeBazaar, app::Market::GooglePlay, app::Market::Myket, app::Market::Dev,
                             app::Market::Ios, app::Market::SibApp}) {
    // The document name is made from the market's own text form, so a market without a file of
    // that name fails at the emptiness check below.
    const std::string key = std::string("general_") + app::ToString(market);
    const std::string text = ReadText(kSeeds / "config" / (key + ".json"));
    ASSERT_FALSE(text.empty()) << key;
    // The dates are authored relative to the seeding day, so they must be turned into seconds
    // before the text is read into a record.
    const auto config = ReadConfigRecord<PellionInfoConfig>(GameServerFunctions::DateSchedules(text, SeedDay), key);
    // The pairs point into config, which outlives the loop. The first entry spells out the pair
    // type and the others are converted to it, so a new event needs just a name and an address.
    for (const auto& [name, block] :
         {std::pair<const char*, const live_events::LiveEventServerData*>{"seasonPass", &config.seasonPassServerData},
          {"luckyBet", &config.luckyBetData}, {"rocketCannon", &config.rocketCannonData}, {"cat", &config.catServerData},
          {"doubleCoin", &config.doubleCoin}, {"knightRace", &config.knightRace},
          {"prizeInBox", &config.prizeInBoxServerData}, {"missions", &config.missionsData},
          {"fashionGame", &config.fashionGameData}, {"squidGame", &config.squidGame},
          {"newSquidGame", &config.newSquidGame}, {"medalRace", &config.medalRaceData}}) {
      EXPECT_LT(block->startTime, now) << key << " " << name;
      EXPECT_GT(block->endTime, now) << key << " " << name;
      EXPECT_GE(block->deadline, block->endTime) << key << " " << name;
      EXPECT_LT(block->preStartTime, block->startTime) << key << " " << name;
    }
    // A live schedule is not enough for these events: the tournament, the missions and the prize
    // must be authored as well.
    EXPECT_FALSE(config.squidGame.tournamentId.empty()) << key;
    EXPECT_FALSE(config.squidGame.missions.empty()) << key;
    EXPECT_FALSE(config.newSquidGame.dailyMissionSets.empty()) << key;
    EXPECT_FALSE(config.medalRaceData.firstPrize.id.empty()) << key;
  }
  // Read straight from the file, without dating it first.
  const auto cohorts = ReadConfigRecord<PellionCohortConfig>(ReadText(kSeeds / "config/level_cohorts.json"), "cohorts");
  EXPECT_FALSE(cohorts.levelConfigs.empty());
}

// Starts the backend twice on one database file. The backend is local to the loop body, so the
// first has closed before the second opens; finding exactly one tournament on both rounds shows
// that a second Install adds no duplicate.
TEST(SeededConfigDocumentsTest, TheMissionLeaguesTournamentsAreMadeOnceWhenTheBackendIsSeeded) {
  ::tilvane::testing::Harness harness;
  backend::EmbeddedBackend::Options options;
  options.databaseFile = harness.DataDir() / "backend.db";
  for (int start = 0; start < 2; ++start) {
    backend::EmbeddedBackend backend(options);
    GameServerFunctions::Install(backend, TILVANE_DEFAULT_ASSETS_DIR);
    for (const char* id : {"SquidGame_7", "NewSquidGame_3"}) {
      const auto made = backend.TournamentsWithPrefixAsServer(id);
      ASSERT_EQ(made.size(), 1u) << id << " on start " << start;
      EXPECT_TRUE(made[0].JoinRequired);
      EXPECT_EQ(made[0].Operator, backend::TournamentOperator::Increment);
      // Compared with the current clock, since Install takes its seeding day from the running
      // backend and not from the test.
      EXPECT_GT(made[0].EndTime, core::Clock::Current().UnixSeconds());
      const auto metadata = json::Parse(made[0].Metadata);
      ASSERT_TRUE(metadata && metadata->is_object()) << id;
      EXPECT_EQ(json::Find(*metadata, "maxIncrement")->get<std::int64_t>(), 100000)
          << id << ": the bound authored with the league's tournament";
    }
  }
}

// Each row spoils one thing and leaves the rest valid, so the field in the message can only come
// from that fault. The rows also fix the rules: category must be a number and not the text "3",
// and maxIncrement must be present and above 0.
TEST(SeededConfigDocumentsTest, MalformedMissionLeagueTournamentsStopTheStartNamingFileAndField) {
  struct Case {
    const char* document;
    const char* field;
  };
  const Case cases[] = {
      {"[]", "(document)"},
      {R"({"leagues":{}})", "leagues"},
      {R"({"leagues":[{"category":3,"metadata":{"maxIncrement":5}}]})", "leagues[0].block"},
      {R"({"leagues":[{"block":"squidGame","category":"3","metadata":{"maxIncrement":5}}]})", "leagues[0].category"},
      {R"({"leagues":[{"block":"squidGame","category":3}]})", "leagues[0].metadata"},
      {R"({"leagues":[{"block":"squidGame","category":3,"metadata":{}}]})", "leagues[0].metadata.maxIncrement"},
      {R"({"leagues":[{"block":"squidGame","category":3,"metadata":{"maxIncrement":0}}]})",
       "leagues[0].metadata.maxIncrement"},
  };
  for (const Case& item : cases) {
    ::tilvane::testing::Harness harness;
    // Rebuilds the folder layout Install expects below an assets directory, holding nothing but
    // the document under test.
    const auto folder = harness.DataDir() / "assets" / GameServerFunctions::SeedFolder /
                        GameServerFunctions::MissionLeagueTournamentsCollection;
    std::filesystem::create_directories(folder);
    // The temporary stream closes with the statement, so Install reads the complete document.
    std::ofstream(folder / GameServerFunctions::MissionLeagueTournamentsFile) << item.document;
    backend::EmbeddedBackend::Options options;
    options.databaseFile = harness.DataDir() / "backend.db";
    backend::EmbeddedBackend backend(options);
    // Only std::invalid_argument counts as the expected refusal; an exception of another type
    // leaves the test and fails it.
    try {
      GameServerFunctions::Install(backend, harness.DataDir() / "assets");
      ADD_FAILURE() << item.document << " was accepted";
    } catch (const std::invalid_argument& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(GameServerFunctions::MissionLeagueTournamentsFile), std::string::npos) << message;
      // The colons on both sides make the match exact: ": leagues: " is not found in a message
      // about leagues[0].block, which a search for the bare name would accept.
      EXPECT_NE(message.find(std::string(": ") + item.field + ": "), std::string::npos) << message;
    }
  }
}

// The moments are written as "seed" with signed steps in days, hours, minutes or seconds, and come
// out as numbers of seconds.
TEST(SeededConfigDocumentsTest, ScheduleTextsAreDatedFromTheSeedingDayAndOtherTextsAreLeftAlone) {
  constexpr std::int64_t Day = 1'893'456'000;
  const std::string dated = GameServerFunctions::DateSchedules(
      R"({"a":{"preStartTime":"seed-1d","startTime":"seed","endTime":"seed+2d+6h","deadline":"seed+90m",)"
      R"("title":"seed+1d"},"list":[{"startTime":"seed+30s"}],"b":{"endTime":"seed+1x","deadline":"soon"}})",
      Day);
  const auto parsed = json::Parse(dated);
  ASSERT_TRUE(parsed);
  const json::Json& a = (*parsed)["a"];
  EXPECT_EQ(a["preStartTime"], Day - 86400);
  EXPECT_EQ(a["startTime"], Day);
  // Steps add up: two days and six hours are 172800 + 21600, so 194400 seconds after the seeding
  // day.
  EXPECT_EQ(a["endTime"], Day + 2 * 86400 + 6 * 3600);
  EXPECT_EQ(a["deadline"], Day + 90 * 60);
  EXPECT_EQ(a["title"], "seed+1d") << "only the schedule's four moments are dated";
  // Schedules are dated wherever they are nested, here inside an array element.
  EXPECT_EQ((*parsed)["list"][0]["startTime"], Day + 30);
  EXPECT_EQ((*parsed)["b"]["endTime"], "seed+1x") << "a malformed text stays as written";
  EXPECT_EQ((*parsed)["b"]["deadline"], "soon");

  // The unusual spacing is deliberate: parsing and writing the text again would lose it, so
  // equality shows that the original text is handed back.
  const std::string untouched = "{ \"seed\" : 1 }";
  EXPECT_EQ(GameServerFunctions::DateSchedules(untouched, Day), untouched) << "nothing dated: the text stays as written";
  // Text that is not JSON is returned as it is, without an exception.
  EXPECT_EQ(GameServerFunctions::DateSchedules("not json", Day), "not json");
}

}  // namespace
}  // namespace tilvane::server
