#include "engine/prefs/ItemPreferences.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <string_view>
#include <utility>

namespace Engine {

namespace {

constexpr char INT_TAG = 'i';
constexpr char FLOAT_TAG = 'f';
constexpr char STRING_TAG = 's';
// In the journal, an item written and an item removed.
constexpr char SET_TAG = 'S';
constexpr char REMOVE_TAG = 'D';

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
  Number value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

void AppendCounted(std::string& out, const std::string& text) {
  out += std::to_string(text.size());
  out += ':';
  out += text;
}

// A text written as its length in bytes, a colon and its bytes; moves past it.
std::optional<std::string> ReadCounted(std::string_view& in) {
  const std::size_t colon = in.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const auto length = ParseWhole<std::size_t>(in.substr(0, colon));
  if (!length || *length > in.size() - colon - 1) return std::nullopt;
  std::string text(in.substr(colon + 1, *length));
  in.remove_prefix(colon + 1 + *length);
  return text;
}

template <typename T>
T Read(const std::optional<PreferenceEntry>& entry, const T& defaultValue) {
  const T* value = entry ? std::get_if<T>(&*entry) : nullptr;
  return value != nullptr ? *value : defaultValue;
}

}  // namespace

std::string ItemPreferences::Encode(const PreferenceEntry& entry) {
  if (const int* number = std::get_if<int>(&entry)) return std::string{INT_TAG, ':'} + std::to_string(*number);
  if (const float* real = std::get_if<float>(&entry)) {
    // The float's bits, so that every value (NaN and infinities too) reads back exactly.
    std::uint32_t bits = 0;
    std::memcpy(&bits, real, sizeof bits);
    return std::string{FLOAT_TAG, ':'} + std::to_string(bits);
  }
  return std::string{STRING_TAG, ':'} + std::get<std::string>(entry);
}

std::optional<PreferenceEntry> ItemPreferences::Decode(const std::string& item) {
  if (item.size() < 2 || item[1] != ':') return std::nullopt;
  const std::string_view payload = std::string_view(item).substr(2);
  switch (item[0]) {
    case INT_TAG:
      if (const auto number = ParseWhole<int>(payload)) return *number;
      return std::nullopt;
    case FLOAT_TAG:
      if (const auto bits = ParseWhole<std::uint32_t>(payload)) {
        float value = 0;
        std::memcpy(&value, &*bits, sizeof value);
        return value;
      }
      return std::nullopt;
    case STRING_TAG: return std::string(payload);
    default: return std::nullopt;
  }
}

std::string ItemPreferences::EncodeJournal(const Changes& changes) {
  std::string text;
  for (const auto& [key, item] : changes) {
    text += item ? SET_TAG : REMOVE_TAG;
    AppendCounted(text, key);
    if (item) AppendCounted(text, *item);
  }
  return text;
}

std::optional<ItemPreferences::Changes> ItemPreferences::DecodeJournal(const std::string& text) {
  Changes changes;
  std::string_view in(text);
  while (!in.empty()) {
    const char tag = in.front();
    in.remove_prefix(1);
    if (tag != SET_TAG && tag != REMOVE_TAG) return std::nullopt;
    std::optional<std::string> key = ReadCounted(in);
    if (!key) return std::nullopt;
    std::optional<std::string> item;
    if (tag == SET_TAG && !(item = ReadCounted(in))) return std::nullopt;
    changes.insert_or_assign(std::move(*key), std::move(item));
  }
  return changes;
}

ItemPreferences::ItemPreferences(std::unique_ptr<IItemStorage> storage,
                                 std::vector<std::vector<std::string>> expendable, Warn warn)
    : _storage(std::move(storage)), _expendable(std::move(expendable)), _warn(std::move(warn)) {
  if (!_warn) _warn = [](const std::string& line) { std::cerr << line << '\n'; };
  RecoverJournal();
}

// A group that was written whole to the journal counts as made: it is applied before anything is read.
void ItemPreferences::RecoverJournal() {
  const std::optional<std::string> journal = _storage->Get(JOURNAL);
  if (!journal) return;
  const std::optional<Changes> changes = DecodeJournal(*journal);
  if (!changes) {
    _warn("Preferences: a group of changes left unfinished could not be read, and is dropped.");
    _storage->Remove(JOURNAL);
    return;
  }
  for (const auto& [key, item] : *changes) _known.insert_or_assign(key, item ? Decode(*item) : std::nullopt);
  if (Apply(*changes)) {
    _storage->Remove(JOURNAL);
    return;
  }
  // Storage is full even for what it held before: the journal stays, and is applied again.
  _unsaved = *changes;
  _saving = SavingState::StorageFull;
}

std::optional<PreferenceEntry> ItemPreferences::Find(const std::string& key) const {
  if (const auto known = _known.find(key); known != _known.end()) return known->second;
  const std::optional<std::string> item = _storage->Get(key);
  return item ? Decode(*item) : std::nullopt;
}

int ItemPreferences::GetInt(const std::string& key, int defaultValue) const { return Read(Find(key), defaultValue); }

float ItemPreferences::GetFloat(const std::string& key, float defaultValue) const {
  return Read(Find(key), defaultValue);
}

std::string ItemPreferences::GetString(const std::string& key, const std::string& defaultValue) const {
  return Read(Find(key), defaultValue);
}

// An item that decodes as no type is there all the same, as a damaged entry is in a file.
bool ItemPreferences::HasKey(const std::string& key) const {
  if (const auto known = _known.find(key); known != _known.end()) return known->second.has_value();
  return _storage->Get(key).has_value();
}

void ItemPreferences::SetInt(const std::string& key, int value) { Change(key, value); }
void ItemPreferences::SetFloat(const std::string& key, float value) { Change(key, value); }
void ItemPreferences::SetString(const std::string& key, const std::string& value) { Change(key, value); }
void ItemPreferences::DeleteKey(const std::string& key) { Change(key, std::nullopt); }

void ItemPreferences::Change(const std::string& key, std::optional<PreferenceEntry> entry) {
  if (_group.IsOpen()) {
    const std::optional<PreferenceEntry> before = Find(key);
    _group.Remember(key, before ? &*before : nullptr);
  }
  _unsaved.insert_or_assign(key, entry ? std::optional(Encode(*entry)) : std::nullopt);
  _known.insert_or_assign(key, std::move(entry));
  if (!_group.IsOpen()) Save();
}

void ItemPreferences::BeginGroup() {
  if (!_group.IsOpen()) _unsavedBeforeGroup = _unsaved;
  _group.Begin();
}

bool ItemPreferences::EndGroup(UnsavedGroup unsaved) {
  if (!_group.End()) return true;
  const GroupRecord::Before before = _group.TakeBefore();
  if (Save()) return true;
  if (unsaved == UnsavedGroup::Undo) {
    for (const auto& [key, entry] : before) _known.insert_or_assign(key, entry);
    _unsaved = std::move(_unsavedBeforeGroup);
  }
  return false;
}

bool ItemPreferences::Save() {
  if (_unsaved.empty()) return true;
  Outcome outcome = Write(_unsaved);
  while (outcome == Outcome::REFUSED && MakeRoom()) outcome = Write(_unsaved);
  if (outcome == Outcome::APPLIED) {
    _unsaved.clear();
    _saving = SavingState::Saved;
    return true;
  }
  if (_saving != SavingState::StorageFull)
    _warn(
        "Preferences: the browser's storage for the game is full; changes are kept until the page closes, "
        "and saved as soon as there is room.");
  _saving = SavingState::StorageFull;
  return outcome == Outcome::JOURNALED;
}

// One change goes straight to its item; more go through the journal, which is what makes them
// one. While a journal waits in storage, every change goes through it too, so that it always
// holds the newest value of each item it names.
ItemPreferences::Outcome ItemPreferences::Write(const Changes& changes) {
  if (changes.size() == 1 && !_storage->Get(JOURNAL)) return Apply(changes) ? Outcome::APPLIED : Outcome::REFUSED;
  if (!_storage->Set(JOURNAL, EncodeJournal(changes))) return Outcome::REFUSED;
  if (!Apply(changes)) return Outcome::JOURNALED;
  _storage->Remove(JOURNAL);
  return Outcome::APPLIED;
}

bool ItemPreferences::Apply(const Changes& changes) {
  bool all = true;
  for (const auto& [key, item] : changes) {
    if (item) {
      all = _storage->Set(key, *item) && all;
    } else {
      _storage->Remove(key);
    }
  }
  return all;
}

// Drops the next group of what can go that storage still holds; false when nothing is left.
bool ItemPreferences::MakeRoom() {
  for (const std::vector<std::string>& keys : _expendable) {
    bool dropped = false;
    for (const std::string& key : keys) {
      if (!_storage->Get(key)) continue;
      _storage->Remove(key);
      _known.insert_or_assign(key, std::nullopt);
      _unsaved.erase(key);
      dropped = true;
    }
    if (dropped) {
      _warn("Preferences: the browser's storage is full, so some records were dropped to make room.");
      return true;
    }
  }
  return false;
}

}  // namespace Engine
