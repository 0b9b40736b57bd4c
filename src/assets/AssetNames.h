#pragma once

#include <array>
#include <string>
#include <vector>

// Every picture and sound the game loads, by its path below the resource root
// without the file's extension. The art generator writes these files, and the
// layouts and the asset tests load them by these same names, so renaming one
// is one edit here and a misspelt name does not compile.
namespace Brimvale::AssetNames {

// The 52 faces, the card backs, the jokers and the blank, numbered as one sheet.
inline constexpr const char* CARDS_FOLDER = "Textures/Cards";
inline constexpr const char* CARD_PREFIX = "Cards_";
inline constexpr int CARD_COUNT = 70;

// The 52 faces again, numbered as in the sheet, with blue diamonds and green clubs.
inline constexpr const char* FOUR_COLOUR_CARDS_FOLDER = "Textures/CardsFourColour";
inline constexpr int FOUR_COLOUR_FACE_COUNT = 52;

inline constexpr const char* AVATARS_FOLDER = "Textures/Avatars";
inline constexpr const char* AVATAR_PREFIX = "Avatars_";
inline constexpr int AVATAR_COUNT = 46;

inline std::string CardImage(int index) {
  return std::string(CARDS_FOLDER) + "/" + CARD_PREFIX + std::to_string(index);
}
inline std::string FourColourCardImage(int index) {
  return std::string(FOUR_COLOUR_CARDS_FOLDER) + "/" + CARD_PREFIX + std::to_string(index);
}
inline std::string AvatarImage(int index) {
  return std::string(AVATARS_FOLDER) + "/" + AVATAR_PREFIX + std::to_string(index);
}

inline constexpr const char* TABLE = "Textures/Table/Table";
inline constexpr const char* DEALER_BUTTON = "Textures/Table/DealerButton";
inline constexpr const char* CHIP = "Textures/Table/Chip";
inline constexpr const char* CHIP_STACK = "Textures/Table/ChipStack";
inline constexpr const char* POT = "Textures/Table/Pot";
inline constexpr const char* SEAT_PLATE = "Textures/Table/SeatPlate";
inline constexpr const char* TURN_GLOW = "Textures/Table/TurnGlow";

inline constexpr const char* BUTTON = "Textures/UI/Button";
inline constexpr const char* BUTTON_GREEN = "Textures/UI/ButtonGreen";
inline constexpr const char* BUTTON_RED = "Textures/UI/ButtonRed";
inline constexpr const char* BUTTON_GOLD = "Textures/UI/ButtonGold";
inline constexpr const char* PANEL = "Textures/UI/Panel";
inline constexpr const char* TOGGLE_ON = "Textures/UI/ToggleOn";
inline constexpr const char* TOGGLE_OFF = "Textures/UI/ToggleOff";
inline constexpr const char* COIN = "Textures/UI/Coin";
inline constexpr const char* LOBBY_BACKDROP = "Textures/UI/LobbyBackdrop";
inline constexpr const char* LOBBY_BACKDROP_UPRIGHT = "Textures/UI/LobbyBackdropUpright";
inline constexpr const char* ADVERT = "Textures/UI/Advert";
inline constexpr const char* ADVERT_UPRIGHT = "Textures/UI/AdvertUpright";

// Every picture above, the numbered ones too.
inline std::vector<std::string> AllPictures() {
  std::vector<std::string> pictures{
      TABLE,      DEALER_BUTTON, CHIP,  CHIP_STACK, POT,        SEAT_PLATE, BUTTON,         BUTTON_GREEN,
      BUTTON_RED, BUTTON_GOLD,   PANEL, TOGGLE_ON,  TOGGLE_OFF, COIN,       LOBBY_BACKDROP, LOBBY_BACKDROP_UPRIGHT,
      ADVERT,     ADVERT_UPRIGHT};
  for (int index = 0; index < CARD_COUNT; ++index) pictures.push_back(CardImage(index));
  for (int index = 0; index < FOUR_COLOUR_FACE_COUNT; ++index) pictures.push_back(FourColourCardImage(index));
  for (int index = 0; index < AVATAR_COUNT; ++index) pictures.push_back(AvatarImage(index));
  return pictures;
}

inline constexpr const char* SHUFFLE_SOUND = "Sounds/Shuffle";
inline constexpr const char* DEAL_CARD_SOUND = "Sounds/DealCard";
inline constexpr const char* TAKE_BETS_SOUND = "Sounds/TakeBets";
inline constexpr const char* CHECK_SOUND = "Sounds/Check";
inline constexpr const char* CALL_SOUND = "Sounds/Call";
inline constexpr const char* RAISE_SOUND = "Sounds/Raise";
inline constexpr const char* FOLD_SOUND = "Sounds/Fold";
inline constexpr const char* ALL_IN_SOUND = "Sounds/AllIn";
inline constexpr const char* PAY_WINNER_SOUND = "Sounds/PayWinner";
inline constexpr const char* CLICK_SOUND = "Sounds/Click";
inline constexpr std::array SOUNDS{SHUFFLE_SOUND, DEAL_CARD_SOUND, TAKE_BETS_SOUND, CHECK_SOUND,      CALL_SOUND,
                                   RAISE_SOUND,   FOLD_SOUND,      ALL_IN_SOUND,    PAY_WINNER_SOUND, CLICK_SOUND};

}  // namespace Brimvale::AssetNames
