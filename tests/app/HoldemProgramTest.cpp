#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "services/sqlite/SqlitePreferences.h"
#include "support/TemporaryFolder.h"

namespace {

using Brimvale::Testing::TemporaryFolder;

struct ProgramRun {
  int exitCode;
  std::string errors;
};

// Runs the game's own program with no display to draw on.
ProgramRun Holdem(const std::string& arguments, const TemporaryFolder& folder) {
  std::string errorsFile = (folder / "stderr.txt").string();
  std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy '" BRIMVALE_BIN_DIR "/holdem' " +
                        arguments + " >/dev/null 2>'" + errorsFile + "'";
  int status = std::system(command.c_str());
  std::ifstream in(errorsFile);
  std::stringstream errors;
  errors << in.rdbuf();
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, errors.str()};
}

// A decoded PNG, read pixel by pixel.
class Picture {
 public:
  explicit Picture(const std::string& file) {
    if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
      _pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Picture() { SDL_FreeSurface(_pixels); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool Loaded() const { return _pixels != nullptr; }
  int Width() const { return _pixels->w; }
  int Height() const { return _pixels->h; }
  Uint32 At(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(_pixels->pixels) + y * _pixels->pitch;
    Uint32 value;
    std::memcpy(&value, row + x * 4, 4);
    return value;
  }
  bool IsBlack(int x, int y) const {
    Uint8 r, g, b, a;
    SDL_GetRGBA(At(x, y), _pixels->format, &r, &g, &b, &a);
    return r == 0 && g == 0 && b == 0;
  }
  std::size_t DistinctColours(int top, int bottom) const {
    std::set<Uint32> colours;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < Width(); ++x) colours.insert(At(x, y));
    return colours.size();
  }

 private:
  SDL_Surface* _pixels = nullptr;
};

TEST(HoldemProgram, DrawsAScreenshotOfTheRequestedSizeWithNoDisplay) {
  TemporaryFolder folder;
  std::string file = (folder / "demo.png").string();
  ProgramRun run = Holdem("--screenshot '" + file + "' --screen Demo --seconds 1 --window 640x360 --seed 3", folder);
  ASSERT_EQ(run.exitCode, 0) << run.errors;

  Picture picture(file);
  ASSERT_TRUE(picture.Loaded());
  EXPECT_EQ(picture.Width(), 640);
  EXPECT_EQ(picture.Height(), 360);
  // Felt, cards, chip, panel, button and antialiased text: far more than a blank frame.
  EXPECT_GT(picture.DistinctColours(0, 360), 50u);
  EXPECT_FALSE(picture.IsBlack(320, 180));
}

TEST(HoldemProgram, AScreenshotFillsAnUprightPictureAndBarsOnlyAShapeBeyondFourByThree) {
  TemporaryFolder folder;
  auto shoot = [&](const std::string& name, const std::string& size) {
    std::string file = (folder / name).string();
    ProgramRun run = Holdem("--screenshot '" + file + "' --screen Demo --window " + size, folder);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    return Picture(file);
  };
  Picture upright = shoot("upright.png", "412x915");
  ASSERT_TRUE(upright.Loaded());
  for (int y : {2, 457, 912}) EXPECT_FALSE(upright.IsBlack(206, y)) << "row " << y;
  EXPECT_GT(upright.DistinctColours(0, 915), 50u);

  // A square is narrower than 4:3: the screen takes 500 by 375 of it, between bars of 62 or 63 rows.
  Picture square = shoot("square.png", "500x500");
  ASSERT_TRUE(square.Loaded());
  EXPECT_EQ(square.DistinctColours(0, 61), 1u);
  EXPECT_TRUE(square.IsBlack(250, 30));
  EXPECT_TRUE(square.IsBlack(250, 470));
  EXPECT_FALSE(square.IsBlack(250, 250));
}

TEST(HoldemProgram, AScreenshotInAnotherLanguageLeavesTheSavedLanguageAlone) {
  TemporaryFolder folder;
  std::string prefs = (folder / "prefs.sqlite").string();
  auto shoot = [&](const std::string& language) {
    std::string file = (folder / (language + ".png")).string();
    ProgramRun run = Holdem(
        "--screenshot '" + file + "' --screen Lobby --window 640x360 --prefs '" + prefs + "' --language " + language,
        folder);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    return file;
  };
  Picture english(shoot("English"));
  Picture spanish(shoot("Spanish"));
  ASSERT_TRUE(english.Loaded() && spanish.Loaded());
  int differing = 0;
  for (int y = 0; y < english.Height(); ++y)
    for (int x = 0; x < english.Width(); ++x) differing += english.At(x, y) != spanish.At(x, y);
  EXPECT_GT(differing, 200) << "the captions changed language";

  Engine::SqlitePreferences saved(prefs);
  EXPECT_FALSE(saved.HasKey("CurrentLanguage"));
}

std::string FileBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Twelve seconds reach the first hand's betting: the seating, the shuffle, the deal and the bots'
// first answers are all in the picture.
TEST(HoldemProgram, ASeededScreenshotDrawsTheSamePictureOnEveryRun) {
  TemporaryFolder folder;
  auto shoot = [&](const std::string& name) {
    std::string file = (folder / name).string();
    ProgramRun run = Holdem("--screen HoldemPoker --seed 5 --seconds 12 --screenshot '" + file + "'", folder);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    return FileBytes(file);
  };
  const std::string first = shoot("first.png");
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(first == shoot("second.png")) << "the same seed drew another picture";
}

// The window would open on SDL's invisible screen and play on where nobody sees it.
TEST(HoldemProgram, WithNoDisplayTheWindowSaysSoInOneLineAndNamesTheWaysToRunWithoutOne) {
  TemporaryFolder folder;
  ProgramRun run = Holdem("--seconds 1 --prefs '" + (folder / "prefs.sqlite").string() + "'", folder);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
  EXPECT_NE(run.errors.find("display"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("--headless"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("--screenshot"), std::string::npos) << run.errors;
}

// A copy of the game's files to damage.
std::filesystem::path CopyOfResources(const TemporaryFolder& folder) {
  const std::filesystem::path copy = folder / "resources";
  std::filesystem::copy(BRIMVALE_DEFAULT_RESOURCES, copy, std::filesystem::copy_options::recursive);
  return copy;
}

void Truncate(const std::filesystem::path& file) {
  std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
}

void FlipByte(const std::filesystem::path& file, std::uintmax_t at) {
  std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
  io.seekg(static_cast<std::streamoff>(at));
  const char byte = static_cast<char>(io.get() ^ 0x40);
  io.seekp(static_cast<std::streamoff>(at));
  io.put(byte);
}

void DropLine(const std::filesystem::path& file, const std::string& start) {
  std::ifstream in(file);
  std::string kept, line;
  while (std::getline(in, line))
    if (!line.starts_with(start)) kept += line + "\n";
  in.close();
  std::ofstream(file) << kept;
}

// Each kind of file the game needs, damaged its own way, is named before anything is shown;
// the same files whole start the game.
TEST(HoldemProgram, EveryMissingOrDamagedFileIsNamedInOneMessageAtLaunch) {
  TemporaryFolder folder;
  const std::filesystem::path resources = CopyOfResources(folder);
  const std::string run = "--headless --resources '" + resources.string() + "'";
  ASSERT_EQ(Holdem(run, folder).exitCode, 0) << "the whole files are all found whole";

  Truncate(resources / "Textures/Cards/Cards_12.png");
  FlipByte(resources / "Textures/UI/Advert.png", std::filesystem::file_size(resources / "Textures/UI/Advert.png") / 2);
  std::filesystem::remove(resources / "Sounds/Fold.wav");
  Truncate(resources / "Sounds/Shuffle.wav");
  DropLine(resources / "Localization/Spanish", "FOLD,");
  FlipByte(resources / "Fonts/DejaVuSans-Bold.ttf", 100000);
  const ProgramRun damaged = Holdem(run, folder);
  EXPECT_EQ(damaged.exitCode, 1);
  EXPECT_EQ(damaged.errors,
            "holdem: A file the game needs is missing or damaged: Textures/UI/Advert.png, "
            "Textures/Cards/Cards_12.png, Sounds/Shuffle.wav, Sounds/Fold.wav, Localization/Spanish, "
            "Fonts/DejaVuSans-Bold.ttf\n");
}

TEST(HoldemProgram, RunsHeadlessAndExitsCleanly) {
  TemporaryFolder folder;
  ProgramRun run = Holdem("--headless --screen Demo --seconds 3", folder);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
}

TEST(HoldemProgram, ACommandLineItCannotFollowExitsWithStatusTwo) {
  TemporaryFolder folder;
  for (const char* arguments :
       {"--no-such-option", "--seed many", "--window big", "--headless --screen NoSuchScreen",
        "--resources /no/such/folder --headless", "--headless --seconds 0x10", "--locale --headless"}) {
    SCOPED_TRACE(arguments);
    ProgramRun run = Holdem(arguments, folder);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("holdem --help"), std::string::npos) << run.errors;
  }
}

}  // namespace
