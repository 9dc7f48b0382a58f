/*
 * Runs a whole game backend in process on a SQLite database: sign-in, storage, accounts,
 * notifications, chat and server functions. A typical call takes `_mutex`, turns its token into a
 * user through Authorize, works on the database and throws ApiResponseException to refuse.
 * MakeSession signs the tokens that Verify later checks, both with the key loaded by the
 * constructor. Open sockets live in `_sockets`; their sinks are gathered under the lock and called
 * after it is released, and RPC functions, the RPC observer and chat filters also run without it.
 */
#include "platform/backend/EmbeddedBackend.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/backend/ApiResponseException.h"
#include "platform/backend/JsonWebToken.h"
#include "platform/backend/SqliteDatabase.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Hash.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/crypto/Uuid.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::backend {
namespace {

// gRPC status numbers that go with the HTTP statuses, as the protocol's error bodies carry them.
enum Grpc { InvalidArgument = 3, NotFound = 5, AlreadyExists = 6, PermissionDenied = 7, Internal = 13, Unauthenticated = 16 };

// The exceptions thrown here are the backend's way to say no: an HTTP status together with the
// matching gRPC number. Being marked noreturn, it lets callers use an optional or a found row
// right after the check.
[[noreturn]] void Fail(int status, int grpc, const std::string& message) {
  throw ApiResponseException(status, message, grpc);
}
[[noreturn]] void BadInput(const std::string& message) { Fail(400, InvalidArgument, message); }

std::int64_t Now() { return core::Clock::Current().UnixSeconds(); }

std::string NewUuid() { return crypto::Uuid::NewUuid(); }

std::string RandomUsername() {
  static const char* letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  std::string name;
  for (int i = 0; i < 10; ++i) name.push_back(letters[crypto::SecureRandom::Range(0, 52)]);
  return name;
}

// The stored record does not include this count, so changing it makes every password already
// stored fail to match.
constexpr int kPbkdf2Iterations = 20000;

std::string HashPassword(const std::string& password, const crypto::Bytes& salt) {
  unsigned char out[32];
  PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
                    kPbkdf2Iterations, EVP_sha256(), sizeof out, out);
  return crypto::Base64::Encode(crypto::ByteView(out, sizeof out));
}

// The record is "<salt>$<hash>", both in Base64. A fresh salt for each record means that two users
// with the same password get different records.
std::string NewPasswordRecord(const std::string& password) {
  const auto salt = crypto::SecureRandom::RandomBytes(16);
  return crypto::Base64::Encode(salt) + "$" + HashPassword(password, salt);
}

// Hashes the given password with the record's own salt and compares the results. "$" is not a
// Base64 character, so the first one is the separator; a record without it, or with a salt that
// does not decode, matches nothing.
bool PasswordMatches(const std::string& record, const std::string& password) {
  const auto split = record.find('$');
  if (split == std::string::npos) return false;
  const auto salt = crypto::Base64::Decode(record.substr(0, split));
  if (!salt) return false;
  const std::string expected = record.substr(split + 1);
  const std::string actual = HashPassword(password, *salt);
  // CRYPTO_memcmp reads the same number of bytes from both sides, so the sizes are compared first.
  // Its running time does not depend on where the texts differ.
  return expected.size() == actual.size() && CRYPTO_memcmp(expected.data(), actual.data(), actual.size()) == 0;
}

// Both bounds are inclusive and count bytes, so an accented letter in UTF-8 takes two or more of
// them.
void CheckLength(const std::string& value, std::size_t min, std::size_t max, const char* what) {
  if (value.size() < min || value.size() > max)
    BadInput(std::string(what) + " must be " + std::to_string(min) + " to " + std::to_string(max) + " characters");
}

// Checks the shape only: one "@" with something on both sides. "a@b" passes; "@ab", "ab@" and
// "a@b@c" do not.
void CheckEmail(const std::string& email) {
  CheckLength(email, 3, 255, "Email address");
  const auto at = email.find('@');
  if (at == std::string::npos || at == 0 || at + 1 >= email.size() || email.find('@', at + 1) != std::string::npos)
    BadInput("Invalid email address format");
}

std::string LowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// The size is checked before parsing, so an oversized text costs no parse. Arrays, strings and
// numbers are valid JSON but are refused here, since an object is required.
void CheckJsonObject(const std::string& text, const char* what) {
  if (text.size() > EmbeddedBackend::MaxValueBytes) BadInput(std::string(what) + " is too large");
  auto parsed = json::Parse(text);
  if (!parsed || !parsed->is_object()) BadInput(std::string(what) + " must be a JSON object");
}

// The group of a group channel's id ("3.<group>..").
std::string GroupOfChannel(const std::string& channelId) {
  // The search starts behind the "3." prefix: in "3.g1.." the next dot is at 4, so the group is
  // the two characters from 2, "g1".
  const auto end = channelId.find('.', 2);
  return end == std::string::npos ? std::string() : channelId.substr(2, end - 2);
}

// "<type>.<subject>.<subcontext>.<label>": direct channels name both users in a fixed order, so either
// side finds the same channel.
std::string ChannelId(ChannelType type, const std::string& a, const std::string& b, const std::string& label) {
  // A room "lobby" becomes "1...lobby", users a and b "2.a.b." and a group g "3.g..". The code
  // that takes ids apart counts on the dots, so no part may contain one.
  return std::to_string(static_cast<int>(type)) + "." + a + "." + b + "." + label;
}

// Runs at each start and creates what is not there yet; a column added here does not reach a table
// that already exists. The credential columns are nullable because SQLite lets any number of rows
// hold NULL in a UNIQUE column, while an empty string could be stored once only. In `storage` an
// empty `user_id` marks an object of the server. `seq` in `messages` gives the history its order
// and its page cursors.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS users (
  id TEXT PRIMARY KEY, username TEXT NOT NULL UNIQUE, display_name TEXT NOT NULL DEFAULT '',
  avatar_url TEXT NOT NULL DEFAULT '', metadata TEXT NOT NULL DEFAULT '{}', email TEXT UNIQUE,
  password TEXT, custom_id TEXT UNIQUE, google_id TEXT UNIQUE, create_time INTEGER NOT NULL,
  update_time INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS devices (id TEXT PRIMARY KEY, user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE);
CREATE TABLE IF NOT EXISTS storage (
  collection TEXT NOT NULL, key TEXT NOT NULL, user_id TEXT NOT NULL, value TEXT NOT NULL, version TEXT NOT NULL,
  read INTEGER NOT NULL, write INTEGER NOT NULL, create_time INTEGER NOT NULL, update_time INTEGER NOT NULL,
  PRIMARY KEY (collection, key, user_id));
CREATE TABLE IF NOT EXISTS notifications (
  id TEXT PRIMARY KEY, user_id TEXT NOT NULL, subject TEXT NOT NULL, content TEXT NOT NULL, code INTEGER NOT NULL,
  sender_id TEXT NOT NULL, create_time INTEGER NOT NULL, seq INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS messages (
  seq INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL UNIQUE, channel_id TEXT NOT NULL, code INTEGER NOT NULL,
  sender_id TEXT NOT NULL, username TEXT NOT NULL, content TEXT NOT NULL, create_time INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS messages_by_channel ON messages (channel_id, seq);
CREATE TABLE IF NOT EXISTS revoked_tokens (token_id TEXT PRIMARY KEY, expire_time INTEGER NOT NULL);
)";

}  // namespace

// One open socket. The user name is copied when it connects, `tokenId` lets a logout find the
// sockets opened with its sign-in, and `channels` holds the ids of the channels it has joined.
struct EmbeddedBackend::SocketConnection {
  std::string sessionId;
  std::string userId;
  std::string username;
  std::string tokenId;
  std::shared_ptr<IRealtimeSink> sink;
  std::set<std::string> channels;
};

// Opens the database, makes the tables and settles the signing key. The `meta` table must exist
// before the key is read. A stored key is kept, so tokens outlive a restart; without one, or when
// the stored one is refused, a new key replaces it, and tokens signed with the old key no longer
// verify.
EmbeddedBackend::EmbeddedBackend(Options options) : _options(std::move(options)) {
  _db = std::make_unique<SqliteDatabase>(_options.databaseFile);
  _db->Execute(kSchema);
  CreateTournamentTables();
  CreateGroupTables();
  CreateFriendTables();
  SqliteStatement read(*_db, "SELECT value FROM meta WHERE key = 'signing_key'");
  const bool stored = read.Step();
  if (stored && !_db->WasOpenToOthers()) {
    _signingKey = read.Text(0);
    return;
  }
  // Anyone who could read the file could sign tokens for any user with its key.
  if (stored)
    core::Log::Warning("Backend database " + _options.databaseFile.string() +
                       " could be read by other users, so its token-signing key is refused: the file is owner-only "
                       "(0600) now and signs with a new key, and every player signs in again");
  _signingKey = crypto::Base64::Encode(crypto::SecureRandom::RandomBytes(32));
  SqliteStatement(*_db, "INSERT INTO meta (key, value) VALUES ('signing_key', ?) ON CONFLICT (key) DO UPDATE SET value = "
                        "excluded.value")
      .Bind(1, _signingKey)
      .Run();
}

