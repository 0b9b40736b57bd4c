/*
 * Reads two options and writes the game's assets, the contact sheets or both. The option handlers
 * store their values in main's local strings, and Generate is handed over as a callback that works
 * from them.
 */
#include <string>

#include "AssetCatalog.h"
#include "ContactSheet.h"
#include "commandline/CommandLineProgram.h"
#include "commandline/OptionParser.h"
#include "commandline/UsageError.h"

namespace {

constexpr const char* USAGE = R"(Usage: holdem-assets [--out RESOURCE_ROOT] [--contact-sheet FOLDER]
Draws and synthesises the game's art and sound.

  --out RESOURCE_ROOT       write every picture and sound under this folder
  --contact-sheet FOLDER    write sheets of every picture side by side, for review
  --help                    show this help
)";

int Generate(const std::string& out, const std::string& contactSheet) {
  // An option left out stays empty, so an empty value counts as not given. This is checked before
  // anything is written.
  if (out.empty() && contactSheet.empty())
    throw Brimvale::UsageError("nothing to do: give --out, --contact-sheet or both");
  if (!out.empty()) Brimvale::AssetGen::AssetCatalog::WriteAll(out);
  if (!contactSheet.empty()) Brimvale::AssetGen::ContactSheet::Write(contactSheet);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out;
  std::string contactSheet;
  Brimvale::OptionParser options;
  options.Value("--out", [&](const std::string& value) { out = value; })
      .Value("--contact-sheet", [&](const std::string& value) { contactSheet = value; });
  // The callback captures by reference, so Generate gets the strings as they are when it runs, not
  // as they are here.
  return Brimvale::CommandLineProgram("holdem-assets", USAGE)
      .Run(options, Brimvale::CommandLineProgram::Arguments(argc, argv), [&] { return Generate(out, contactSheet); });
}
