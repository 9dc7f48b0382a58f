// A small front over SQLite for the embedded backend: one connection, prepared statements, transactions.
// Not thread-safe on its own: the backend holds its lock around every use.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace tilvane::backend {

class SqliteDatabase;

// One prepared statement: bind from 1, step, read columns from 0. Reset on destruction.
class SqliteStatement {
 public:
  SqliteStatement(SqliteDatabase& database, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  SqliteStatement& Bind(int index, std::string_view text);
  SqliteStatement& Bind(int index, std::int64_t value);
  SqliteStatement& BindNull(int index);
  // True while a row is there; throws std::runtime_error on an error.
  bool Step();
  // Runs a statement that returns no rows.
  void Run();

  std::string Text(int column) const;
  std::int64_t Int(int column) const;
  bool IsNull(int column) const;

 private:
  SqliteDatabase& _database;
  sqlite3_stmt* _statement = nullptr;
};

class SqliteDatabase {
 public:
  // Opens (creating) the file in WAL mode; throws std::runtime_error naming the file when it cannot. A new
  // file is owner-only (0600, and so are the journal files SQLite makes beside it), in a folder that is
  // made owner-only (0700) when it is missing. A file that was there and open to other users is made
  // owner-only too, and WasOpenToOthers() says so.
  explicit SqliteDatabase(const std::filesystem::path& file);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  void Execute(std::string_view sql);
  int Changes() const;
  sqlite3* Handle() const { return _db; }
  std::string LastError() const;
  bool WasOpenToOthers() const { return _wasOpenToOthers; }

  // Commits when the scope ends normally, rolls back when it is left by an exception.
  class Transaction {
   public:
    explicit Transaction(SqliteDatabase& database);
    ~Transaction();
    void Commit();

   private:
    SqliteDatabase& _database;
    bool _done = false;
  };

 private:
  sqlite3* _db = nullptr;
  bool _wasOpenToOthers = false;
};

}  // namespace tilvane::backend
