#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/MemoryPreferences.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "localization/Language.h"
#include "localization/LanguageName.h"
#include "localization/Localization.h"
#include "support/TemporaryFolder.h"

namespace Quellory::Localization::Testing {

// The committed language files, read where they are kept in the source tree.
inline std::filesystem::path SourceResources() {
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "resources";
}

// The process-wide localization over the committed files, in English, with fresh settings.
// Tests that need their own language file write it into a temporary resource root.
class LocalizationFixture : public testing::Test {
 protected:
  void TearDown() override {
    Engine::Resources::SetRoot(BRIMVALE_DEFAULT_RESOURCES);
    Engine::Preferences::Use(nullptr);
  }

  // Makes a resource root whose only file is this language's file with this content.
  void UseLanguageFile(Language language, const std::string& content) {
    std::filesystem::create_directories(_root / "Localization");
    std::ofstream(_root / ("Localization/" + LanguageName(language)), std::ios::binary) << content;
    Engine::Resources::SetRoot(_root.Path());
  }

  // Runs before the instance is first taken, so that its creation reads the committed files.
  static Localization& EnglishOverCommittedFiles() {
    Engine::Preferences::Use(std::make_unique<Engine::MemoryPreferences>());
    Engine::Resources::SetRoot(SourceResources());
    Localization& localization = Localization::GetLocalization();
    localization.SetCurrentLanguage(Language::English);
    return localization;
  }

  Localization& _localization = EnglishOverCommittedFiles();
  Brimvale::Testing::TemporaryFolder _root;
};

}  // namespace Quellory::Localization::Testing
