// What the SDL backend puts on the screen of a phone: art drawn far below its size comes from a
// level near that size, so fine detail averages out instead of breaking into jagged pixels, and
// texts are rasterised at the output's own pixels.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/render/Screen.h"
#include "engine/render/TextMetrics.h"
#include "platform/sdl/OffscreenPlatform.h"
#include "platform/sdl/SdlImage.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlRenderer.h"
#include "support/TemporaryFolder.h"

using namespace Engine;

namespace {

// Debian's DejaVu, the font the game ships.
const std::filesystem::path FONTS = "/usr/share/fonts/truetype/dejavu";
// An upright phone 412 pixels wide, whose screen is 720 by 1600 points.
constexpr int PHONE_WIDTH = 412, PHONE_HEIGHT = 915;

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// What the platform drew last, as ARGB pixels.
class Shot {
 public:
  Shot(OffscreenPlatform& platform, const std::filesystem::path& file) {
    platform.SavePng(file);
    Surface saved(IMG_Load(file.string().c_str()));
    if (saved) _pixels.reset(SDL_ConvertSurfaceFormat(saved.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }
  bool Taken() const { return _pixels != nullptr; }
  int Width() const { return _pixels->w; }
  int Height() const { return _pixels->h; }
  int Grey(int x, int y) const { return static_cast<int>(Pixel(x, y) & 0xFF); }
  Uint32 Pixel(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(_pixels->pixels) + static_cast<std::ptrdiff_t>(y) * _pixels->pitch;
    return reinterpret_cast<const Uint32*>(row)[x];
  }
  // How many pixels differ from the other shot's.
  int Differences(const Shot& other) const {
    int different = 0;
    for (int y = 0; y < Height(); ++y)
      for (int x = 0; x < Width(); ++x) different += Pixel(x, y) != other.Pixel(x, y);
    return different;
  }

 private:
  Surface _pixels;
};

class OffscreenDrawingTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Screen::SetSize(Screen::DEFAULT_SIZE);
    Screen::SetPixelsPerPoint(1);
  }

  // A picture of one-pixel black and white stripes, the finest detail a picture has, card-sized
  // unless asked otherwise.
  std::filesystem::path Stripes(int width = 240, int height = 336) {
    Surface stripes(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < stripes->h; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(stripes->pixels) + y * stripes->pitch);
      for (int x = 0; x < stripes->w; ++x) row[x] = x % 2 ? 0xFFFFFFFFu : 0xFF000000u;
    }
    const std::filesystem::path file = _folder / ("Stripes" + std::to_string(width) + ".png");
    EXPECT_EQ(IMG_SavePNG(stripes.get(), file.string().c_str()), 0) << IMG_GetError();
    return file;
  }

  Brimvale::Testing::TemporaryFolder _folder;
};

