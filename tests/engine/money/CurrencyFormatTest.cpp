#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/money/CurrencyFormat.h"

namespace {

using Engine::CurrencyFormat;
using Engine::Money;

const char* const NO_BREAK_SPACE = "\u00A0";

// Each test sets the locale variables it needs and gets the originals back afterwards.
class CurrencyFormatTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* variable : VARIABLES) {
      const char* value = std::getenv(variable);
      _saved.push_back(value == nullptr ? std::nullopt : std::optional<std::string>(value));
      unsetenv(variable);
    }
    CurrencyFormat::SetLocale("");
  }

  void TearDown() override {
    for (std::size_t i = 0; i < std::size(VARIABLES); ++i) {
      if (_saved[i]) {
        setenv(VARIABLES[i], _saved[i]->c_str(), 1);
      } else {
        unsetenv(VARIABLES[i]);
      }
    }
    CurrencyFormat::SetLocale("");
  }

  static constexpr const char* VARIABLES[] = {"LC_ALL", "LC_MONETARY", "LANG"};

 private:
  std::vector<std::optional<std::string>> _saved;
};

TEST_F(CurrencyFormatTest, FormatsWholeUnitsOfTheLocaleCurrency) {
  struct Case {
    const char* locale;
    const char* amount;
    std::string expected;
  };
  const std::string euro = std::string(NO_BREAK_SPACE) + "€";
  for (const Case& c : {Case{"en_US.UTF-8", "5000000", "$5,000,000"}, Case{"en_US.UTF-8", "100.5", "$100"},
                        Case{"en_US.UTF-8", "2.5", "$2"}, Case{"en_US.UTF-8", "3.5", "$4"},
                        Case{"en_US.UTF-8", "-1250", "-$1,250"}, Case{"en_US", "0", "$0"},
                        Case{"en_US", "79228162514264337593543950335", "$79,228,162,514,264,337,593,543,950,335"},
                        Case{"es_ES.UTF-8", "5000000", "5.000.000" + euro}, Case{"es_ES.UTF-8", "5000", "5000" + euro},
                        Case{"es_ES@euro", "12500.5", "12.500" + euro}, Case{"en_GB.UTF-8", "1000", "£1,000"}}) {
    CurrencyFormat::SetLocale(c.locale);
    EXPECT_EQ(CurrencyFormat::Format(Money::Parse(c.amount)), c.expected) << c.locale << ' ' << c.amount;
  }
}

// Amounts are kept as written once: thousands of them, more than are kept, each still reads as its own.
TEST_F(CurrencyFormatTest, EachOfManyAmountsWrittenInTurnReadsAsItself) {
  CurrencyFormat::SetLocale("en_US.UTF-8");
  auto expected = [](int n) {
    const std::string hundreds = std::to_string(n % 1000);
    return n < 1000 ? "$" + hundreds
                    : "$" + std::to_string(n / 1000) + "," + std::string(3 - hundreds.size(), '0') + hundreds;
  };
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < 3000; ++i) {
      const int n = pass == 0 ? i : 2999 - i;
      ASSERT_EQ(CurrencyFormat::Format(Money(n)), expected(n)) << "pass " << pass;
    }
  }
  EXPECT_EQ(CurrencyFormat::Format(Money::Parse("1500.00")), "$1,500");
}

// Short amounts are cut, never rounded up, and keep the words around them.
TEST_F(CurrencyFormatTest, AbbreviatesTheAmountInsideATextTheLocaleWay) {
  struct Case {
    const char* locale;
    std::string amount;
    std::string prefix;
    std::string expected;
  };
  const std::string nbsp = NO_BREAK_SPACE;
  for (const Case& c : {Case{"en_US", "987654321098", "", "$987.6B"}, Case{"en_US", "160000000", "", "$160M"},
                        Case{"en_US", "999999", "", "$999.9K"}, Case{"en_US", "999", "", "$999"},
                        Case{"en_US", "10000000000", "Blind ", "Blind $10B"},
                        Case{"es_ES", "987654321098", "", "987,6" + nbsp + "mil" + nbsp + "M€"},
                        Case{"es_ES", "160000000", "Ciega ", "Ciega 160" + nbsp + "M€"}}) {
    CurrencyFormat::SetLocale(c.locale);
    EXPECT_EQ(CurrencyFormat::Abbreviate(c.prefix + CurrencyFormat::Format(Money::Parse(c.amount))), c.expected)
        << c.locale << ' ' << c.amount;
  }
  // Fewer digits where asked, still cut: the ruble's long words need it on the Call button.
  for (const Case& c :
       {Case{"en_US", "987654321098", "", "$987B"}, Case{"en_US", "999999", "Call ", "Call $999K"},
        Case{"ru_RU", "987654321098", "", "987" + nbsp + "\u043c\u043b\u0440\u0434" + nbsp + "\u20bd"}}) {
    CurrencyFormat::SetLocale(c.locale);
    EXPECT_EQ(CurrencyFormat::Abbreviate(c.prefix + CurrencyFormat::Format(Money::Parse(c.amount)), 3), c.expected)
        << c.locale << ' ' << c.amount;
  }
  CurrencyFormat::SetLocale("en_US");
  EXPECT_EQ(CurrencyFormat::Abbreviate("Fold"), "Fold");
  EXPECT_EQ(CurrencyFormat::Abbreviate("Seat 12"), "Seat 12") << "a number that is no amount stays";
}

TEST_F(CurrencyFormatTest, TakesTheLocaleFromTheEnvironmentInOrder) {
  setenv("LANG", "en_US.UTF-8", 1);
  setenv("LC_MONETARY", "es_ES.UTF-8", 1);
  EXPECT_EQ(CurrencyFormat::CurrentLocale(), "es_ES");
  setenv("LC_ALL", "en_GB.UTF-8", 1);
  EXPECT_EQ(CurrencyFormat::CurrentLocale(), "en_GB");
  EXPECT_EQ(CurrencyFormat::Format(Money(20)), "£20");
  setenv("LC_ALL", "", 1);  // empty counts as unset
  EXPECT_EQ(CurrencyFormat::CurrentLocale(), "es_ES");

  CurrencyFormat::SetLocale("en_US.UTF-8");
  EXPECT_EQ(CurrencyFormat::Format(Money(20)), "$20");
  CurrencyFormat::SetLocale("");
  EXPECT_EQ(CurrencyFormat::Format(Money(20)), "20" + std::string(NO_BREAK_SPACE) + "€");
}

TEST_F(CurrencyFormatTest, CAndPosixFallBackToUnitedStatesDollars) {
  for (const char* locale : {"C", "POSIX", "C.UTF-8"}) {
    setenv("LC_ALL", locale, 1);
    EXPECT_EQ(CurrencyFormat::CurrentLocale(), "en_US") << locale;
    EXPECT_EQ(CurrencyFormat::Format(Money(5000000)), "$5,000,000") << locale;
  }
  unsetenv("LC_ALL");
  EXPECT_EQ(CurrencyFormat::Format(Money(7)), "$7");  // nothing set at all
}

}  // namespace