EmbeddedBackend::~EmbeddedBackend() = default;

// Registering an id again replaces its function; a call already running keeps the copy it started
// with.
void EmbeddedBackend::RegisterRpc(std::string id, RpcFunction function) {
  std::lock_guard lock(_mutex);
  _rpcs[std::move(id)] = std::move(function);
}

// Stores an object with no owner and write permission 0. The empty version and the zero times are
// fillers, since InsertObjectAsServer works out its own.
void EmbeddedBackend::SeedServerObject(const std::string& collection, const std::string& key, const std::string& value,
                                       int permissionRead) {
  CheckJsonObject(value, "Seeded object");
  WriteObjectAsServer({collection, key, "", value, "", permissionRead, 0, 0, 0});
}

// Reads a tree of "<collection>/<key>.json": "shop/prices.json" becomes key "prices" in collection
// "shop". A missing folder is no error, and other extensions are passed over. Objects already
// stored are overwritten, so the files win at each seeding. A file that is not a JSON object
// throws and ends the seeding there, with the earlier files stored.
void EmbeddedBackend::SeedServerObjects(const std::filesystem::path& folder) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return;
  for (const auto& collection : std::filesystem::directory_iterator(folder)) {
    if (!collection.is_directory()) continue;
    for (const auto& file : std::filesystem::directory_iterator(collection.path())) {
      if (file.path().extension() != ".json") continue;
      std::ifstream in(file.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      SeedServerObject(collection.path().filename().string(), file.path().stem().string(), text.str());
    }
  }
}

// ---- sessions

namespace {

// Limits the number of vars as well as the bytes of all names and values together, because the
// vars are carried inside both tokens of a session.
void CheckVars(const std::map<std::string, std::string>& vars) {
  std::size_t bytes = 0;
  for (const auto& [name, value] : vars) bytes += name.size() + value.size();
  if (vars.size() > EmbeddedBackend::MaxSessionVars || bytes > EmbeddedBackend::MaxSessionVarsBytes)
    BadInput("Session vars are too large");
}

// Reads the vars back out of a token's "vrs" claim. A token made without vars has no such claim
// and gives an empty map; values that are not strings are left out.
std::map<std::string, std::string> VarsOf(const json::Json& claims) {
  std::map<std::string, std::string> vars;
  if (const json::Json* found = json::Find(claims, "vrs"); found && found->is_object())
    for (const auto& [name, value] : found->items())
      if (value.is_string()) vars[name] = value.get<std::string>();
  return vars;
}

}  // namespace

// Builds the access and the refresh token from the same claims, so that they share the sign-in's
// id "tid" and one revocation covers both. They differ in expiry and in "typ", which only the
// refresh token has. An empty `tokenId` starts a new sign-in; SessionRefresh passes the old id to
// continue one.
Session EmbeddedBackend::MakeSession(const std::string& userId, const std::string& username, bool created,
                                     const std::map<std::string, std::string>& vars, std::string tokenId) {
  const std::int64_t now = Now();
  Session session;
  session.UserId = userId;
  session.Username = username;
  session.Created = created;
  session.Vars = vars;
  session.ExpireTime = now + _options.tokenLifetimeSeconds;
  if (tokenId.empty()) tokenId = NewUuid();
  json::Json claims = {{"tid", tokenId}, {"uid", userId}, {"usn", username}};
  if (!vars.empty()) claims["vrs"] = vars;
  claims["iat"] = now;
  json::Json access = claims;
  access["exp"] = session.ExpireTime;
  session.AuthToken = JsonWebToken::Sign(access, _signingKey);
  json::Json refresh = claims;
  refresh["typ"] = "refresh";
  refresh["exp"] = now + _options.refreshTokenLifetimeSeconds;
  session.RefreshToken = JsonWebToken::Sign(refresh, _signingKey);
  return session;
}

// Accepts a token when the signature, the kind, the expiry and the revocation list all agree.
// `type` is "" for access tokens, which carry no "typ", and "refresh" for the others, so neither
// can stand in for the other. A token is refused from the very second of its expiry, as in
// Session::HasExpired. It reads the database without locking, so the caller must hold `_mutex`.
std::optional<EmbeddedBackend::Claims> EmbeddedBackend::Verify(const std::string& token, const char* type) {
  const auto claims = JsonWebToken::Verify(token, _signingKey);
  if (!claims || json::GetString(*claims, "typ") != type || json::GetInt64(*claims, "exp") <= Now()) return std::nullopt;
  Claims result{json::GetString(*claims, "uid"), json::GetString(*claims, "usn"), json::GetString(*claims, "tid"),
                VarsOf(*claims)};
  SqliteStatement revoked(*_db, "SELECT 1 FROM revoked_tokens WHERE token_id = ?");
  revoked.Bind(1, result.tokenId);
  if (revoked.Step()) return std::nullopt;
  return result;
}

// Turns an access token into its user, or throws 401. The user must still exist: a token signed
// before the account was deleted verifies but finds no row. Call it under `_mutex`, and keep the
// lock for the work that relies on its answer.
EmbeddedBackend::Claims EmbeddedBackend::Authorize(const std::string& token) {
  auto claims = Verify(token, "");
  if (!claims) Fail(401, Unauthenticated, "Auth token invalid");
  SqliteStatement user(*_db, "SELECT username FROM users WHERE id = ?");
  user.Bind(1, claims->userId);
  if (!user.Step()) Fail(401, Unauthenticated, "Auth token invalid");
  claims->username = user.Text(0);  // a renamed user keeps its token
  return *claims;
}

// `column` becomes part of the SQL text, so pass a name fixed in the code and never input; `value`
// is bound. At most one row can match, as the columns used here are unique.
std::optional<std::string> EmbeddedBackend::FindUser(const char* column, const std::string& value) {
  SqliteStatement find(*_db, std::string("SELECT id FROM users WHERE ") + column + " = ?");
  find.Bind(1, value);
  if (!find.Step()) return std::nullopt;
  return find.Text(0);
}

// Adds a user without any credential; the caller adds that in the same transaction, so no account
// is left that cannot be signed in to. A requested name that is taken throws 409, while an empty
// one draws random names until one is free. Looking and inserting happen under the caller's lock,
// so no other call takes the name in between.
std::string EmbeddedBackend::CreateUser(const std::string& username) {
  std::string name = username;
  if (!name.empty()) {
    CheckLength(name, 1, 128, "Username");
    if (FindUser("username", name)) Fail(409, AlreadyExists, "Username is already in use");
  } else {
    do name = RandomUsername();
    while (FindUser("username", name));
  }
  const std::string id = NewUuid();
  const std::int64_t now = Now();
  SqliteStatement(*_db, "INSERT INTO users (id, username, create_time, update_time) VALUES (?, ?, ?, ?)")
      .Bind(1, id)
      .Bind(2, name)
      .Bind(3, now)
      .Bind(4, now)
      .Run();
  return id;
}

// Signs in by a credential kept in a column of `users`. A known value gives that user's session
// and ignores `username`; an unknown one gives 404, or a new account when `create` is set.
// `onCreate` stores the credential in place of the single-column update, as e-mail needs for its
// second column, the password.
Session EmbeddedBackend::AuthenticateBy(const char* column, const std::string& value, const std::string& username,
                                        bool create, const std::map<std::string, std::string>& vars,
                                        const std::function<void(const std::string&)>& onCreate) {
  std::lock_guard lock(_mutex);
  if (auto id = FindUser(column, value)) return MakeSession(*id, ReadUser(*id).Username, false, vars);
  if (!create) Fail(404, NotFound, "User account not found");
  SqliteDatabase::Transaction transaction(*_db);
  const std::string id = CreateUser(username);
  if (onCreate) {
    onCreate(id);
  } else {
    SqliteStatement(*_db, std::string("UPDATE users SET ") + column + " = ? WHERE id = ?").Bind(1, value).Bind(2, id).Run();
  }
  // The user and the credential become permanent together. If either statement throws, this line
  // is not reached.
  transaction.Commit();
  return MakeSession(id, ReadUser(id).Username, true, vars);
}

