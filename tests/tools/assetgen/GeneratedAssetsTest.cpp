// The art and sound generator: every name the game loads, the pictures' sizes
// and transparent edges, the clips' format, length and clean ends, and the
// same bytes from every run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/AssetNames.h"
#include "support/Picture.h"

namespace {

namespace fs = std::filesystem;
using Brimvale::Testing::Picture;
namespace Names = Brimvale::AssetNames;

fs::path ScratchFolder(const std::string& name) {
  return fs::temp_directory_path() / ("brimvale-assets-" + std::to_string(getpid())) / name;
}

int RunGenerator(const std::string& arguments) {
  const std::string command = std::string(BRIMVALE_BIN_DIR) + "/holdem-assets " + arguments + " > /dev/null 2>&1";
  return std::system(command.c_str());
}

std::vector<unsigned char> ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::set<fs::path> FilesBelow(const fs::path& root) {
  std::set<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), root));
  return files;
}

// A mono or stereo 16-bit PCM WAV file.
struct Clip {
  std::uint16_t Format = 0;
  std::uint16_t Channels = 0;
  std::uint32_t SampleRate = 0;
  std::uint16_t Bits = 0;
  std::vector<std::int16_t> Samples;

  double Seconds() const { return Channels == 0 ? 0 : static_cast<double>(Samples.size()) / Channels / SampleRate; }

  int PeakBetween(double fromSeconds, double toSeconds) const {
    const auto first = static_cast<std::size_t>(fromSeconds * SampleRate) * Channels;
    const auto last = std::min(Samples.size(), static_cast<std::size_t>(toSeconds * SampleRate) * Channels);
    int peak = 0;
    for (std::size_t i = first; i < last; ++i) peak = std::max(peak, std::abs(static_cast<int>(Samples[i])));
    return peak;
  }
};

std::uint32_t Little(const std::vector<unsigned char>& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes.at(at + i);
  return value;
}

Clip ReadClip(const fs::path& path) {
  const std::vector<unsigned char> bytes = ReadBytes(path);
  Clip clip;
  if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
      std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE")
    return clip;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string tag(bytes.begin() + at, bytes.begin() + at + 4);
    const std::uint32_t size = Little(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    if (tag == "fmt ") {
      clip.Format = static_cast<std::uint16_t>(Little(bytes, body, 2));
      clip.Channels = static_cast<std::uint16_t>(Little(bytes, body + 2, 2));
      clip.SampleRate = Little(bytes, body + 4, 4);
      clip.Bits = static_cast<std::uint16_t>(Little(bytes, body + 14, 2));
    } else if (tag == "data") {
      for (std::size_t i = body; i + 1 < body + size && i + 1 < bytes.size(); i += 2)
        clip.Samples.push_back(static_cast<std::int16_t>(Little(bytes, i, 2)));
    }
    at = body + size + (size % 2);
  }
  return clip;
}

struct PictureSize {
  const char* Path;
  int Width;
  int Height;
  bool LaidOverOthers;  // a token, button or panel: its corners must let the table show through
};

const PictureSize FIXED_PICTURES[] = {
    {Names::TABLE, 1280, 720, false},
    {Names::DEALER_BUTTON, 96, 96, true},
    {Names::CHIP, 64, 64, true},
    {Names::CHIP_STACK, 96, 96, true},
    {Names::SEAT_PLATE, 220, 70, true},
    {Names::TURN_GLOW, 192, 192, true},
    {Names::POT, 160, 112, true},
    {Names::BUTTON, 300, 84, true},
    {Names::BUTTON_GREEN, 300, 84, true},
    {Names::BUTTON_RED, 300, 84, true},
    {Names::BUTTON_GOLD, 300, 84, true},
    {Names::PANEL, 600, 400, true},
    {Names::TOGGLE_ON, 120, 60, true},
    {Names::TOGGLE_OFF, 120, 60, true},
    {Names::LOBBY_BACKDROP, 1280, 720, false},
    {Names::LOBBY_BACKDROP_UPRIGHT, 720, 1600, false},
    {Names::ADVERT, 1280, 720, false},
    {Names::ADVERT_UPRIGHT, 720, 1600, false},
    {Names::COIN, 64, 64, true},
    {"Icons/icon-192", 192, 192, true},
    {"Icons/icon-512", 512, 512, true},
    {"Icons/icon-maskable-512", 512, 512, false},
};

struct ClipLength {
  const char* Name;
  double Shortest;
  double Longest;
};

// What each clip is heard as decides how long it may be.
const ClipLength CLIPS[] = {
    {Names::SHUFFLE_SOUND, 0.8, 1.3},                                      // a riffle of about a second
    {Names::DEAL_CARD_SOUND, 0.08, 0.35},                                  // a short snap
    {Names::TAKE_BETS_SOUND, 0.4, 1.2},   {Names::CHECK_SOUND, 0.2, 0.6},  // two knocks
    {Names::CALL_SOUND, 0.15, 0.6},       {Names::RAISE_SOUND, 0.3, 0.9},      {Names::FOLD_SOUND, 0.2, 0.6},
    {Names::ALL_IN_SOUND, 0.8, 2.0},      {Names::PAY_WINNER_SOUND, 0.8, 2.5}, {Names::CLICK_SOUND, 0.02, 0.15},
};
static_assert(std::size(CLIPS) == Names::SOUNDS.size(), "every clip the game loads has a length to meet");

