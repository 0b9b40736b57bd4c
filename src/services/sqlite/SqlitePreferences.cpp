#include "services/sqlite/SqlitePreferences.h"

#include <sqlite3.h>

#include <cerrno>
#include <iostream>
#include <limits>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <variant>

namespace Engine {

namespace {

constexpr const char* CREATE_TABLE =
    "CREATE TABLE IF NOT EXISTS preferences ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value)";
constexpr const char* TABLE_EXISTS = "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'preferences'";
constexpr const char* SELECT_ALL = "SELECT key, kind, value FROM preferences";
constexpr const char* UPSERT_ENTRY =
    "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* DELETE_ENTRY = "DELETE FROM preferences WHERE key = ?1";
// Files SQLite keeps beside the database; they travel with it when it is set aside.
constexpr const char* SIDE_FILE_SUFFIXES[] = {"-wal", "-shm", "-journal"};
constexpr int BUSY_TIMEOUT_MILLISECONDS = 2000;
// The log is copied into the file after every commit; what is left of it on disk is cut to this.
constexpr const char* JOURNAL_SIZE_LIMIT = "PRAGMA journal_size_limit = 65536";

// A failed SQLite call, with its result code and the error number of the system call behind it.
class Failure : public std::runtime_error {
 public:
  Failure(int code, int systemError, const std::string& reason)
      : std::runtime_error(reason), _code(code), _systemError(systemError) {}
  // Only a file that is no database, or a damaged one, is the file's own fault; a full disk,
  // a lock, a denied permission or a disk error is trouble of the machine, and passes.
  bool IsFileAtFault() const { return (_code & 0xff) == SQLITE_NOTADB || (_code & 0xff) == SQLITE_CORRUPT; }
  // A file or folder the game may not write to, as against a disk that fails for now.
  bool IsWritingDenied() const {
    if (_systemError == EACCES || _systemError == EPERM || _systemError == EROFS) return true;
    const int primary = _code & 0xff;
    return primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_AUTH || primary == SQLITE_CANTOPEN;
  }

  // Why, as a player can understand it.
  std::string InPlainWords() const {
    if (_systemError == EACCES || _systemError == EPERM) return "permission denied";
    switch (_code & 0xff) {
      case SQLITE_FULL: return "the disk is full";
      case SQLITE_READONLY: return "the file is read-only";
      case SQLITE_PERM:
      case SQLITE_AUTH: return "permission denied";
      case SQLITE_BUSY:
      case SQLITE_LOCKED: return "another program is using the file";
      case SQLITE_IOERR: return "the disk reported an error";
      case SQLITE_NOMEM: return "the computer is out of memory";
      default: return what();
    }
  }

 private:
  int _code;
  int _systemError;
};

// Leaves a prepared statement ready for its next use however the call ends.
class ResetOnExit {
 public:
  explicit ResetOnExit(sqlite3_stmt* statement) : _statement(statement) {}
  ~ResetOnExit() {
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
  }
  ResetOnExit(const ResetOnExit&) = delete;
  ResetOnExit& operator=(const ResetOnExit&) = delete;

 private:
  sqlite3_stmt* _statement;
};

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Failure FailureOf(sqlite3* database, int code) {
  if (database == nullptr) return {code, 0, sqlite3_errstr(code)};
  return {code, sqlite3_system_errno(database), sqlite3_errmsg(database)};
}

[[noreturn]] void Fail(sqlite3* database, int code) { throw FailureOf(database, code); }

std::string CannotSaveMessage(const std::filesystem::path& path, const Failure& failure) {
  return "Preferences: your chips and settings cannot be saved to \"" + path.string() + "\" right now (" +
         failure.InPlainWords() + "); play goes on, and the game tries again with each change.";
}

void Execute(sqlite3* database, const char* sql) {
  const int code = sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) Fail(database, code);
}

sqlite3_stmt* Prepare(sqlite3* database, const char* sql, unsigned flags = 0) {
  sqlite3_stmt* statement = nullptr;
  const int code = sqlite3_prepare_v3(database, sql, -1, flags, &statement, nullptr);
  if (code != SQLITE_OK) Fail(database, code);
  return statement;
}

Statement PrepareOnce(sqlite3* database, const char* sql) { return {Prepare(database, sql), &sqlite3_finalize}; }

// A column's bytes as they are, NULs and all.
std::string Bytes(sqlite3_stmt* statement, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
  return bytes != nullptr ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                          : std::string();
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
  const Statement check = PrepareOnce(database, "PRAGMA integrity_check");
  const int code = sqlite3_step(check.get());
  if (code != SQLITE_ROW) Fail(database, code);
  const std::string verdict = Bytes(check.get(), 0);
  if (verdict != "ok") throw Failure(SQLITE_CORRUPT, 0, "it failed its integrity check: " + FirstProblem(verdict));
}

// The file as an SQLite address that reads it as it lies, with no side files beside it.
std::string UnsharedUri(const std::filesystem::path& path) {
  std::string uri = "file:";
  for (const char character : path.string()) {
    switch (character) {
      case '%': uri += "%25"; break;
      case '?': uri += "%3f"; break;
      case '#': uri += "%23"; break;
      default: uri += character;
    }
  }
  return uri + "?immutable=1";
}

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
    std::filesystem::path candidate = WithSuffix(path, number == 1 ? ".corrupt" : ".corrupt" + std::to_string(number));
    bool taken = Exists(candidate);
    for (const char* suffix : SIDE_FILE_SUFFIXES) taken = taken || Exists(WithSuffix(candidate, suffix));
    if (!taken) return candidate;
  }
}

}  // namespace

