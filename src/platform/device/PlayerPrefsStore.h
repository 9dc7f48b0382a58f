// The persistent key-value store behind PlayerPrefs: string, int and float values in SQLite.
//
// The file is <data folder>/prefs.db in WAL mode with synchronous=NORMAL. Every Set is its own committed
// transaction through a prepared statement, so saving on every change is cheap, and a crash of the
// process (even SIGKILL in the middle of a write) leaves every committed value readable and never a
// half-written one. Changes that belong together (SetTogether) are one transaction: all of them or none.
// Only a power cut can lose the last few commits, never the file.
//
// A value keeps its type: GetInt of a key that holds a string or a float gives the default.
//
// Saving under bad conditions never costs the player progress that is on disk:
// - A file that cannot be written (a read-only data folder or file) is opened read-only: everything saved
//   reads as before, changes of this session are kept in memory, and saving being off is said once.
// - A write that fails for a passing reason (a full disk, a busy file after the busy timeout) is kept in
//   memory and tried again, with every other kept change, at the next change.
// - After each start whose file passed its check, one backup copy is kept beside it (prefs.db.backup, made
//   with SQLite's online backup), unless the file holds fewer records than the backup: the backup is replaced
//   by a smaller store only when the player reset the game (DeleteAll makes it anew). A file that is not a
//   database, is damaged, has another layout, lacks the preferences table though it was there before the
//   start (an empty file included) or holds rows of unknown value types is never deleted: it is logged as an
//   error naming the file and renamed to prefs.db.corrupt-<n> (its write-ahead log alongside); the backup
//   then takes its place, and only without a backup does a fresh store begin.
//   When no file can be used at all (the data folder cannot be made, the file cannot be opened) the store
//   keeps its values in memory for the session, and saving is off with the reason.
#pragma once
#include <filesystem>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/PlayerPrefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tilvane::device {

class PlayerPrefsStore {
 public:
  static constexpr const char* FileName = "prefs.db";
  static constexpr const char* BackupFileName = "prefs.db.backup";

  explicit PlayerPrefsStore(const std::filesystem::path& dataDir);
  // A store in memory only, from the start: it has no file, keeps its values until it is closed and says
  // nothing about saving.
  struct InMemory {};
  explicit PlayerPrefsStore(InMemory);
  ~PlayerPrefsStore();
  PlayerPrefsStore(const PlayerPrefsStore&) = delete;
  PlayerPrefsStore& operator=(const PlayerPrefsStore&) = delete;

  // Each returns whether the change was committed to disk. A change that was not is still kept (in memory,
  // and written with the next change that can be).
  bool SetString(std::string_view key, std::string_view value);
  bool SetInt(std::string_view key, int value);
  bool SetFloat(std::string_view key, float value);
  bool DeleteKey(std::string_view key);
  // The changes in one transaction, in their order: a process killed at any moment leaves all of them or none.
  // Not committed, they are kept together in memory as single changes are, and written together with the next.
  bool SetTogether(std::span<const PrefsChange> changes);
  bool DeleteAll();

  std::string GetString(std::string_view key, std::string_view defaultValue = {});
  int GetInt(std::string_view key, int defaultValue = 0);
  float GetFloat(std::string_view key, float defaultValue = 0);
  bool HasKey(std::string_view key);
  std::vector<std::string> Keys();
  bool RenameKey(std::string_view from, std::string_view to);

  // Every Set is already on disk when it returns; this folds the write-ahead log into the main file.
  void Save();

  const std::filesystem::path& FilePath() const { return _path; }
  // False when the store fell back to memory because no file could be used.
  bool IsPersistent() const { return _persistent; }
  // Whether changes reach the disk now; when not, why (said once on standard error as well).
  bool IsSaving();
  std::string SavingOffReason();

 private:
  enum class ValueType { String = 0, Int = 1, Float = 2 };
  struct Stored {
    ValueType type = ValueType::String;
    std::string text;
    std::int64_t integer = 0;
    double real = 0;
  };

  // A change not yet on disk: a value, or nothing for a deleted key.
  using Change = std::optional<Stored>;

  void OpenFile();
  bool TryOpen(const std::string& file, bool readOnly, int& code, std::string& error);
  bool OpenReadOnly();
  bool OpenFromBackup();
  void KeepBackup(bool afterReset = false);
  std::optional<std::int64_t> BackupRecords() const;
  void OpenMemory();
  void CloseDatabase();
  bool MoveAside();
  void Recover(const std::string& problem);
  bool Commit(std::string_view key, Change change);
  bool FlushUnsaved();
  bool Apply(std::string_view key, const Change& change, int& code);
  // One row written (a value of the type) or deleted (no type), within whatever transaction is open.
  bool Put(std::string_view key, std::optional<ValueType> type, std::string_view text, std::int64_t integer, double real,
           int& code);
  // The changes between the transaction's begin and commit; false, rolled back, with the failure's code and message.
  bool ApplyTogether(std::span<const PrefsChange> changes, int& code, std::string& message);
  static Change ChangeOf(const PrefsChange& change);
  // Runs a prepared statement without rows through to its end.
  static bool Run(sqlite3_stmt* statement, int& code);
  std::optional<Stored> Lookup(std::string_view key);
  std::optional<Stored> LookupFile(std::string_view key);
  void SavingOff(std::string reason);

  std::filesystem::path _path;
  bool _persistent = false;
  bool _readOnly = false;
  std::string _savingOffReason;  // empty while saving works
  std::map<std::string, Change, std::less<>> _unsaved;
  bool _unsavedDeleteAll = false;  // a DeleteAll that is not on disk yet: the file's rows no longer count
  sqlite3* _db = nullptr;
  sqlite3_stmt* _set = nullptr;
  sqlite3_stmt* _get = nullptr;
  sqlite3_stmt* _delete = nullptr;
  sqlite3_stmt* _deleteAll = nullptr;
  sqlite3_stmt* _begin = nullptr;
  sqlite3_stmt* _commit = nullptr;
  sqlite3_stmt* _rollback = nullptr;
  std::mutex _mutex;
};

}  // namespace tilvane::device
