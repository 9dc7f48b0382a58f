#include "platform/device/PlayerPrefsStore.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <system_error>

#include "platform/core/Log.h"

namespace tilvane::device {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr int kBusyTimeoutMs = 2000;

void LogError(const std::string& message) { core::Log::Error("[PlayerPrefs]: " + message); }

// Errors that say the file itself cannot serve as our store, as opposed to a passing condition (busy,
// disk full) that must not cost the player a file.
bool IsUnusableFile(int code) {
  switch (code & 0xFF) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
      return true;
    default:
      return false;
  }
}

bool IsDamage(int code) { return (code & 0xFF) == SQLITE_CORRUPT || (code & 0xFF) == SQLITE_NOTADB; }

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

}  // namespace

PlayerPrefsStore::PlayerPrefsStore(const std::filesystem::path& dataDir) : _path(dataDir / FileName) {
  std::lock_guard lock(_mutex);
  OpenFile();
}

PlayerPrefsStore::~PlayerPrefsStore() {
  std::lock_guard lock(_mutex);
  CloseDatabase();
}

void PlayerPrefsStore::CloseDatabase() {
  for (sqlite3_stmt** statement : {&_set, &_get, &_delete, &_deleteAll}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  if (_db) sqlite3_close_v2(_db);
  _db = nullptr;
  _persistent = false;
}

bool PlayerPrefsStore::TryOpen(const std::string& file, int& code, std::string& error) {
  const auto fail = [&](int rc, std::string message) {
    code = rc;
    error = std::move(message);
    CloseDatabase();
    return false;
  };
  const auto dbError = [&]() { return std::string(_db ? sqlite3_errmsg(_db) : "out of memory"); };

  int rc = sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                           nullptr);
  if (rc != SQLITE_OK) return fail(rc, dbError());
  sqlite3_busy_timeout(_db, kBusyTimeoutMs);

  // Reads a one-row pragma or query; rc tells whether it ran.
  const auto single = [&](const char* sql, std::string& result) {
    sqlite3_stmt* statement = nullptr;
    rc = sqlite3_prepare_v2(_db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    const auto* text = rc == SQLITE_ROW ? sqlite3_column_text(statement, 0) : nullptr;
    result = text ? reinterpret_cast<const char*>(text) : "";
    sqlite3_finalize(statement);
    if (rc == SQLITE_DONE) rc = SQLITE_ROW;  // no row is an answer too
    return rc == SQLITE_ROW;
  };

  // Everything that only reads comes first, so a file that is then moved aside is moved as it was found.
  // Damage inside the file shows here rather than later, on some read in the middle of a game; a file
  // that is not a database fails on its header here.
  std::string answer;
  if (!single("PRAGMA quick_check", answer)) return fail(rc, dbError());
  if (answer != "ok") return fail(SQLITE_CORRUPT, "integrity check failed: " + answer);

  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&_set, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"},
      {&_get, "SELECT type, value FROM prefs WHERE key = ?1"},
      {&_delete, "DELETE FROM prefs WHERE key = ?1"},
      {&_deleteAll, "DELETE FROM prefs"},
  };
  const auto prepare = [&]() {
    for (const auto& [statement, sql] : statements) {
      rc = sqlite3_prepare_v2(_db, sql, -1, statement, nullptr);
      if (rc != SQLITE_OK) return false;
    }
    return true;
  };
  if (!single("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", answer))
    return fail(rc, dbError());
  const bool hasTable = answer == "1";
  // A table of that name with other columns: a file made by something else.
  if (hasTable && !prepare()) return fail(SQLITE_CORRUPT, "unexpected layout: " + dbError());

  if (!single("PRAGMA journal_mode=WAL", answer)) return fail(rc, dbError());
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
  std::error_code ec;
  std::filesystem::create_directories(_path.parent_path(), ec);
  if (ec) {
    LogError("Cannot create the data folder " + _path.parent_path().string() + " (" + ec.message() +
             "); preferences are kept in memory for this session");
    OpenMemory();
    return;
  }
  int code = SQLITE_OK;
  std::string error;
  if (TryOpen(_path.string(), code, error)) {
    _persistent = true;
    return;
  }
  if (!IsUnusableFile(code) || !std::filesystem::exists(std::filesystem::symlink_status(_path))) {
    LogError("Cannot open the preferences file " + _path.string() + " (" + error +
             "); preferences are kept in memory for this session");
    OpenMemory();
    return;
  }
  LogError("The preferences file " + _path.string() + " is unreadable (" + error + ")");
  if (MoveAside() && TryOpen(_path.string(), code, error)) {
    _persistent = true;
    return;
  }
  LogError("Cannot make a new preferences file " + _path.string() + " (" + error +
           "); preferences are kept in memory for this session");
  OpenMemory();
}

void PlayerPrefsStore::OpenMemory() {
  int code = SQLITE_OK;
  std::string error;
  if (!TryOpen(":memory:", code, error)) LogError("Cannot open a store in memory either (" + error + ")");
  _persistent = false;
}