SqlitePreferences::SqlitePreferences(std::filesystem::path path, std::string vfs)
    : _path(std::move(path)), _vfs(std::move(vfs)) {
  try {
    Open();
    return;
  } catch (const Failure& failure) {
    // Closing would checkpoint the log into the file and delete it: leave both as they are.
    if (_database != nullptr) sqlite3_db_config(_database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Close();
    _values = MemoryPreferences();
    if (!IsRegularFile(_path)) {
      throw std::runtime_error("Cannot open the preferences file \"" + _path.string() + "\": " + failure.what());
    }
    if (!failure.IsFileAtFault()) {
      // The chips in the file are the player's: read them even when nothing can be written.
      if (!OpenForReading()) {
        LeaveUnread(failure.InPlainWords());
        return;
      }
      _saving = failure.IsWritingDenied() ? SavingState::ReadOnly : SavingState::Failing;
      ReportOnce("Preferences: \"" + _path.string() + "\" cannot be written (" + failure.InPlainWords() +
                 "), so your chips and settings are read from it but changes cannot be saved; the game tries "
                 "again with each change.");
      return;
    }
    SetAside(failure.what());
  }
  try {
    Open();
  } catch (const Failure& failure) {
    Close();
    throw std::runtime_error("Cannot start a new preferences file \"" + _path.string() + "\": " + failure.what());
  }
}

SqlitePreferences::~SqlitePreferences() { Close(); }

void SqlitePreferences::Open() {
  Connect();
  CheckIntegrity(_database);
  Load();
  if (sqlite3_db_readonly(_database, "main") == 1) {
    _saving = SavingState::ReadOnly;
    ReportOnce("Preferences: \"" + _path.string() +
               "\" is read-only, so your chips and settings cannot be saved; play goes on, and they are saved as "
               "soon as the file can be written.");
    return;
  }
  try {
    PrepareWriting();
  } catch (const Failure& failure) {
    // A full disk need not stop the game: the values are read, and writing is tried again later.
    _saving = failure.IsWritingDenied() ? SavingState::ReadOnly : SavingState::Failing;
    ReportOnce(CannotSaveMessage(_path, failure));
  }
}

bool SqlitePreferences::OpenForReading() {
  for (const Access access : {Access::READ, Access::READ_UNSHARED}) {
    try {
      Connect(access);
      CheckIntegrity(_database);
      Load();
      return true;
    } catch (const Failure&) {
      Close();
      _values = MemoryPreferences();
    }
  }
  return false;
}

void SqlitePreferences::Connect(Access access) {
  const std::string name = access == Access::READ_UNSHARED ? UnsharedUri(_path) : _path.string();
  const int flags = access == Access::WRITE  ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                    : access == Access::READ ? SQLITE_OPEN_READONLY
                                             : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
  const int code =
      sqlite3_open_v2(name.c_str(), &_database, flags | SQLITE_OPEN_NOMUTEX, _vfs.empty() ? nullptr : _vfs.c_str());
  if (code != SQLITE_OK) {
    const Failure failure = FailureOf(_database, code);
    Close();
    // Read before the connection closes, the failure cannot be thrown as a temporary.
    throw failure;  // NOLINT(misc-throw-by-value-catch-by-reference)
  }
  sqlite3_extended_result_codes(_database, 1);
  sqlite3_busy_timeout(_database, BUSY_TIMEOUT_MILLISECONDS);
}

void SqlitePreferences::PrepareWriting() {
  // The write-ahead log with a sync at every commit: each write is on disk when it returns,
  // at the price of one sync per write rather than the rollback journal's several.
  Execute(_database, "PRAGMA journal_mode = WAL");
  Execute(_database, "PRAGMA synchronous = FULL");
  Execute(_database, JOURNAL_SIZE_LIMIT);
  Execute(_database, CREATE_TABLE);
  if (_upsert == nullptr) _upsert = Prepare(_database, UPSERT_ENTRY, SQLITE_PREPARE_PERSISTENT);
  if (_delete == nullptr) _delete = Prepare(_database, DELETE_ENTRY, SQLITE_PREPARE_PERSISTENT);
}

// Reads every entry into memory. A value that does not fit its kind, which only editing the
// file by hand can leave, is dropped, or for a float read as not a number.
void SqlitePreferences::Load() {
  const Statement exists = PrepareOnce(_database, TABLE_EXISTS);
  const int found = sqlite3_step(exists.get());
  if (found == SQLITE_DONE) return;  // a new file
  if (found != SQLITE_ROW) Fail(_database, found);

  const Statement select = PrepareOnce(_database, SELECT_ALL);
  int code = SQLITE_ROW;
  while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
    const std::string key = Bytes(select.get(), 0);
    const int type = sqlite3_column_type(select.get(), 2);
    switch (static_cast<Kind>(sqlite3_column_int(select.get(), 1))) {
      case Kind::INTEGER: {
        const sqlite3_int64 value = sqlite3_column_int64(select.get(), 2);
        if (type == SQLITE_INTEGER && value >= std::numeric_limits<int>::min() &&
            value <= std::numeric_limits<int>::max()) {
          _values.SetInt(key, static_cast<int>(value));
        }
        break;
      }
      case Kind::FLOAT:
        // SQLite keeps a NaN as NULL; a text where a float belongs is no number either.
        _values.SetFloat(key, type == SQLITE_FLOAT || type == SQLITE_INTEGER
                                  ? static_cast<float>(sqlite3_column_double(select.get(), 2))
                                  : std::numeric_limits<float>::quiet_NaN());
        break;
      case Kind::TEXT: _values.SetString(key, Bytes(select.get(), 2)); break;
    }
  }
  if (code != SQLITE_DONE) Fail(_database, code);
}

