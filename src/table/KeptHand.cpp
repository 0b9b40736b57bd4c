#include "table/KeptHand.h"

#include <cstdint>
#include <sstream>

#include "hand/HandRecord.h"
#include "hand/SeatOrder.h"

namespace Brimvale {

namespace {

constexpr std::string_view HEADER = "kept 1\n";
constexpr std::string_view CHECK = "check ";

// FNV-1a: enough to tell a text cut short or changed on the way to the disk and back.
std::uint64_t Checksum(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ULL;
  }
  return hash;
}

[[noreturn]] void Refuse(const std::string& why) { throw HandRecord::Unreadable(why); }

std::istringstream Fields(std::istringstream& in, const std::string& word) {
  std::string line;
  if (!std::getline(in, line)) Refuse("The kept hand has no " + word + ".");
  std::istringstream fields(line);
  std::string first;
  fields >> first;
  if (first != word) Refuse("The kept hand has no " + word + ".");
  return fields;
}

Engine::Money ReadAmount(std::istringstream& in, const std::string& word) {
  auto fields = Fields(in, word);
  std::string text;
  fields >> text;
  const auto amount = Engine::Money::TryParse(text);
  if (!amount || amount->IsNegative()) Refuse("The kept hand's " + word + " is no amount.");
  return *amount;
}

int ReadIndex(std::istringstream& fields, int count) {
  int value = -1;
  fields >> value;
  if (value < 0 || value >= count) Refuse("The kept hand names a card off the table.");
  return value;
}

}  // namespace

std::string KeptHand::Write(const KeptHand& kept) {
  std::ostringstream out;
  out << HEADER;
  out << "before " << kept.before.ToString() << "\n";
  out << "peeks " << kept.peeksPaid.ToString() << "\n";
  out << "peeked-hole";
  for (const HoleCard& card : kept.peekedHoleCards) out << ' ' << card.seat << ' ' << card.which;
  out << "\npeeked-board";
  for (int place : kept.peekedBoardCards) out << ' ' << place;
  out << "\n" << kept.record;
  const std::string body = out.str();
  return body + std::string(CHECK) + std::to_string(Checksum(body)) + "\n";
}

KeptHand KeptHand::Read(std::string_view text) {
  if (text.substr(0, HEADER.size()) != HEADER) Refuse("The text is no kept hand of this version.");
  const std::size_t check = text.rfind(CHECK);
  if (check == std::string_view::npos || (check > 0 && text[check - 1] != '\n')) Refuse("The kept hand has no check.");
  const std::string_view body = text.substr(0, check);
  if (std::string(text.substr(check)) != std::string(CHECK) + std::to_string(Checksum(body)) + "\n")
    Refuse("The kept hand fails its check.");

  std::istringstream in{std::string(body.substr(HEADER.size()))};
  KeptHand kept;
  kept.before = ReadAmount(in, "before");
  kept.peeksPaid = ReadAmount(in, "peeks");
  auto hole = Fields(in, "peeked-hole");
  while (hole >> std::ws && !hole.eof()) {
    const int seat = ReadIndex(hole, SeatOrder::SEAT_COUNT);
    kept.peekedHoleCards.push_back({seat, ReadIndex(hole, 2)});
  }
  auto board = Fields(in, "peeked-board");
  while (board >> std::ws && !board.eof()) kept.peekedBoardCards.push_back(ReadIndex(board, 5));
  std::ostringstream rest;
  rest << in.rdbuf();
  kept.record = rest.str();
  return kept;
}

}  // namespace Brimvale
