// holdem-currencies: the currency of every region (see USAGE).
#include <unicode/ucurr.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>

#include <iostream>
#include <string>

#include "commandline/CommandLineProgram.h"
#include "commandline/OptionParser.h"

namespace {

constexpr const char* USAGE = R"(Usage: holdem-currencies
Prints the currency of every region ICU knows as JSON ({"ES":"EUR","US":"USD",...}): the browser
build's table, so that amounts in the browser use the currency the desktop game uses for a locale.

  --help                show this help
)";

int PrintCurrencies() {
  std::cout << '{';
  bool first = true;
  for (const char* const* region = uloc_getISOCountries(); *region != nullptr; ++region) {
    UChar code[4] = {};
    UErrorCode status = U_ZERO_ERROR;
    const std::string locale = std::string("und_") + *region;
    ucurr_forLocale(locale.c_str(), code, 4, &status);
    if (U_FAILURE(status) || code[0] == 0) continue;
    std::string currency;
    icu::UnicodeString(code, 3).toUTF8String(currency);
    std::cout << (first ? "" : ",") << '"' << *region << "\":\"" << currency << '"';
    first = false;
  }
  std::cout << "}\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return Brimvale::CommandLineProgram("holdem-currencies", USAGE)
      .Run(Brimvale::OptionParser(), Brimvale::CommandLineProgram::Arguments(argc, argv), PrintCurrencies);
}