// Picks the lookup for the credential's kind. The vars are checked first, so that sign-ins with
// too many of them fail before an account can be created.
Session EmbeddedBackend::Authenticate(const Credential& credential, const std::string& username, bool create) {
  CheckVars(credential.Vars);
  switch (credential.Kind) {
    case CredentialKind::Custom:
      CheckLength(credential.Id, 6, 128, "Custom ID");
      return AuthenticateBy("custom_id", credential.Id, username, create, credential.Vars);
    case CredentialKind::Device:
      return AuthenticateByDevice(credential, username, create);
    case CredentialKind::Email:
      return AuthenticateByEmail(credential, username, create);
    case CredentialKind::Google:
      // Google accounts are found by the subject in the token, not by the token itself, which
      // differs from one sign-in to the next.
      return AuthenticateBy("google_id", VerifyGoogleToken(credential.Token), username, create, credential.Vars);
  }
  BadInput("Unknown credential");
}

// Does the same as AuthenticateBy, but against the `devices` table: one user may have several
// devices, so their ids cannot be a column of `users`.
Session EmbeddedBackend::AuthenticateByDevice(const Credential& credential, const std::string& username, bool create) {
  const std::string& id = credential.Id;
  CheckLength(id, 10, 128, "Device ID");
  std::lock_guard lock(_mutex);
  SqliteStatement find(*_db, "SELECT user_id FROM devices WHERE id = ?");
  find.Bind(1, id);
  if (find.Step()) {
    const std::string userId = find.Text(0);
    return MakeSession(userId, ReadUser(userId).Username, false, credential.Vars);
  }
  if (!create) Fail(404, NotFound, "User account not found");
  SqliteDatabase::Transaction transaction(*_db);
  const std::string userId = CreateUser(username);
  SqliteStatement(*_db, "INSERT INTO devices (id, user_id) VALUES (?, ?)").Bind(1, id).Bind(2, userId).Run();
  transaction.Commit();
  return MakeSession(userId, ReadUser(userId).Username, true, credential.Vars);
}

// An address already known needs the right password; `create` and `username` play no part then. An
// unknown one goes on to AuthenticateBy, which creates the account with address and password or
// answers 404.
Session EmbeddedBackend::AuthenticateByEmail(const Credential& credential, const std::string& username, bool create) {
  CheckEmail(credential.Email);
  CheckLength(credential.Password, 8, 128, "Password");
  const std::string address = LowerAscii(credential.Email);
  // Held across the lookup and the creation, so no other call can register the address in between.
  // AuthenticateBy locks `_mutex` again on the same thread, so it has to be a recursive mutex.
  std::lock_guard lock(_mutex);
  if (auto id = FindUser("email", address)) {
    SqliteStatement stored(*_db, "SELECT password FROM users WHERE id = ?");
    stored.Bind(1, *id);
    if (!stored.Step() || !PasswordMatches(stored.Text(0), credential.Password))
      Fail(401, Unauthenticated, "Invalid credentials");
    return MakeSession(*id, ReadUser(*id).Username, false, credential.Vars);
  }
  return AuthenticateBy("email", address, username, create, credential.Vars, [&](const std::string& userId) {
    SqliteStatement(*_db, "UPDATE users SET email = ?, password = ? WHERE id = ?")
        .Bind(1, address)
        .Bind(2, NewPasswordRecord(credential.Password))
        .Bind(3, userId)
        .Run();
  });
}

// Returns the token's subject, which is what `google_id` stores. An empty key in the options turns
// Google sign-in off with a 401. It uses the options only, so its callers run it before they lock.
std::string EmbeddedBackend::VerifyGoogleToken(const std::string& googleToken) const {
  if (_options.googleTokenKey.empty()) Fail(401, Unauthenticated, "Google sign-in is not configured");
  const auto claims = JsonWebToken::Verify(googleToken, _options.googleTokenKey);
  if (!claims) Fail(401, Unauthenticated, "Could not verify Google token");
  if (json::GetInt64(*claims, "exp") <= Now()) Fail(401, Unauthenticated, "Google token expired");
  std::string subject = json::GetString(*claims, "sub");
  if (subject.empty()) Fail(401, Unauthenticated, "Google token has no subject");
  return subject;
}

// Trades a refresh token for a new pair of tokens. The user is looked up again because the account
// may be gone, and the name is read afresh in case it changed. Given vars replace the old ones as
// a whole; with none given, the old ones carry over.
Session EmbeddedBackend::SessionRefresh(const std::string& refreshToken, const std::map<std::string, std::string>& vars) {
  CheckVars(vars);
  std::lock_guard lock(_mutex);
  const auto claims = Verify(refreshToken, "refresh");
  if (!claims || !FindUser("id", claims->userId)) Fail(401, Unauthenticated, "Refresh token invalid or expired");
  // The new tokens keep the sign-in's id, so a logout of any of them ends them all.
  return MakeSession(claims->userId, ReadUser(claims->userId).Username, false, vars.empty() ? claims->vars : vars,
                     claims->tokenId);
}

// Ends the sign-ins behind the given tokens and closes the sockets opened with them. Without a
// session token, the caller's own token is the one revoked. Other sign-ins of the same user go on,
// since matching is by token id and not by user.
void EmbeddedBackend::SessionLogout(const std::string& token, const std::string& sessionToken,
                                    const std::string& refreshToken) {
  std::vector<std::shared_ptr<IRealtimeSink>> closed;
  {
    std::lock_guard lock(_mutex);
    const Claims caller = Authorize(token);
    std::set<std::string> revoked;
    const auto revoke = [&](const std::string& text, const char* type) {
      const auto claims = JsonWebToken::Verify(text, _signingKey);
      // A token of the wrong kind or of another user is passed over without an error, so a caller
      // can revoke nobody else's sign-in.
      if (!claims || json::GetString(*claims, "typ") != type || json::GetString(*claims, "uid") != caller.userId) return;
      const std::string tokenId = json::GetString(*claims, "tid");
      // The access and refresh tokens of one sign-in share their id, so the second of them adds
      // nothing.
      if (tokenId.empty() || !revoked.insert(tokenId).second) return;
      // Kept until the longest-lived token of the sign-in has expired anyway.
      SqliteStatement(*_db, "INSERT OR IGNORE INTO revoked_tokens (token_id, expire_time) VALUES (?, ?)")
          .Bind(1, tokenId)
          .Bind(2, Now() + _options.refreshTokenLifetimeSeconds)
          .Run();
    };
    SqliteDatabase::Transaction transaction(*_db);
    // Entries past their time are cleared at each logout, which keeps the table from growing
    // without end.
    SqliteStatement(*_db, "DELETE FROM revoked_tokens WHERE expire_time <= ?").Bind(1, Now()).Run();
    revoke(sessionToken.empty() ? token : sessionToken, "");
    if (!refreshToken.empty()) revoke(refreshToken, "refresh");
    transaction.Commit();
    for (auto it = _sockets.begin(); it != _sockets.end();) {
      if (revoked.contains(it->second->tokenId)) {
        closed.push_back(it->second->sink);
        it = _sockets.erase(it);
      } else {
        ++it;
      }
    }
  }
  // The sockets are already out of the map and the lock is free, so a sink may call back into the
  // backend from here.
  for (auto& sink : closed) sink->OnClosed();
}

// Linking a value the user already has does nothing; one that belongs to somebody else throws 409.
// Otherwise it replaces what the column held, so a user has one custom id, one e-mail address and
// one Google account at most.
void EmbeddedBackend::LinkColumn(const Claims& claims, const char* column, const std::string& value) {
  if (auto owner = FindUser(column, value)) {
    if (*owner == claims.userId) return;
    Fail(409, AlreadyExists, "Credential is already in use by another account");
  }
  SqliteStatement(*_db, std::string("UPDATE users SET ") + column + " = ?, update_time = ? WHERE id = ?")
      .Bind(1, value)
      .Bind(2, Now())
      .Bind(3, claims.userId)
      .Run();
}

// Unlinking the last credential would leave an account no one can sign in to.
void EmbeddedBackend::RefuseLastCredential(const std::string& userId) {
  // Each IS NOT NULL counts as 0 or 1, and each device adds one more. A custom id and two devices
  // make 3, so one may go; a lone e-mail address makes 1 and is refused. It must run before the
  // credential is removed.
  SqliteStatement count(*_db,
                        "SELECT (custom_id IS NOT NULL) + (email IS NOT NULL) + (google_id IS NOT NULL) + "
                        "(SELECT COUNT(*) FROM devices WHERE user_id = users.id) FROM users WHERE id = ?");
  count.Bind(1, userId);
  if (count.Step() && count.Int(0) <= 1) Fail(403, PermissionDenied, "Cannot unlink the last account credential");
}

// Clears a credential after checking that it is the caller's and not the last one. It writes NULL,
// not an empty string, because RefuseLastCredential counts what is not NULL and the column is
// unique.
void EmbeddedBackend::UnlinkColumn(const Claims& claims, const char* column, const std::string& value) {
  const auto owner = FindUser(column, value);
  if (!owner || *owner != claims.userId) Fail(404, NotFound, "Credential is not linked to this account");
  RefuseLastCredential(claims.userId);
  std::string sql = std::string("UPDATE users SET ") + column + " = NULL";
  // The password belongs to the address and goes with it.
  if (std::string(column) == "email") sql += ", password = NULL";
  SqliteStatement(*_db, sql + " WHERE id = ?").Bind(1, claims.userId).Run();
}

