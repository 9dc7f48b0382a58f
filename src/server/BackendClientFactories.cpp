/*
 * Makes backend clients, either over a database opened in this process or over a connection to a
 * server. The embedded path checks the database file with ProblemOf, lets MoveAside rename a bad
 * one, and then opens the backend and installs the game's functions. Damage that shows only while
 * opening leads through MoveAside once more, at most one time. The opened backend is kept and
 * serves each later client, while the wire path keeps nothing but an optional address.
 */
#include "server/BackendClientFactories.h"

#include <sqlite3.h>

#include <optional>
#include <stdexcept>
#include <system_error>

#include "app/config/BuildConfigs.h"
#include "app/config/Settings.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/EmbeddedClient.h"
#include "platform/backend/WireClient.h"
#include "platform/core/Log.h"
#include "server/functions/GameServerFunctions.h"

namespace tilvane::server {
namespace {

namespace fs = std::filesystem;

// Looks at the entry itself without following links, so a dangling link still counts as present. A
// status that cannot be read counts as absent.
bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// SQLite keeps the primary code in the low byte of an extended one: 267 (SQLITE_CORRUPT_VTAB) &
// 0xFF gives 11, SQLITE_CORRUPT.
bool IsDamage(int code) { return (code & 0xFF) == SQLITE_CORRUPT || (code & 0xFF) == SQLITE_NOTADB; }

// Why the file is no usable backend database: empty, not a database, damaged, or without the backend's tables.
// None for a good one, for none at all (a first start), and for one that cannot be looked at for another reason
// (a read-only folder, a busy file): the backend then says what it can.
std::optional<std::string> ProblemOf(const fs::path& file) {
  std::error_code ec;
  if (!Exists(file)) return std::nullopt;
  // SQLite accepts a zero-byte file as a valid empty database, so the length is tested before
  // opening.
  if (fs::file_size(file, ec) == 0 && !ec) return "the file is empty";
  sqlite3* db = nullptr;
  std::optional<std::string> problem;
  // Read-only, so the check cannot create a database. SQLite reads the file lazily, so damage may
  // first show in the queries below.
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  // Runs one statement and returns the first column of its first row. Without a row it returns
  // none, and sets `problem` only for a damage code, so a busy file is not taken for a bad one.
  const auto answer = [&](const char* sql) -> std::optional<std::string> {
    sqlite3_stmt* statement = nullptr;
    std::optional<std::string> result;
    rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
      const auto* text = sqlite3_column_text(statement, 0);
      result = text ? reinterpret_cast<const char*>(text) : "";
    } else if (IsDamage(rc)) {
      problem = sqlite3_errmsg(db);
    }
    // The text was copied into `result` above, since SQLite's pointer dies with the statement.
    // Finalizing a null statement does nothing.
    sqlite3_finalize(statement);
    return result;
  };
  if (rc != SQLITE_OK) {
    if (IsDamage(rc)) problem = db ? sqlite3_errmsg(db) : "not a database";
  } else if (const auto check = answer("PRAGMA quick_check"); check && *check != "ok") {
    problem = "integrity check failed: " + *check;
  } else if (check) {
    // Both tables must exist: a sound SQLite file with only `meta` answers "1" and is reported as
    // holding no accounts.
    const auto tables = answer("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name IN ('meta', 'users')");
    if (tables && *tables != "2") problem = "it holds no accounts";
  }
  // A handle must be closed even when opening failed; closing null does nothing.
  sqlite3_close_v2(db);
  return problem;
}

}  // namespace

EmbeddedBackendClientFactory::EmbeddedBackendClientFactory(std::filesystem::path dataFolder,
                                                           std::filesystem::path assetsRoot, std::string googleTokenKey)
    : _dataFolder(std::move(dataFolder)), _assetsRoot(std::move(assetsRoot)), _googleTokenKey(std::move(googleTokenKey)) {}

EmbeddedBackendClientFactory::~EmbeddedBackendClientFactory() = default;

