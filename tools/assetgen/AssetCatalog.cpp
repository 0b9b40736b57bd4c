/*
 * Lists every picture and sound to be generated as a job, a relative path with a function that
 * writes the file there, and then runs the whole list. Building the list draws nothing: painting
 * and sound making wait inside the jobs until they are given a full path. Pictures share one
 * helper that sets up a canvas, calls the painter and saves a PNG, while sounds go through the WAV
 * writer. Writing first creates the folders and then hands one task per job to the parallel
 * runner, so a job must not depend on another having run before it.
 */
#include "AssetCatalog.h"

#include <set>

#include "assets/AssetNames.h"
#include "cards/CardSheet.h"
#include "cards/CardStock.h"
#include "cards/SuitSymbol.h"
#include "common/Canvas.h"
#include "common/ParallelRunner.h"
#include "interface/AppIconPainter.h"
#include "interface/InterfaceArtPainter.h"
#include "interface/PosterPainter.h"
#include "portraits/AvatarPainter.h"
#include "portraits/AvatarSheet.h"
#include "sound/SoundEffects.h"
#include "sound/WavWriter.h"
#include "table/TableArtPainter.h"

namespace Brimvale::AssetGen {

namespace {

// Takes the name without its extension and adds ".png". Size and painter are captured by value, so
// the job stays usable after this call has returned, and each write paints on a canvas of its own.
AssetJob Picture(const std::string& name, int width, int height, std::function<void(cairo_t*)> paint) {
  return {name + ".png", [width, height, paint](const std::filesystem::path& path) {
            Canvas canvas(width, height);
            paint(canvas.Context());
            canvas.SavePng(path);
          }};
}

}  // namespace

std::vector<AssetJob> AssetCatalog::All() {
  namespace Names = AssetNames;
  std::vector<AssetJob> jobs;
  for (int i = 0; i < CardSheet::COUNT; ++i)
    jobs.push_back(Picture(Names::CardImage(i), CardStock::WIDTH, CardStock::HEIGHT,
                           [i](cairo_t* cr) { CardSheet::Paint(cr, i); }));

  // The faces again in four colours, for players who tell suits apart at a glance by colour.
  for (int i = 0; i < CardSheet::FACES; ++i)
    jobs.push_back(Picture(Names::FourColourCardImage(i), CardStock::WIDTH, CardStock::HEIGHT, [i](cairo_t* cr) {
      // Has to be a named object declared before Paint, so that it lives until the painting is
      // done; a temporary would be gone before the first stroke. The painter and index are the
      // same as for the plain card.
      SuitSymbol::FourColours ink;
      CardSheet::Paint(cr, i);
    }));

  for (int i = 0; i < AvatarSheet::COUNT; ++i)
    jobs.push_back(Picture(Names::AvatarImage(i), AvatarPainter::SIZE, AvatarPainter::SIZE,
                           [i](cairo_t* cr) { AvatarSheet::Paint(cr, i); }));

  // Painters that need nothing but the cairo context are passed as they are; those with a colour,
  // an index or a state are wrapped in a lambda.
  jobs.push_back(
      Picture(Names::TABLE, TableArtPainter::TABLE_WIDTH, TableArtPainter::TABLE_HEIGHT, TableArtPainter::Table));
  jobs.push_back(Picture(Names::DEALER_BUTTON, 96, 96, TableArtPainter::DealerButton));
  jobs.push_back(Picture(Names::CHIP, 64, 64, TableArtPainter::Chip));
  jobs.push_back(Picture(Names::CHIP_STACK, 96, 96, TableArtPainter::ChipStack));
  jobs.push_back(Picture(Names::POT, 160, 112, TableArtPainter::Pot));
  jobs.push_back(Picture(Names::SEAT_PLATE, 220, 70, TableArtPainter::SeatPlate));
  jobs.push_back(Picture(Names::TURN_GLOW, 192, 192, TableArtPainter::TurnGlow));

  const int bw = InterfaceArtPainter::BUTTON_WIDTH;
  const int bh = InterfaceArtPainter::BUTTON_HEIGHT;
  // The four buttons share one size and one painter and differ only in the colour passed.
  jobs.push_back(Picture(Names::BUTTON, bw, bh,
                         [](cairo_t* cr) { InterfaceArtPainter::Button(cr, InterfaceArtPainter::NEUTRAL); }));
  jobs.push_back(Picture(Names::BUTTON_GREEN, bw, bh,
                         [](cairo_t* cr) { InterfaceArtPainter::Button(cr, InterfaceArtPainter::GREEN); }));
  jobs.push_back(Picture(Names::BUTTON_RED, bw, bh,
                         [](cairo_t* cr) { InterfaceArtPainter::Button(cr, InterfaceArtPainter::RED); }));
  jobs.push_back(Picture(Names::BUTTON_GOLD, bw, bh,
                         [](cairo_t* cr) { InterfaceArtPainter::Button(cr, InterfaceArtPainter::GOLD); }));
  jobs.push_back(Picture(Names::PANEL, 600, 400, InterfaceArtPainter::Panel));
  jobs.push_back(Picture(Names::TOGGLE_ON, 120, 60, [](cairo_t* cr) { InterfaceArtPainter::Toggle(cr, true); }));
  jobs.push_back(Picture(Names::TOGGLE_OFF, 120, 60, [](cairo_t* cr) { InterfaceArtPainter::Toggle(cr, false); }));
  jobs.push_back(Picture(Names::COIN, 64, 64, InterfaceArtPainter::Coin));
  jobs.push_back(
      Picture(Names::LOBBY_BACKDROP, PosterPainter::WIDTH, PosterPainter::HEIGHT, PosterPainter::LobbyBackdrop));
  jobs.push_back(Picture(Names::LOBBY_BACKDROP_UPRIGHT, PosterPainter::UPRIGHT_WIDTH, PosterPainter::UPRIGHT_HEIGHT,
                         PosterPainter::LobbyBackdropUpright));
  jobs.push_back(Picture(Names::ADVERT, PosterPainter::WIDTH, PosterPainter::HEIGHT, PosterPainter::Advert));
  jobs.push_back(Picture(Names::ADVERT_UPRIGHT, PosterPainter::UPRIGHT_WIDTH, PosterPainter::UPRIGHT_HEIGHT,
                         PosterPainter::AdvertUpright));

  // The browser build's home-screen icons, which only its page names.
  for (int size : {192, 512})
    jobs.push_back(Picture("Icons/icon-" + std::to_string(size), size, size,
                           [size](cairo_t* cr) { AppIconPainter::Paint(cr, size, false); }));
  // Same size as the larger plain icon, but painted with the last argument true. Platforms may
  // crop a maskable icon to a shape of their own.
  jobs.push_back(
      Picture("Icons/icon-maskable-512", 512, 512, [](cairo_t* cr) { AppIconPainter::Paint(cr, 512, true); }));

  // Each clip is made from its file's own name.
  for (const std::filesystem::path sound : Names::SOUNDS)
    jobs.push_back({std::filesystem::path(sound).concat(".wav"), [sound](const std::filesystem::path& path) {
                      // The file keeps its folders, but the clip is made from the last part of the
                      // path alone: a sound listed as "a/b" is written to "a/b.wav" and made as
                      // "b". Renaming a sound therefore also changes what SoundEffects is asked
                      // for.
                      WavWriter::Write(path, SoundEffects::Make(sound.filename().string()).Samples);
                    }});
  return jobs;
}

void AssetCatalog::WriteAll(const std::filesystem::path& root) {
  const std::vector<AssetJob> jobs = All();
  // The set keeps each folder once, however many files share it; "Icons/icon-192.png" and
  // "Icons/icon-512.png" both give the folder "Icons" below root. All folders exist before the
  // first task starts, so parallel writers need not create them.
  std::set<std::filesystem::path> folders;
  for (const AssetJob& job : jobs) folders.insert((root / job.RelativePath).parent_path());
  for (const auto& folder : folders) std::filesystem::create_directories(folder);

  std::vector<std::function<void()>> tasks;
  // The tasks hold references to root and to the elements of jobs, so the list must stay unchanged
  // and alive until the runner has finished with every task.
  for (const AssetJob& job : jobs) tasks.push_back([&root, &job] { job.Write(root / job.RelativePath); });
  ParallelRunner::Run(tasks);
}

}  // namespace Brimvale::AssetGen
