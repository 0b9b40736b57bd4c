#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/prefs/GroupRecord.h"
#include "engine/prefs/PreferenceEntry.h"
#include "engine/prefs/Preferences.h"

namespace Engine {

// Preferences held only for the life of the process: the store before the application opens
// its file, the store of tests, and the store the game plays on when it has none to save to.
class MemoryPreferences final : public IPreferences {
 public:
  using Entry = PreferenceEntry;

  // A store standing in for storage says how that storage fares; a group it ends while
  // failing is treated as storage would treat it.
  explicit MemoryPreferences(SavingState saving = SavingState::Saved) : _saving(saving) {}

  int GetInt(const std::string& key, int defaultValue) const override;
  float GetFloat(const std::string& key, float defaultValue) const override;
  std::string GetString(const std::string& key, const std::string& defaultValue) const override;
  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;
  void BeginGroup() override;
  bool EndGroup(UnsavedGroup unsaved) override;
  void RetryUnsaved() override {}
  SavingState Saving() const override { return _saving; }
  void SetSaving(SavingState saving) { _saving = saving; }

  // The entry under the key, whatever its type; nullptr when absent.
  const Entry* Find(const std::string& key) const;
  void Put(const std::string& key, const Entry& entry);
  // Puts back entries as a group found them.
  void Restore(const GroupRecord::Before& before);

 private:
  template <typename T>
  T Get(const std::string& key, const T& defaultValue) const;

  std::map<std::string, Entry, std::less<>> _entries;
  SavingState _saving;
  GroupRecord _group;
};

}  // namespace Engine
