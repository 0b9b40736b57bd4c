#pragma once

#include <filesystem>

namespace Brimvale::AssetGen {

// Review pictures: every card image and every portrait on one page each, labelled with their names.
class ContactSheet {
 public:
  static void Write(const std::filesystem::path& folder);  // writes Cards.png and Avatars.png
};

}  // namespace Brimvale::AssetGen