void SqlitePreferences::Close() noexcept {
  for (sqlite3_stmt** statement : {&_upsert, &_delete}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  sqlite3_close(_database);
  _database = nullptr;
}

void SqlitePreferences::SetAside(const std::string& reason) const {
  const std::filesystem::path aside = FreeAsideName(_path);
  std::error_code error;
  std::filesystem::rename(_path, aside, error);
  if (error) {
    throw std::runtime_error("Cannot open the preferences file \"" + _path.string() + "\" (" + reason +
                             ") nor move it aside: " + error.message());
  }
  for (const char* suffix : SIDE_FILE_SUFFIXES) {
    if (Exists(WithSuffix(_path, suffix)))
      std::filesystem::rename(WithSuffix(_path, suffix), WithSuffix(aside, suffix));
  }
  std::cerr << "Preferences: the file \"" << _path.string() << "\" could not be used (" << reason
            << "). It has been kept as \"" << aside.string() << "\" and a new preferences file has been started.\n";
}

void SqlitePreferences::LeaveUnread(const std::string& why) {
  _fileWasRead = false;
  _saving = SavingState::NotSaved;
  ReportOnce("Preferences: \"" + _path.string() + "\" cannot be read (" + why +
             "); it is left untouched, and this game starts from the default settings and saves nothing.");
}

void SqlitePreferences::ReportOnce(const std::string& message) {
  if (!_troubleReported) std::cerr << message << '\n';
  _troubleReported = true;
}

void SqlitePreferences::Changed(const std::string& key) {
  if (!_fileWasRead) return;
  _unsaved.insert(key);
  if (!_group.IsOpen()) Save();
}

bool SqlitePreferences::Save() {
  // With nothing to write, a store that could not write before still tries, to learn whether it can now.
  if (!_fileWasRead || (_unsaved.empty() && _saving == SavingState::Saved)) return true;
  try {
    WriteUnsaved();
  } catch (const Failure& failure) {
    _saving = failure.IsWritingDenied() ? SavingState::ReadOnly : SavingState::Failing;
    ReportOnce(CannotSaveMessage(_path, failure));
    return false;
  }
  if (_troubleReported) {
    std::cerr << "Preferences: your chips and settings are saved again in \"" << _path.string() << "\".\n";
  }
  _troubleReported = false;
  _saving = SavingState::Saved;
  return true;
}

void SqlitePreferences::WriteUnsaved() {
  // A connection that found the file read-only stays so: only a new one sees it writable.
  if (_database == nullptr || sqlite3_db_readonly(_database, "main") == 1) {
    Close();
    Connect();
  }
  if (sqlite3_db_readonly(_database, "main") == 1) throw Failure(SQLITE_READONLY, 0, "the file is read-only");
  if (_delete == nullptr) PrepareWriting();
  const bool together = _unsaved.size() > 1;
  try {
    if (together) Execute(_database, "BEGIN IMMEDIATE");
    for (const std::string& key : _unsaved) WriteEntry(key);
    if (together) Execute(_database, "COMMIT");
  } catch (const Failure&) {
    if (sqlite3_get_autocommit(_database) == 0) sqlite3_exec(_database, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  _unsaved.clear();
  Checkpoint();
}

// Copies the log into the file, so the next commit starts the log afresh rather than growing it.
// One that fails (the file cannot grow on a full disk) is tried again after the next commit.
void SqlitePreferences::Checkpoint() noexcept {
  sqlite3_wal_checkpoint_v2(_database, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void SqlitePreferences::WriteEntry(const std::string& key) {
  const MemoryPreferences::Entry* entry = _values.Find(key);
  sqlite3_stmt* statement = entry != nullptr ? _upsert : _delete;
  const ResetOnExit reset(statement);
  int code = sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  if (entry != nullptr && code == SQLITE_OK) {
    if (const int* number = std::get_if<int>(entry)) {
      sqlite3_bind_int(statement, 2, static_cast<int>(Kind::INTEGER));
      code = sqlite3_bind_int(statement, 3, *number);
    } else if (const float* real = std::get_if<float>(entry)) {
      sqlite3_bind_int(statement, 2, static_cast<int>(Kind::FLOAT));
      code = sqlite3_bind_double(statement, 3, *real);
    } else {
      const std::string& text = std::get<std::string>(*entry);
      sqlite3_bind_int(statement, 2, static_cast<int>(Kind::TEXT));
      code = sqlite3_bind_text64(statement, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
  }
  if (code == SQLITE_OK) code = sqlite3_step(statement);
  if (code != SQLITE_DONE) Fail(_database, code);
}

int SqlitePreferences::GetInt(const std::string& key, int defaultValue) const {
  return _values.GetInt(key, defaultValue);
}

float SqlitePreferences::GetFloat(const std::string& key, float defaultValue) const {
  return _values.GetFloat(key, defaultValue);
}

std::string SqlitePreferences::GetString(const std::string& key, const std::string& defaultValue) const {
  return _values.GetString(key, defaultValue);
}

void SqlitePreferences::SetInt(const std::string& key, int value) {
  _group.Remember(key, _values.Find(key));
  _values.SetInt(key, value);
  Changed(key);
}

void SqlitePreferences::SetFloat(const std::string& key, float value) {
  _group.Remember(key, _values.Find(key));
  _values.SetFloat(key, value);
  Changed(key);
}

void SqlitePreferences::SetString(const std::string& key, const std::string& value) {
  _group.Remember(key, _values.Find(key));
  _values.SetString(key, value);
  Changed(key);
}

bool SqlitePreferences::HasKey(const std::string& key) const { return _values.HasKey(key); }

void SqlitePreferences::DeleteKey(const std::string& key) {
  _group.Remember(key, _values.Find(key));
  _values.DeleteKey(key);
  Changed(key);
}

void SqlitePreferences::BeginGroup() {
  if (!_group.IsOpen()) _unsavedBeforeGroup = _unsaved;
  _group.Begin();
}

bool SqlitePreferences::EndGroup(UnsavedGroup unsaved) {
  if (!_group.End()) return true;
  const GroupRecord::Before before = _group.TakeBefore();
  if (Save() || Preferences::CanKeep(_saving)) return true;
  if (unsaved == UnsavedGroup::Undo) {
    _values.Restore(before);
    _unsaved = std::move(_unsavedBeforeGroup);
  }
  return false;
}

// Inside a group the changes wait for its end: a retry must not write half of them.
void SqlitePreferences::RetryUnsaved() {
  if (!_group.IsOpen()) Save();
}

}  // namespace Engine
