#include "platform/web/WebPreferences.h"

#include <charconv>
#include <cstdint>
#include <cstring>

#include "platform/web/BrowserServices.h"

namespace Engine {

namespace {

constexpr char INT_TAG = 'i';
constexpr char FLOAT_TAG = 'f';
constexpr char STRING_TAG = 's';

std::optional<std::string_view> Payload(const std::string& item, char tag) {
  if (item.size() < 2 || item[0] != tag || item[1] != ':') return std::nullopt;
  return std::string_view(item).substr(2);
}

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
  Number value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::string WebPreferences::EncodeInt(int value) { return std::string{INT_TAG, ':'} + std::to_string(value); }

// The float's bits, so that every value (NaN and infinities too) reads back exactly.
std::string WebPreferences::EncodeFloat(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return std::string{FLOAT_TAG, ':'} + std::to_string(bits);
}

std::string WebPreferences::EncodeString(const std::string& value) { return std::string{STRING_TAG, ':'} + value; }

std::optional<int> WebPreferences::DecodeInt(const std::string& item) {
  auto payload = Payload(item, INT_TAG);
  return payload ? ParseWhole<int>(*payload) : std::nullopt;
}

std::optional<float> WebPreferences::DecodeFloat(const std::string& item) {
  auto payload = Payload(item, FLOAT_TAG);
  auto bits = payload ? ParseWhole<std::uint32_t>(*payload) : std::nullopt;
  if (!bits) return std::nullopt;
  float value = 0;
  std::memcpy(&value, &*bits, sizeof value);
  return value;
}

std::optional<std::string> WebPreferences::DecodeString(const std::string& item) {
  auto payload = Payload(item, STRING_TAG);
  return payload ? std::optional<std::string>(*payload) : std::nullopt;
}

std::optional<std::string> WebPreferences::Stored(const std::string& key) const {
  return Browser::ReadText(
      [&key](char* buffer, int capacity) { return brimvale_storage_get(key.c_str(), buffer, capacity); });
}

void WebPreferences::Store(const std::string& key, const std::string& item) {
  if (brimvale_storage_set(key.c_str(), item.c_str()) || _warned) return;
  _warned = true;
  brimvale_warn(
      "Brimvale Hold'em: the browser keeps no more settings; this session's changes last until the page closes.");
}

int WebPreferences::GetInt(const std::string& key, int defaultValue) const {
  if (_written.HasKey(key)) return _written.GetInt(key, defaultValue);
  auto item = Stored(key);
  return item ? DecodeInt(*item).value_or(defaultValue) : defaultValue;
}

float WebPreferences::GetFloat(const std::string& key, float defaultValue) const {
  if (_written.HasKey(key)) return _written.GetFloat(key, defaultValue);
  auto item = Stored(key);
  return item ? DecodeFloat(*item).value_or(defaultValue) : defaultValue;
}

std::string WebPreferences::GetString(const std::string& key, const std::string& defaultValue) const {
  if (_written.HasKey(key)) return _written.GetString(key, defaultValue);
  auto item = Stored(key);
  return item ? DecodeString(*item).value_or(defaultValue) : defaultValue;
}

void WebPreferences::SetInt(const std::string& key, int value) {
  _written.SetInt(key, value);
  Store(key, EncodeInt(value));
}

void WebPreferences::SetFloat(const std::string& key, float value) {
  _written.SetFloat(key, value);
  Store(key, EncodeFloat(value));
}

void WebPreferences::SetString(const std::string& key, const std::string& value) {
  _written.SetString(key, value);
  Store(key, EncodeString(value));
}

bool WebPreferences::HasKey(const std::string& key) const { return _written.HasKey(key) || Stored(key).has_value(); }

void WebPreferences::DeleteKey(const std::string& key) {
  _written.DeleteKey(key);
  brimvale_storage_remove(key.c_str());
}

}  // namespace Engine
