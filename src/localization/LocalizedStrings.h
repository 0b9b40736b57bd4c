#pragma once

#include <array>
#include <initializer_list>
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
  KEY(GAME_SPEED)                    \
  KEY(SPEED_NORMAL)                  \
  KEY(SPEED_FAST)                    \
  KEY(SPEED_FASTEST)                 \
  KEY(FAST_FORWARD_AFTER_FOLD)       \
  KEY(AUTO_DEAL_NEXT_HAND)           \
  KEY(VIBRATE_ON_TURN)               \
  KEY(OPPONENTS)                     \
  KEY(OPPONENTS_CLASSIC)             \
  KEY(OPPONENTS_STEADY)              \
  KEY(OPPONENTS_SHARP)               \
  KEY(STYLE_CAUTIOUS)                \
  KEY(STYLE_SOLID)                   \
  KEY(STYLE_LOOSE)                   \
  KEY(STYLE_BOLD)                    \
  KEY(TOTAL_IN_PLAY)                 \
  KEY(RAISE_TOTAL)                   \
  KEY(HAND_NUMBER)                   \
  KEY(STREET_PRE_FLOP)               \
  KEY(STREET_FLOP)                   \
  KEY(STREET_TURN)                   \
  KEY(STREET_RIVER)                  \
  KEY(STREET_SHOWDOWN)               \
  KEY(RANK_TWO)                      \
  KEY(RANK_THREE)                    \
  KEY(RANK_FOUR)                     \
  KEY(RANK_FIVE)                     \
  KEY(RANK_SIX)                      \
  KEY(RANK_SEVEN)                    \
  KEY(RANK_EIGHT)                    \
  KEY(RANK_NINE)                     \
  KEY(RANK_TEN)                      \
  KEY(RANK_JACK)                     \
  KEY(RANK_QUEEN)                    \
  KEY(RANK_KING)                     \
  KEY(RANK_ACE)                      \
  KEY(RANKS_TWO)                     \
  KEY(RANKS_THREE)                   \
  KEY(RANKS_FOUR)                    \
  KEY(RANKS_FIVE)                    \
  KEY(RANKS_SIX)                     \
  KEY(RANKS_SEVEN)                   \
  KEY(RANKS_EIGHT)                   \
  KEY(RANKS_NINE)                    \
  KEY(RANKS_TEN)                     \
  KEY(RANKS_JACK)                    \
  KEY(RANKS_QUEEN)                   \
  KEY(RANKS_KING)                    \
  KEY(RANKS_ACE)                     \
  KEY(HAND_HIGH_CARD_OF)             \
  KEY(HAND_PAIR_OF)                  \
  KEY(HAND_TWO_PAIR_OF)              \
  KEY(HAND_THREE_OF_A_KIND_OF)       \
  KEY(HAND_STRAIGHT_OF)              \
  KEY(HAND_FLUSH_OF)                 \
  KEY(HAND_FULL_HOUSE_OF)            \
  KEY(HAND_FOUR_OF_A_KIND_OF)        \
  KEY(HAND_STRAIGHT_FLUSH_OF)        \
  KEY(HAND_WITH_KICKER)              \
  KEY(YOU_WIN_WITH)                  \
  KEY(PLAYER_WINS_WITH)              \
  KEY(PLAYER_TOP_LEFT)               \
  KEY(PLAYER_LEFT)                   \
  KEY(PLAYER_RIGHT)                  \
  KEY(PLAYER_TOP_RIGHT)              \
  KEY(MAIN_POT)                      \
  KEY(SIDE_POT)                      \
  KEY(SPLIT_POT)                     \
  KEY(LEAVE_HAND_QUESTION)           \
  KEY(LEAVE_HAND_NOTE)               \
  KEY(HAND_REFUNDED)                 \
  KEY(LEAVE)                         \
  KEY(STAY)                          \
  KEY(PEEK_HINT)                     \
  KEY(PEEK_HINT_PRICE)               \
  KEY(STATISTICS)                    \
  KEY(HANDS_PLAYED)                  \
  KEY(HANDS_WON)                     \
  KEY(BIGGEST_POT_WON)               \
  KEY(BEST_HAND_HELD)                \
  KEY(CHIPS_SPENT_ON_PEEKS)          \
  KEY(RESET)                         \
  KEY(RESET_STATISTICS_QUESTION)     \
  KEY(KEY_SPACE)                     \
  KEY(KEY_ENTER)                     \
  KEY(HISTORY)                       \
  KEY(HISTORY_TITLE)                 \
  KEY(HISTORY_EMPTY)                 \
  KEY(HISTORY_IN_PLAY)               \
  KEY(HISTORY_YOU_BROKE_EVEN)        \
  KEY(HISTORY_PLAYER_WINS)           \
  KEY(HISTORY_YOU_WIN)               \
  KEY(YOU)                           \
  KEY(SAVING_FAILED)                 \
  KEY(SAVING_READ_ONLY)              \
  KEY(SAVING_OFF)                    \
  KEY(BROWSER_STORAGE_FULL)          \
  KEY(OUT_OF_CHIPS)                  \
  KEY(OUT_OF_CHIPS_NOTE)             \
  KEY(OPEN_IN_ANOTHER_TAB)           \
  KEY(OPEN_IN_ANOTHER_TAB_NOTE)      \
  KEY(PLAY_HERE)                     \
  KEY(FILE_MISSING_OR_DAMAGED)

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
  // Fills a format text of several arguments: every "{i}" becomes the argument at index i.
  static std::string Format(std::string_view pattern, std::initializer_list<std::string_view> arguments);

  LocalizedStrings() = delete;
};

}  // namespace Brimvale
