// The game over files that are not what they should be: a level asset the map cannot play, a damaged backend
// database beside the saved progress.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "board/model/data/AssetPaths.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Reads in binary, so the bytes can be compared and written back unchanged. A file that cannot be
// opened gives an empty string, not an error.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(DamagedLevelTest, ALevelTheMapCannotPlaySendsThePlayerBackToTheMapSayingWhichFileAndField) {
  TempDir assets("tilvane-assets");
  // The damage is done to a copy of the assets, which the game is pointed to through
  // TILVANE_ASSETS_DIR, so the tree shared with other tests stays whole.
  fs::copy(board::AssetPaths::AssetsRoot(), assets.Path(), fs::copy_options::recursive);
  const fs::path level = assets.Path() / "CoreGame" / "Levels" / "Default" / "Level1.json";
  Json broken = Json::parse(ReadFile(level));
  // 46341 squared is 2,147,488,281, just above the largest 32-bit signed integer, 2,147,483,647,
  // so the cell count does not fit an int either.
  broken["boardSizeX"] = broken["boardSizeY"] = 46341;  // 15 GB of cells
  // The temporary stream closes at the end of this statement, so the whole file is on disk before
  // the game starts.
  std::ofstream(level, std::ios::trunc) << broken.dump();

  TempDir data;
  const ProcessResult run = RunGame({"--headless", "--data-dir", data.Path().string(), "--script", "-"},
                                    "{\"cmd\":\"frames\",\"n\":450}\n"
                                    "{\"cmd\":\"level\"}\n"
                                    "{\"cmd\":\"frames\",\"n\":600}\n"
                                    "{\"cmd\":\"state\"}\n"
                                    "{\"cmd\":\"frames\",\"n\":60}\n",
                                    {"TILVANE_ASSETS_DIR=" + assets.Path().string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto lines = run.Lines();
  // Only state answers. The level line is accepted without an error line, and the failure shows up
  // later as a popup.
  ASSERT_EQ(lines.size(), 1u) << run.out;
  const Json state = Json::parse(lines[0]);
  EXPECT_EQ(state["game"]["state"], "Map") << lines[0];
  EXPECT_EQ(state["level"], nullptr);
  // Stays empty when no popup carries a text, which makes both searches below fail. With several
  // such popups the last one counts.
  std::string said;
  for (const Json& popup : state["popups"])
    if (popup.contains("text")) said = popup["text"];
  EXPECT_NE(said.find(level.string()), std::string::npos) << lines[0];
  EXPECT_NE(said.find("field 'boardSizeX'"), std::string::npos) << said;
  EXPECT_EQ(state["balances"]["lives"], 5) << "nothing of the level was spent";
}

// Runs the game a few frames at a time until it is signed in to its backend (real time passes for the
// backend's calls): the state's server section, or null when it never signs in.
Json SignedIn(GameSession& game) {
  // The limit is in real time, on a clock that does not jump when the system time is set, because
  // the number of frames run says nothing about how long the backend takes.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline) {
    game.Send(R"({"cmd":"frames","n":6})");
    game.Send(R"({"cmd":"state"})");
    // Parsing without exceptions turns a line that is not JSON into a discarded value, so a game
    // that broke off ends the wait with null at once and not after 60 seconds.
    const Json state = Json::parse(game.ReadLine(), nullptr, false);
    if (state.is_discarded()) return nullptr;
    // The server section may not be an object yet, so that is checked before userId is read; an
    // empty userId means the sign-in is still under way.
    if (state["server"].is_object() && !state["server"]["userId"].get<std::string>().empty()) return state;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return nullptr;
}

// One run of the game on the folder until it is signed in and has sent its data up: its state then.
Json PlayUntilSignedIn(const TempDir& data, std::string* err = nullptr) {
  GameSession game({"--headless", "--data-dir", data.Path().string(), "--script", "-"});
  const Json state = SignedIn(game);
  // Gives the upload 1200 frames and at least 0.4 seconds of real time. The returned state was
  // taken before this, and when the sign-in failed the game is still ended properly and null goes
  // back to the caller.
  for (int i = 0; i < 20; ++i) {
    game.Send(R"({"cmd":"frames","n":60})");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  game.Send(R"({"cmd":"quit"})");
  // The run has ended once its result is here, so callers may read, damage or compare the folder's
  // files afterwards.
  const ProcessResult ended = game.Finish();
  EXPECT_EQ(ended.exitCode, 0) << ended.err;
  if (err) *err = ended.err;
  return state;
}

// The custom ids of the backend's accounts: the credentials the game signs in with.
std::vector<std::string> CustomIds(const fs::path& file) {
  std::vector<std::string> ids;
  sqlite3* db = nullptr;
  // Opening read-only keeps this from creating a missing database. A file that cannot be opened or
  // has no users table gives an empty list, and the sorted query lets two lists be compared
  // directly.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT custom_id FROM users WHERE custom_id IS NOT NULL ORDER BY custom_id", -1,
                           &statement, nullptr) == SQLITE_OK)
      while (sqlite3_step(statement) == SQLITE_ROW)
        ids.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    // The statement has to be finalized before the close, which would otherwise refuse with a busy
    // error. Both calls accept null, so the failure paths need no checks of their own.
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return ids;
}