// Adds a credential to the token's user. The formats and the Google token are checked before the
// lock is taken, as they need no database. The vars in the credential are not used.
void EmbeddedBackend::Link(const std::string& token, const Credential& credential) {
  switch (credential.Kind) {
    case CredentialKind::Custom:
      CheckLength(credential.Id, 6, 128, "Custom ID");
      break;
    case CredentialKind::Device:
      CheckLength(credential.Id, 10, 128, "Device ID");
      break;
    case CredentialKind::Email:
      CheckEmail(credential.Email);
      CheckLength(credential.Password, 8, 128, "Password");
      break;
    case CredentialKind::Google:
      break;
  }
  const std::string googleId =
      credential.Kind == CredentialKind::Google ? VerifyGoogleToken(credential.Token) : std::string();
  std::lock_guard lock(_mutex);
  const Claims claims = Authorize(token);
  switch (credential.Kind) {
    case CredentialKind::Custom:
      return LinkColumn(claims, "custom_id", credential.Id);
    case CredentialKind::Google:
      return LinkColumn(claims, "google_id", googleId);
    case CredentialKind::Email: {
      // The address and its password are stored together or not at all. When the address is
      // already the user's own, LinkColumn changes nothing and the password is still replaced by
      // the given one.
      SqliteDatabase::Transaction transaction(*_db);
      LinkColumn(claims, "email", LowerAscii(credential.Email));
      SqliteStatement(*_db, "UPDATE users SET password = ? WHERE id = ?")
          .Bind(1, NewPasswordRecord(credential.Password))
          .Bind(2, claims.userId)
          .Run();
      transaction.Commit();
      return;
    }
    case CredentialKind::Device: {
      SqliteStatement find(*_db, "SELECT user_id FROM devices WHERE id = ?");
      find.Bind(1, credential.Id);
      if (find.Step()) {
        // Linking one's own device again succeeds without a second row, as the device id is the
        // table's primary key.
        if (find.Text(0) == claims.userId) return;
        Fail(409, AlreadyExists, "Device ID is already in use by another account");
      }
      SqliteStatement(*_db, "INSERT INTO devices (id, user_id) VALUES (?, ?)").Bind(1, credential.Id).Bind(2, claims.userId).Run();
      return;
    }
  }
}

// Removes a credential from the token's user, who has to present it again: the id, a Google token
// that still verifies, or the e-mail address with its password. A credential of another account
// gives 404, the same answer as one that does not exist.
void EmbeddedBackend::Unlink(const std::string& token, const Credential& credential) {
  const std::string googleId =
      credential.Kind == CredentialKind::Google ? VerifyGoogleToken(credential.Token) : std::string();
  std::lock_guard lock(_mutex);
  const Claims claims = Authorize(token);
  switch (credential.Kind) {
    case CredentialKind::Custom:
      return UnlinkColumn(claims, "custom_id", credential.Id);
    case CredentialKind::Google:
      return UnlinkColumn(claims, "google_id", googleId);
    case CredentialKind::Email: {
      const std::string address = LowerAscii(credential.Email);
      SqliteStatement stored(*_db, "SELECT password FROM users WHERE id = ? AND email = ?");
      stored.Bind(1, claims.userId).Bind(2, address);
      if (!stored.Step()) Fail(404, NotFound, "Email is not linked to this account");
      if (!PasswordMatches(stored.Text(0), credential.Password)) Fail(401, Unauthenticated, "Invalid credentials");
      return UnlinkColumn(claims, "email", address);
    }
    case CredentialKind::Device: {
      SqliteStatement find(*_db, "SELECT user_id FROM devices WHERE id = ?");
      find.Bind(1, credential.Id);
      if (!find.Step() || find.Text(0) != claims.userId) Fail(404, NotFound, "Device ID is not linked to this account");
      // Devices are rows of their own and do not pass through UnlinkColumn, so the check for the
      // last credential is made here.
      RefuseLastCredential(claims.userId);
      SqliteStatement(*_db, "DELETE FROM devices WHERE id = ?").Bind(1, credential.Id).Run();
      return;
    }
  }
}

// ---- server functions

RpcResult EmbeddedBackend::Rpc(const std::string& token, const std::string& id, const std::string& payload) {
  Claims claims;
  {
    std::lock_guard lock(_mutex);
    claims = Authorize(token);
  }
  // The lock is released by now, so the function can take its time and call the backend's other
  // methods. The user name is the current one, which Authorize read from the database.
  return RunRpc(id, payload, {claims.userId, claims.username, claims.vars, *this, false});
}

// Runs a function with no user behind it: id, name and vars are empty, and the last field is true
// where Rpc passes false, so that the function can tell the two apart.
RpcResult EmbeddedBackend::RpcWithHttpKey(const std::string& id, const std::string& payload) {
  return RunRpc(id, payload, {"", "", {}, *this, true});
}

void EmbeddedBackend::SetRpcObserver(std::function<void(const std::string&, const std::string&)> observer) {
  std::lock_guard lock(_mutex);
  _rpcObserver = std::move(observer);
}

// Both kinds of RPC call end here. The function and the observer are copied under the lock and
// called without it, so either may be replaced meanwhile. An unknown id throws 404 before the
// observer hears of it, while a payload that turns out too large has already been reported.
RpcResult EmbeddedBackend::RunRpc(const std::string& id, const std::string& payload, RpcContext context) {
  RpcFunction function;
  std::function<void(const std::string&, const std::string&)> observer;
  {
    std::lock_guard lock(_mutex);
    const auto found = _rpcs.find(id);
    if (found == _rpcs.end()) Fail(404, NotFound, "RPC function not found");
    function = found->second;
    observer = _rpcObserver;
  }
  if (observer) observer(id, payload);
  if (payload.size() > MaxValueBytes) BadInput("RPC payload is too large");
  return {id, function(context, payload)};
}

// ---- storage

std::vector<StorageObjectAck> EmbeddedBackend::WriteStorageObjects(const std::string& token,
                                                                   const std::vector<StorageObjectWrite>& objects) {
  // The whole call is one unit: all objects are validated before the transaction starts, and a
  // write refused later throws before Commit, so the earlier ones are not kept either. The owner
  // is always the token's user; a client cannot write for someone else or for the server.
  std::lock_guard lock(_mutex);
  const Claims claims = Authorize(token);
  for (const auto& object : objects) {
    if (object.Collection.empty() || object.Key.empty()) BadInput("Invalid collection or key value supplied");
    if (object.PermissionRead < 0 || object.PermissionRead > 2) BadInput("Invalid read permission supplied");
    if (object.PermissionWrite < 0 || object.PermissionWrite > 1) BadInput("Invalid write permission supplied");
    CheckJsonObject(object.Value, "Value");
  }
  std::vector<StorageObjectAck> acks;
  SqliteDatabase::Transaction transaction(*_db);
  for (const auto& object : objects) {
    SqliteStatement existing(*_db, "SELECT version, write FROM storage WHERE collection = ? AND key = ? AND user_id = ?");
    existing.Bind(1, object.Collection).Bind(2, object.Key).Bind(3, claims.userId);
    const bool exists = existing.Step();
    // Write permission 0 makes an object read-only for its own owner. WriteObjectAsServer does not
    // look at this permission.
    if (exists && existing.Int(1) == 0) Fail(403, PermissionDenied, "Storage write rejected");
    // "*" asks for a new object. A key named twice in one call with "*" fails on the second entry,
    // which already sees the row of the first.
    if (object.Version == "*" && exists) Fail(409, AlreadyExists, "Storage write rejected - version check failed");
    // A named version must be the current one, and a missing object has none. If two clients both
    // read version A and the first writes B, the second still names A and gets 409 instead of
    // overwriting B.
    if (!object.Version.empty() && object.Version != "*" && (!exists || existing.Text(0) != object.Version))
      Fail(409, AlreadyExists, "Storage write rejected - version check failed");
    // The version is a hash of the value, so the same text gives the same version, and writing a
    // value again unchanged does not disturb others who hold that version.
    const std::string version = crypto::Hash::Md5Hex(std::string_view(object.Value));
    const std::int64_t now = Now();
    // On a conflict `create_time` is left out of the update, so an overwritten object keeps the
    // time it was first stored.
    SqliteStatement(*_db,
                    "INSERT INTO storage (collection, key, user_id, value, version, read, write, create_time, "
                    "update_time) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (collection, key, user_id) DO "
                    "UPDATE SET value = excluded.value, version = excluded.version, read = excluded.read, write = "
                    "excluded.write, update_time = excluded.update_time")
        .Bind(1, object.Collection)
        .Bind(2, object.Key)
        .Bind(3, claims.userId)
        .Bind(4, object.Value)
        .Bind(5, version)
        .Bind(6, static_cast<std::int64_t>(object.PermissionRead))
        .Bind(7, static_cast<std::int64_t>(object.PermissionWrite))
        .Bind(8, now)
        .Bind(9, now)
        .Run();
    acks.push_back({object.Collection, object.Key, version, claims.userId});
  }
  transaction.Commit();
  return acks;
}

