#include "app/ResourceCheck.h"

#include <filesystem>

#include "assets/AssetNames.h"
#include "configuration/Language.h"
#include "engine/core/MediaFileInfo.h"
#include "engine/core/Resources.h"
#include "localization/LanguageName.h"
#include "localization/Localization.h"
#include "platform/sdl/SdlFonts.h"

namespace Brimvale {

namespace {

using Check = bool (*)(const std::filesystem::path&);

void CheckFile(const std::string& path, Check isWhole, std::vector<std::string>& bad) {
  if (!isWhole(Engine::Resources::Resolve(path))) bad.push_back(path);
}

}  // namespace

std::vector<std::string> ResourceCheck::MissingOrDamaged() {
  using Engine::MediaFileInfo;
  using Quellory::Localization::Language;
  std::vector<std::string> bad;
  for (const std::string& picture : AssetNames::AllPictures())
    CheckFile(picture + ".png", &MediaFileInfo::IsWholePng, bad);
  for (const char* sound : AssetNames::SOUNDS) CheckFile(std::string(sound) + ".wav", &MediaFileInfo::IsWholeWave, bad);
  for (Language language : {Language::English, Language::Spanish})
    if (!Quellory::Localization::Localization::HasWholeLanguageFile(language))
      bad.push_back("Localization/" + Quellory::Localization::LanguageName(language));
  for (const char* face : {Engine::SdlFonts::REGULAR_FILE, Engine::SdlFonts::BOLD_FILE})
    CheckFile(std::string("Fonts/") + face, &MediaFileInfo::IsWholeFont, bad);
  return bad;
}

std::string ResourceCheck::Message(const std::vector<std::string>& files) {
  std::string names;
  for (const std::string& file : files) names += (names.empty() ? "" : ", ") + file;
  return "A file the game needs is missing or damaged: " + names;
}

}  // namespace Brimvale