std::shared_ptr<backend::IClient> EmbeddedBackendClientFactory::CreateClient(const app::NakamaConnectionData&,
                                                                             double) {
  // Opened on the first request. If that throws, `_backend` stays null and the next call tries
  // again.
  if (!_backend) _backend = OpenBackend();
  return std::make_shared<backend::EmbeddedClient>(*_backend);
}

std::unique_ptr<backend::EmbeddedBackend> EmbeddedBackendClientFactory::OpenBackend() {
  const fs::path file = _dataFolder / DatabaseFileName;
  if (const auto problem = ProblemOf(file)) MoveAside(*problem);
  // Builds fresh options at each call, because they are moved into the backend and a retry needs
  // its own.
  const auto open = [&] {
    backend::EmbeddedBackend::Options options;
    options.databaseFile = file;
    options.googleTokenKey = _googleTokenKey;
    // The in-process backend serves one player on their own machine: nothing of another player to guard.
    options.development = true;
    auto made = std::make_unique<backend::EmbeddedBackend>(std::move(options));
    GameServerFunctions::Install(*made, _assetsRoot,
                                 app::Settings::GetString("sdk", "storeReceiptKey", "TILVANE_STORE_RECEIPT_KEY").value_or(""));
    return made;
  };
  try {
    return open();
  } catch (const std::exception& e) {
    // Damage the check above did not see shows as the backend reads its own tables.
    const std::string what = e.what();
    // Only the message text tells damage apart here; these are the words SQLite uses for
    // SQLITE_CORRUPT and SQLITE_NOTADB.
    const bool damaged = what.find("malformed") != std::string::npos || what.find("not a database") != std::string::npos;
    // `_startedAfresh` is already set if a file was moved aside before, so a fresh database that
    // fails too is reported and not moved in a loop.
    if (!damaged || !Exists(file) || _startedAfresh) throw;
    MoveAside(what);
    return open();
  }
}

void EmbeddedBackendClientFactory::MoveAside(const std::string& problem) {
  const fs::path file = _dataFolder / DatabaseFileName;
  fs::path target;
  // Takes the first number free for both names, so no earlier copy is overwritten: with .corrupt-1
  // and .corrupt-2-wal present, n ends at 3.
  for (int n = 1;; ++n) {
    target = file.string() + ".corrupt-" + std::to_string(n);
    if (!Exists(target) && !Exists(target.string() + "-wal")) break;
  }
  std::error_code ec;
  fs::rename(file, target, ec);
  if (ec) {
    core::Log::Error("[Backend]: The backend database " + file.string() + " is unusable (" + problem +
                     ") and cannot be moved aside (" + ec.message() + ")");
    throw std::runtime_error("the backend database " + file.string() + " is unusable: " + problem);
  }
  // Its write-ahead log goes with it; the shared-memory index is rebuilt from them on demand.
  if (Exists(file.string() + "-wal")) fs::rename(file.string() + "-wal", target.string() + "-wal", ec);
  fs::remove(file.string() + "-shm", ec);
  // Set only after the rename succeeded; a failed rename has thrown above and leaves the flag as
  // it was.
  _startedAfresh = true;
  core::Log::Error("[Backend]: The backend database " + file.string() + " is unusable (" + problem + "); moved it to " +
                   target.string() + ". A fresh one is made and this player's account is made again from this device.");
}

WireBackendClientFactory::WireBackendClientFactory(std::optional<backend::ServerAddress> address)
    : _address(std::move(address)) {}

std::shared_ptr<backend::IClient> WireBackendClientFactory::CreateClient(const app::NakamaConnectionData& connection,
                                                                         double timeoutSeconds) {
  // A fixed address replaces scheme, domain and port together; the key and the timeout come from
  // the call in both cases.
  backend::ServerAddress address =
      _address ? *_address : backend::ServerAddress{connection.scheme, connection.domain, connection.port};
  return std::make_shared<backend::WireClient>(std::move(address), connection.key, timeoutSeconds);
}

}  // namespace tilvane::server