namespace {
// Relies on the column order of kObjectColumns, which is also the field order of StorageObject;
// change all three together.
StorageObject ReadObjectRow(const SqliteStatement& row) {
  return {row.Text(0), row.Text(1), row.Text(2), row.Text(3), row.Text(4),
          static_cast<int>(row.Int(5)), static_cast<int>(row.Int(6)), row.Int(7), row.Int(8)};
}
// Ends in a space because callers append their WHERE clause directly.
constexpr const char* kObjectColumns =
    "SELECT collection, key, user_id, value, version, read, write, create_time, update_time FROM storage ";
}  // namespace

std::vector<StorageObject> EmbeddedBackend::ReadStorageObjects(const std::string& token,
                                                               const std::vector<StorageObjectId>& ids) {
  std::lock_guard lock(_mutex);
  const Claims claims = Authorize(token);
  std::vector<StorageObject> objects;
  for (const auto& id : ids) {
    if (id.Collection.empty() || id.Key.empty()) BadInput("Invalid collection or key value supplied");
    SqliteStatement row(*_db, std::string(kObjectColumns) + "WHERE collection = ? AND key = ? AND user_id = ?");
    row.Bind(1, id.Collection).Bind(2, id.Key).Bind(3, id.UserId);
    // Objects that do not exist, like those the caller may not read below, are left out without an
    // error. The result can be shorter than the list of ids, so match by key and not by position.
    if (!row.Step()) continue;
    StorageObject object = ReadObjectRow(row);
    // Owners read their own objects unless only the server may; everyone else reads public ones only.
    const bool own = !id.UserId.empty() && id.UserId == claims.userId;
    if (object.PermissionRead == 2 || (own && object.PermissionRead == 1)) objects.push_back(std::move(object));
  }
  return objects;
}

// Lists one page of a collection that the caller may see: public objects, and with the caller's
// own user id also those readable by the owner. The cursor is the offset of the next page in
// Base64, so objects added or deleted between two pages shift what follows.
StorageObjectList EmbeddedBackend::ListStorageObjects(const std::string& token, const std::string& collection,
                                                      const std::string& userId, int limit,
                                                      const std::string& cursor) {
  std::lock_guard lock(_mutex);
  const Claims claims = Authorize(token);
  if (collection.empty()) BadInput("Invalid collection");
  if (limit < 1 || limit > 100) BadInput("Invalid limit - limit must be between 1 and 100");
  std::int64_t offset = 0;
  if (!cursor.empty()) {
    const auto decoded = JsonWebToken::Base64UrlDecode(cursor);
    // A cursor that is not a number, or is too large for one, makes stoll throw. That is turned
    // into the same 400 answer as a negative number.
    try {
      offset = decoded ? std::stoll(*decoded) : -1;
    } catch (const std::exception&) {
      offset = -1;
    }
    if (offset < 0) BadInput("Invalid cursor");
  }
  // Without a user id: the public objects of every owner, the server's among them.
  const bool everyOwner = userId.empty();
  const bool own = !everyOwner && userId == claims.userId;
  SqliteStatement rows(*_db, std::string(kObjectColumns) +
                                 "WHERE collection = ? AND (? OR user_id = ?) AND (read = 2 OR (? AND read = 1)) "
                                 "ORDER BY key, user_id LIMIT ? OFFSET ?");
  // One row more than asked for shows whether another page exists. With limit 10 and offset 20, up
  // to 11 rows are read; if the 11th is there it is dropped and the cursor holds "30", where it
  // comes first.
  rows.Bind(1, collection)
      .Bind(2, std::int64_t{everyOwner})
      .Bind(3, userId)
      .Bind(4, std::int64_t{own})
      .Bind(5, std::int64_t{limit} + 1)
      .Bind(6, offset);
  StorageObjectList list;
  while (rows.Step()) list.Objects.push_back(ReadObjectRow(rows));
  if (list.Objects.size() > static_cast<std::size_t>(limit)) {
    list.Objects.pop_back();
    list.Cursor = JsonWebToken::Base64UrlEncode(std::to_string(offset + limit));
  }
  return list;
}

// Deletes the caller's own objects in one transaction. Without a version, an object that does not
// exist is passed over, so repeating a delete does no harm. Any refusal throws before Commit.
void EmbeddedBackend::DeleteStorageObjects(const std::string& token, const std::vector<StorageObjectId>& ids) {
  std::lock_guard lock(_mutex);
  const Claims claims = Authorize(token);
  SqliteDatabase::Transaction transaction(*_db);
  for (const auto& id : ids) {
    if (id.Collection.empty() || id.Key.empty()) BadInput("Invalid collection or key value supplied");
    SqliteStatement existing(*_db, "SELECT write, version FROM storage WHERE collection = ? AND key = ? AND user_id = ?");
    existing.Bind(1, id.Collection).Bind(2, id.Key).Bind(3, claims.userId);
    const bool exists = existing.Step();
    // A delete that names a version is for that version only: one that moved on, or went, stays as it is,
    // and so does the rest of the call.
    if (!id.Version.empty() && (!exists || existing.Text(1) != id.Version))
      Fail(409, AlreadyExists, "Storage delete rejected - version check failed");
    if (!exists) continue;
    // An object the owner may not write may not be deleted by the owner either.
    if (existing.Int(0) == 0) Fail(403, PermissionDenied, "Storage delete rejected");
    SqliteStatement(*_db, "DELETE FROM storage WHERE collection = ? AND key = ? AND user_id = ?")
        .Bind(1, id.Collection)
        .Bind(2, id.Key)
        .Bind(3, claims.userId)
        .Run();
  }
  transaction.Commit();
}

// ---- accounts and users

User EmbeddedBackend::ReadUser(const std::string& userId) {
  // Builds the public view of a user and throws 404 when there is none. It reads `_sockets` as
  // well as the database, so the caller must hold `_mutex`.
  SqliteStatement row(*_db,
                      "SELECT id, username, display_name, avatar_url, metadata, create_time, update_time FROM users "
                      "WHERE id = ?");
  row.Bind(1, userId);
  if (!row.Step()) Fail(404, NotFound, "User account not found");
  User user;
  user.Id = row.Text(0);
  user.Username = row.Text(1);
  user.DisplayName = row.Text(2);
  user.AvatarUrl = row.Text(3);
  user.Metadata = row.Text(4);
  user.CreateTime = row.Int(5);
  user.UpdateTime = row.Int(6);
  // Online means at least one open socket, whichever sign-in opened it; nothing about it is
  // stored.
  for (const auto& [id, socket] : _sockets) user.Online = user.Online || socket->userId == userId;
  return user;
}

Account EmbeddedBackend::GetAccount(const std::string& token) {
  std::lock_guard lock(_mutex);
  const Claims claims = Authorize(token);
  Account account;
  account.User = ReadUser(claims.userId);
  // Credentials that are not linked are NULL in the table and come back as empty strings.
  SqliteStatement row(*_db, "SELECT IFNULL(email, ''), IFNULL(custom_id, '') FROM users WHERE id = ?");
  row.Bind(1, claims.userId);
  if (row.Step()) {
    account.Email = row.Text(0);
    account.CustomId = row.Text(1);
  }
  SqliteStatement devices(*_db, "SELECT id FROM devices WHERE user_id = ? ORDER BY id");
  devices.Bind(1, claims.userId);
  while (devices.Step()) account.DeviceIds.push_back(devices.Text(0));
  return account;
}

void EmbeddedBackend::DeleteAccount(const std::string& token) {
  std::string userId;
  {
    // The lock is given up before DeleteUser, which takes it itself and has to call the sinks
    // without it.
    std::lock_guard lock(_mutex);
    userId = Authorize(token).userId;
  }
  DeleteUser(userId);
}

