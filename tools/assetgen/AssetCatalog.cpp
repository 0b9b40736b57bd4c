#include "AssetCatalog.h"

#include "AppIconPainter.h"
#include "AvatarPainter.h"
#include "AvatarSheet.h"
#include "Canvas.h"
#include "CardSheet.h"
#include "CardStock.h"
#include "InterfaceArtPainter.h"
#include "ParallelRunner.h"
#include "PosterPainter.h"
#include "SoundEffects.h"
#include "TableArtPainter.h"
#include "WavWriter.h"

#include <set>

namespace Brimvale::AssetGen {

namespace {

AssetJob Picture(std::filesystem::path relative, int width, int height, std::function<void(cairo_t*)> paint)
{
    return {std::move(relative), [width, height, paint](const std::filesystem::path& path) {
                Canvas canvas(width, height);
                paint(canvas.Context());
                canvas.SavePng(path);
            }};
}

}

std::vector<AssetJob> AssetCatalog::All()
{
    std::vector<AssetJob> jobs;
    const std::filesystem::path cards = "Textures/Cards";
    for (int i = 0; i < CardSheet::COUNT; ++i)
        jobs.push_back(Picture(cards / (CardSheet::ImageName(i) + ".png"), CardStock::WIDTH, CardStock::HEIGHT,
            [i](cairo_t* cr) { CardSheet::Paint(cr, i); }));

    const std::filesystem::path avatars = "Textures/Avatars";
    for (int i = 0; i < AvatarSheet::COUNT; ++i)
        jobs.push_back(Picture(avatars / (AvatarSheet::ImageName(i) + ".png"), AvatarPainter::SIZE, AvatarPainter::SIZE,
            [i](cairo_t* cr) { AvatarSheet::Paint(cr, i); }));

    const std::filesystem::path table = "Textures/Table";
    jobs.push_back(Picture(table / "Table.png", TableArtPainter::TABLE_WIDTH, TableArtPainter::TABLE_HEIGHT, TableArtPainter::Table));
    jobs.push_back(Picture(table / "DealerButton.png", 96, 96, TableArtPainter::DealerButton));
    jobs.push_back(Picture(table / "Chip.png", 64, 64, TableArtPainter::Chip));
    jobs.push_back(Picture(table / "ChipStack.png", 96, 96, TableArtPainter::ChipStack));
    jobs.push_back(Picture(table / "Pot.png", 160, 112, TableArtPainter::Pot));
    jobs.push_back(Picture(table / "SeatPlate.png", 220, 70, TableArtPainter::SeatPlate));

    const std::filesystem::path ui = "Textures/UI";
    const int bw = InterfaceArtPainter::BUTTON_WIDTH;
    const int bh = InterfaceArtPainter::BUTTON_HEIGHT;
    jobs.push_back(Picture(ui / "Button.png", bw, bh, [](cairo_t* cr) { InterfaceArtPainter::Button(cr, InterfaceArtPainter::NEUTRAL); }));
    jobs.push_back(Picture(ui / "ButtonGreen.png", bw, bh, [](cairo_t* cr) { InterfaceArtPainter::Button(cr, InterfaceArtPainter::GREEN); }));
    jobs.push_back(Picture(ui / "ButtonRed.png", bw, bh, [](cairo_t* cr) { InterfaceArtPainter::Button(cr, InterfaceArtPainter::RED); }));
    jobs.push_back(Picture(ui / "ButtonGold.png", bw, bh, [](cairo_t* cr) { InterfaceArtPainter::Button(cr, InterfaceArtPainter::GOLD); }));
    jobs.push_back(Picture(ui / "Panel.png", 600, 400, InterfaceArtPainter::Panel));
    jobs.push_back(Picture(ui / "ToggleOn.png", 120, 60, [](cairo_t* cr) { InterfaceArtPainter::Toggle(cr, true); }));
    jobs.push_back(Picture(ui / "ToggleOff.png", 120, 60, [](cairo_t* cr) { InterfaceArtPainter::Toggle(cr, false); }));
    jobs.push_back(Picture(ui / "Coin.png", 64, 64, InterfaceArtPainter::Coin));
    jobs.push_back(Picture(ui / "LobbyBackdrop.png", PosterPainter::WIDTH, PosterPainter::HEIGHT, PosterPainter::LobbyBackdrop));
    jobs.push_back(Picture(ui / "Advert.png", PosterPainter::WIDTH, PosterPainter::HEIGHT, PosterPainter::Advert));

    // The browser build's home-screen icons.
    const std::filesystem::path icons = "Icons";
    for (int size : {192, 512})
        jobs.push_back(Picture(icons / ("icon-" + std::to_string(size) + ".png"), size, size,
            [size](cairo_t* cr) { AppIconPainter::Paint(cr, size, false); }));
    jobs.push_back(Picture(icons / "icon-maskable-512.png", 512, 512, [](cairo_t* cr) { AppIconPainter::Paint(cr, 512, true); }));

    for (const std::string& name : SoundEffects::Names())
        jobs.push_back({std::filesystem::path("Sounds") / (name + ".wav"),
            [name](const std::filesystem::path& path) { WavWriter::Write(path, SoundEffects::Make(name).Samples); }});
    return jobs;
}

void AssetCatalog::WriteAll(const std::filesystem::path& root)
{
    const std::vector<AssetJob> jobs = All();
    std::set<std::filesystem::path> folders;
    for (const AssetJob& job : jobs)
        folders.insert((root / job.RelativePath).parent_path());
    for (const auto& folder : folders)
        std::filesystem::create_directories(folder);

    std::vector<std::function<void()>> tasks;
    for (const AssetJob& job : jobs)
        tasks.push_back([&root, &job] { job.Write(root / job.RelativePath); });
    ParallelRunner::Run(tasks);
}

}
