/*
 * Opens one SQLite connection on a file that is first made owner-only, and wraps statements and
 * transactions so that SQLite errors become std::runtime_error. A statement keeps a reference to
 * its database to read the error text, so the database object must outlive it. Transactions are
 * plain SQL run through Execute on the same connection, so they cover every statement run on it in
 * the meantime.
 */
#include "platform/backend/SqliteDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace tilvane::backend {

// Only the first statement in the text is compiled, since the tail pointer is not asked for. Use
// Execute for several statements at once.
SqliteStatement::SqliteStatement(SqliteDatabase& database, std::string_view sql) : _database(database) {
  if (sqlite3_prepare_v2(database.Handle(), sql.data(), static_cast<int>(sql.size()), &_statement, nullptr) !=
      SQLITE_OK)
    throw std::runtime_error("Backend database: cannot prepare a statement: " + database.LastError());
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(_statement); }

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the caller's string may be
  // gone before Step.
  sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
  sqlite3_bind_int64(_statement, index, value);
  return *this;
}

SqliteStatement& SqliteStatement::BindNull(int index) {
  sqlite3_bind_null(_statement, index);
  return *this;
}

bool SqliteStatement::Step() {
  const int rc = sqlite3_step(_statement);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  throw std::runtime_error("Backend database: " + _database.LastError());
}

// Steps to the end and drops rows if there are any.
void SqliteStatement::Run() {
  while (Step()) {
  }
}

std::string SqliteStatement::Text(int column) const {
  // The text is fetched before its byte count, so the count is that of the text form even when the
  // column holds a number. A NULL column gives an empty string; IsNull tells the two apart.
  const auto* text = sqlite3_column_text(_statement, column);
  if (!text) return {};
  return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(_statement, column)));
}

std::int64_t SqliteStatement::Int(int column) const { return sqlite3_column_int64(_statement, column); }

bool SqliteStatement::IsNull(int column) const { return sqlite3_column_type(_statement, column) == SQLITE_NULL; }

namespace {

[[noreturn]] void FailOn(const std::filesystem::path& path, const char* what) {
  throw std::runtime_error("Backend database: cannot " + std::string(what) + " " + path.string() + ": " +
                           std::strerror(errno));
}

// Missing folders are made one by one, each owner-only.
void MakeFolders(const std::filesystem::path& folder) {
  // Collected from the innermost folder outwards and made in reverse, since mkdir needs the parent
  // to be there. The walk ends at an existing folder, at the empty parent of a relative path, or
  // at the root, which is its own parent. EEXIST is accepted, as another process may have made the
  // folder meanwhile.
  std::vector<std::filesystem::path> missing;
  std::error_code error;
  for (auto at = folder; !at.empty() && !std::filesystem::exists(at, error); at = at.parent_path()) {
    missing.push_back(at);
    if (at == at.parent_path()) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it)
    if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) FailOn(*it, "make the folder");
}

// Makes the file owner-only before SQLite opens it, which would make it as the umask says; returns
// whether it was there and open to other users. SQLite gives its journal files the mode of the database.
bool PrepareOwnerOnly(const std::filesystem::path& file) {
  if (file.has_parent_path()) MakeFolders(file.parent_path());
  // Without O_TRUNC an existing database keeps its content, and the mode 0600 applies only when
  // the call creates the file.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) FailOn(file, "open");
  struct stat status {};
  const bool known = ::fstat(fd, &status) == 0;
  const bool open = known && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0;
  const bool narrowed = !open || ::fchmod(fd, 0600) == 0;
  ::close(fd);
  if (!narrowed) FailOn(file, "make owner-only");
  // Journal files left from earlier keep the mode they were made with, so they are narrowed as
  // well. A journal that is not there (ENOENT) is no failure.
  if (open)
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
      const std::filesystem::path journal = file.string() + suffix;
      if (::chmod(journal.c_str(), 0600) != 0 && errno != ENOENT) FailOn(journal, "make owner-only");
    }
  return open;
}

}  // namespace

// The initializer prepares the file before the body opens it; the other order would let SQLite
// create it with the umask's mode.
SqliteDatabase::SqliteDatabase(const std::filesystem::path& file) : _wasOpenToOthers(PrepareOwnerOnly(file)) {
  // SQLITE_OPEN_NOMUTEX leaves out SQLite's per-connection lock, so callers must not use this
  // connection from two threads at once.
  const int rc = sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
  if (rc != SQLITE_OK) {
    // The message belongs to the handle and must be copied before the close. The close is done
    // here because a constructor that throws gets no destructor call.
    const std::string error = LastError();
    sqlite3_close_v2(_db);
    _db = nullptr;
    throw std::runtime_error("Backend database: cannot open " + file.string() + ": " + error);
  }
  // Waits up to 5000 ms for another connection's lock before a statement fails as busy.
  sqlite3_busy_timeout(_db, 5000);
  Execute("PRAGMA journal_mode=WAL");
  Execute("PRAGMA synchronous=NORMAL");
  // SQLite keeps this setting per connection, so it is made on each open.
  Execute("PRAGMA foreign_keys=ON");
}

SqliteDatabase::~SqliteDatabase() {
  if (_db) sqlite3_close_v2(_db);
}

void SqliteDatabase::Execute(std::string_view sql) {
  // sqlite3_exec needs a terminating zero, which a string_view does not promise.
  const std::string text(sql);
  char* message = nullptr;
  if (sqlite3_exec(_db, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    const std::string error = message ? message : "unknown error";
    sqlite3_free(message);
    throw std::runtime_error("Backend database: " + error);
  }
}

int SqliteDatabase::Changes() const { return sqlite3_changes(_db); }

std::string SqliteDatabase::LastError() const { return _db ? sqlite3_errmsg(_db) : "out of memory"; }

SqliteDatabase::Transaction::Transaction(SqliteDatabase& database) : _database(database) {
  // IMMEDIATE takes the write lock at the start, so a competing writer is met here and not at the
  // first write halfway through.
  _database.Execute("BEGIN IMMEDIATE");
}

// Without a successful Commit the work is rolled back, also when the scope ends normally. A
// failing ROLLBACK is swallowed, because an exception leaving a destructor would end the program.
SqliteDatabase::Transaction::~Transaction() {
  if (_done) return;
  try {
    _database.Execute("ROLLBACK");
  } catch (...) {
  }
}

void SqliteDatabase::Transaction::Commit() {
  _database.Execute("COMMIT");
  // Set only once COMMIT has succeeded; if it throws, the destructor still rolls back.
  _done = true;
}

}  // namespace tilvane::backend