// One way to spoil the database. The name becomes part of the test's name, so it must be unique
// and made of letters, digits or underscores; damage gets the path of backend.db while no game
// runs on it.
struct BackendDamage {
  const char* name;
  std::function<void(const fs::path&)> damage;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BackendDamage; without it a failure would print the parameter as raw bytes.
void PrintTo(const BackendDamage& damage, std::ostream* out) { *out << damage.name; }

class DamagedBackendTest : public ::testing::TestWithParam<BackendDamage> {};

TEST_P(DamagedBackendTest, IsMovedAsideAndTheSamePlayerSignsBackInOnTheSameDevice) {
  TempDir data;
  const fs::path file = data.Path() / "backend.db";
  // Three runs share one folder: the first makes the account, the second meets the damage, the
  // third shows that the repair lasts.
  const Json first = PlayUntilSignedIn(data);
  ASSERT_TRUE(first.is_object()) << "the first start never signed in";
  const std::vector<std::string> credentials = CustomIds(file);
  ASSERT_EQ(credentials.size(), 1u);
  const std::string device = ReadFile(data.Path() / "device-id");
  ASSERT_FALSE(device.empty());

  GetParam().damage(file);
  // Taken before the second run, which moves the file away and puts a new one in its place.
  const std::string damaged = ReadFile(file);
  std::string err;
  const Json second = PlayUntilSignedIn(data, &err);
  ASSERT_TRUE(second.is_object()) << "not signed in after the damage: " << err;
  EXPECT_EQ(second["server"]["guest"], true);
  EXPECT_NE(err.find("The backend database " + file.string() + " is unusable"), std::string::npos) << err;
  EXPECT_NE(err.find(file.string() + ".corrupt-1"), std::string::npos) << err;
  // Compared inside EXPECT_TRUE, so a mismatch does not print two whole databases as EXPECT_EQ
  // would.
  EXPECT_TRUE(ReadFile(data.Path() / "backend.db.corrupt-1") == damaged) << "the damaged file is kept as found";
  EXPECT_EQ(CustomIds(file), credentials) << "the player's own credentials made the account again";
  EXPECT_EQ(ReadFile(data.Path() / "device-id"), device);
  EXPECT_EQ(second["balances"], first["balances"]) << "the progress is the player's";

  const Json third = PlayUntilSignedIn(data);
  ASSERT_TRUE(third.is_object());
  EXPECT_EQ(third["server"]["userId"], second["server"]["userId"]) << "the account made again stays the player's";
  // A second moved file would mean that the third run found the rebuilt database unusable too.
  EXPECT_FALSE(fs::exists(data.Path() / "backend.db.corrupt-2"));
}

void Overwrite(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes; }

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedBackendTest,
    ::testing::Values(
        BackendDamage{"Empty", [](const fs::path& file) { Overwrite(file, ""); }},
        BackendDamage{"NotADatabase", [](const fs::path& file) { Overwrite(file, std::string(5000, 'z')); }},
        BackendDamage{"DamagedPages",
                      [](const fs::path& file) {
                        // Fills the first 200 bytes of each 4096-byte block after the first, so
                        // the SQLite header at the start stays intact and the file still looks
                        // like a database. In a file of 12288 bytes the blocks at 4096 and 8192
                        // are hit; the loop condition keeps the fill inside the string.
                        std::string bytes = ReadFile(file);
                        for (std::size_t at = 4096; at + 200 < bytes.size(); at += 4096)
                          std::fill(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + 200, '\xFF');
                        Overwrite(file, bytes);
                      }},
        BackendDamage{"NoAccounts",
                      [](const fs::path& file) {
                        // Without the removal sqlite3_open would open the existing database and
                        // merely add a table. This way the result is a valid database that lacks
                        // the users table.
                        fs::remove(file);
                        sqlite3* db = nullptr;
                        sqlite3_open(file.c_str(), &db);
                        sqlite3_exec(db, "CREATE TABLE other (a)", nullptr, nullptr, nullptr);
                        sqlite3_close(db);
                      }}),
    [](const ::testing::TestParamInfo<BackendDamage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tilvane::testing
