/*
 * Puts a preferences store, kept in the SQLite file prefs.db, through ordinary use and then
 * through trouble: killed writers, overwritten pages, unwritable folders, a full disk and lost
 * records. A store opens when constructed and closes at the end of its scope, so inner braces mark
 * one session, and a later store on the same folder shows what reached the disk. Steps that must
 * die, change user or set process limits run in a forked child, which reports by exit code or
 * pipe. The static PlayerPrefs calls share one current store, so it has to be opened before use
 * and closed afterwards.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <functional>

#include "platform/core/Log.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/device/PlayerPrefsStore.h"
#include "support/TempDir.h"

namespace tilvane::device {
namespace {

namespace fs = std::filesystem;

// A missing file reads as an empty string, so a comparison with known contents fails instead of
// throwing.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Runs `body` in a forked child that exits with its result; returns the child's exit code.
int RunInChild(const std::function<int()>& body) {
  // The child leaves by _exit, which skips exit handlers and does not flush output buffers copied
  // from the parent. Test failures recorded in the child would be lost, so bodies return a number
  // for the step that failed.
  const pid_t pid = fork();
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  // An exit code is between 0 and 255, so -1 can only mean that the child did not exit normally,
  // for example that a signal ended it.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class PlayerPrefsTest : public ::testing::Test {
 protected:
  testing::TempDir dir{"tilvane-prefs"};
};

TEST_F(PlayerPrefsTest, ValuesKeepTheirType) {
  PlayerPrefsStore store(dir.Path());
  EXPECT_TRUE(store.IsPersistent());
  EXPECT_EQ(store.FilePath(), dir.Path() / "prefs.db");
  ASSERT_TRUE(store.SetString("name", "سارا"));
  ASSERT_TRUE(store.SetString("five", "5"));
  ASSERT_TRUE(store.SetInt("coins", -250));
  ASSERT_TRUE(store.SetFloat("volume", 0.35f));

  EXPECT_EQ(store.GetString("name"), "سارا");
  EXPECT_EQ(store.GetInt("coins", 1), -250);
  EXPECT_FLOAT_EQ(store.GetFloat("volume", 1), 0.35f);
  // A value read as another type gives the default, as the engine does.
  EXPECT_EQ(store.GetInt("five", 9), 9);
  // An integer is not turned into text: the default comes back, not "-250". In the same way the
  // string "5" above reads as 9 and not as 5.
  EXPECT_EQ(store.GetString("coins", "none"), "none");
  EXPECT_FLOAT_EQ(store.GetFloat("coins", 1.5f), 1.5f);
  EXPECT_EQ(store.GetInt("volume", 7), 7);
  EXPECT_EQ(store.GetInt("missing", 3), 3);

  // Setting another type replaces the value and its type.
  store.SetInt("five", 5);
  EXPECT_EQ(store.GetInt("five"), 5);
  // A key has one value of one type, so the earlier string is gone and not merely hidden behind
  // the integer.
  EXPECT_EQ(store.GetString("five", "gone"), "gone");

  // Keys and values with embedded zero bytes are kept whole.
  const std::string binary("a\0b", 3);
  // The length 3 is given when the string is built, since construction from the bare literal would
  // stop at the zero byte.
  store.SetString(binary, binary);
  EXPECT_EQ(store.GetString(binary), binary);
  // A key cut at its zero byte would have been stored as "a" and would be found here.
  EXPECT_FALSE(store.HasKey("a"));

  EXPECT_TRUE(store.HasKey("coins"));
  EXPECT_TRUE(store.DeleteKey("coins"));
  EXPECT_FALSE(store.HasKey("coins"));
  EXPECT_TRUE(store.DeleteKey("coins"));  // deleting what is not there is fine
  EXPECT_TRUE(store.DeleteAll());
  EXPECT_FALSE(store.HasKey("name"));
  EXPECT_EQ(store.GetString("name", "default"), "default");
}

TEST_F(PlayerPrefsTest, ValuesSurviveANewProcess) {
  // The child's store is destroyed when the body returns, before _exit, so this covers a clean
  // close; the tests with a killed writer cover the other case.
  const int code = RunInChild([&] {
    PlayerPrefsStore store(dir.Path());
    const bool ok = store.SetString("player", "{\"level\":12}") && store.SetInt("level", 12) &&
                    store.SetFloat("music", 0.5f) && store.SetInt("deleted", 1) && store.DeleteKey("deleted");
    return ok ? 0 : 1;
  });
  ASSERT_EQ(code, 0);
  PlayerPrefsStore store(dir.Path());
  EXPECT_EQ(store.GetString("player"), "{\"level\":12}");
  EXPECT_EQ(store.GetInt("level"), 12);
  EXPECT_FLOAT_EQ(store.GetFloat("music"), 0.5f);
  EXPECT_FALSE(store.HasKey("deleted"));
}

TEST_F(PlayerPrefsTest, KilledWriterLeavesEveryCommittedValue) {
  // The writer sends each counter through this pipe after its commit has returned, so a number
  // that the parent reads stands for a change that must survive the kill.
  int reports[2];
  ASSERT_EQ(pipe(reports), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    close(reports[0]);
    PlayerPrefsStore store(dir.Path());
    // The loop has no end of its own: the writer is meant to die by the parent's signal. The
    // payload letter follows the counter, so 1 gives 'b', 25 gives 'z' and 26 gives 'a' again.
    for (int i = 1;; ++i) {
      // A large value that changes with the counter shows any half-written row.
      const bool ok = store.SetString("payload", std::string(8192, static_cast<char>('a' + i % 26))) &&
                      store.SetInt("counter", i);
      // Codes 2 and 3 tell a failed store from a failed report; the parent prints them if the
      // writer stops by itself.
      if (!ok) _exit(2);
      if (write(reports[1], &i, sizeof i) != sizeof i) _exit(3);
    }
  }
  // The parent has to close its copy of the write end. Otherwise the draining loop after the kill
  // would never see the end of the pipe and would block for good.
  close(reports[1]);
  int last = 0, value = 0;
  const auto start = std::chrono::steady_clock::now();
  // Stops after the report of 300 commits or after about 30 seconds. The time is looked at only
  // between reads, as read itself blocks until a report comes.
  while (last < 300 && std::chrono::steady_clock::now() - start < std::chrono::seconds(30) &&
         read(reports[0], &value, sizeof value) == sizeof value)
    last = value;
  kill(pid, SIGKILL);
  // Commits reported before the kill landed may still be in the pipe.
  while (read(reports[0], &value, sizeof value) == sizeof value) last = value;
  close(reports[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own with " << WEXITSTATUS(status);
  ASSERT_GT(last, 0);

  core::LogCapture log;
  PlayerPrefsStore store(dir.Path());
  EXPECT_TRUE(store.IsPersistent());
  // If the last report was 300, the counter may be 300, or 301 when the kill landed after the
  // commit and before its report.
  const int counter = store.GetInt("counter", -1);
  EXPECT_GE(counter, last);
  EXPECT_LE(counter, last + 1);  // at most the one commit that was not reported yet
  const std::string payload = store.GetString("payload");
  // Payload and counter are separate commits here, so the payload may be one step ahead of the
  // counter. Only its wholeness is checked, meaning full length and one repeated letter, and not
  // which letter it is.
  ASSERT_EQ(payload.size(), 8192u);
  EXPECT_EQ(payload.find_first_not_of(payload[0]), std::string::npos);
  // Opening after a kill is ordinary recovery: it must not be reported as an error or treated as
  // damage.
  EXPECT_EQ(log.Count(core::LogLevel::Error), 0u);
  EXPECT_FALSE(fs::exists(dir.Path() / "prefs.db.corrupt-1"));
}

// Changes set together are one commit: a writer killed at any moment leaves every row of its last group or none.
TEST_F(PlayerPrefsTest, AKilledWriterLeavesEachGroupOfChangesWholeOrNotAtAll) {
  {
    // The inner scope closes this store before the fork, because an SQLite connection must not be
    // carried into a child process.
    PlayerPrefsStore store(dir.Path());
    ASSERT_TRUE(store.SetString("first", std::string(8192, 'z')));
  }
  int reports[2];
  ASSERT_EQ(pipe(reports), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    close(reports[0]);
    PlayerPrefsStore store(dir.Path());
    for (int i = 1;; ++i) {
      // Large rows that change with the counter make each commit long enough to be cut.
      const std::string payload(8192, static_cast<char>('a' + i % 26));
      // Group i removes the row that group i-1 made and adds its own, so exactly one such row
      // exists after each commit. Group 1 deletes "gone0", which was never there, and that is
      // allowed.
      const std::string gone = "gone" + std::to_string(i - 1);
      const std::string made = "gone" + std::to_string(i);
      // The same payload is the first and the last change of the group, so a group cut in the
      // middle would leave the two rows with different letters.
      const PrefsChange changes[] = {PrefsChange::String("first", payload), PrefsChange::Int("counter", i),
                                     PrefsChange::Delete(gone), PrefsChange::String(made, "x"),
                                     PrefsChange::String("last", payload)};
      // The names are made above: the changes only point at them.
      if (!store.SetTogether(changes)) _exit(2);
      if (write(reports[1], &i, sizeof i) != sizeof i) _exit(3);
    }
  }
  close(reports[1]);
  int last = 0, value = 0;
  const auto start = std::chrono::steady_clock::now();
  while (last < 300 && std::chrono::steady_clock::now() - start < std::chrono::seconds(30) &&
         read(reports[0], &value, sizeof value) == sizeof value)
    last = value;
  // Not at once: the reader woken by a report mostly runs while the writer waits just after it, between groups.
  usleep(2000);
  kill(pid, SIGKILL);
  while (read(reports[0], &value, sizeof value) == sizeof value) last = value;
  close(reports[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own with " << WEXITSTATUS(status);
  ASSERT_GT(last, 0);

  PlayerPrefsStore store(dir.Path());
  const int counter = store.GetInt("counter", -1);
  ASSERT_GE(counter, last);
  ASSERT_LE(counter, last + 1);
  // All rows of a group are one commit, so the letter can be worked out from the stored counter.
  // With 301 the remainder is 15 and both rows must hold 'p'.
  const std::string expected(8192, static_cast<char>('a' + counter % 26));
  EXPECT_EQ(store.GetString("first"), expected);
  EXPECT_EQ(store.GetString("last"), expected);
  // With the counter at 301, "gone300" must be deleted and "gone301" present; both rows or neither
  // would mean a group was split.
  const std::vector<std::string> gone = {"gone" + std::to_string(counter)};
  std::vector<std::string> present;
  for (const std::string& key : store.Keys())
    if (key.starts_with("gone")) present.push_back(key);
  EXPECT_EQ(present, gone) << "each group deletes the row the group before it made";
}

TEST_F(PlayerPrefsTest, UnreadableFileIsMovedAsideAndAFreshStoreWorks) {
  const fs::path file = dir.Path() / "prefs.db";
  // A real store whose table page is then overwritten.
  const auto damagedDatabase = [&] {
    {
      PlayerPrefsStore store(dir.Path());
      // 200 values of 100 bytes take more than 20,000 bytes, so the table spreads over several
      // pages and there is data beyond the first one to damage.
      for (int i = 0; i < 200; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'x'));
    }
    std::string bytes = ReadFile(file);
    EXPECT_GT(bytes.size(), 8192u);
    // With SQLite's default page size of 4096 bytes this hits the start of the second page. The
    // first page, with the file header and the schema, stays valid, so the file still opens and
    // the damage shows only when its pages are checked.
    std::fill(bytes.begin() + 4096, bytes.begin() + 4096 + 200, '\xFF');
    return bytes;
  };
  const auto foreignDatabase = [&] {
    // A valid SQLite file with a table of our name but other columns, as another program might leave.
    sqlite3* db = nullptr;
    // EXPECT is used because ASSERT returns without a value, which does not compile in a lambda
    // that returns a string.
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, data BLOB); INSERT INTO prefs VALUES ('a', x'01')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    return ReadFile(file);
  };
  struct Case {
    const char* name;
    std::function<std::string()> contents;
    const char* reason;
  };
  // Each reason is the start of the text in the logged brackets. The truncated header is given as
  // 18 bytes by length, since its embedded zero would otherwise end the string early.
  const std::vector<Case> cases = {
      {"not a database", [] { return std::string(5000, 'z'); }, "file is not a database"},
      {"damaged table page", damagedDatabase, "integrity check failed"},
      {"truncated header", [] { return std::string("SQLite format 3\0\x10", 18); }, "file is not a database"},
      {"another program's table", foreignDatabase, "unexpected layout"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with an empty folder, so that ".corrupt-1" is free and no backup of an
    // earlier case can be restored.
    for (const auto& entry : fs::directory_iterator(dir.Path())) fs::remove_all(entry.path());
    // The contents are made after the clean-up because two of the makers build a real database at
    // this very path; it is then overwritten with the bad bytes.
    const std::string bad = c.contents();
    WriteFile(file, bad);

    core::LogCapture log;
    {
      PlayerPrefsStore store(dir.Path());
      EXPECT_TRUE(store.IsPersistent());
      EXPECT_GE(log.Count(core::LogLevel::Error), 1u);
      EXPECT_TRUE(log.Contains("The preferences file " + file.string() + " is unreadable (" + c.reason));
      EXPECT_TRUE(log.Contains(file.string() + ".corrupt-1"));
      // The comparison is inside EXPECT_TRUE so that a failure does not print thousands of binary
      // bytes.
      EXPECT_TRUE(ReadFile(dir.Path() / "prefs.db.corrupt-1") == bad) << "the moved file differs from the bad one";
      EXPECT_EQ(store.GetInt("key0", -1), -1);
      EXPECT_TRUE(store.SetInt("after", 42));
    }
    // Cleared so that the count below covers the reopening alone.
    log.Clear();
    PlayerPrefsStore reopened(dir.Path());
    EXPECT_EQ(reopened.GetInt("after"), 42);
    EXPECT_EQ(log.Count(core::LogLevel::Error), 0u);
  }

  // A second bad file takes the next free name; the first one is left alone.
  const std::string first = ReadFile(dir.Path() / "prefs.db.corrupt-1");
  core::LogCapture log;
  // The loop empties the folder only at the start of a case, so ".corrupt-1" of the last case is
  // still here and its name is taken.
  WriteFile(file, "garbage again, long enough to be read as a header............................");
  PlayerPrefsStore store(dir.Path());
  EXPECT_TRUE(fs::exists(dir.Path() / "prefs.db.corrupt-2"));
  EXPECT_TRUE(ReadFile(dir.Path() / "prefs.db.corrupt-1") == first);
  EXPECT_TRUE(store.SetString("still", "works"));
  EXPECT_TRUE(log.Contains(file.string() + ".corrupt-2"));
}

TEST_F(PlayerPrefsTest, DamageFoundWhileRunningMovesTheFileAsideAndKeepsSaving) {
  PlayerPrefsStore store(dir.Path());
  for (int i = 0; i < 50; ++i) store.SetString("key" + std::to_string(i), std::string(1000, 'x'));
  store.Save();
  {
    // A commit through another connection makes the store read from the file again next time.
    PlayerPrefsStore other(dir.Path());
    other.SetInt("other", 1);
  }
  {
    // Opening for both reading and writing keeps the contents; opening for writing alone would cut
    // the file to nothing.
    std::fstream file(dir.Path() / "prefs.db", std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(4096);
    // 20 pages make 81,920 bytes, more than the 50,000 bytes of values stored above, while the
    // first page stays as it was.
    const std::string junk(4096 * 20, '\xFF');
    file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
  }
  core::LogCapture log;
  // The read that meets the damage gives the default, and by the time it returns the store has
  // already moved the file aside and gone on with a new one.
  EXPECT_EQ(store.GetString("key0", "default"), "default");
  EXPECT_TRUE(log.Contains("The preferences file " + (dir.Path() / "prefs.db").string() + " is damaged"));
  EXPECT_TRUE(fs::exists(dir.Path() / "prefs.db.corrupt-1"));
  EXPECT_TRUE(store.IsPersistent());
  EXPECT_TRUE(store.SetInt("after", 5));
  PlayerPrefsStore reopened(dir.Path());
  EXPECT_EQ(reopened.GetInt("after"), 5);
}

TEST_F(PlayerPrefsTest, FolderThatCannotHoldAFileFallsBackToMemoryWithSavingOffAndItsCause) {
  const fs::path aFile = dir.Path() / "file";
  WriteFile(aFile, "x");
  struct Case {
    const char* name;
    fs::path folder;
    const char* cause;  // the system's words for why the folder cannot be made
  };
  const Case cases[] = {
      {"the data folder is a file", aFile, "Not a directory"},
      {"the data folder sits below a file", aFile / "below", "Not a directory"},
      // Not even root may make a folder there.
      {"the data folder cannot be created", "/proc/tilvane-no-such-folder/data", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::LogCapture log;
    PlayerPrefsStore store(c.folder);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(log.Contains("kept in memory"));
    // Not persistent and not saving together mean that the fallback was forced. A store asked to
    // be in memory also is not persistent, but does count as saving.
    EXPECT_FALSE(store.IsSaving()) << "the progress of this session is not saved, and the game says so";
    const std::string reason = store.SavingOffReason();
    EXPECT_NE(reason.find(c.folder.string()), std::string::npos) << reason;
    EXPECT_NE(reason.find(c.cause), std::string::npos) << reason;
    EXPECT_EQ(reason.find("Success"), std::string::npos) << "the cause is the creation's, not a later look: " << reason;
    store.SetInt("level", 3);
    EXPECT_EQ(store.GetInt("level"), 3) << "kept in memory for the session";
    EXPECT_FALSE(store.IsSaving()) << "a change kept in memory does not turn saving back on";
  }
  EXPECT_EQ(ReadFile(aFile), "x");
}

TEST_F(PlayerPrefsTest, StaticFacadeUsesTheOpenedStore) {
  // The current store is static and could still be open from earlier code, so it is closed to get
  // a known start.
  PlayerPrefs::Close();
  EXPECT_FALSE(PlayerPrefs::IsOpen());
  EXPECT_THROW(PlayerPrefs::GetInt("level"), std::logic_error);

  PlayerPrefs::Open(dir.Path());
  PlayerPrefs::SetString("name", "Arash");
  PlayerPrefs::SetInt("level", 8);
  PlayerPrefs::SetFloat("sfx", 0.25f);
  PlayerPrefs::Save();
  EXPECT_TRUE(PlayerPrefs::HasKey("name"));
  PlayerPrefs::DeleteKey("name");
  EXPECT_FALSE(PlayerPrefs::HasKey("name"));

  // Reopening reads the same file.
  PlayerPrefs::Open(dir.Path());
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 8);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("sfx"), 0.25f);
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("level"));
  // Closed here so that the static store does not stay open on the folder of a finished test.
  PlayerPrefs::Close();
}

TEST_F(PlayerPrefsTest, AStoreOpenedInMemoryKeepsItsValuesWhileOpenAndWritesNoFile) {
  core::LogCapture log;
  PlayerPrefsStore& store = PlayerPrefs::OpenInMemory();
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_TRUE(store.IsSaving()) << "a store meant to be in memory is not saving that failed";
  PlayerPrefs::SetInt("level", 8);
  PlayerPrefs::SetString("name", "Arash");
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 8);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Arash");
  PlayerPrefs::Save();
  EXPECT_FALSE(log.Contains("memory")) << "nothing is said about it";

  // A store opened afterwards, in memory or in a folder, does not see those values.
  PlayerPrefs::OpenInMemory();
  // Each opening in memory starts empty, even straight after another one in the same process.
  EXPECT_FALSE(PlayerPrefs::HasKey("level"));
  PlayerPrefs::Open(dir.Path());
  EXPECT_FALSE(PlayerPrefs::HasKey("level"));
  PlayerPrefs::Close();
}

}  // namespace
}  // namespace tilvane::device

namespace tilvane::device {
namespace {

// Runs `body` where the data folder cannot be written: as an unprivileged user in a child when the tests
// run as root (root writes anywhere), else with the folder's write bits taken away for the call.
int RunWithReadOnlyFolder(const fs::path& folder, const std::function<int()>& body) {
  if (geteuid() == 0) {
    // Others get the right to list and enter the folder but not to write in it, which is what the
    // unprivileged child needs to read the store.
    fs::permissions(folder, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    return RunInChild([&] {
      // The group has to change first, because after setuid the process no longer has the right to
      // change it. The code 90 is apart from those the bodies return.
      if (setgid(65534) != 0 || setuid(65534) != 0) return 90;
      return body();
    });
  }
  fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  const int result = body();
  // The owner's write permission comes back so that the folder can be used and emptied after the
  // call.
  fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
  return result;
}

class SavingTroubleTest : public ::testing::Test {
 protected:
  testing::TempDir dir{"tilvane-prefs"};
};

TEST_F(SavingTroubleTest, AReadOnlyFolderKeepsTheSavedProgressAndSaysSavingIsOff) {
  {
    PlayerPrefsStore store(dir.Path());
    ASSERT_TRUE(store.SetInt("coins", 1234));
  }
  // Left in write-ahead-log mode with no shared-memory file, as after a clean exit.
  fs::permissions(dir.Path() / "prefs.db", fs::perms::all, fs::perm_options::add);
  // The file itself may be written by everyone at this point. It is the folder that refuses new
  // files, such as those SQLite keeps beside a database in write-ahead-log mode.
  const int result = RunWithReadOnlyFolder(dir.Path(), [&] {
    core::LogCapture log;
    PlayerPrefsStore store(dir.Path());
    if (store.GetInt("coins", -1) != 1234) return 1;
    if (store.IsSaving() || store.SavingOffReason().find("read-only") == std::string::npos) return 2;
    if (store.SetInt("coins", 1300)) return 3;          // not on disk...
    if (store.GetInt("coins", -1) != 1300) return 4;    // ...but kept for the session
    store.SetInt("lives", 5);
    if (log.Count(core::LogLevel::Error) != 0) return 5;
    // One entry must cover the opening and both failed changes, and it must be below error level,
    // since the check before it allows no errors.
    if (log.Entries().size() != 1 || !log.Contains("Saving is off")) return 6;  // said once
    return 0;
  });
  EXPECT_EQ(result, 0);
  PlayerPrefsStore reopened(dir.Path());
  // The 1300 lived only in the child's memory, so the disk still has the value from before the
  // folder became read-only.
  EXPECT_EQ(reopened.GetInt("coins", -1), 1234) << "the file was neither changed nor replaced";
  EXPECT_FALSE(fs::exists(dir.Path() / "prefs.db.corrupt-1"));
}

TEST_F(SavingTroubleTest, AFullDiskKeepsChangesInMemoryAndWritesThemWithTheNextChange) {
  {
    PlayerPrefsStore store(dir.Path());
    store.SetString("small", "x");
    store.Save();
  }
  // The size limit and the signal setting belong to the whole process, so they are changed in a
  // child. Without ignoring SIGXFSZ, the first write past the limit would kill it instead of
  // failing.
  const int result = RunInChild([&] {
    // A file-size limit makes writes past it fail the way a full disk does.
    signal(SIGXFSZ, SIG_IGN);
    PlayerPrefsStore store(dir.Path());
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered. The hard limit stays, because an unprivileged process could
    // not raise it again when space is to come back.
    const rlimit full{static_cast<rlim_t>(256 * 1024), limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    const std::string big(400 * 1024, 'b');
    // 400 KiB cannot fit under the limit of 256 KiB: the call reports failure, yet the value must
    // be readable afterwards.
    if (store.SetString("big", big)) return 1;
    if (store.IsSaving()) return 2;
    if (store.GetString("big") != big) return 3;
    // A group that cannot be written is kept whole, like single changes.
    const PrefsChange group[] = {PrefsChange::String("note", "y"), PrefsChange::Int("count", 7),
                                 PrefsChange::Delete("small")};
    if (store.SetTogether(group)) return 7;
    if (store.GetString("note") != "y" || store.GetInt("count") != 7 || store.HasKey("small")) return 8;
    store.DeleteKey("small");
    if (store.HasKey("small")) return 4;
    setrlimit(RLIMIT_FSIZE, &limit);  // space again
    // This small change also carries the kept ones to disk. Its success therefore means that
    // everything is saved, and saving counts as on again.
    if (!store.SetInt("next", 1)) return 5;
    if (!store.IsSaving()) return 6;
    return 0;
  });
  ASSERT_EQ(result, 0);
  PlayerPrefsStore reopened(dir.Path());
  EXPECT_EQ(reopened.GetString("big").size(), 400u * 1024u) << "kept changes reached the disk with the next one";
  EXPECT_EQ(reopened.GetString("note"), "y");
  EXPECT_EQ(reopened.GetInt("count"), 7);
  // A deletion made while the disk was full is kept like a value: were it forgotten, the old row
  // would come back at the next start.
  EXPECT_FALSE(reopened.HasKey("small"));
  EXPECT_EQ(reopened.GetInt("next"), 1);
}

TEST_F(SavingTroubleTest, ADamagedStoreComesBackFromTheBackupOfTheLastGoodStart) {
  const fs::path file = dir.Path() / "prefs.db";
  {
    PlayerPrefsStore store(dir.Path());
    for (int i = 0; i < 200; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'x'));
    store.SetInt("coins", 1234);
  }
  { PlayerPrefsStore goodStart(dir.Path()); }  // passes its check: the backup now holds the progress
  ASSERT_TRUE(fs::exists(dir.Path() / PlayerPrefsStore::BackupFileName));
  // The store is closed and its backup made before the damage, so the backup has the good records
  // while the main file is broken from its second page on.
  std::string bytes = ReadFile(file);
  std::fill(bytes.begin() + 4096, bytes.begin() + 4096 + 200, '\xFF');
  WriteFile(file, bytes);

  core::LogCapture log;
  PlayerPrefsStore store(dir.Path());
  EXPECT_EQ(store.GetInt("coins", -1), 1234);
  EXPECT_EQ(store.GetString("key150"), std::string(100, 'x'));
  EXPECT_TRUE(log.Contains("Restored the preferences file"));
  EXPECT_TRUE(ReadFile(dir.Path() / "prefs.db.corrupt-1") == bytes) << "the damaged file is kept";
  EXPECT_TRUE(store.SetInt("after", 1));
}

// A store of 120 records, started twice so that its backup holds them all.
void MakeStoreWithBackup(const fs::path& folder) {
  {
    PlayerPrefsStore store(folder);
    // The keys run from key0 to key118, which is 119 records; coins makes the 120th.
    for (int i = 0; i < 119; ++i) store.SetString("key" + std::to_string(i), "value " + std::to_string(i));
    store.SetInt("coins", 1234);
  }
  PlayerPrefsStore goodStart(folder);
}

// Gives -1 when the file cannot be opened or has no prefs table, which keeps that apart from 0 for
// an empty table. The read-only mode also keeps a missing file from being created by the look at
// it.
std::int64_t Records(const fs::path& file) {
  sqlite3* db = nullptr;
  std::int64_t count = -1;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
      count = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
  }
  // SQLite normally hands out a connection even when opening fails, so it is closed on both paths;
  // finalizing a null statement above does nothing.
  sqlite3_close(db);
  return count;
}

void Execute(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  // The assertion leaves only this helper, not the calling test. A missing file is created here,
  // which the case without the preferences table uses after removing the old one.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST_F(SavingTroubleTest, AStoreThatHoldsNoPreferencesIsMovedAsideAndTheBackupKeepsItsRecords) {
  const fs::path file = dir.Path() / "prefs.db";
  const fs::path backup = dir.Path() / PlayerPrefsStore::BackupFileName;
  struct Case {
    const char* name;
    std::function<void()> damage;
    const char* reason;
  };
  // SQLite itself accepts a zero-length file and a database without this table, so neither fails
  // as corrupt and the store has to look for its table. The last case changes only part of the
  // rows: key1, key10 to key19 and key100 to key118, 30 of 120.
  const Case cases[] = {
      {"an empty file", [&] { WriteFile(file, ""); }, "no preferences in it"},
      {"a database without the preferences table",
       [&] {
         fs::remove(file);
         Execute(file, "CREATE TABLE other (a)");
       },
       "no preferences in it"},
      {"rows of unknown value types", [&] { Execute(file, "UPDATE prefs SET type = 7 WHERE key LIKE 'key1%'"); },
       "rows of unknown value types"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& entry : fs::directory_iterator(dir.Path())) fs::remove_all(entry.path());
    MakeStoreWithBackup(dir.Path());
    ASSERT_EQ(Records(backup), 120);
    c.damage();
    // The bytes are taken before the store opens, to compare them with the file that it moves
    // aside.
    const std::string damaged = ReadFile(file);

    core::LogCapture log;
    PlayerPrefsStore store(dir.Path());
    EXPECT_TRUE(log.Contains("The preferences file " + file.string() + " is unreadable (" + c.reason)) << c.reason;
    EXPECT_TRUE(log.Contains("Restored the preferences file"));
    EXPECT_TRUE(ReadFile(dir.Path() / "prefs.db.corrupt-1") == damaged) << "the file is kept as it was found";
    EXPECT_EQ(store.GetInt("coins", -1), 1234);
    EXPECT_EQ(store.GetString("key118"), "value 118");
    // The restore must copy from the backup and leave it whole, so that it can serve again if the
    // next start also finds damage.
    EXPECT_EQ(Records(backup), 120) << "the start did not overwrite the backup";
    EXPECT_TRUE(store.IsSaving());
  }
}

TEST_F(SavingTroubleTest, ABackupIsReplacedByAStoreWithFewerRecordsOnlyAfterTheGameWasReset) {
  const fs::path file = dir.Path() / "prefs.db";
  const fs::path backup = dir.Path() / PlayerPrefsStore::BackupFileName;
  MakeStoreWithBackup(dir.Path());
  // Records lost from a store that still passes its check.
  Execute(file, "DELETE FROM prefs WHERE key LIKE 'key%'");
  {
    core::LogCapture log;
    // Only coins is left, so the store has 1 record against 120 in the backup. It passes its
    // check, and only the comparison of counts keeps the backup from being overwritten.
    PlayerPrefsStore store(dir.Path());
    EXPECT_EQ(store.GetInt("coins"), 1234);
    EXPECT_EQ(Records(backup), 120) << "the backup keeps what the store lost";
    EXPECT_TRUE(log.Contains("Kept the backup"));
    store.SetInt("more", 1);
  }
  {
    PlayerPrefsStore store(dir.Path());
    EXPECT_EQ(Records(backup), 120) << "two records are still fewer";
    store.DeleteAll();  // the player resets the game
    // 0 and not -1 means that the backup still exists with an empty table. Left full, it would
    // block new backups and could bring the old progress back after a reset.
    EXPECT_EQ(Records(backup), 0) << "a reset takes the backup with it";
    store.SetInt("fresh", 1);
  }
  PlayerPrefsStore afterReset(dir.Path());
  // The store now has 1 record against 0 in the backup, which is not fewer, so this start replaces
  // it.
  EXPECT_EQ(Records(backup), 1) << "after a reset, every good start keeps its backup again";
  EXPECT_FALSE(afterReset.HasKey("coins"));
  for (const char* beside : {"-wal", "-shm"})
    EXPECT_FALSE(fs::exists(backup.string() + beside)) << "reading the backup leaves nothing beside it: " << beside;
}

TEST_F(SavingTroubleTest, WithoutABackupADamagedStoreStartsFresh) {
  WriteFile(dir.Path() / "prefs.db", std::string(5000, 'z'));
  core::LogCapture log;
  PlayerPrefsStore store(dir.Path());
  EXPECT_TRUE(store.IsPersistent());
  EXPECT_FALSE(store.HasKey("coins"));
  // With nothing to restore from, the log must not claim a restore; the new store is empty but on
  // disk, and takes changes.
  EXPECT_FALSE(log.Contains("Restored"));
  EXPECT_TRUE(store.SetInt("coins", 1));
}

}  // namespace
}  // namespace tilvane::device
