#pragma once

#include <filesystem>
#include <string>

#include "engine/Preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// Preferences kept in an SQLite database file. Every write is its own committed
// transaction, synced to disk before the call returns, so a value written is
// never lost when the process dies.
//
// A file that cannot be opened or fails its integrity check is renamed aside
// (never deleted), a fresh file is started in its place, and standard error
// says where the old one went. Throws std::runtime_error when no usable file can
// be had (a missing folder, a file another program holds locked, a full disk).
class SqlitePreferences final : public IPreferences {
 public:
  explicit SqlitePreferences(std::filesystem::path path);
  ~SqlitePreferences() override;
  SqlitePreferences(const SqlitePreferences&) = delete;
  SqlitePreferences& operator=(const SqlitePreferences&) = delete;

  int GetInt(const std::string& key, int defaultValue) const override;
  float GetFloat(const std::string& key, float defaultValue) const override;
  std::string GetString(const std::string& key, const std::string& defaultValue) const override;
  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;

  const std::filesystem::path& Path() const { return _path; }

 private:
  enum class Kind { INTEGER = 1, FLOAT = 2, TEXT = 3 };

  void Open();
  void Close() noexcept;
  void SetAside(const std::string& reason) const;
  // Steps _select onto the key's row; false when the key is absent.
  bool Seek(const std::string& key) const;
  // Whether the row _select stands on holds an entry of this kind.
  bool Holds(Kind kind) const;
  void Write(sqlite3_stmt* statement, const std::string& key) const;
  [[noreturn]] void Fail(const std::string& action, const std::string& key) const;

  std::filesystem::path _path;
  sqlite3* _database = nullptr;
  sqlite3_stmt* _select = nullptr;
  sqlite3_stmt* _upsert = nullptr;
  sqlite3_stmt* _delete = nullptr;
};

}  // namespace Engine
