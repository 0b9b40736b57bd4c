/*
 * Stores preferences as rows of key, kind and value in an SQLite database. The constructor opens
 * and checks the file, and if the file is at fault it sets it aside and tries once more with a new
 * one. From then on three statements prepared by Open serve the calls: getters go through Seek and
 * then Holds, changes go through Write, and a ResetOnExit in each call readies the shared
 * statement for the next. Connection and statements are shared without a lock, so calls from
 * different threads must not overlap.
 */
#include "engine/SqlitePreferences.h"

#include <sqlite3.h>

#include <iostream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace Engine {

namespace {

// The value column has no declared type, so SQLite keeps each value in the form it was bound
// instead of converting it.
constexpr const char* CREATE_TABLE =
    "CREATE TABLE IF NOT EXISTS preferences ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value)";
constexpr const char* SELECT_ENTRY = "SELECT kind, value FROM preferences WHERE key = ?1";
// Writing to an existing key replaces the kind as well as the value, so text saved over an old
// float leaves no float behind.
constexpr const char* UPSERT_ENTRY =
    "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* DELETE_ENTRY = "DELETE FROM preferences WHERE key = ?1";
// Files SQLite keeps beside the database; they travel with it when it is set aside.
constexpr const char* SIDE_FILE_SUFFIXES[] = {"-wal", "-shm", "-journal"};
constexpr int BUSY_TIMEOUT_MILLISECONDS = 2000;

// Why a file could not be opened, with SQLite's result code.
class OpenFailure : public std::runtime_error {
 public:
  OpenFailure(int code, const std::string& reason) : std::runtime_error(reason), _code(code) {}
  // Locks, memory and disk space are passing troubles of the machine, not of the file.
  bool IsFileAtFault() const {
    // The low byte of an extended result code is its primary code: SQLITE_BUSY_RECOVERY is 261,
    // and 261 & 0xff is 5, SQLITE_BUSY.
    switch (_code & 0xff) {
      case SQLITE_BUSY:
      case SQLITE_LOCKED:
      case SQLITE_NOMEM:
      case SQLITE_FULL:
      case SQLITE_INTERRUPT:
        return false;
      // This takes in SQLITE_CANTOPEN, which a missing folder also gives, so the constructor
      // checks separately that there is a file to move.
      default:
        return true;
    }
  }

 private:
  int _code;
};

// Leaves a prepared statement ready for its next use however the call ends.
class ResetOnExit {
 public:
  explicit ResetOnExit(sqlite3_stmt* statement) : _statement(statement) {}
  ~ResetOnExit() {
    // A statement left in mid-step refuses new bindings and can hold its read lock. Clearing the
    // bindings then drops the pointers to the caller's strings, which were bound without a copy.
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
  }
  ResetOnExit(const ResetOnExit&) = delete;
  ResetOnExit& operator=(const ResetOnExit&) = delete;

 private:
  sqlite3_stmt* _statement;
};

std::string Describe(sqlite3* database, int code) {
  // The handle is null when SQLite could not allocate a connection; then only the general text for
  // the code is left.
  return database != nullptr ? sqlite3_errmsg(database) : sqlite3_errstr(code);
}

void Execute(sqlite3* database, const char* sql) {
  const int code = sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) throw OpenFailure(code, Describe(database, code));
}

sqlite3_stmt* Prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  const int code = sqlite3_prepare_v3(database, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  if (code != SQLITE_OK) throw OpenFailure(code, Describe(database, code));
  return statement;
}

// The integrity report lists every damaged page; its first finding is enough to say why.
std::string FirstProblem(const std::string& report) {
  std::istringstream lines(report);
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.starts_with("***")) return line;  // "*** in database main ***" only names the database
  }
  return report;
}

void CheckIntegrity(sqlite3* database) {
  sqlite3_stmt* check = Prepare(database, "PRAGMA integrity_check");
  const int code = sqlite3_step(check);
  // Copied here because the column's text belongs to the statement and goes with it at finalize. A
  // sound database gives a single row, "ok".
  const std::string verdict =
      code == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : std::string();
  // Finalized ahead of both throws, so no path leaks the statement.
  sqlite3_finalize(check);
  if (code != SQLITE_ROW) throw OpenFailure(code, Describe(database, code));
  if (verdict != "ok") throw OpenFailure(SQLITE_CORRUPT, "it failed its integrity check: " + FirstProblem(verdict));
}

