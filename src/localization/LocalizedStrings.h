#pragma once

#include <array>
#include <string>
#include <string_view>

// Every text key the game shows, in order. Each entry becomes a static property
// LocalizedStrings::KEY() returning the key's text in the current language, and
// every language file defines exactly these keys.
#define BRIMVALE_LOCALIZED_KEYS(KEY) \
  KEY(LANGUAGE)                      \
  KEY(BACK)                          \
  KEY(PLAY)                          \
  KEY(SETTINGS)                      \
  KEY(HELP)                          \
  KEY(STORE)                         \
  KEY(CHOOSE_YOUR_LANGUAGE)          \
  KEY(CHOOSE_YOUR_CARD_DECK)         \
  KEY(ENABLE_SOUND_EFFECTS)          \
  KEY(CHOOSE_YOUR_AVATAR)            \
  KEY(PLAY_AGAIN)                    \
  KEY(BLIND)                         \
  KEY(HALF_BLIND)                    \
  KEY(CALL)                          \
  KEY(CHECK)                         \
  KEY(FOLD)                          \
  KEY(RAISE)                         \
  KEY(ALL_IN)                        \
  KEY(ACTION_CALL)                   \
  KEY(ACTION_CHECK)                  \
  KEY(ACTION_FOLD)                   \
  KEY(ACTION_RAISE)                  \
  KEY(ACTION_ALL_IN)                 \
  KEY(WINNER)                        \
  KEY(NOT_ENOUGH_FUNDS)              \
  KEY(HIGH_CARD)                     \
  KEY(PAIR)                          \
  KEY(TWO_PAIR)                      \
  KEY(THREE_OF_A_KIND)               \
  KEY(THREE_OF_A_KIND_LONG)          \
  KEY(STRAIGHT)                      \
  KEY(FLUSH)                         \
  KEY(FULL_HOUSE)                    \
  KEY(FOUR_OF_A_KIND)                \
  KEY(FOUR_OF_A_KIND_LONG)           \
  KEY(STRAIGHT_FLUSH)                \
  KEY(ROYAL_FLUSH)                   \
  KEY(GET_CHIPS)                     \
  KEY(WATCH_AD)                      \
  KEY(WATCH_AD_IN)                   \
  KEY(GETTING_AD)                    \
  KEY(TOUCH_PLAYER_CARD_HELP)        \
  KEY(TOUCH_COMMUNITY_CARD_HELP)     \
  KEY(HAND_RANKINGS)                 \
  KEY(HOW_TO_PLAY)                   \
  KEY(FULL_POT)                      \
  KEY(HALF_POT)                      \
  KEY(OK)                            \
  KEY(CANCEL)                        \
  KEY(FREE_CHIPS)                    \
  KEY(FOUR_COLOUR_DECK)              \
  KEY(FREE_CHIPS_IN)                 \
  KEY(GET_FREE_CHIPS)                \
  KEY(GAME_SUBTITLE)                 \
  KEY(ADVERT_TAGLINE)                \
  KEY(ADVERT_SLOGAN)                 \
  KEY(ADVERT_BURST_FIRST_LINE)       \
  KEY(ADVERT_BURST_SECOND_LINE)      \
  KEY(STATISTICS)                    \
  KEY(HANDS_PLAYED)                  \
  KEY(HANDS_WON)                     \
  KEY(BIGGEST_POT_WON)               \
  KEY(BEST_HAND_HELD)                \
  KEY(CHIPS_SPENT_ON_PEEKS)          \
  KEY(RESET)                         \
  KEY(RESET_STATISTICS_QUESTION)     \
  KEY(KEY_SPACE)                     \
  KEY(KEY_ENTER)

namespace Brimvale {

// The one list of the texts the screens show. Screens read a property named after
// the key; a key the current language lacks reads as the empty text, and a language
// change shows the next time a property is read.
class LocalizedStrings {
 public:
#define BRIMVALE_LOCALIZED_PROPERTY(NAME) static std::string NAME();
  BRIMVALE_LOCALIZED_KEYS(BRIMVALE_LOCALIZED_PROPERTY)
#undef BRIMVALE_LOCALIZED_PROPERTY

#define BRIMVALE_LOCALIZED_KEY_NAME(NAME) std::string_view(#NAME),
  static constexpr std::array KEYS{BRIMVALE_LOCALIZED_KEYS(BRIMVALE_LOCALIZED_KEY_NAME)};
#undef BRIMVALE_LOCALIZED_KEY_NAME

  // Fills a format text (WATCH_AD_IN, FREE_CHIPS_IN, GET_FREE_CHIPS): every "{0}" becomes the argument.
  static std::string Format(std::string_view pattern, std::string_view argument);

  LocalizedStrings() = delete;
};

}  // namespace Brimvale