QuadCommand Quad(SpritePtr sprite, Vector2 centre, Vector2 size, float turnDegrees) {
  QuadCommand quad;
  quad.sprite = std::move(sprite);
  quad.tint = Color::White();
  const float turn = turnDegrees * 3.14159265f / 180, c = std::cos(turn), s = std::sin(turn);
  const Vector2 offsets[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (int i = 0; i < 4; ++i) {
    const Vector2 half{offsets[i].x * size.x / 2, offsets[i].y * size.y / 2};
    quad.corners[i] = centre + Vector2{half.x * c - half.y * s, half.x * s + half.y * c};
  }
  return quad;
}

TEST_F(OffscreenDrawingTest, ACardDrawnASixthOfItsSizeShowsItsFineDetailEvenlyGrey) {
  OffscreenPlatform platform(PHONE_WIDTH, PHONE_HEIGHT, FONTS);
  SpritePtr stripes = platform.LoadSprite(Stripes(), "Stripes");
  ASSERT_TRUE(stripes);
  // 65 by 91 points: 37 by 52 pixels, the size of a hand-rankings example on this phone; upright
  // (copied as a rectangle) and turned as a dealt card flies (drawn as triangles).
  for (float turn : {0.f, 20.f}) {
    DrawList list;
    list.commands.push_back(ClearCommand{Color::Black()});
    list.commands.push_back(Quad(stripes, {360, 800}, {65, 91}, turn));
    platform.Renderer().Render(list);
    Shot shot(platform, _folder / "shot.png");
    ASSERT_TRUE(shot.Taken());
    // The middle of the card on screen: every pixel there averages black and white stripes.
    const float scale = Screen::PixelsPerPoint();
    const int centreX = static_cast<int>(360 * scale), centreY = static_cast<int>(800 * scale);
    int darkest = 255, lightest = 0;
    for (int y = centreY - 12; y <= centreY + 12; ++y) {
      for (int x = centreX - 8; x <= centreX + 8; ++x) {
        darkest = std::min(darkest, shot.Grey(x, y));
        lightest = std::max(lightest, shot.Grey(x, y));
      }
    }
    EXPECT_GE(darkest, 100) << "turned " << turn;
    EXPECT_LE(lightest, 155) << "turned " << turn;
  }
}

// A frame of a hand in play: the felt at its own pixels, scaled cards lying and flying, a caption.
// The step moves a card over another, turns a third, changes the caption and, at the last, brings
// a card in under the others.
DrawList HandFrame(const SpritePtr& felt, const SpritePtr& card, int step) {
  DrawList list;
  list.commands.push_back(ClearCommand{Color::Black()});
  list.commands.push_back(Quad(felt, {640, 360}, {1280, 720}, 0));
  if (step == 2) list.commands.push_back(Quad(card, {300, 300}, {90, 126}, 0));
  list.commands.push_back(Quad(card, {560.f + 37.3f * static_cast<float>(step), 450}, {90, 126}, 0));
  list.commands.push_back(Quad(card, {800, 300}, {90, 126}, 10.f * static_cast<float>(step + 1)));
  list.commands.push_back(Quad(card, {640, 500}, {90, 126}, 0));
  TextStyle style;
  style.size = 30;
  list.commands.push_back(TextCommand{"Pot $" + std::to_string(40 + step * 20), {560, 200, 160, 40}, style, "Pot"});
  return list;
}

TEST_F(OffscreenDrawingTest, AFrameDrawnOnlyWhereItChangedComesOutAsTheSameFrameDrawnWhole) {
  // 1000 by 563 pixels: the cards are scaled, and the felt is copied at its own pixels or scaled
  // (the 1280 by 720 felt of a smaller window).
  for (int feltWidth : {1000, 1280}) {
    const std::filesystem::path feltPicture = Stripes(feltWidth, feltWidth == 1000 ? 563 : 720);
    OffscreenPlatform playing(1000, 563, FONTS);
    SpritePtr felt = playing.LoadSprite(feltPicture, "Felt"), card = playing.LoadSprite(Stripes(), "Card");
    ASSERT_TRUE(felt && card);
    playing.Renderer().Render(HandFrame(felt, card, 0));
    for (int step : {1, 2}) {
      playing.Renderer().Render(HandFrame(felt, card, step));
      Shot changed(playing, _folder / "changed.png");
      OffscreenPlatform fresh(1000, 563, FONTS);
      SpritePtr freshFelt = fresh.LoadSprite(feltPicture, "Felt"), freshCard = fresh.LoadSprite(Stripes(), "Card");
      fresh.Renderer().Render(HandFrame(freshFelt, freshCard, step));
      Shot whole(fresh, _folder / "whole.png");
      ASSERT_TRUE(changed.Taken() && whole.Taken());
      EXPECT_EQ(changed.Differences(whole), 0) << "felt " << feltWidth << " wide, step " << step;
    }
  }
}

// A window-sized surface drawn by the software renderer, whose changed rectangles a test reads.
class SoftwareOutput {
 public:
  SoftwareOutput(int width, int height)
      : _surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
        _target(SDL_CreateSoftwareRenderer(_surface.get())),
        _renderer(_target.get(), _surface->format->format, FONTS) {}
  SdlRenderer& Renderer() { return _renderer; }
  // How many pixels differ from the other surface's, the same size and kind as ours.
  int Differences(SDL_Surface& other) {
    SDL_RenderFlush(_target.get());
    int different = 0;
    for (int y = 0; y < _surface->h; ++y) {
      const auto* ours =
          reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(_surface->pixels) + y * _surface->pitch);
      const auto* theirs = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(other.pixels) + y * other.pitch);
      for (int x = 0; x < _surface->w; ++x) different += (ours[x] & 0xFFFFFF) != (theirs[x] & 0xFFFFFF);
    }
    return different;
  }
  // The output pixels the last frame drew.
  long long ChangedPixels() const {
    long long pixels = 0;
    for (const SDL_Rect& rect : _renderer.Changed()) pixels += static_cast<long long>(rect.w) * rect.h;
    return pixels;
  }

 private:
  struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  };
  SdlLibraries _libraries{0};
  Surface _surface;
  std::unique_ptr<SDL_Renderer, RendererDeleter> _target;
  SdlRenderer _renderer;
};

