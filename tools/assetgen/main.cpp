#include "AssetCatalog.h"
#include "ContactSheet.h"

#include <cstring>
#include <exception>
#include <iostream>
#include <string>

namespace {

int Usage()
{
    std::cerr << "usage: holdem-assets [--out RESOURCE_ROOT] [--contact-sheet FOLDER]\n";
    return 2;
}

}

int main(int argc, char** argv)
{
    std::string out;
    std::string contactSheet;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--out") == 0 && hasValue)
            out = argv[++i];
        else if (std::strcmp(argv[i], "--contact-sheet") == 0 && hasValue)
            contactSheet = argv[++i];
        else
            return Usage();
    }
    if (out.empty() && contactSheet.empty())
        return Usage();
    try {
        if (!out.empty())
            Brimvale::AssetGen::AssetCatalog::WriteAll(out);
        if (!contactSheet.empty())
            Brimvale::AssetGen::ContactSheet::Write(contactSheet);
    } catch (const std::exception& error) {
        std::cerr << "holdem-assets: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
