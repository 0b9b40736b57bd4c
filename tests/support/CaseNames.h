#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace TestSupport {

// A parameterised case's name, made readable from any text that describes it: its runs of
// letters and digits joined by '_', a minus sign written out ("As Ks, Qs" gives As_Ks_Qs,
// "-0.5" gives minus_0_5). Google Test refuses two cases of one name when the test starts.
inline std::string CaseName(std::string_view text) {
  std::string name;
  bool newWord = true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const bool signOfANumber =
        c == '-' && newWord && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]));
    if (std::isalnum(c) || signOfANumber) {
      if (newWord && !name.empty()) name += '_';
      if (signOfANumber) {
        name += "minus_";
      } else {
        name += static_cast<char>(c);
      }
      newWord = false;
    } else {
      newWord = true;
    }
  }
  return name.empty() ? "empty" : name;
}

}  // namespace TestSupport
