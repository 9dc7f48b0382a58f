// The persistent key-value store behind PlayerPrefs: string, int and float values in SQLite.
//
// The file is <data folder>/prefs.db in WAL mode with synchronous=NORMAL. Every Set is its own committed
// transaction through a prepared statement, so saving on every change is cheap, and a crash of the
// process (even SIGKILL in the middle of a write) leaves every committed value readable and never a
// half-written one. Only a power cut can lose the last few commits, never the file.
//
// A value keeps its type: GetInt of a key that holds a string or a float gives the default.
//
// A file that is not a database, is damaged, or has another layout is never deleted: it is logged as an
// error naming the file, renamed to prefs.db.corrupt-<n> (its write-ahead log alongside), and a fresh store
// is made in its place. When no file can be used at all the store keeps its values in memory for the
// session, and says so in the log.
#pragma once
#include <filesystem>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tilvane::device {

class PlayerPrefsStore {
 public:
  static constexpr const char* FileName = "prefs.db";

  explicit PlayerPrefsStore(const std::filesystem::path& dataDir);
  ~PlayerPrefsStore();
  PlayerPrefsStore(const PlayerPrefsStore&) = delete;
  PlayerPrefsStore& operator=(const PlayerPrefsStore&) = delete;

  // Each returns whether the change was committed; a failure is also logged.
  bool SetString(std::string_view key, std::string_view value);
  bool SetInt(std::string_view key, int value);
  bool SetFloat(std::string_view key, float value);
  bool DeleteKey(std::string_view key);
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

 private:
  enum class ValueType { String = 0, Int = 1, Float = 2 };
  struct Stored {
    ValueType type = ValueType::String;
    std::string text;
    std::int64_t integer = 0;
    double real = 0;
  };

  void OpenFile();
  bool TryOpen(const std::string& file, int& code, std::string& error);
  void OpenMemory();
  void CloseDatabase();
  bool MoveAside();
  void Recover(const std::string& problem);
  bool Write(std::string_view key, const Stored& value);
  bool WriteOnce(std::string_view key, const Stored& value, int& code);
  std::optional<Stored> Lookup(std::string_view key);
  bool RunChange(sqlite3_stmt* statement, std::string_view key, const char* action);

  std::filesystem::path _path;
  bool _persistent = false;
  sqlite3* _db = nullptr;
  sqlite3_stmt* _set = nullptr;
  sqlite3_stmt* _get = nullptr;
  sqlite3_stmt* _delete = nullptr;
  sqlite3_stmt* _deleteAll = nullptr;
  std::mutex _mutex;
};

}  // namespace tilvane::device
