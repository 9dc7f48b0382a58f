#include "platform/device/PlayerPrefsStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

#include "platform/core/Log.h"

namespace tilvane::device {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr int kBusyTimeoutMs = 2000;

void LogError(const std::string& message) { core::Log::Error("[PlayerPrefs]: " + message); }

bool IsDamage(int code) { return (code & 0xFF) == SQLITE_CORRUPT || (code & 0xFF) == SQLITE_NOTADB; }

// The file is there but this process may not write it.
bool IsWriteRefused(int code) {
  const int primary = code & 0xFF;
  return primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_CANTOPEN;
}

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// A file URI for SQLite: the characters that end or escape a path in a URI are percent-encoded.
std::string FileUri(const std::string& path, const char* query) {
  std::string uri = "file:";
  for (const char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      static const char* hex = "0123456789ABCDEF";
      uri += '%';
      uri += hex[(static_cast<unsigned char>(c) >> 4) & 0xF];
      uri += hex[static_cast<unsigned char>(c) & 0xF];
    } else {
      uri += c;
    }
  }
  return uri + "?" + query;
}

// Runs a one-row query; false when it could not run (code says why). No row is an answer too.
bool Single(sqlite3* db, const char* sql, std::string& result, int& code) {
  sqlite3_stmt* statement = nullptr;
  code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (code == SQLITE_OK) code = sqlite3_step(statement);
  const auto* text = code == SQLITE_ROW ? sqlite3_column_text(statement, 0) : nullptr;
  result = text ? reinterpret_cast<const char*>(text) : "";
  sqlite3_finalize(statement);
  if (code == SQLITE_DONE) code = SQLITE_ROW;
  return code == SQLITE_ROW;
}

// Copies the whole of `from` into the database file `to` through SQLite's online backup.
bool CopyDatabase(sqlite3* from, const std::string& to, std::string& error) {
  sqlite3* target = nullptr;
  int rc = sqlite3_open_v2(to.c_str(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", from, "main");
    if (backup) {
      rc = sqlite3_backup_step(backup, -1);
      sqlite3_backup_finish(backup);
      if (rc == SQLITE_DONE) rc = SQLITE_OK;
    } else {
      rc = sqlite3_errcode(target);
    }
  }
  // The copy keeps no write-ahead log: it is only ever read, and a read of a file in that mode would leave
  // its shared-memory and log files beside it.
  if (rc == SQLITE_OK) rc = sqlite3_exec(target, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) error = target ? sqlite3_errmsg(target) : "out of memory";
  sqlite3_close_v2(target);
  return rc == SQLITE_OK;
}

}  // namespace

PlayerPrefsStore::PlayerPrefsStore(const std::filesystem::path& dataDir) : _path(dataDir / FileName) {
  std::lock_guard lock(_mutex);
  OpenFile();
}

PlayerPrefsStore::PlayerPrefsStore(InMemory) {
  std::lock_guard lock(_mutex);
  OpenMemory();
}

PlayerPrefsStore::~PlayerPrefsStore() {
  std::lock_guard lock(_mutex);
  CloseDatabase();
}

