/*
 * Runs Resources against a temporary folder tree that is rebuilt for each test. The fixture writes
 * texts and minimal images, points the shared resource root at them, and puts the former root back
 * afterwards. The tests then load by relative path without extension and try paths that climb out
 * of the root.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Resources.h"
#include "support/HeadlessApp.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folders.
    root = fs::temp_directory_path() / ("brimvale-resources-" + std::to_string(::getpid()));
    fs::create_directories(root / "Textures" / "Cards");
    fs::create_directories(root / "Localization");
    std::ofstream(root / "Localization" / "English") << "HELLO,Hello";
    // A real file just outside the root, so that a refusal comes from the path and not from a
    // missing file.
    std::ofstream(root.parent_path() / "secret.txt") << "outside";
    // Two tiny PNGs: signature and an IHDR chunk are all the headless backend reads.
    for (const char* name : {"Cards_1", "Cards_0"})
      WritePngHeader(root / "Textures" / "Cards" / (std::string(name) + ".png"), 3, 5);
    previous = Resources::Root();
    Resources::SetRoot(root);
  }
  void TearDown() override {
    Resources::SetRoot(previous);
    fs::remove_all(root);
  }
  static void WritePngHeader(const fs::path& file, unsigned char width, unsigned char height) {
    const unsigned char bytes[] = {0x89, 'P', 'N', 'G', '\r',  '\n', 0x1A, '\n', 0,      0, 0, 13, 'I', 'H', 'D',
                                   'R',  0,   0,   0,   width, 0,    0,    0,    height, 8, 6, 0,  0,   0};
    // Width and height each fill just the low byte of a four-byte big-endian field, which limits
    // them to 255.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
  }
  fs::path root, previous;
  TestSupport::HeadlessApp h;
};

TEST_F(ResourcesTest, LoadsEveryImageOfAFolderByNameAndTexts) {
  auto sprites = Resources::LoadAllSprites("Textures/Cards");
  ASSERT_EQ(sprites.size(), 2u);
  // Cards_1 was written first, so this order shows that the result is sorted by name.
  EXPECT_EQ(sprites[0]->name, "Cards_0");
  EXPECT_EQ(sprites[1]->name, "Cards_1");
  EXPECT_EQ(sprites[0]->width, 3);
  EXPECT_EQ(sprites[0]->height, 5);
  EXPECT_EQ(Resources::LoadText("Localization/English"), "HELLO,Hello");
  EXPECT_EQ(Resources::LoadText("Localization/Klingon"), std::nullopt);
  EXPECT_EQ(Resources::LoadSprite("Textures/Cards/Cards_9"), nullptr);
}

TEST_F(ResourcesTest, RefusesPathsThatLeaveTheRoot) {
  EXPECT_THROW(Resources::LoadText("../secret.txt"), std::invalid_argument);
  EXPECT_THROW(Resources::LoadText("Localization/../../secret.txt"), std::invalid_argument);
  EXPECT_THROW(Resources::LoadText((root.parent_path() / "secret.txt").string()), std::invalid_argument);
  EXPECT_THROW(Resources::LoadAllSprites("../"), std::invalid_argument);
  // A path may contain ".." as long as it still ends inside the root.
  EXPECT_NO_THROW(Resources::LoadText("Textures/../Localization/English"));
}

}  // namespace
