#include "hand/HandRecord.h"

#include <sstream>

#include "cardvalues/CardNotation.h"

namespace Brimvale {

using Engine::Money;

namespace {

constexpr const char* HEADER = "hand 1";

std::string Line(std::istringstream& in, const char* what) {
  std::string line;
  if (!std::getline(in, line)) throw HandRecord::Unreadable(std::string("The hand has no ") + what + ".");
  return line;
}

// "word value ..." with the expected word first; returns the rest.
std::istringstream Fields(std::istringstream& in, const std::string& word) {
  std::istringstream fields(Line(in, word.c_str()));
  std::string first;
  fields >> first;
  if (first != word) throw HandRecord::Unreadable("The hand has no " + word + ".");
  return fields;
}

Money ReadMoney(std::istringstream& fields) {
  std::string text;
  fields >> text;
  auto amount = Money::TryParse(text);
  if (!amount || amount->IsNegative()) throw HandRecord::Unreadable("The hand holds an amount that is none: " + text);
  return *amount;
}

int ReadWhole(std::istringstream& fields, int least, int most) {
  long long value = 0;
  if (!(fields >> value) || value < least || value > most) throw HandRecord::Unreadable("The hand holds a bad number.");
  return static_cast<int>(value);
}

}  // namespace

std::string HandRecord::Write(const HoldemHand& hand) {
  const HandStart& start = hand.Start();
  std::ostringstream out;
  out << HEADER << "\n";
  out << "half-blind " << start.halfBlind.ToString() << "\n";
  out << "button " << start.previousButton << "\n";
  for (const HandStart::Seat& seat : start.seats)
    out << "seat " << (seat.seated ? 1 : 0) << ' ' << (seat.playing ? 1 : 0) << ' ' << seat.wallet.ToString() << "\n";
  out << "deck";
  for (const PlainCard& card : start.deck) out << ' ' << CardNotation::Format(card);
  out << "\n";
  out << "decisions " << hand.Decisions().size() << "\n";
  for (const HoldemHand::Decision& decision : hand.Decisions())
    out << "decide " << static_cast<int>(decision.action) << ' ' << decision.bet.ToString() << ' '
        << (decision.raised ? 1 : 0) << "\n";
  out << "steps " << hand.StepsTaken() << "\n";
  return out.str();
}

HandRecord::Parsed HandRecord::Parse(std::string_view text) {
  std::istringstream in{std::string(text)};
  if (Line(in, "header") != HEADER) throw Unreadable("The text is no hand of this version.");
  Parsed parsed;
  auto halfBlind = Fields(in, "half-blind");
  parsed.start.halfBlind = ReadMoney(halfBlind);
  auto button = Fields(in, "button");
  parsed.start.previousButton = ReadWhole(button, 0, SeatOrder::SEAT_COUNT - 1);
  for (HandStart::Seat& seat : parsed.start.seats) {
    auto fields = Fields(in, "seat");
    seat.seated = ReadWhole(fields, 0, 1) == 1;
    seat.playing = ReadWhole(fields, 0, 1) == 1;
    seat.wallet = ReadMoney(fields);
  }
  auto deck = Fields(in, "deck");
  std::string card;
  try {
    while (deck >> card) parsed.start.deck.push_back(CardNotation::Parse(card));
  } catch (const std::invalid_argument& error) {
    throw Unreadable(error.what());
  }
  auto count = Fields(in, "decisions");
  const int decisions = ReadWhole(count, 0, 1000);
  for (int i = 0; i < decisions; ++i) {
    auto fields = Fields(in, "decide");
    const auto action = static_cast<PlayAction>(
        ReadWhole(fields, static_cast<int>(PlayAction::Fold), static_cast<int>(PlayAction::AllIn)));
    const Money bet = ReadMoney(fields);
    parsed.decisions.push_back({action, bet, ReadWhole(fields, 0, 1) == 1});
  }
  auto steps = Fields(in, "steps");
  parsed.steps = ReadWhole(steps, 0, 100000);
  return parsed;
}

std::unique_ptr<HoldemHand> HandRecord::Read(std::string_view text) {
  Parsed parsed = Parse(text);
  return Replay(std::move(parsed.start), parsed.decisions, parsed.steps);
}

std::unique_ptr<HoldemHand> HandRecord::Replay(HandStart start, const std::vector<HoldemHand::Decision>& decisions,
                                               int steps) {
  std::unique_ptr<HoldemHand> hand;
  try {
    hand = std::make_unique<HoldemHand>(std::move(start));
  } catch (const std::invalid_argument& error) {
    throw Unreadable(error.what());
  }
  std::size_t next = 0;
  while (hand->StepsTaken() < steps) {
    if (hand->IsOver()) throw Unreadable("The hand ends before its last step.");
    if (hand->NextStep() != HoldemHand::Step::Decide) {
      hand->Advance();
      continue;
    }
    if (next == decisions.size()) throw Unreadable("The hand lacks a decision.");
    if (!hand->CanAct(decisions[next])) throw Unreadable("The hand holds a move its seat could not make.");
    hand->Act(decisions[next++]);
  }
  if (next != decisions.size()) throw Unreadable("The hand holds decisions it never took.");
  hand->ClearEvents();
  return hand;
}

}  // namespace Brimvale