void PlayerPrefsStore::CloseDatabase() {
  for (sqlite3_stmt** statement : {&_set, &_get, &_delete, &_deleteAll, &_begin, &_commit, &_rollback}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  if (_db) sqlite3_close_v2(_db);
  _db = nullptr;
  _persistent = false;
}

bool PlayerPrefsStore::TryOpen(const std::string& file, bool readOnly, int& code, std::string& error) {
  const auto fail = [&](int rc, std::string message) {
    code = rc;
    error = std::move(message);
    CloseDatabase();
    return false;
  };
  const auto dbError = [&]() { return std::string(_db ? sqlite3_errmsg(_db) : "out of memory"); };

  const int flags = readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX
                             : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  const bool existed = file != ":memory:" && Exists(file);
  int rc = sqlite3_open_v2(file.c_str(), &_db, flags, nullptr);
  if (rc != SQLITE_OK) return fail(rc, dbError());
  // A short busy answer (another connection writing) is waited for, never taken for an unusable file.
  sqlite3_busy_timeout(_db, kBusyTimeoutMs);

  // Everything that only reads comes first, so a file that is then moved aside is moved as it was found.
  // Damage inside the file shows here rather than later, on some read in the middle of a game; a file
  // that is not a database fails on its header here.
  std::string answer;
  if (!Single(_db, "PRAGMA quick_check", answer, rc)) return fail(rc, dbError());
  if (answer != "ok") return fail(SQLITE_CORRUPT, "integrity check failed: " + answer);
  // Opened for writing, yet the file or its folder refuses writes: the read-only path handles it.
  if (!readOnly && sqlite3_db_readonly(_db, "main") == 1) return fail(SQLITE_READONLY, "the file is read-only");

  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&_set, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"},
      {&_get, "SELECT type, value FROM prefs WHERE key = ?1"},
      {&_delete, "DELETE FROM prefs WHERE key = ?1"},
      {&_deleteAll, "DELETE FROM prefs"},
      {&_begin, "BEGIN IMMEDIATE"},
      {&_commit, "COMMIT"},
      {&_rollback, "ROLLBACK"},
  };
  const auto prepare = [&]() {
    for (const auto& [statement, sql] : statements) {
      rc = sqlite3_prepare_v2(_db, sql, -1, statement, nullptr);
      if (rc != SQLITE_OK) return false;
    }
    return true;
  };
  if (!Single(_db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", answer, rc))
    return fail(rc, dbError());
  const bool hasTable = answer == "1";
  // A table of that name with other columns: a file made by something else.
  if (hasTable && !prepare()) return fail(SQLITE_CORRUPT, "unexpected layout: " + dbError());
  // A file that was there before holds the table: an empty file, or a database without it, is not a store that
  // was simply never written (the table is made with the file), and taking it for a fresh one would lose the
  // progress its backup still holds.
  if (!hasTable && (readOnly || existed)) return fail(SQLITE_CORRUPT, "no preferences in it");
  if (hasTable) {
    if (!Single(_db, "SELECT count(*) FROM prefs WHERE type NOT IN (0, 1, 2)", answer, rc)) return fail(rc, dbError());
    if (answer != "0") return fail(SQLITE_CORRUPT, "rows of unknown value types: " + answer);
  }
  if (readOnly) {
    code = SQLITE_OK;
    return true;
  }

  if (!Single(_db, "PRAGMA journal_mode=WAL", answer, rc)) return fail(rc, dbError());
  if (answer != "wal" && file != ":memory:")
    core::Log::Warning("[PlayerPrefs]: " + file + " could not use a write-ahead log (journal mode " + answer + ")");
  // NORMAL is safe against a crash of the process in WAL mode and spares an fsync on every change.
  rc = sqlite3_exec(_db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc, dbError());
  if (!hasTable) {
    rc = sqlite3_exec(_db, kSchema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, dbError());
    if (!prepare()) return fail(rc, dbError());
  }
  code = SQLITE_OK;
  return true;
}

void PlayerPrefsStore::OpenFile() {
  std::error_code made;
  fs::create_directories(_path.parent_path(), made);
  std::error_code looked;
  if (made && !fs::is_directory(_path.parent_path(), looked)) {
    // The cause is the creation's: asking whether the folder is there afterwards reports success.
    const std::string reason = "the data folder " + _path.parent_path().string() + " cannot be made (" + made.message() + ")";
    LogError("Cannot create the data folder " + _path.parent_path().string() + " (" + made.message() +
             "); preferences are kept in memory for this session");
    OpenMemory();
    SavingOff(reason);
    return;
  }
  int code = SQLITE_OK;
  std::string error;
  if (TryOpen(_path.string(), false, code, error)) {
    _persistent = true;
    KeepBackup();
    return;
  }
  const bool exists = Exists(_path);
  if (IsWriteRefused(code) && exists && OpenReadOnly()) return;
  if (!exists || !(IsDamage(code) || IsWriteRefused(code))) {
    LogError("Cannot open the preferences file " + _path.string() + " (" + error +
             "); preferences are kept in memory for this session");
    OpenMemory();
    SavingOff("the preferences file " + _path.string() + " cannot be opened (" + error + ")");
    return;
  }
  LogError("The preferences file " + _path.string() + " is unreadable (" + error + ")");
  if (!MoveAside()) {
    LogError("Cannot make a new preferences file " + _path.string() + "; preferences are kept in memory for this session");
    OpenMemory();
    SavingOff("the unreadable preferences file " + _path.string() + " cannot be moved aside");
    return;
  }
  if (OpenFromBackup()) return;
  if (TryOpen(_path.string(), false, code, error)) {
    _persistent = true;
    return;
  }
  LogError("Cannot make a new preferences file " + _path.string() + " (" + error +
           "); preferences are kept in memory for this session");
  OpenMemory();
  SavingOff("a new preferences file " + _path.string() + " cannot be made (" + error + ")");
}

bool PlayerPrefsStore::OpenReadOnly() {
  const std::string file = _path.string();
  int code = SQLITE_OK;
  std::string error;
  // A file in write-ahead-log mode needs its shared-memory file; in a read-only folder that cannot be
  // made, so the file is then read as immutable (nothing else can write there either).
  if (!TryOpen(FileUri(file, "mode=ro"), true, code, error) && !TryOpen(FileUri(file, "immutable=1"), true, code, error))
    return false;
  _persistent = true;
  _readOnly = true;
  const std::string folder = _path.parent_path().string();
  SavingOff(::access(folder.c_str(), W_OK) != 0 ? "the data folder " + folder + " is read-only"
                                                 : "the file " + file + " cannot be written");
  return true;
}

// The copy of the last good start replaces a file that had to be moved aside.
bool PlayerPrefsStore::OpenFromBackup() {
  const fs::path backupPath = _path.parent_path() / BackupFileName;
  if (!Exists(backupPath)) return false;
  sqlite3* backup = nullptr;
  std::string error;
  bool copied = false;
  if (sqlite3_open_v2(FileUri(backupPath.string(), "immutable=1").c_str(), &backup,
                      SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
    std::string answer;
    int rc = SQLITE_OK;
    if (Single(backup, "PRAGMA quick_check", answer, rc) && answer == "ok") {
      copied = CopyDatabase(backup, _path.string(), error);
    } else {
      error = "the backup failed its check";
    }
  } else {
    error = backup ? sqlite3_errmsg(backup) : "out of memory";
  }
  sqlite3_close_v2(backup);
  int code = SQLITE_OK;
  if (copied && TryOpen(_path.string(), false, code, error)) {
    _persistent = true;
    LogError("Restored the preferences file " + _path.string() + " from its backup " + backupPath.string());
    return true;
  }
  std::error_code ec;
  fs::remove(_path, ec);
  LogError("The backup " + backupPath.string() + " could not be used (" + error + "); a fresh store is made");
  return false;
}

// The records of a good backup; none when there is no backup or it fails its check.
std::optional<std::int64_t> PlayerPrefsStore::BackupRecords() const {
  const fs::path backupPath = _path.parent_path() / BackupFileName;
  if (!Exists(backupPath)) return std::nullopt;
  sqlite3* backup = nullptr;
  std::optional<std::int64_t> records;
  // Read as it lies: nothing writes a backup but its replacement, which is renamed over it whole.
  if (sqlite3_open_v2(FileUri(backupPath.string(), "immutable=1").c_str(), &backup,
                      SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
    std::string answer;
    int rc = SQLITE_OK;
    if (Single(backup, "PRAGMA quick_check", answer, rc) && answer == "ok" &&
        Single(backup, "SELECT count(*) FROM prefs", answer, rc))
      records = std::atoll(answer.c_str());
  }
  sqlite3_close_v2(backup);
  return records;
}

void PlayerPrefsStore::KeepBackup(bool afterReset) {
  const fs::path backupPath = _path.parent_path() / BackupFileName;
  const std::string temporary = backupPath.string() + ".tmp";
  std::string error;
  std::error_code ec;
  if (!afterReset) {
    // A store that lost records it had (a write cut short, a file replaced from outside) passes its check as
    // well; the backup of the last good start keeps them until the player resets the game.
    std::string answer;
    int rc = SQLITE_OK;
    const std::optional<std::int64_t> kept = BackupRecords();
    if (kept && Single(_db, "SELECT count(*) FROM prefs", answer, rc) && std::atoll(answer.c_str()) < *kept) {
      core::Log::Warning("[PlayerPrefs]: Kept the backup " + backupPath.string() + ": it holds " +
                         std::to_string(*kept) + " records, " + _path.string() + " only " + answer);
      return;
    }
  }
  // Written beside, then renamed over the old one, so a crash midway leaves the previous backup whole.
  if (CopyDatabase(_db, temporary, error)) {
    fs::rename(temporary, backupPath, ec);
    if (!ec) return;
    error = ec.message();
  }
  fs::remove(temporary, ec);
  core::Log::Warning("[PlayerPrefs]: Could not keep a backup of " + _path.string() + " (" + error + ")");
}

void PlayerPrefsStore::OpenMemory() {
  int code = SQLITE_OK;
  std::string error;
  if (!TryOpen(":memory:", false, code, error)) LogError("Cannot open a store in memory either (" + error + ")");
  _persistent = false;
}

bool PlayerPrefsStore::MoveAside() {
  const std::string base = _path.string();
  std::string target;
  std::error_code ec;
  for (int n = 1;; ++n) {
    target = base + ".corrupt-" + std::to_string(n);
    if (!Exists(target) && !Exists(target + "-wal")) break;
  }
  fs::rename(_path, target, ec);
  if (ec) {
    LogError("Cannot move the unreadable preferences file " + base + " aside to " + target + " (" + ec.message() + ")");
    return false;
  }
  // The write-ahead log belongs with its file; the shared-memory index is rebuilt from them on demand.
  if (Exists(base + "-wal")) fs::rename(base + "-wal", target + "-wal", ec);
  fs::remove(base + "-shm", ec);
  LogError("Moved the unreadable preferences file " + base + " to " + target);
  return true;
}

// Damage found while the game runs: keep the damaged file for inspection and go on with the backup, or
// with a fresh file. What the game holds in memory is written again with its next changes.
void PlayerPrefsStore::Recover(const std::string& problem) {
  const bool wasPersistent = _persistent && !_readOnly;
  LogError("The preferences file " + _path.string() + " is damaged (" + problem + ")");
  CloseDatabase();
  int code = SQLITE_OK;
  std::string error;
  if (wasPersistent && MoveAside() && (OpenFromBackup() || TryOpen(_path.string(), false, code, error))) {
    _persistent = true;
    return;
  }
  OpenMemory();
}

void PlayerPrefsStore::SavingOff(std::string reason) {
  if (!_savingOffReason.empty()) return;
  _savingOffReason = std::move(reason);
  core::Log::Warning("[PlayerPrefs]: Saving is off: " + _savingOffReason +
                     ". Saved progress is kept; changes from now on are kept only while the game runs.");
}

bool PlayerPrefsStore::Apply(std::string_view key, const Change& change, int& code) {
  if (!change) return Put(key, std::nullopt, {}, 0, 0, code);
  return Put(key, change->type, change->text, change->integer, change->real, code);
}

bool PlayerPrefsStore::Put(std::string_view key, std::optional<ValueType> type, std::string_view text,
                           std::int64_t integer, double real, int& code) {
  sqlite3_stmt* statement = type ? _set : _delete;
  sqlite3_reset(statement);
  // The key and the text are read where they are, not copied: they outlive the step, and the bindings are
  // cleared before this returns.
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (type) {
    sqlite3_bind_int(statement, 2, static_cast<int>(*type));
    switch (*type) {
      case ValueType::String:
        sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        break;
      case ValueType::Int: sqlite3_bind_int64(statement, 3, integer); break;
      case ValueType::Float: sqlite3_bind_double(statement, 3, real); break;
    }
  }
  code = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return code == SQLITE_DONE;
}

bool PlayerPrefsStore::Run(sqlite3_stmt* statement, int& code) {
  code = sqlite3_step(statement);
  sqlite3_reset(statement);
  return code == SQLITE_DONE;
}

// Writes the kept changes in one transaction; true when nothing is left in memory.
bool PlayerPrefsStore::FlushUnsaved() {
  if (_unsaved.empty() && !_unsavedDeleteAll) return true;
  if (_readOnly || !_db) return false;
  int code = SQLITE_DONE;
  if (!Run(_begin, code)) return false;
  bool done = !_unsavedDeleteAll || Run(_deleteAll, code);
  for (auto it = _unsaved.begin(); done && it != _unsaved.end(); ++it) done = Apply(it->first, it->second, code);
  if (done) done = Run(_commit, code);
  if (!done) {
    Run(_rollback, code);
    return false;
  }
  _unsaved.clear();
  _unsavedDeleteAll = false;
  if (!_savingOffReason.empty()) {
    core::Log::Warning("[PlayerPrefs]: Saving works again; the changes kept in memory are saved.");
    _savingOffReason.clear();
  }
  return true;
}

bool PlayerPrefsStore::Commit(std::string_view key, Change change) {
  if (!_db) return false;
  if (!_readOnly && FlushUnsaved()) {
    int code = SQLITE_OK;
    if (Apply(key, change, code)) return true;
    std::string message = sqlite3_errmsg(_db);
    if (IsDamage(code)) {
      Recover(message);
      if (_db && !_readOnly && Apply(key, change, code)) return true;
      message = _db ? sqlite3_errmsg(_db) : "no store";
    }
    // A full disk or a file still busy: the change waits in memory for the next one.
    SavingOff("changes could not be written to " + _path.string() + " (" + message + ")");
  }
  _unsaved.insert_or_assign(std::string(key), std::move(change));
  return false;
}

PlayerPrefsStore::Change PlayerPrefsStore::ChangeOf(const PrefsChange& change) {
  Stored stored;
  switch (change.kind) {
    case PrefsChange::Kind::String:
      stored.type = ValueType::String;
      stored.text = change.text;
      return stored;
    case PrefsChange::Kind::Int:
      stored.type = ValueType::Int;
      stored.integer = change.integer;
      return stored;
    case PrefsChange::Kind::Delete: break;
  }
  return std::nullopt;
}

bool PlayerPrefsStore::ApplyTogether(std::span<const PrefsChange> changes, int& code, std::string& message) {
  bool done = Run(_begin, code);
  for (std::size_t i = 0; done && i < changes.size(); ++i) {
    const PrefsChange& change = changes[i];
    switch (change.kind) {
      case PrefsChange::Kind::String: done = Put(change.key, ValueType::String, change.text, 0, 0, code); break;
      case PrefsChange::Kind::Int: done = Put(change.key, ValueType::Int, {}, change.integer, 0, code); break;
      case PrefsChange::Kind::Delete: done = Put(change.key, std::nullopt, {}, 0, 0, code); break;
    }
  }
  if (done) done = Run(_commit, code);
  if (done) return true;
  message = sqlite3_errmsg(_db);
  int ignored = SQLITE_OK;
  if (!sqlite3_get_autocommit(_db)) Run(_rollback, ignored);
  return false;
}

bool PlayerPrefsStore::SetTogether(std::span<const PrefsChange> changes) {
  std::lock_guard lock(_mutex);
  if (!_db) return false;
  if (!_readOnly && FlushUnsaved()) {
    int code = SQLITE_OK;
    std::string message;
    if (ApplyTogether(changes, code, message)) return true;
    if (IsDamage(code)) {
      Recover(message);
      if (_db && !_readOnly && ApplyTogether(changes, code, message)) return true;
      if (!_db) message = "no store";
    }
    SavingOff("changes could not be written to " + _path.string() + " (" + message + ")");
  }
  // Kept as single changes, they reach the disk together: the next flush writes every kept change in one go.
  for (const PrefsChange& change : changes) _unsaved.insert_or_assign(std::string(change.key), ChangeOf(change));
  return false;
}

std::optional<PlayerPrefsStore::Stored> PlayerPrefsStore::Lookup(std::string_view key) {
  if (const auto kept = _unsaved.find(key); kept != _unsaved.end()) return kept->second;
  if (_unsavedDeleteAll) return std::nullopt;
  return LookupFile(key);
}

std::optional<PlayerPrefsStore::Stored> PlayerPrefsStore::LookupFile(std::string_view key) {
  if (!_db) return std::nullopt;
  sqlite3_reset(_get);
  sqlite3_bind_text(_get, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  const int code = sqlite3_step(_get);
  std::optional<Stored> found;
  if (code == SQLITE_ROW) {
    Stored stored;
    const int type = sqlite3_column_int(_get, 0);
    const int storage = sqlite3_column_type(_get, 1);
    // A row whose recorded type does not match what it holds answers no typed read.
    if (type == static_cast<int>(ValueType::String) && (storage == SQLITE_TEXT || storage == SQLITE_BLOB)) {
      stored.type = ValueType::String;
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_get, 1));
      stored.text.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(_get, 1)));
    } else if (type == static_cast<int>(ValueType::Int) && storage == SQLITE_INTEGER) {
      stored.type = ValueType::Int;
      stored.integer = sqlite3_column_int64(_get, 1);
    } else if (type == static_cast<int>(ValueType::Float) && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
      stored.type = ValueType::Float;
      stored.real = sqlite3_column_double(_get, 1);
    } else {
      stored.type = static_cast<ValueType>(-1);
    }
    found = std::move(stored);
  }
  sqlite3_reset(_get);
  sqlite3_clear_bindings(_get);
  if (code != SQLITE_ROW && code != SQLITE_DONE) {
    const std::string message = sqlite3_errmsg(_db);
    if (IsDamage(code))
      Recover(message);
    else
      LogError("Could not read " + Quoted(key) + " from " + _path.string() + " (" + message + ")");
  }
  return found;
}

bool PlayerPrefsStore::SetString(std::string_view key, std::string_view value) {
  std::lock_guard lock(_mutex);
  Stored stored;
  stored.type = ValueType::String;
  stored.text = value;
  return Commit(key, std::move(stored));
}

bool PlayerPrefsStore::SetInt(std::string_view key, int value) {
  std::lock_guard lock(_mutex);
  Stored stored;
  stored.type = ValueType::Int;
  stored.integer = value;
  return Commit(key, std::move(stored));
}

bool PlayerPrefsStore::SetFloat(std::string_view key, float value) {
  std::lock_guard lock(_mutex);
  Stored stored;
  stored.type = ValueType::Float;
  stored.real = value;
  return Commit(key, std::move(stored));
}

std::string PlayerPrefsStore::GetString(std::string_view key, std::string_view defaultValue) {
  std::lock_guard lock(_mutex);
  const auto stored = Lookup(key);
  if (!stored || stored->type != ValueType::String) return std::string(defaultValue);
  return stored->text;
}

int PlayerPrefsStore::GetInt(std::string_view key, int defaultValue) {
  std::lock_guard lock(_mutex);
  const auto stored = Lookup(key);
  if (!stored || stored->type != ValueType::Int) return defaultValue;
  if (stored->integer < std::numeric_limits<int>::min() || stored->integer > std::numeric_limits<int>::max())
    return defaultValue;
  return static_cast<int>(stored->integer);
}

float PlayerPrefsStore::GetFloat(std::string_view key, float defaultValue) {
  std::lock_guard lock(_mutex);
  const auto stored = Lookup(key);
  if (!stored || stored->type != ValueType::Float) return defaultValue;
  if (std::isfinite(stored->real) && std::abs(stored->real) > std::numeric_limits<float>::max()) return defaultValue;
  return static_cast<float>(stored->real);
}

bool PlayerPrefsStore::HasKey(std::string_view key) {
  std::lock_guard lock(_mutex);
  return Lookup(key).has_value();
}

std::vector<std::string> PlayerPrefsStore::Keys() {
  std::lock_guard lock(_mutex);
  std::map<std::string, bool> keys;  // sorted, with whether the key holds a value
  if (_db && !_unsavedDeleteAll) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(_db, "SELECT key FROM prefs", -1, &statement, nullptr) == SQLITE_OK) {
      while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        keys.emplace(std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, 0))), true);
      }
    }
    sqlite3_finalize(statement);
  }
  for (const auto& [key, change] : _unsaved) keys[key] = change.has_value();
  std::vector<std::string> present;
  for (const auto& [key, held] : keys)
    if (held) present.push_back(key);
  return present;
}