// An absent value leaves its field alone. An empty display name or avatar clears the field,
// whereas an empty user name counts as not given, since every user must have one.
void EmbeddedBackend::UpdateAccount(const std::string& token, const std::optional<std::string>& username,
                                    const std::optional<std::string>& displayName,
                                    const std::optional<std::string>& avatarUrl) {
  std::lock_guard lock(_mutex);
  const Claims claims = Authorize(token);
  if (username && !username->empty()) {
    CheckLength(*username, 1, 128, "Username");
    // Keeping one's own name is allowed, so only another owner is a conflict.
    if (auto owner = FindUser("username", *username); owner && *owner != claims.userId)
      Fail(409, AlreadyExists, "Username is already in use");
    SqliteStatement(*_db, "UPDATE users SET username = ? WHERE id = ?").Bind(1, *username).Bind(2, claims.userId).Run();
  }
  if (displayName) {
    CheckLength(*displayName, 0, 255, "Display name");
    SqliteStatement(*_db, "UPDATE users SET display_name = ? WHERE id = ?").Bind(1, *displayName).Bind(2, claims.userId).Run();
  }
  if (avatarUrl) {
    CheckLength(*avatarUrl, 0, 512, "Avatar URL");
    SqliteStatement(*_db, "UPDATE users SET avatar_url = ? WHERE id = ?").Bind(1, *avatarUrl).Bind(2, claims.userId).Run();
  }
  SqliteStatement(*_db, "UPDATE users SET update_time = ? WHERE id = ?").Bind(1, Now()).Bind(2, claims.userId).Run();
}

std::vector<User> EmbeddedBackend::GetUsers(const std::string& token, const std::vector<std::string>& ids,
                                            const std::vector<std::string>& usernames) {
  std::lock_guard lock(_mutex);
  Authorize(token);
  // The limit applies to ids and names together, and is checked before any lookup.
  if (ids.size() + usernames.size() > 100) BadInput("Too many users requested");
  std::vector<User> users;
  std::set<std::string> seen;
  // Unknown users are left out, and a user asked for by id and again by name appears once. Those
  // found by id come first, in the order of the request.
  const auto add = [&](const std::optional<std::string>& id) {
    if (id && seen.insert(*id).second) users.push_back(ReadUser(*id));
  };
  for (const auto& id : ids) add(FindUser("id", id));
  for (const auto& name : usernames) add(FindUser("username", name));
  return users;
}

// For the server's side: it takes no token and checks no permission. An id without a user matches
// no row and changes nothing, without an error. An absent avatar is left as it is, while an empty
// one clears it.
void EmbeddedBackend::SetUserMetadata(const std::string& userId, const std::string& metadata,
                                      const std::optional<std::string>& avatarUrl) {
  CheckJsonObject(metadata, "Metadata");
  std::lock_guard lock(_mutex);
  SqliteStatement(*_db, "UPDATE users SET metadata = ?, update_time = ? WHERE id = ?")
      .Bind(1, metadata)
      .Bind(2, Now())
      .Bind(3, userId)
      .Run();
  if (avatarUrl)
    SqliteStatement(*_db, "UPDATE users SET avatar_url = ? WHERE id = ?").Bind(1, *avatarUrl).Bind(2, userId).Run();
}

// Removes a user and the rows that belong to the account in one transaction, then closes the
// user's sockets. A new table with rows for each user needs its own line here. Tokens still in
// circulation stop working because Authorize no longer finds the user.
void EmbeddedBackend::DeleteUser(const std::string& userId) {
  std::vector<std::shared_ptr<IRealtimeSink>> closed;
  {
    std::lock_guard lock(_mutex);
    SqliteDatabase::Transaction transaction(*_db);
    SqliteStatement(*_db, "DELETE FROM storage WHERE user_id = ?").Bind(1, userId).Run();
    SqliteStatement(*_db, "DELETE FROM notifications WHERE user_id = ?").Bind(1, userId).Run();
    SqliteStatement(*_db, "DELETE FROM devices WHERE user_id = ?").Bind(1, userId).Run();
    SqliteStatement(*_db, "DELETE FROM tournament_records WHERE owner_id = ?").Bind(1, userId).Run();
    SqliteStatement(*_db, "DELETE FROM tournament_members WHERE user_id = ?").Bind(1, userId).Run();
    SqliteStatement(*_db, "DELETE FROM group_members WHERE user_id = ?").Bind(1, userId).Run();
    // A friendship names two users, so rows are removed in which this one stands on either side.
    SqliteStatement(*_db, "DELETE FROM friends WHERE user_id = ? OR friend_id = ?").Bind(1, userId).Bind(2, userId).Run();
    SqliteStatement(*_db, "DELETE FROM users WHERE id = ?").Bind(1, userId).Run();
    transaction.Commit();
    for (auto it = _sockets.begin(); it != _sockets.end();) {
      if (it->second->userId == userId) {
        closed.push_back(it->second->sink);
        it = _sockets.erase(it);
      } else {
        ++it;
      }
    }
  }
  for (auto& sink : closed) sink->OnClosed();
}

// Reads past the permissions, so it also returns objects that no client may read. An empty
// `userId` means an object of the server.
std::optional<StorageObject> EmbeddedBackend::ReadObjectAsServer(const std::string& collection,
                                                                 const std::string& key, const std::string& userId) {
  std::lock_guard lock(_mutex);
  SqliteStatement row(*_db, std::string(kObjectColumns) + "WHERE collection = ? AND key = ? AND user_id = ?");
  row.Bind(1, collection).Bind(2, key).Bind(3, userId);
  if (!row.Step()) return std::nullopt;
  return ReadObjectRow(row);
}

// Inserts a server-owned object with `sql`, an insert into storage of its nine columns in order. Called
// under the lock.
void EmbeddedBackend::InsertObjectAsServer(const StorageObject& object, std::string_view sql) {
  // The version and both times are worked out here, whatever the object holds in those fields. The
  // placeholders are bound by position, so the insert must name its columns in exactly this order.
  const std::int64_t now = Now();
  SqliteStatement(*_db, sql)
      .Bind(1, object.Collection)
      .Bind(2, object.Key)
      .Bind(3, object.UserId)
      .Bind(4, object.Value)
      .Bind(5, crypto::Hash::Md5Hex(std::string_view(object.Value)))
      .Bind(6, static_cast<std::int64_t>(object.PermissionRead))
      .Bind(7, static_cast<std::int64_t>(object.PermissionWrite))
      .Bind(8, now)
      .Bind(9, now)
      .Run();
}

// Writes over whatever is stored, without a look at permissions or versions, but gives the object
// a new version, so a client that still names the old one gets a conflict.
void EmbeddedBackend::WriteObjectAsServer(const StorageObject& object) {
  std::lock_guard lock(_mutex);
  InsertObjectAsServer(object,
                       "INSERT INTO storage (collection, key, user_id, value, version, read, write, create_time, "
                       "update_time) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (collection, key, user_id) DO "
                       "UPDATE SET value = excluded.value, version = excluded.version, read = excluded.read, write = "
                       "excluded.write, update_time = excluded.update_time");
}

// Returns true when the object was new and false when one was there, which then stays untouched.
// This settles a race: of two calls for the same key, one gets true.
bool EmbeddedBackend::CreateObjectAsServer(const StorageObject& object) {
  std::lock_guard lock(_mutex);
  InsertObjectAsServer(object,
                       "INSERT INTO storage (collection, key, user_id, value, version, read, write, create_time, "
                       "update_time) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (collection, key, user_id) DO "
                       "NOTHING");
  // Reports on the last statement of this connection, so it has to be read under the same lock as
  // the insert.
  return _db->Changes() > 0;
}

// ---- notifications

void EmbeddedBackend::SendNotification(const std::string& userId, Notification notification) {
  // Stores the notification if it is persistent, then hands it to the user's open sockets. One
  // that is not persistent goes to those sockets only; a user with none does not get it later. The
  // creation time is set here, and an id is made unless one was given.
  CheckJsonObject(notification.Content, "Notification content");
  if (notification.Id.empty()) notification.Id = NewUuid();
  notification.CreateTime = Now();
  std::vector<std::shared_ptr<IRealtimeSink>> sinks;
  {
    std::lock_guard lock(_mutex);
    if (notification.Persistent) {
      // The number comes from the highest `seq` in the whole table, not of this user, so one
      // user's list can have gaps.
      SqliteStatement(*_db,
                      "INSERT INTO notifications (id, user_id, subject, content, code, sender_id, create_time, seq) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?, (SELECT IFNULL(MAX(seq), 0) + 1 FROM notifications))")
          .Bind(1, notification.Id)
          .Bind(2, userId)
          .Bind(3, notification.Subject)
          .Bind(4, notification.Content)
          .Bind(5, static_cast<std::int64_t>(notification.Code))
          .Bind(6, notification.SenderId)
          .Bind(7, notification.CreateTime)
          .Run();
    }
    // Taken under the lock as shared pointers, so the sinks stay alive even if a socket closes
    // before they are called.
    sinks = SinksOfUser(userId);
  }
  for (auto& sink : sinks) sink->OnNotification(notification);
}

std::optional<std::string> EmbeddedBackend::FindUserIdByUsername(const std::string& username) {
  std::lock_guard lock(_mutex);
  return FindUser("username", username);
}