TEST_F(OffscreenDrawingTest, ACardSlidingOverAFannedHandOfScaledCardsIsDrawnAgainOnlyWhereItWent) {
  SoftwareOutput output(1280, 720);
  SpritePtr card = SdlImage::Load(Stripes(), "Card");
  ASSERT_TRUE(card);
  // Six cards drawn at 90 by 126 points from art 240 by 336, each over half of the one before,
  // and one sliding three points along them on top.
  auto frame = [&](float slid) {
    DrawList list;
    list.commands.push_back(ClearCommand{Color::Black()});
    for (int i = 0; i < 6; ++i)
      list.commands.push_back(Quad(card, {300.f + 45.f * static_cast<float>(i), 360}, {90, 126}, 0));
    list.commands.push_back(Quad(card, {400 + slid, 300}, {90, 126}, 0));
    return list;
  };
  output.Renderer().Draw(frame(0));
  output.Renderer().Draw(frame(3));
  // Where the sliding card was and is, a pixel more all round: not the whole fan under it.
  EXPECT_LE(output.ChangedPixels(), (90 + 3 + 4) * (126 + 4));
}

TEST_F(OffscreenDrawingTest, AnUprightPictureScaledMirroredAndTintedComesOutAsSdlScalesItItself) {
  // Colours and alpha that change across the picture, so a pixel sampled from the wrong place shows.
  Surface art(SDL_CreateRGBSurfaceWithFormat(0, 240, 336, 32, SDL_PIXELFORMAT_ARGB8888));
  for (int y = 0; y < art->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(art->pixels) + y * art->pitch);
    for (int x = 0; x < art->w; ++x)
      row[x] = static_cast<Uint32>((x + y) % 256) << 24 | static_cast<Uint32>(x % 256) << 16 |
               static_cast<Uint32>(y % 256) << 8 | static_cast<Uint32>((x * y) % 256);
  }
  const std::filesystem::path file = _folder / "Art.png";
  ASSERT_EQ(IMG_SavePNG(art.get(), file.string().c_str()), 0) << IMG_GetError();
  const Color felt{0.2f, 0.4f, 0.3f, 1}, tint{0.8f, 0.9f, 1, 0.7f};
  // Drawn 150 by 210 pixels (from the art itself, the nearest level at least that large), turned
  // half a turn: mirrored both ways.
  const SDL_Rect drawn{100, 100, 150, 210};

  SoftwareOutput ours(1280, 720);
  SpritePtr sprite = SdlImage::Load(file, "Art");
  ASSERT_TRUE(sprite);
  QuadCommand quad;
  quad.sprite = sprite;
  quad.tint = tint;
  quad.corners[0] = {250, 310}, quad.corners[1] = {100, 310}, quad.corners[2] = {100, 100},
  quad.corners[3] = {250, 100};
  DrawList list;
  list.commands.push_back(ClearCommand{felt});
  list.commands.push_back(quad);
  ours.Renderer().Draw(list);

  Surface theirs(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGB888));
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(theirs.get());
  const SDL_Color feltBytes = QuadGeometry::ToBytes(felt), tintBytes = QuadGeometry::ToBytes(tint);
  SDL_SetRenderDrawColor(sdl, feltBytes.r, feltBytes.g, feltBytes.b, 255);
  SDL_RenderClear(sdl);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, art.get());
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_SetTextureColorMod(texture, tintBytes.r, tintBytes.g, tintBytes.b);
  SDL_SetTextureAlphaMod(texture, tintBytes.a);
  SDL_RenderCopyEx(sdl, texture, nullptr, &drawn, 0, nullptr,
                   static_cast<SDL_RendererFlip>(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL));
  SDL_RenderFlush(sdl);

  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(sdl);
  EXPECT_EQ(ours.Differences(*theirs), 0);
}