constexpr int CARD_WIDTH = 240;
constexpr int CARD_HEIGHT = 336;
constexpr int AVATAR_SIZE = 256;
constexpr int FULL_SCALE = 32767;

class GeneratedAssetsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    fs::remove_all(ScratchFolder(""));
    firstRun = RunGenerator("--out " + ScratchFolder("first").string());
    secondRun = RunGenerator("--out " + ScratchFolder("second").string());
  }

  static void TearDownTestSuite() { fs::remove_all(ScratchFolder("")); }

  void SetUp() override {
    ASSERT_EQ(firstRun, 0);
    ASSERT_EQ(secondRun, 0);
  }

  static fs::path Output(const std::string& relative) { return ScratchFolder("first") / relative; }

  static inline int firstRun = -1;
  static inline int secondRun = -1;
};

TEST_F(GeneratedAssetsTest, WritesEveryCardAndPortraitTheGameLoadsAndNothingElseInTheirFolders) {
  std::set<fs::path> expected;
  for (int i = 0; i < Names::CARD_COUNT; ++i) expected.insert(fs::path(Names::CardImage(i) + ".png").filename());
  EXPECT_EQ(FilesBelow(Output(Names::CARDS_FOLDER)), expected);

  expected.clear();
  for (int i = 0; i < Names::AVATAR_COUNT; ++i) expected.insert(fs::path(Names::AvatarImage(i) + ".png").filename());
  EXPECT_EQ(FilesBelow(Output(Names::AVATARS_FOLDER)), expected);
}

// Spades and hearts are the classic faces; diamonds turn blue and clubs green, seen here in the
// middle pip of each five.
TEST_F(GeneratedAssetsTest, FourColourFacesInkOnlyDiamondsAndClubsAnew) {
  for (int i = 0; i < Names::FOUR_COLOUR_FACE_COUNT; ++i) {
    const bool recoloured = (i >= 13 && i < 26) || i >= 39;
    EXPECT_EQ(
        ReadBytes(Output(Names::CardImage(i) + ".png")) != ReadBytes(Output(Names::FourColourCardImage(i) + ".png")),
        recoloured)
        << Names::CardImage(i);
  }
  const Picture classicDiamond(Output(Names::CardImage(17) + ".png"));
  const Picture blueDiamond(Output(Names::FourColourCardImage(17) + ".png"));
  const Picture greenClub(Output(Names::FourColourCardImage(43) + ".png"));
  const int x = CARD_WIDTH / 2, y = CARD_HEIGHT / 2;
  EXPECT_GT(classicDiamond.ColourAt(x, y).Red, classicDiamond.ColourAt(x, y).Blue + 80);
  EXPECT_GT(blueDiamond.ColourAt(x, y).Blue, blueDiamond.ColourAt(x, y).Red + 80);
  EXPECT_GT(greenClub.ColourAt(x, y).Green, greenClub.ColourAt(x, y).Red + 60);
  EXPECT_GT(greenClub.ColourAt(x, y).Green, greenClub.ColourAt(x, y).Blue + 30);
}

TEST_F(GeneratedAssetsTest, WritesTheTableAndInterfacePicturesAtTheirSizesWithClearCorners) {
  for (const PictureSize& size : FIXED_PICTURES) {
    Picture picture(Output(std::string(size.Path) + ".png"));
    ASSERT_TRUE(picture.Loaded()) << size.Path;
    EXPECT_EQ(picture.Width(), size.Width) << size.Path;
    EXPECT_EQ(picture.Height(), size.Height) << size.Path;
    if (size.LaidOverOthers) {
      ASSERT_TRUE(picture.HasAlpha()) << size.Path;
      EXPECT_EQ(picture.AlphaAt(0, 0), 0) << size.Path;
      EXPECT_EQ(picture.AlphaAt(size.Width - 1, size.Height - 1), 0) << size.Path;
      EXPECT_GT(picture.AlphaAt(size.Width / 2, size.Height / 2), 0) << size.Path;
    }
  }
}