bool PlayerPrefsStore::MoveAside() {
  namespace fs = std::filesystem;
  const std::string base = _path.string();
  std::string target;
  std::error_code ec;
  for (int n = 1;; ++n) {
    target = base + ".corrupt-" + std::to_string(n);
    if (!fs::exists(fs::symlink_status(target, ec)) && !fs::exists(fs::symlink_status(target + "-wal", ec))) break;
  }
  fs::rename(_path, target, ec);
  if (ec) {
    LogError("Cannot move the unreadable preferences file " + base + " aside to " + target + " (" + ec.message() + ")");
    return false;
  }
  // The write-ahead log belongs with its file; the shared-memory index is rebuilt from them on demand.
  if (fs::exists(fs::symlink_status(base + "-wal", ec))) fs::rename(base + "-wal", target + "-wal", ec);
  fs::remove(base + "-shm", ec);
  LogError("Moved the unreadable preferences file " + base + " to " + target);
  return true;
}

// Damage found while the game runs: keep the damaged file for inspection and go on with a fresh one.
void PlayerPrefsStore::Recover(const std::string& problem) {
  const bool wasPersistent = _persistent;
  LogError("The preferences file " + _path.string() + " is damaged (" + problem + ")");
  CloseDatabase();
  int code = SQLITE_OK;
  std::string error;
  if (wasPersistent && MoveAside() && TryOpen(_path.string(), code, error)) {
    _persistent = true;
    return;
  }
  OpenMemory();
}

bool PlayerPrefsStore::WriteOnce(std::string_view key, const Stored& value, int& code) {
  sqlite3_reset(_set);
  sqlite3_bind_text(_set, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(_set, 2, static_cast<int>(value.type));
  switch (value.type) {
    case ValueType::String:
      sqlite3_bind_text(_set, 3, value.text.data(), static_cast<int>(value.text.size()), SQLITE_TRANSIENT);
      break;
    case ValueType::Int: sqlite3_bind_int64(_set, 3, value.integer); break;
    case ValueType::Float: sqlite3_bind_double(_set, 3, value.real); break;
  }
  code = sqlite3_step(_set);
  sqlite3_reset(_set);
  sqlite3_clear_bindings(_set);
  return code == SQLITE_DONE;
}

bool PlayerPrefsStore::Write(std::string_view key, const Stored& value) {
  if (!_db) return false;
  int code = SQLITE_OK;
  if (WriteOnce(key, value, code)) return true;
  const std::string message = sqlite3_errmsg(_db);
  if (IsDamage(code)) {
    Recover(message);
    if (_db && WriteOnce(key, value, code)) return true;
  }
  LogError("Could not save " + Quoted(key) + " to " + _path.string() + " (" + message + ")");
  return false;
}

std::optional<PlayerPrefsStore::Stored> PlayerPrefsStore::Lookup(std::string_view key) {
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

bool PlayerPrefsStore::RunChange(sqlite3_stmt* statement, std::string_view key, const char* action) {
  if (!_db) return false;
  sqlite3_reset(statement);
  if (statement == _delete)
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  const int code = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (code == SQLITE_DONE) return true;
  const std::string message = sqlite3_errmsg(_db);
  if (IsDamage(code)) {
    // The fresh store that replaces a damaged one is empty, which is what a delete asked for.
    Recover(message);
    return true;
  }
  LogError(std::string("Could not ") + action + " in " + _path.string() + " (" + message + ")");
  return false;
}

bool PlayerPrefsStore::SetString(std::string_view key, std::string_view value) {
  std::lock_guard lock(_mutex);
  Stored stored;
  stored.type = ValueType::String;
  stored.text = value;
  return Write(key, stored);
}

bool PlayerPrefsStore::SetInt(std::string_view key, int value) {
  std::lock_guard lock(_mutex);
  Stored stored;
  stored.type = ValueType::Int;
  stored.integer = value;
  return Write(key, stored);
}

bool PlayerPrefsStore::SetFloat(std::string_view key, float value) {
  std::lock_guard lock(_mutex);
  Stored stored;
  stored.type = ValueType::Float;
  stored.real = value;
  return Write(key, stored);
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
  std::vector<std::string> keys;
  if (!_db) return keys;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(_db, "SELECT key FROM prefs ORDER BY key", -1, &statement, nullptr) == SQLITE_OK) {
    while (sqlite3_step(statement) == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      keys.emplace_back(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
    }
  }
  sqlite3_finalize(statement);
  return keys;
}

bool PlayerPrefsStore::RenameKey(std::string_view from, std::string_view to) {
  std::lock_guard lock(_mutex);
  const auto value = Lookup(from);
  if (!value) return true;
  // One transaction, so a crash leaves the value under exactly one of the two names.
  if (sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  bool done = Write(to, *value);
  if (done) {
    sqlite3_reset(_delete);
    sqlite3_bind_text(_delete, 1, from.data(), static_cast<int>(from.size()), SQLITE_TRANSIENT);
    done = sqlite3_step(_delete) == SQLITE_DONE;
    sqlite3_reset(_delete);
    sqlite3_clear_bindings(_delete);
  }
  sqlite3_exec(_db, done ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
  if (!done) LogError("Could not rename " + Quoted(from) + " in " + _path.string());
  return done;
}

bool PlayerPrefsStore::DeleteKey(std::string_view key) {
  std::lock_guard lock(_mutex);
  return RunChange(_delete, key, "delete a key");
}

bool PlayerPrefsStore::DeleteAll() {
  std::lock_guard lock(_mutex);
  return RunChange(_deleteAll, {}, "delete all keys");
}

void PlayerPrefsStore::Save() {
  std::lock_guard lock(_mutex);
  if (_db && _persistent) sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

}  // namespace tilvane::device