bool PlayerPrefsStore::RenameKey(std::string_view from, std::string_view to) {
  std::lock_guard lock(_mutex);
  auto value = Lookup(from);
  if (!value) return true;
  // The new name first: a crash in between leaves the value under both names, never under none.
  const bool written = Commit(to, std::move(value));
  return Commit(from, std::nullopt) && written;
}

bool PlayerPrefsStore::DeleteKey(std::string_view key) {
  std::lock_guard lock(_mutex);
  return Commit(key, std::nullopt);
}

bool PlayerPrefsStore::DeleteAll() {
  std::lock_guard lock(_mutex);
  _unsaved.clear();
  _unsavedDeleteAll = true;
  const bool flushed = FlushUnsaved();
  // The player reset the game: the backup follows, or a later damage would bring the old progress back.
  if (flushed && _persistent && !_readOnly) KeepBackup(/*afterReset=*/true);
  return flushed;
}

bool PlayerPrefsStore::IsSaving() {
  std::lock_guard lock(_mutex);
  return _savingOffReason.empty();
}

std::string PlayerPrefsStore::SavingOffReason() {
  std::lock_guard lock(_mutex);
  return _savingOffReason;
}

void PlayerPrefsStore::Save() {
  std::lock_guard lock(_mutex);
  FlushUnsaved();
  if (_db && _persistent && !_readOnly) sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

}  // namespace tilvane::device
