#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/GroupRecord.h"
#include "engine/prefs/IItemStorage.h"
#include "engine/prefs/PreferenceEntry.h"
#include "engine/prefs/Preferences.h"

namespace Engine {

// Preferences kept as one item a key in storage that writes single items only (the browser's
// localStorage), read from it as they are asked for. A value that does not read back as its type
// gives the default, as a damaged file does natively.
//
// A group of changes is written as one journal item first, then applied item by item, then the
// journal is dropped; a journal left behind by a page closed half way is applied when the store
// opens. So a group is in storage whole or not at all, and single values are stored as they
// always were.
//
// When storage refuses a write (full, or private browsing), what can go is dropped, group by
// group, and the write tried again; when that is not enough the store is full: the values live
// on in memory and are saved with the next write that succeeds.
class ItemPreferences : public IPreferences {
 public:
  // The journal's item.
  static constexpr const char* JOURNAL = "__pendingChanges";

  using Warn = std::function<void(const std::string&)>;

  // expendable: the keys that may be dropped to make room, in the order they go (what matters
  // least first); warn: where a line for the developer goes (standard error unless given).
  explicit ItemPreferences(std::unique_ptr<IItemStorage> storage, std::vector<std::vector<std::string>> expendable = {},
                           Warn warn = {});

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
  // Inside a group the changes wait for its end: a retry must not write half of them.
  void RetryUnsaved() override {
    if (!_group.IsOpen()) Save();
  }
  SavingState Saving() const override { return _saving; }

  // How a value is written in an item: a letter for its type, a colon and the value.
  static std::string Encode(const PreferenceEntry& entry);
  static std::optional<PreferenceEntry> Decode(const std::string& item);
  // A group's changes as one text: each an item, or nullopt for an item removed.
  using Changes = std::map<std::string, std::optional<std::string>, std::less<>>;
  static std::string EncodeJournal(const Changes& changes);
  static std::optional<Changes> DecodeJournal(const std::string& text);

 private:
  // The entry under the key as this session knows it (nullopt: absent), or as storage has it.
  std::optional<PreferenceEntry> Find(const std::string& key) const;
  void Change(const std::string& key, std::optional<PreferenceEntry> entry);
  // How far a write got: not at all, into the journal only (made, but not yet in its items), or whole.
  enum class Outcome { REFUSED, JOURNALED, APPLIED };

  // Whether the changes not yet saved are in storage now, whole or in the journal.
  bool Save();
  Outcome Write(const Changes& changes);
  bool Apply(const Changes& changes);
  bool MakeRoom();
  void RecoverJournal();

  std::unique_ptr<IItemStorage> _storage;
  std::vector<std::vector<std::string>> _expendable;
  // Every key changed in this session, as it now is: what the game reads while storage lags behind.
  std::map<std::string, std::optional<PreferenceEntry>, std::less<>> _known;
  Changes _unsaved;
  GroupRecord _group;
  Changes _unsavedBeforeGroup;
  Warn _warn;
  SavingState _saving = SavingState::Saved;
};

}  // namespace Engine
