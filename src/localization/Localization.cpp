#include "localization/Localization.h"

#include <algorithm>

#include "configuration/Settings.h"
#include "engine/Resources.h"
#include "localization/LanguageName.h"
#include "localization/LocalizationFileError.h"

namespace Quellory::Localization {

namespace {

constexpr std::string_view LOCALIZATION_FOLDER = "Localization/";
constexpr std::string_view UTF8_BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

// Keys are plain ASCII words, so only a to z change; other bytes of a UTF-8 text pass unchanged.
std::string ToUpper(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
  return upper;
}

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(WHITE_SPACE);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(WHITE_SPACE);
  return text.substr(first, last - first + 1);
}

std::string ReadLanguageFile(const std::string& fileName) {
  auto text = Engine::Resources::LoadText(std::string(LOCALIZATION_FOLDER) + fileName);
  if (!text) throw LocalizationFileError("The " + fileName + " localization file cannot be found.");
  // Editors may save UTF-8 with a byte order mark; it is not part of the first key.
  if (text->starts_with(UTF8_BYTE_ORDER_MARK)) text->erase(0, UTF8_BYTE_ORDER_MARK.size());
  return std::move(*text);
}

}  // namespace

Localization& Localization::GetLocalization() {
  static Localization instance(Configuration::Settings::GetISettings().CurrentLanguage());
  return instance;
}

ILocalization& Localization::GetILocalization() { return GetLocalization(); }

ILocalizationConfiguration& Localization::GetILocalizationConfiguration() { return GetLocalization(); }

Localization::Localization(Language language) { SetCurrentLanguage(language); }

std::string Localization::GetLocalizedText(std::string_view localizationKey) const {
  const auto entry = _localizationDictionary.find(ToUpper(localizationKey));
  return entry == _localizationDictionary.end() ? std::string() : entry->second;
}

std::int32_t Localization::LanguageKeysCount() const {
  return static_cast<std::int32_t>(_localizationDictionary.size());
}

Language Localization::GetCurrentLanguage() const { return _currentLanguage; }

void Localization::SetCurrentLanguage(Language language) {
  _currentLanguage = language;
  LoadDictionaryFromResource(LanguageName(language));
}

Language Localization::CycleNextLanguage() { return CycleLanguage(); }

Language Localization::CyclePreviousLanguage() { return CycleLanguage(); }

// With two languages, forward and back are the same step.
Language Localization::CycleLanguage() {
  SetCurrentLanguage(_currentLanguage == Language::English ? Language::Spanish : Language::English);
  return _currentLanguage;
}

void Localization::LoadDictionaryFromResource(const std::string& fileName) {
  _localizationDictionary.clear();
  const std::string text = ReadLanguageFile(fileName);
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t lineEnd = rest.find('\n');
    const std::string_view line = rest.substr(0, lineEnd);
    rest = lineEnd == std::string_view::npos ? std::string_view() : rest.substr(lineEnd + 1);
    if (line.empty()) continue;

    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos || comma == 0)
      throw LocalizationFileError("The following line in the " + fileName +
                                  " localization file doesn't have a separation comma: '" + std::string(line) + "'");
    std::string key = ToUpper(line.substr(0, comma));
    if (_localizationDictionary.contains(key))
      throw LocalizationFileError("The localization key: '" + key + "' is duplicated in the " + fileName +
                                  " localization file.");
    _localizationDictionary.emplace(std::move(key), std::string(Trim(line.substr(comma + 1))));
  }
}

}  // namespace Quellory::Localization