TEST_F(GeneratedAssetsTest, CardsAreOpaqueInsideAndTransparentBeyondTheirRoundedCorners) {
  for (int i = 0; i < Names::CARD_COUNT; ++i) {
    const std::string name = Names::CardImage(i);
    Picture card(Output(name + ".png"));
    ASSERT_TRUE(card.Loaded()) << name;
    ASSERT_EQ(card.Width(), CARD_WIDTH) << name;
    ASSERT_EQ(card.Height(), CARD_HEIGHT) << name;
    const int right = CARD_WIDTH - 1;
    const int bottom = CARD_HEIGHT - 1;
    for (auto [x, y] : {std::pair{0, 0},
                        {2, 2},
                        {right, 0},
                        {right - 2, 2},
                        {0, bottom},
                        {2, bottom - 2},
                        {right, bottom},
                        {right - 2, bottom - 2}})
      EXPECT_EQ(card.AlphaAt(x, y), 0) << name << " at " << x << "," << y;
    for (auto [x, y] :
         {std::pair{CARD_WIDTH / 2, CARD_HEIGHT / 2}, {30, 30}, {right - 30, bottom - 30}, {CARD_WIDTH / 2, 3}})
      EXPECT_EQ(card.AlphaAt(x, y), 255) << name << " at " << x << "," << y;
  }
}

TEST_F(GeneratedAssetsTest, PortraitsAreRoundAndTransparentOutsideTheirCircle) {
  const int middle = AVATAR_SIZE / 2;
  const int last = AVATAR_SIZE - 1;
  for (int i = 0; i < Names::AVATAR_COUNT; ++i) {
    const std::string name = Names::AvatarImage(i);
    Picture portrait(Output(name + ".png"));
    ASSERT_TRUE(portrait.Loaded()) << name;
    ASSERT_EQ(portrait.Width(), AVATAR_SIZE) << name;
    ASSERT_EQ(portrait.Height(), AVATAR_SIZE) << name;
    for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}, {20, 20}, {last - 20, last - 20}})
      EXPECT_EQ(portrait.AlphaAt(x, y), 0) << name << " at " << x << "," << y;
    for (auto [x, y] : {std::pair{middle, middle}, {middle, 8}, {8, middle}, {middle, last - 8}, {last - 8, middle}})
      EXPECT_EQ(portrait.AlphaAt(x, y), 255) << name << " at " << x << "," << y;
  }
}

TEST_F(GeneratedAssetsTest, ClipsAreCdQualityWavesOfTheirLengthWithHeadroomAndSilentEnds) {
  constexpr double EDGE = 0.004;
  constexpr int NEAR_SILENT = FULL_SCALE / 200;
  for (const ClipLength& length : CLIPS) {
    const std::string name = length.Name;
    const Clip clip = ReadClip(Output(name + ".wav"));
    ASSERT_EQ(clip.Format, 1) << name << " is not PCM";
    EXPECT_EQ(clip.SampleRate, 44100u) << name;
    EXPECT_EQ(clip.Bits, 16) << name;
    ASSERT_GE(clip.Channels, 1) << name;
    EXPECT_GE(clip.Seconds(), length.Shortest) << name;
    EXPECT_LE(clip.Seconds(), length.Longest) << name;
    const int peak = clip.PeakBetween(0, clip.Seconds());
    EXPECT_LT(peak, FULL_SCALE) << name << " clips";
    EXPECT_GT(peak, FULL_SCALE / 4) << name << " is too quiet";
    EXPECT_LT(clip.PeakBetween(0, EDGE), NEAR_SILENT) << name << " starts with a click";
    EXPECT_LT(clip.PeakBetween(clip.Seconds() - EDGE, clip.Seconds()), NEAR_SILENT) << name << " ends with a click";
  }
}

TEST_F(GeneratedAssetsTest, TwoRunsWriteTheSameFilesByteForByte) {
  const std::set<fs::path> first = FilesBelow(ScratchFolder("first"));
  ASSERT_EQ(first, FilesBelow(ScratchFolder("second")));
  EXPECT_EQ(first.size(), Names::CARD_COUNT + Names::FOUR_COLOUR_FACE_COUNT + Names::AVATAR_COUNT +
                              std::size(FIXED_PICTURES) + std::size(CLIPS));
  for (const fs::path& file : first)
    EXPECT_TRUE(ReadBytes(ScratchFolder("first") / file) == ReadBytes(ScratchFolder("second") / file)) << file;
}

TEST_F(GeneratedAssetsTest, ContactSheetsShowAllSeventyCardsAndAllPortraits) {
  const fs::path folder = ScratchFolder("sheets");
  ASSERT_EQ(RunGenerator("--contact-sheet " + folder.string()), 0);
  Picture cards(folder / "Cards.png");
  Picture avatars(folder / "Avatars.png");
  ASSERT_TRUE(cards.Loaded());
  ASSERT_TRUE(avatars.Loaded());
  // Ten half-size cards a row, seven rows; eight half-size portraits a row, six rows.
  EXPECT_GE(cards.Width(), 10 * CARD_WIDTH / 2);
  EXPECT_GE(cards.Height(), 7 * CARD_HEIGHT / 2);
  EXPECT_GE(avatars.Width(), 8 * AVATAR_SIZE / 2);
  EXPECT_GE(avatars.Height(), 6 * AVATAR_SIZE / 2);
}

TEST_F(GeneratedAssetsTest, RefusesToRunWithoutSayingWhereToWrite) {
  EXPECT_NE(RunGenerator(""), 0);
  EXPECT_NE(RunGenerator("--out"), 0);
}

}  // namespace
