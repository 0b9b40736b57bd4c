/*
 * Paints a numbered set of images at full size in parallel, then shrinks them onto one labelled
 * grid page and saves it as a PNG. The same routine serves cards and portraits: the caller passes
 * a layout, a painter and two label functions, which take an image index starting at 0. Painting
 * is spread over parallel tasks, while the page itself is put together afterwards in one loop.
 */
#include "ContactSheet.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardSheet.h"
#include "cards/CardStock.h"
#include "common/Canvas.h"
#include "common/Drawing.h"
#include "common/FontLibrary.h"
#include "common/ParallelRunner.h"
#include "portraits/AvatarPainter.h"
#include "portraits/AvatarSheet.h"

namespace Brimvale::AssetGen {

namespace {

struct Layout {
  int Count;
  int Columns;
  int ImageWidth;
  int ImageHeight;
  double Scale;
  Color Background;
};

constexpr int MARGIN = 14;
constexpr int LABEL_HEIGHT = 34;

void WriteSheet(const std::filesystem::path& path, const Layout& layout,
                const std::function<void(cairo_t*, int)>& paint, const std::function<std::string(int)>& firstLine,
                const std::function<std::string(int)>& secondLine) {
  // Paint every image at full size first, in parallel, then shrink them onto the page.
  std::vector<std::unique_ptr<Canvas>> images(layout.Count);
  std::vector<std::function<void()>> tasks;
  for (int i = 0; i < layout.Count; ++i)
    tasks.push_back([&, i] {
      // Each task fills only its own slot of a vector that already has its final size, so the
      // tasks need no lock between them.
      images[i] = std::make_unique<Canvas>(layout.ImageWidth, layout.ImageHeight);
      paint(images[i]->Context(), i);
    });
  // The tasks hold references to locals and the page loop reads their canvases, so Run has to
  // finish them before it returns.
  ParallelRunner::Run(tasks);

  const double cellWidth = layout.ImageWidth * layout.Scale + MARGIN;
  const double cellHeight = layout.ImageHeight * layout.Scale + LABEL_HEIGHT + MARGIN;
  // Rounds up so that a part-filled last row gets space: 46 portraits in 8 columns give (46 + 7) /
  // 8 = 6 rows.
  const int rows = (layout.Count + layout.Columns - 1) / layout.Columns;
  Canvas page(static_cast<int>(cellWidth * layout.Columns + MARGIN), static_cast<int>(cellHeight * rows + MARGIN));
  cairo_t* cr = page.Context();
  Drawing::SetColor(cr, layout.Background);
  cairo_paint(cr);
  for (int i = 0; i < layout.Count; ++i) {
    const double x = MARGIN + (i % layout.Columns) * cellWidth;
    const double y = MARGIN + (i / layout.Columns) * cellHeight;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, layout.Scale, layout.Scale);
    cairo_set_source_surface(cr, images[i]->Surface(), 0, 0);
    // The filter belongs to the current source pattern, so it must be set after the surface
    // becomes the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_restore(cr);
    const double centre = x + layout.ImageWidth * layout.Scale / 2;
    const double labelY = y + layout.ImageHeight * layout.Scale;
    Drawing::SetColor(cr, Color::Hex(0xFFFFFF));
    Text::DrawCentered(cr, Typeface::SansBold, 12, firstLine(i), centre, labelY + 10);
    Drawing::SetColor(cr, Color::Hex(0xC8D6C8));
    Text::DrawCentered(cr, Typeface::SansBold, 10, secondLine(i), centre, labelY + 25);
  }
  page.SavePng(path);
}

std::string AvatarRole(int index) {
  // Human choices count from 0 again: index 28 is choice 0 and index 45 is choice 17.
  return index < 28 ? "computer player" : "human choice " + std::to_string(index - 28);
}

}  // namespace

void ContactSheet::Write(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  WriteSheet(folder / "Cards.png",
             {CardSheet::COUNT, 10, CardStock::WIDTH, CardStock::HEIGHT, 0.5, Color::Hex(0x17603A)}, CardSheet::Paint,
             CardSheet::ImageName, CardSheet::LogicalName);
  WriteSheet(folder / "Avatars.png",
             {AvatarSheet::COUNT, 8, AvatarPainter::SIZE, AvatarPainter::SIZE, 0.5, Color::Hex(0x2A2D34)},
             AvatarSheet::Paint, AvatarSheet::ImageName, AvatarRole);
}

}  // namespace Brimvale::AssetGen
