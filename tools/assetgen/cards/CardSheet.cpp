/*
 * Translates a sheet index into a file name, a readable name or a painted image, using the same
 * ranges for each: faces, two jokers, the blank, then backs.
 */
#include "cards/CardSheet.h"

#include <array>
#include <stdexcept>

#include "backs/CardBackPainter.h"
#include "cards/CardFacePainter.h"
#include "cards/SpecialCardPainter.h"

namespace Brimvale::AssetGen {

namespace {

constexpr int RANKS = 13;
const std::array<const char*, 4> SUIT_NAMES = {"Spades", "Diamonds", "Hearts", "Clubs"};
const std::array<const char*, RANKS> RANK_NAMES = {"Ace",   "Two",  "Three", "Four", "Five",  "Six", "Seven",
                                                   "Eight", "Nine", "Ten",   "Jack", "Queen", "King"};
// The order must match the back numbers that CardBackPainter::Paint expects, since both use the
// same offset.
const std::array<const char*, CardBackPainter::COUNT> BACK_NAMES = {
    "Free1",  "Free2",    "Free3",    "Animal1",  "Animal2", "Animal3", "Birds1", "Birds2",
    "Birds3", "Flowers1", "Flowers2", "Flowers3", "Sports1", "Sports2", "Sports3"};

// Guards the table lookups below, which do no range checks of their own.
void CheckIndex(int index) {
  if (index < 0 || index >= CardSheet::COUNT) throw std::out_of_range("No card sheet image " + std::to_string(index));
}

}  // namespace

std::string CardSheet::ImageName(int index) {
  CheckIndex(index);
  return AssetNames::CARD_PREFIX + std::to_string(index);
}

std::string CardSheet::LogicalName(int index) {
  CheckIndex(index);
  // Index 12 gives Spades_King and 13 gives Diamonds_Ace.
  if (index < FACES) return std::string(SUIT_NAMES[index / RANKS]) + "_" + RANK_NAMES[index % RANKS];
  if (index == FACES) return "Joker1";
  if (index == FACES + 1) return "Joker2";
  if (index == FACES + 2) return "Empty";
  // Index 55 is the first back, Free1.
  return BACK_NAMES[index - FIRST_BACK];
}

void CardSheet::Paint(cairo_t* cr, int index) {
  CheckIndex(index);
  // The cast requires SheetSuit values to follow the order of SUIT_NAMES; the painter counts ranks
  // from 1.
  if (index < FACES)
    CardFacePainter::Paint(cr, static_cast<SheetSuit>(index / RANKS), index % RANKS + 1);
  else if (index == FACES || index == FACES + 1)
    SpecialCardPainter::PaintJoker(cr, index == FACES);
  else if (index == FACES + 2)
    SpecialCardPainter::PaintEmpty(cr);
  else
    CardBackPainter::Paint(cr, index - FIRST_BACK);
}

}  // namespace Brimvale::AssetGen