// Returns the user's stored notifications, oldest first, from behind the cursor. The cursor comes
// back on each call, even with an empty page: a client keeps it and later asks for what is newer.
// With nothing new it marks the same place as before.
NotificationList EmbeddedBackend::ListNotifications(const std::string& token, int limit, const std::string& cursor) {
  std::lock_guard lock(_mutex);
  const Claims claims = Authorize(token);
  if (limit < 1 || limit > 100) BadInput("Invalid limit - limit must be between 1 and 100");
  std::int64_t after = 0;
  if (!cursor.empty()) {
    const auto decoded = JsonWebToken::Base64UrlDecode(cursor);
    try {
      after = decoded ? std::stoll(*decoded) : -1;
    } catch (const std::exception&) {
      after = -1;
    }
    if (after < 0) BadInput("Invalid cursor");
  }
  SqliteStatement rows(*_db,
                       "SELECT id, subject, content, code, sender_id, create_time, seq FROM notifications WHERE "
                       "user_id = ? AND seq > ? ORDER BY seq LIMIT ?");
  rows.Bind(1, claims.userId).Bind(2, after).Bind(3, std::int64_t{limit});
  NotificationList list;
  std::int64_t last = after;
  while (rows.Step()) {
    // Only persistent notifications are ever stored, hence the fixed true at the end.
    list.Notifications.push_back(
        {rows.Text(0), rows.Text(1), rows.Text(2), static_cast<int>(rows.Int(3)), rows.Text(4), rows.Int(5), true});
    last = rows.Int(6);
  }
  list.CacheableCursor = JsonWebToken::Base64UrlEncode(std::to_string(last));
  return list;
}

void EmbeddedBackend::DeleteNotifications(const std::string& token, const std::vector<std::string>& ids) {
  std::lock_guard lock(_mutex);
  const Claims claims = Authorize(token);
  // The user id in the condition keeps this to the caller's own; an id that belongs to another
  // user deletes nothing and raises no error.
  for (const auto& id : ids)
    SqliteStatement(*_db, "DELETE FROM notifications WHERE id = ? AND user_id = ?").Bind(1, id).Bind(2, claims.userId).Run();
}

// ---- chat

namespace {
// Who may see a channel: direct channels only their two users, rooms everyone. Groups arrive with teams.
bool MayUseChannel(const std::string& channelId, const std::string& userId) {
  // In "2.ann.bob." the second dot is at 5 and the third at 9, which gives "ann" and "bob"; the
  // user must be one of them. An id with too few dots is refused.
  if (channelId.starts_with("2.")) {
    const auto second = channelId.find('.', 2);
    const auto third = second == std::string::npos ? std::string::npos : channelId.find('.', second + 1);
    if (third == std::string::npos) return false;
    return channelId.substr(2, second - 2) == userId || channelId.substr(second + 1, third - second - 1) == userId;
  }
  // Group channels pass by their prefix alone, so the caller has to check the membership itself,
  // as ListChannelMessages does.
  return channelId.starts_with("1.") || channelId.starts_with("3.");
}
}  // namespace

ChannelMessageList EmbeddedBackend::ListChannelMessages(const std::string& token, const std::string& channelId,
                                                        int limit, bool forward, const std::string& cursor) {
  std::lock_guard lock(_mutex);
  const Claims claims = Authorize(token);
  if (!MayUseChannel(channelId, claims.userId)) Fail(403, PermissionDenied, "Channel not accessible");
  if (channelId.starts_with("3.")) {
    const auto state = MemberState(GroupOfChannel(channelId), claims.userId);
    // The states are ordered by rank, so what lies above Member is JoinRequest: someone who has
    // asked to join but is not in yet.
    if (!state || *state > GroupMemberState::Member) Fail(403, PermissionDenied, "Channel not accessible");
  }
  if (limit < 1 || limit > 100) BadInput("Invalid limit - limit must be between 1 and 100");
  // Without a cursor, forward reading starts before the first message and backward reading after
  // the last. The cursor is the `seq` of the last message returned and holds no direction, so the
  // next page must ask with the same `forward`.
  std::int64_t from = forward ? 0 : INT64_MAX;
  if (!cursor.empty()) {
    const auto decoded = JsonWebToken::Base64UrlDecode(cursor);
    try {
      from = decoded ? std::stoll(*decoded) : -1;
    } catch (const std::exception&) {
      from = -1;
    }
    if (from < 0) BadInput("Invalid cursor");
  }
  SqliteStatement rows(*_db, std::string("SELECT id, code, sender_id, username, content, create_time, seq FROM "
                                         "messages WHERE channel_id = ? AND seq ") +
                                 (forward ? "> ? ORDER BY seq ASC" : "< ? ORDER BY seq DESC") + " LIMIT ?");
  // One row beyond the limit is requested to learn whether more follow. Backward with limit 2 over
  // messages 1 to 5: 5 and 4 are returned, row 3 sets the cursor to 4, and the next page starts
  // below 4 with 3.
  rows.Bind(1, channelId).Bind(2, from).Bind(3, std::int64_t{limit} + 1);
  ChannelMessageList list;
  std::int64_t lastSeq = from;
  while (rows.Step()) {
    if (list.Messages.size() == static_cast<std::size_t>(limit)) {
      list.NextCursor = JsonWebToken::Base64UrlEncode(std::to_string(lastSeq));
      break;
    }
    ChannelMessage message;
    message.ChannelId = channelId;
    message.MessageId = rows.Text(0);
    message.Code = static_cast<int>(rows.Int(1));
    message.SenderId = rows.Text(2);
    message.Username = rows.Text(3);
    message.Content = rows.Text(4);
    message.CreateTime = message.UpdateTime = rows.Int(5);
    message.Persistent = true;
    lastSeq = rows.Int(6);
    list.Messages.push_back(std::move(message));
  }
  return list;
}

// Gives one sink for each open socket, so a user signed in twice is told on both. Like
// SinksOfChannel, it must be called under `_mutex`, and the sinks called after it is released.
std::vector<std::shared_ptr<IRealtimeSink>> EmbeddedBackend::SinksOfUser(const std::string& userId) {
  std::vector<std::shared_ptr<IRealtimeSink>> sinks;
  for (const auto& [id, socket] : _sockets)
    if (socket->userId == userId) sinks.push_back(socket->sink);
  return sinks;
}

std::vector<std::shared_ptr<IRealtimeSink>> EmbeddedBackend::SinksOfChannel(const std::string& channelId) {
  std::vector<std::shared_ptr<IRealtimeSink>> sinks;
  for (const auto& [id, socket] : _sockets)
    if (socket->channels.contains(channelId)) sinks.push_back(socket->sink);
  return sinks;
}

// Opens a socket for the token's user and returns the id that the chat calls take in place of a
// token. The token's id is kept so that SessionLogout can close the socket.
std::string EmbeddedBackend::ConnectSocket(const std::string& token, std::shared_ptr<IRealtimeSink> sink) {
  std::lock_guard lock(_mutex);
  const Claims claims = Authorize(token);
  auto connection = std::make_shared<SocketConnection>();
  connection->sessionId = NewUuid();
  connection->userId = claims.userId;
  connection->username = claims.username;
  connection->tokenId = claims.tokenId;
  connection->sink = std::move(sink);
  _sockets[connection->sessionId] = connection;
  return connection->sessionId;
}

// Does not call OnClosed, unlike a logout or DropSockets, since here the client itself ends the
// connection. An unknown id is ignored.
void EmbeddedBackend::DisconnectSocket(const std::string& socketSessionId) {
  std::lock_guard lock(_mutex);
  _sockets.erase(socketSessionId);
}

void EmbeddedBackend::DropSockets() {
  std::map<std::string, std::shared_ptr<SocketConnection>> dropped;
  {
    std::lock_guard lock(_mutex);
    // Swapping empties the map in one step. A sink that reconnects from OnClosed then adds a new
    // socket to the empty map and is not in the list being walked.
    dropped.swap(_sockets);
  }
  for (auto& [id, socket] : dropped) socket->sink->OnClosed();
}

