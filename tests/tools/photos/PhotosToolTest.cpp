// holdem-photos plays every screen offscreen and saves its moments as numbered pictures of the
// window it was asked for; each must be a real picture of the game, and each moment a new sight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/Picture.h"
#include "support/TemporaryFolder.h"
#include "support/ToolRun.h"

namespace {

namespace fs = std::filesystem;
using Brimvale::Testing::Picture;

struct PhotoRun {
  int exitCode = -1;
  std::string output;
};

PhotoRun RunPhotos(const std::string& arguments) {
  const Brimvale::Testing::ToolRun run = Brimvale::Testing::RunTool("holdem-photos", arguments);
  return {run.exitCode, run.output + run.errors};
}

TEST(PhotosToolTest, EveryMomentIsAPictureOfTheAskedWindowShowingSomethingNew) {
  constexpr int WIDTH = 412, HEIGHT = 915;
  // A screen of the game, art and text, holds far more colours than any blank or flat fill.
  constexpr std::size_t FEWEST_COLOURS = 200;
  Brimvale::Testing::TemporaryFolder folder;
  const PhotoRun run = RunPhotos("--window 412x915 --language Spanish --locale es_ES " + (folder / "photos").string());
  ASSERT_EQ(run.exitCode, 0) << run.output;

  // The photos are numbered from 01 without a gap, and the run tells each one it saved.
  std::set<std::string> saved;
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("saved ")) saved.insert(fs::path(line.substr(6)).filename().string());
  std::set<std::string> files;
  for (const auto& entry : fs::directory_iterator(folder / "photos")) files.insert(entry.path().filename().string());
  EXPECT_EQ(files, saved);
  int number = 0;
  for (const std::string& file : files) EXPECT_EQ(std::stoi(file.substr(0, 2)), ++number) << file;
  for (const char* screen : {"-lobby", "-settings", "-store", "-help", "-table"})
    EXPECT_TRUE(std::ranges::any_of(files, [&](const std::string& f) { return f.find(screen) == 2; })) << screen;

  std::vector<std::uint32_t> before;
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    Picture picture(folder / "photos" / file);
    ASSERT_TRUE(picture.Loaded());
    EXPECT_EQ(picture.Width(), WIDTH);
    EXPECT_EQ(picture.Height(), HEIGHT);
    std::vector<std::uint32_t> pixels = picture.Colours();
    EXPECT_GE(std::set<std::uint32_t>(pixels.begin(), pixels.end()).size(), FEWEST_COLOURS);
    EXPECT_TRUE(pixels != before) << "the same sight as the photo before it";
    before = std::move(pixels);
  }
}

// A shape of the device matrix is photographed in its device's own pixels; a name not in the
// matrix is refused.
TEST(PhotosToolTest, ADeviceOfTheMatrixIsPhotographedInItsOwnPixels) {
  Brimvale::Testing::TemporaryFolder folder;
  const PhotoRun run = RunPhotos("--device Phone320x480Sideways " + (folder / "photos").string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const auto& entry : fs::directory_iterator(folder / "photos")) {
    SCOPED_TRACE(entry.path().filename().string());
    Picture picture(entry.path());
    ASSERT_TRUE(picture.Loaded());
    // 480 by 320 CSS pixels at two device pixels each.
    EXPECT_EQ(picture.Width(), 960);
    EXPECT_EQ(picture.Height(), 640);
  }

  const PhotoRun unknown = RunPhotos("--device Phone1x1 " + (folder / "other").string());
  EXPECT_NE(unknown.exitCode, 0);
  EXPECT_NE(unknown.output.find("--device needs a shape of the device matrix"), std::string::npos) << unknown.output;
}

}  // namespace
