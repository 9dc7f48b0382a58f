/*
 * Runs the game on data folders that are in use, read-only or impossible to make, and checks what
 * it tells the player and what it leaves on disk. GameSession keeps a game running while the test
 * looks at it or starts another beside it; RunGame covers runs that need no such dialogue. The
 * verdict comes from the exit code, the error text and the balances and saving sections of the
 * state answer. The last test uses the folder only to hold a script that the frame limit cuts
 * short.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "app/config/ConfigAssets.h"
#include "platform/device/PlayerPrefs.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

namespace fs = std::filesystem;

// The user the game runs as when the test itself runs as root. It does not own the folder, so the
// permission bits for others decide what it may do.
constexpr unsigned kNobody = 65534;

// Reads exactly one line, so no earlier answer may be left unread or it would be taken for the
// state. A line that is not JSON gives a discarded value, which is_object reports as false.
nlohmann::json StateOf(GameSession& game) {
  game.Send(R"({"cmd":"state"})");
  return nlohmann::json::parse(game.ReadLine(), nullptr, false);
}

TEST(DataFolderTest, ASecondGameOnOneFolderExitsThreeAndLeavesTheFirstOnesDataAlone) {
  TempDir data;
  const std::vector<std::string> args{"--headless", "--data-dir", data.Path().string(), "--script", "-"};
  // The rounds reuse one folder, so each new first game also shows that the one before it gave the
  // folder up on quitting.
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    GameSession first(args);
    first.Send(R"({"cmd":"frames","n":5})");
    const nlohmann::json before = StateOf(first);  // the first game holds the folder by now
    ASSERT_TRUE(before.is_object());

    const ProcessResult second = RunGame({"--headless", "--frames", "5", "--data-dir", data.Path().string()});
    EXPECT_EQ(second.exitCode, 3) << second.err;
    EXPECT_NE(second.err.find("another Tilvane is running on " + data.Path().string()), std::string::npos) << second.err;

    first.Send(R"({"cmd":"frames","n":2})");
    const nlohmann::json after = StateOf(first);
    EXPECT_EQ(after["balances"], before["balances"]);
    first.Send(R"({"cmd":"quit"})");
    const ProcessResult ended = first.Finish();
    EXPECT_EQ(ended.exitCode, 0) << ended.err;
    EXPECT_EQ(ended.err.find("failed its check"), std::string::npos) << ended.err;
  }
  // Checked after all rounds: no file in the folder was set aside as damaged.
  for (const auto& entry : fs::directory_iterator(data.Path()))
    EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
}

// Whether a user other than the owner may reach and run the game binary (a checkout under a private folder,
// such as one made by mktemp, keeps it from them).
bool OthersCanRunTheGame() {
  // Made absolute so that the walk up the parents covers the whole path. For /home/a/build/game it
  // checks the file, then build, a and home; the root folder itself is not checked. One folder
  // with mode 0700 is enough for false.
  const fs::path binary = fs::absolute(TILVANE_GAME_BINARY);
  if ((fs::status(binary).permissions() & fs::perms::others_exec) == fs::perms::none) return false;
  for (fs::path folder = binary.parent_path(); !folder.empty() && folder != folder.root_path(); folder = folder.parent_path())
    if ((fs::status(folder).permissions() & fs::perms::others_exec) == fs::perms::none) return false;
  return true;
}

TEST(DataFolderTest, AReadOnlyFolderShowsTheSavedProgressWithSavingOff) {
  if (geteuid() == 0 && !OthersCanRunTheGame())
    GTEST_SKIP() << "the game binary sits in a folder only its owner may enter, so it cannot run as another user";
  TempDir data;
  {
    // Progress as an earlier run left it.
    device::PlayerPrefs::Open(data.Path());
    // Saved through the game's own storage classes, so the file has the form the game expects, and
    // closed again before the game opens the folder from its own process.
    storage::PlayerPrefsManager store(app::ConfigAssets::LoadSecurityConfig(), nullptr);
    store.ResourcesData->SetCoins(1234);
    device::PlayerPrefs::Close();
  }
  // Root writes anywhere: then the game runs as an unprivileged user, for whom the folder is read-only.
  fs::permissions(data.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
  // The game must still be able to read the saved files as another user; only writing is to fail.
  for (const auto& entry : fs::directory_iterator(data.Path()))
    fs::permissions(entry.path(), fs::perms::others_read | fs::perms::group_read, fs::perm_options::add);
  // Without root the game runs as the folder's owner, so the owner's write bit has to go as well:
  // 0755 becomes 0555.
  if (geteuid() != 0) fs::permissions(data.Path(), fs::perms::owner_write, fs::perm_options::remove);

  GameSession game({"--headless", "--data-dir", data.Path().string(), "--script", "-"}, kNobody);
  game.Send(R"({"cmd":"frames","n":450})");  // through the start-up screen to the map
  const nlohmann::json state = StateOf(game);
  game.Send(R"({"cmd":"quit"})");
  const ProcessResult ended = game.Finish();
  // Restored before the first ASSERT, which would leave the test at once, because files cannot be
  // deleted from a folder without write permission.
  if (geteuid() != 0) fs::permissions(data.Path(), fs::perms::owner_write, fs::perm_options::add);

  ASSERT_TRUE(state.is_object()) << ended.err;
  EXPECT_EQ(state["balances"]["coins"], 1234) << ended.err;
  EXPECT_EQ(state["saving"]["on"], false);
  EXPECT_NE(state["saving"]["reason"].get<std::string>().find("read-only"), std::string::npos) << state["saving"];
  EXPECT_EQ(ended.exitCode, 0) << ended.err;
  std::size_t said = 0;
  // Counts the occurrences by searching on from one past the last hit: the notice must appear once
  // for the run, not again with later attempts to save.
  for (std::size_t at = ended.err.find("Saving is off"); at != std::string::npos; at = ended.err.find("Saving is off", at + 1))
    ++said;
  EXPECT_EQ(said, 1u) << ended.err;
}

TEST(DataFolderTest, AFolderThatCannotBeMadePlaysFromMemoryWithSavingOffAndTheCause) {
  TempDir data;
  const fs::path aFile = data.Path() / "file";
  std::ofstream(aFile) << "x";
  // A regular file stands where a folder is needed, first as the data folder itself and then as
  // its parent. Permissions play no part, so this fails for root as well.
  for (const fs::path& folder : {aFile, aFile / "below"}) {
    SCOPED_TRACE(folder.string());
    const ProcessResult run = RunGame({"--headless", "--data-dir", folder.string(), "--script", "-"},
                                      "{\"cmd\":\"frames\",\"n\":30}\n{\"cmd\":\"state\"}\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.Lines().size(), 1u) << run.out << run.err;
    const nlohmann::json state = nlohmann::json::parse(run.Lines()[0]);
    EXPECT_EQ(state["saving"]["on"], false) << state["saving"];
    // A missing reason becomes an empty string, so the search below fails with a message and does
    // not throw.
    const std::string reason = state["saving"].value("reason", "");
    EXPECT_NE(reason.find("the data folder " + folder.string() + " cannot be made"), std::string::npos) << reason;
    // An error code of 0 reads as "Success" on Linux; finding it in the reason would mean the real
    // cause was lost before the message was built.
    EXPECT_EQ(reason.find("Success"), std::string::npos) << reason;
  }
}

TEST(GameScriptTest, FramesThatCutAScriptShortSayHowManyLinesWereLeft) {
  TempDir data;
  const fs::path script = data.Path() / "script.jsonl";
  // The limit of 4 frames ends the run inside the first line's 10. Of the three lines after it the
  // blank one is not counted, which leaves 2.
  std::ofstream(script) << "{\"cmd\":\"frames\",\"n\":10}\n{\"cmd\":\"state\"}\n\n{\"cmd\":\"state\"}\n";
  // The data folder is a subfolder, so the game's own files stay apart from the script.
  const ProcessResult result =
      RunGame({"--headless", "--frames", "4", "--data-dir", (data.Path() / "d").string(), "--script", script.string()});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.err.find("with 2 script lines left"), std::string::npos) << result.err;
}

}  // namespace
}  // namespace tilvane::testing