// Works out the channel's id, adds the socket to it and returns who else is there. Under the lock
// it only prepares the presence event and the chat request; both are sent after the lock is
// released. A refusal throws before the socket is changed.
Channel EmbeddedBackend::JoinChat(const std::string& socketSessionId, const std::string& target, ChannelType type,
                                  bool persistence, bool hidden) {
  std::vector<std::shared_ptr<IRealtimeSink>> others;
  ChannelPresenceEvent presence;
  Channel channel;
  std::optional<Notification> chatRequest;  // to the other user of a direct channel who is not in it
  std::string chatRequestTarget;
  {
    std::lock_guard lock(_mutex);
    const auto found = _sockets.find(socketSessionId);
    if (found == _sockets.end()) Fail(401, Unauthenticated, "Socket is not connected");
    SocketConnection& socket = *found->second;
    switch (type) {
      case ChannelType::DirectMessage: {
        if (target == socket.userId || !FindUser("id", target)) BadInput("Invalid user ID for direct chat");
        // Sorting the two ids gives both sides the same channel: a writing to b and b writing to a
        // both get "2.a.b.".
        const auto& [one, two] = std::minmax(socket.userId, target);
        channel.Id = ChannelId(type, one, two, "");
        channel.UserIdOne = one;
        channel.UserIdTwo = two;
        break;
      }
      case ChannelType::Group: {
        // Only the group's members (not those who only asked to join) may enter its channel.
        const auto state = target.find('.') == std::string::npos ? MemberState(target, socket.userId) : std::nullopt;
        if (!state || *state > GroupMemberState::Member) Fail(403, PermissionDenied, "Not a member of the group");
        channel.Id = ChannelId(type, target, "", "");
        channel.GroupId = target;
        break;
      }
      case ChannelType::Room:
        // Dots are refused for the same reason: the room's name is later read back as the text
        // after the last dot.
        if (target.empty() || target.size() > 64 || target.find('.') != std::string::npos)
          BadInput("Invalid room name");
        channel.Id = ChannelId(type, "", "", target);
        channel.RoomName = target;
        break;
      default:
        BadInput("Unsupported channel type");
    }
    socket.channels.insert(channel.Id);
    channel.Self = {socket.userId, socket.sessionId, socket.username, persistence, ""};
    for (const auto& [id, other] : _sockets) {
      if (other->channels.contains(channel.Id) && id != socketSessionId) {
        channel.Presences.push_back({other->userId, other->sessionId, other->username, persistence, ""});
        others.push_back(other->sink);
      }
    }
    if (type == ChannelType::DirectMessage) {
      const bool otherIsIn = std::any_of(channel.Presences.begin(), channel.Presences.end(),
                                         [&](const UserPresence& p) { return p.UserId == target; });
      // The request is persistent, so it waits in the other user's list when that user is offline.
      if (!otherIsIn) {
        Notification request;
        request.Subject = socket.username + " wants to chat";
        request.Content = json::Dump(json::Json{{"username", socket.username}});
        request.Code = DirectChatRequestCode;
        request.SenderId = socket.userId;
        request.Persistent = true;
        chatRequest = std::move(request);
        chatRequestTarget = target;
      }
    }
    // A hidden join sends no presence event to the others, yet the one who joins still gets the
    // list of who is there.
    if (hidden) others.clear();
    presence.ChannelId = channel.Id;
    presence.Joins.push_back(channel.Self);
  }
  for (auto& sink : others) sink->OnChannelPresence(presence);
  if (chatRequest) SendNotification(chatRequestTarget, std::move(*chatRequest));
  return channel;
}

// Sets the filter for channels whose id starts with the prefix, such as "3." for all groups.
// Setting the same prefix again replaces the earlier filter.
void EmbeddedBackend::SetChannelWriteFilter(std::string channelPrefix, ChannelWriteFilter filter) {
  std::lock_guard lock(_mutex);
  _channelWriteFilters[std::move(channelPrefix)] = std::move(filter);
}

void EmbeddedBackend::LeaveChat(const std::string& socketSessionId, const std::string& channelId) {
  std::vector<std::shared_ptr<IRealtimeSink>> others;
  ChannelPresenceEvent presence;
  {
    std::lock_guard lock(_mutex);
    const auto found = _sockets.find(socketSessionId);
    if (found == _sockets.end()) Fail(401, Unauthenticated, "Socket is not connected");
    SocketConnection& socket = *found->second;
    // Leaving a channel the socket is not in does nothing and tells nobody. Because the channel is
    // erased before the sinks are gathered, the leaving socket gets no event about itself.
    if (!socket.channels.erase(channelId)) return;
    presence.ChannelId = channelId;
    presence.Leaves.push_back({socket.userId, socket.sessionId, socket.username, false, ""});
    others = SinksOfChannel(channelId);
  }
  for (auto& sink : others) sink->OnChannelPresence(presence);
}

// Sends in two steps under the lock with the filter between them. The first checks that the socket
// has joined and picks the filter; the second stores the message and gathers the sinks. The
// sender's socket is in the channel too, so it receives its own message.
ChannelMessageAck EmbeddedBackend::WriteChatMessage(const std::string& socketSessionId, const std::string& channelId,
                                                    const std::string& content) {
  CheckJsonObject(content, "Message content");
  ChannelWriteFilter filter;
  ChannelWrite write;
  {
    std::lock_guard lock(_mutex);
    const auto found = _sockets.find(socketSessionId);
    if (found == _sockets.end()) Fail(401, Unauthenticated, "Socket is not connected");
    const SocketConnection& socket = *found->second;
    if (!socket.channels.contains(channelId)) BadInput("Must join channel before sending messages");
    // The loop does not stop at a match: if several prefixes fit, the last one visited decides.
    for (const auto& [prefix, check] : _channelWriteFilters)
      if (channelId.starts_with(prefix)) filter = check;
    write = {socket.userId, socket.username, channelId, content};
  }
  // Runs without the lock, so a filter may use the backend. What it returns is what gets stored
  // and sent, and is therefore checked again; a filter that throws stops the message.
  const std::string stored = filter ? filter(write) : content;
  if (filter) CheckJsonObject(stored, "Message content");
  std::vector<std::shared_ptr<IRealtimeSink>> sinks;
  ChannelMessage message;
  {
    std::lock_guard lock(_mutex);
    // The socket may have closed or left the channel while the filter ran, so both checks are
    // repeated.
    const auto found = _sockets.find(socketSessionId);
    if (found == _sockets.end()) Fail(401, Unauthenticated, "Socket is not connected");
    SocketConnection& socket = *found->second;
    if (!socket.channels.contains(channelId)) BadInput("Must join channel before sending messages");
    message.ChannelId = channelId;
    message.MessageId = NewUuid();
    message.SenderId = socket.userId;
    message.Username = socket.username;
    message.Content = stored;
    message.CreateTime = message.UpdateTime = Now();
    message.Persistent = true;
    if (channelId.starts_with("2.")) {
      // The same split as in MayUseChannel. The third dot is sure to exist, because a socket can
      // join only ids that JoinChat has built.
      const auto second = channelId.find('.', 2);
      const auto third = channelId.find('.', second + 1);
      message.UserIdOne = channelId.substr(2, second - 2);
      message.UserIdTwo = channelId.substr(second + 1, third - second - 1);
    } else if (channelId.starts_with("3.")) {
      message.GroupId = GroupOfChannel(channelId);
    } else {
      message.RoomName = channelId.substr(channelId.rfind('.') + 1);
    }
    SqliteStatement(*_db,
                    "INSERT INTO messages (id, channel_id, code, sender_id, username, content, create_time) VALUES "
                    "(?, ?, 0, ?, ?, ?, ?)")
        .Bind(1, message.MessageId)
        .Bind(2, channelId)
        .Bind(3, message.SenderId)
        .Bind(4, message.Username)
        .Bind(5, stored)
        .Bind(6, message.CreateTime)
        .Run();
    sinks = SinksOfChannel(channelId);
  }
  for (auto& sink : sinks) sink->OnChannelMessage(message);
  return {channelId, message.MessageId, message.Username, message.CreateTime, true};
}

// Deletes a message from the history if this socket has joined its channel and this user sent it.
// The message is looked up by id and channel together, so an id from another channel gives 404.
ChannelMessageAck EmbeddedBackend::RemoveChatMessage(const std::string& socketSessionId, const std::string& channelId,
                                                     const std::string& messageId) {
  std::lock_guard lock(_mutex);
  const auto found = _sockets.find(socketSessionId);
  if (found == _sockets.end()) Fail(401, Unauthenticated, "Socket is not connected");
  const SocketConnection& socket = *found->second;
  if (!socket.channels.contains(channelId)) BadInput("Must join channel before removing messages");
  SqliteStatement row(*_db, "SELECT sender_id, username, create_time FROM messages WHERE id = ? AND channel_id = ?");
  row.Bind(1, messageId).Bind(2, channelId);
  if (!row.Step()) Fail(404, NotFound, "Could not find message to remove in channel history");
  if (row.Text(0) != socket.userId) Fail(403, PermissionDenied, "Only the sender may remove a message");
  // Copied out of the row before it is deleted: the acknowledgement carries the name and time
  // stored with the message, not the sender's present name.
  ChannelMessageAck ack{channelId, messageId, row.Text(1), row.Int(2), true};
  SqliteStatement(*_db, "DELETE FROM messages WHERE id = ? AND sender_id = ?").Bind(1, messageId).Bind(2, socket.userId).Run();
  return ack;
}

}  // namespace tilvane::backend