// With an error_code a failed lookup reads as false instead of throwing; Exists below works the
// same way.
bool IsRegularFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, const std::string& suffix) {
  std::filesystem::path result = path;
  result += suffix;
  return result;
}

// The first of "x.corrupt", "x.corrupt2", ... that neither it nor a side file of it exists.
std::filesystem::path FreeAsideName(const std::filesystem::path& path) {
  for (int number = 1;; ++number) {
    const std::filesystem::path candidate =
        WithSuffix(path, number == 1 ? ".corrupt" : ".corrupt" + std::to_string(number));
    bool taken = Exists(candidate);
    // A leftover "x.corrupt-wal" alone makes "x.corrupt" taken, or moving the new log there could
    // replace it.
    for (const char* suffix : SIDE_FILE_SUFFIXES) taken = taken || Exists(WithSuffix(candidate, suffix));
    if (!taken) return candidate;
  }
}

}  // namespace

SqlitePreferences::SqlitePreferences(std::filesystem::path path) : _path(std::move(path)) {
  try {
    Open();
    return;
  } catch (const OpenFailure& failure) {
    // Closing would checkpoint the log into the damaged file and delete it: leave both as they are.
    if (_database != nullptr) sqlite3_db_config(_database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A constructor that throws never runs its destructor, so the connection has to be released by
    // hand. It must also be closed before the file is renamed.
    Close();
    // A held lock, a full disk or a missing folder ends here with an exception, and the file stays
    // where it is.
    if (!failure.IsFileAtFault() || !IsRegularFile(_path)) {
      throw std::runtime_error("Cannot open the preferences file \"" + _path.string() + "\": " + failure.what());
    }
    SetAside(failure.what());
  }
  try {
    Open();
  } catch (const OpenFailure& failure) {
    Close();
    throw std::runtime_error("Cannot start a new preferences file \"" + _path.string() + "\": " + failure.what());
  }
}

SqlitePreferences::~SqlitePreferences() { Close(); }

void SqlitePreferences::Open() {
  // SQLite can hand back a handle even when opening fails; it is kept in _database so that Close
  // releases it.
  const int code = sqlite3_open_v2(_path.c_str(), &_database,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (code != SQLITE_OK) throw OpenFailure(code, Describe(_database, code));
  sqlite3_extended_result_codes(_database, 1);
  sqlite3_busy_timeout(_database, BUSY_TIMEOUT_MILLISECONDS);
  // Runs before the statements below that may write, so a damaged file is found before it is
  // changed.
  CheckIntegrity(_database);
  // The write-ahead log with a sync at every commit: each write is on disk when it returns,
  // at the price of one sync per write rather than the rollback journal's several.
  Execute(_database, "PRAGMA journal_mode = WAL");
  Execute(_database, "PRAGMA synchronous = FULL");
  Execute(_database, CREATE_TABLE);
  // Preparing compiles against the schema, so the table has to exist by now.
  _select = Prepare(_database, SELECT_ENTRY);
  _upsert = Prepare(_database, UPSERT_ENTRY);
  _delete = Prepare(_database, DELETE_ENTRY);
}

// Statements go first, because sqlite3_close refuses while any remain. Finalizing or closing null
// does nothing, so this also works after an Open that stopped halfway.
void SqlitePreferences::Close() noexcept {
  for (sqlite3_stmt** statement : {&_select, &_upsert, &_delete}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  sqlite3_close(_database);
  _database = nullptr;
}

void SqlitePreferences::SetAside(const std::string& reason) const {
  const std::filesystem::path aside = FreeAsideName(_path);
  std::error_code error;
  // The database moves first: if that fails, its side files are still beside it under their old
  // names.
  std::filesystem::rename(_path, aside, error);
  if (error) {
    throw std::runtime_error("Cannot open the preferences file \"" + _path.string() + "\" (" + reason +
                             ") nor move it aside: " + error.message());
  }
  // "x-wal" becomes "x.corrupt-wal", so the log stays paired with its database and is not taken
  // for the new file's.
  for (const char* suffix : SIDE_FILE_SUFFIXES) {
    if (Exists(WithSuffix(_path, suffix))) std::filesystem::rename(WithSuffix(_path, suffix), WithSuffix(aside, suffix));
  }
  std::cerr << "Preferences: the file \"" << _path.string() << "\" could not be used (" << reason
            << "). It has been kept as \"" << aside.string() << "\" and a new preferences file has been started.\n";
}

// The message is built before the exception unwinds, so the caller's ResetOnExit has not yet
// touched the connection's last error.
void SqlitePreferences::Fail(const std::string& action, const std::string& key) const {
  throw std::runtime_error("Cannot " + action + " the preference \"" + key + "\" in \"" + _path.string() +
                           "\": " + sqlite3_errmsg(_database));
}

bool SqlitePreferences::Seek(const std::string& key) const {
  // SQLITE_STATIC means the key is not copied: it must stay alive until the caller's ResetOnExit
  // clears the binding.
  if (sqlite3_bind_text64(_select, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8) != SQLITE_OK) {
    Fail("read", key);
  }
  const int code = sqlite3_step(_select);
  // SQLITE_DONE only means that the key has no row.
  if (code != SQLITE_ROW && code != SQLITE_DONE) Fail("read", key);
  return code == SQLITE_ROW;
}

// Meaningful only after Seek returned true, while the statement still stands on the row.
bool SqlitePreferences::Holds(Kind kind) const { return sqlite3_column_int(_select, 0) == static_cast<int>(kind); }

void SqlitePreferences::Write(sqlite3_stmt* statement, const std::string& key) const {
  if (sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8) != SQLITE_OK ||
      sqlite3_step(statement) != SQLITE_DONE) {
    Fail("write", key);
  }
}

int SqlitePreferences::GetInt(const std::string& key, int defaultValue) const {
  const ResetOnExit reset(_select);
  // Holds is asked only once Seek has found a row. An entry of another kind gives the default and
  // is not converted.
  return Seek(key) && Holds(Kind::INTEGER) ? sqlite3_column_int(_select, 1) : defaultValue;
}

float SqlitePreferences::GetFloat(const std::string& key, float defaultValue) const {
  const ResetOnExit reset(_select);
  if (!Seek(key) || !Holds(Kind::FLOAT)) return defaultValue;
  // SQLite stores a NaN as NULL.
  if (sqlite3_column_type(_select, 1) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
  return static_cast<float>(sqlite3_column_double(_select, 1));
}

std::string SqlitePreferences::GetString(const std::string& key, const std::string& defaultValue) const {
  const ResetOnExit reset(_select);
  if (!Seek(key) || !Holds(Kind::TEXT)) return defaultValue;
  // An empty value comes back as a null pointer, hence the test below. The length comes from
  // SQLite, so zero bytes inside the text survive.
  const auto* text = static_cast<const char*>(sqlite3_column_blob(_select, 1));
  const int length = sqlite3_column_bytes(_select, 1);
  return text != nullptr ? std::string(text, static_cast<std::size_t>(length)) : std::string();
}

void SqlitePreferences::SetInt(const std::string& key, int value) {
  const ResetOnExit reset(_upsert);
  sqlite3_bind_int(_upsert, 2, static_cast<int>(Kind::INTEGER));
  sqlite3_bind_int(_upsert, 3, value);
  Write(_upsert, key);
}

void SqlitePreferences::SetFloat(const std::string& key, float value) {
  const ResetOnExit reset(_upsert);
  sqlite3_bind_int(_upsert, 2, static_cast<int>(Kind::FLOAT));
  // Every float fits a double exactly, so the cast back in GetFloat returns the same number.
  sqlite3_bind_double(_upsert, 3, value);
  Write(_upsert, key);
}

void SqlitePreferences::SetString(const std::string& key, const std::string& value) {
  const ResetOnExit reset(_upsert);
  sqlite3_bind_int(_upsert, 2, static_cast<int>(Kind::TEXT));
  if (sqlite3_bind_text64(_upsert, 3, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8) != SQLITE_OK) {
    Fail("write", key);
  }
  Write(_upsert, key);
}

bool SqlitePreferences::HasKey(const std::string& key) const {
  const ResetOnExit reset(_select);
  // Any kind counts, so a key can be present while a getter for another kind still returns its
  // default.
  return Seek(key);
}

void SqlitePreferences::DeleteKey(const std::string& key) {
  const ResetOnExit reset(_delete);
  Write(_delete, key);
}

}  // namespace Engine