// The height in pixels of the ink in the shot's column range.
int InkHeight(const Shot& shot) {
  int top = shot.Height(), bottom = -1;
  for (int y = 0; y < shot.Height(); ++y) {
    for (int x = 0; x < shot.Width(); ++x) {
      if (shot.Grey(x, y) > 127) top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  return bottom - top + 1;
}

TEST_F(OffscreenDrawingTest, TextIsRasterisedAtTheOutputsPixelsOnAPhoneAndOnADoubleDensityDisplay) {
  // DejaVu Sans Bold's capitals stand 0.73 of the font's size.
  constexpr float CAP_HEIGHT = 0.729f, POINTS = 80;
  int inkAtOnce = 0;
  for (int density : {1, 2}) {
    OffscreenPlatform platform(PHONE_WIDTH * density, PHONE_HEIGHT * density, FONTS);
    const float phonePixelsPerPoint = static_cast<float>(density) * 412.f / 720.f;
    // The backend sets the screen's pixels per point from its output: 412 pixels across 720 points.
    EXPECT_NEAR(Screen::PixelsPerPoint(), phonePixelsPerPoint, 1e-4f);
    DrawList list;
    list.commands.push_back(ClearCommand{Color::Black()});
    TextStyle style;
    style.size = POINTS;
    style.bold = true;
    list.commands.push_back(TextCommand{"H", {300, 700, 120, 120}, style, "caption"});
    platform.Renderer().Render(list);
    Shot shot(platform, _folder / "text.png");
    ASSERT_TRUE(shot.Taken());
    const int pixels = TextMetrics::RasterPixels(POINTS);
    EXPECT_EQ(pixels, static_cast<int>(std::lround(POINTS * phonePixelsPerPoint)));
    const int ink = InkHeight(shot);
    EXPECT_NEAR(ink, CAP_HEIGHT * static_cast<float>(pixels), 1.5f) << density << "x";
    if (density == 1) {
      inkAtOnce = ink;
    } else {
      EXPECT_NEAR(ink, 2 * inkAtOnce, 2) << "twice the pixels, twice the glyph";
    }
  }
}

// A platform that draws nothing, for tests that read only geometry, measures every text as the
// drawing one does at the same output, and its frames leave no pixel behind.
TEST_F(OffscreenDrawingTest, DrawingNothingMeasuresTextsAsDrawingDoesAndLeavesNoPixel) {
  DrawList list;
  list.commands.push_back(ClearCommand{Color::White()});
  for (int width : {PHONE_WIDTH, PHONE_HEIGHT}) {
    const int height = width == PHONE_WIDTH ? PHONE_HEIGHT : PHONE_WIDTH;
    OffscreenPlatform drawing(width, height, FONTS);
    const Vector2 drawn = drawing.Renderer().MeasureText("Apuesta 1.250.000 €", 34, true);
    const float drawnScale = Screen::PixelsPerPoint();
    OffscreenPlatform measuring(width, height, FONTS, OffscreenPlatform::Drawing::Nothing);
    measuring.Renderer().Render(list);
    EXPECT_EQ(Screen::PixelsPerPoint(), drawnScale) << width << "x" << height;
    const Vector2 measured = measuring.Renderer().MeasureText("Apuesta 1.250.000 €", 34, true);
    EXPECT_EQ(measured.x, drawn.x) << width << "x" << height;
    EXPECT_EQ(measured.y, drawn.y) << width << "x" << height;
    Shot shot(measuring, _folder / "nothing.png");
    ASSERT_TRUE(shot.Taken());
    EXPECT_EQ(shot.Grey(width / 2, height / 2), 0) << "a white frame was asked for and nothing drawn";
  }
}

}  // namespace

// A notched phone's insets, given in the surface's pixels, reach the screen as points: the safe
// area that controls keep to leaves out the notch and the home bar, and stays there frame after frame.
TEST_F(OffscreenDrawingTest, TheSurfacesInsetsBecomeTheScreensSafeArea) {
  OffscreenPlatform platform(1170, 2532, FONTS, OffscreenPlatform::Drawing::Nothing);
  ASSERT_EQ(Screen::SafeInsets(), Screen::Insets{}) << "no insets until the device gives them";
  platform.SetSafeInsets({141, 0, 102, 0});
  platform.Renderer().Render(DrawList{});
  const Screen::Fit expected = Screen::FitFor({1170, 2532}, {141, 0, 102, 0});
  EXPECT_EQ(Screen::SafeInsets(), expected.insets);
  EXPECT_GT(Screen::SafeInsets().top, 0);
  EXPECT_GT(Screen::SafeInsets().bottom, 0);
}
