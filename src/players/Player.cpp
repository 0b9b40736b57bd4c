#include "players/Player.h"

#include <stdexcept>

#include "engine/money/CurrencyFormat.h"
#include "players/ISeat.h"

namespace Brimvale {

Player::Player(Engine::SpritePtr sprite) : _sprite(std::move(sprite)) {}

void Player::SetFolded(bool folded) {
  if (_seat == nullptr) throw std::logic_error("Only a seated player can fold.");
  _folded = folded;
  _seat->SetDim(folded);
}

std::string Player::WalletText() const { return Engine::CurrencyFormat::Format(Wallet()); }

std::string Player::CurrentBetText() const { return Engine::CurrencyFormat::Format(_currentBet); }

void Player::Bet(const Engine::Money& amount) {
  const Engine::Money wallet = Wallet();
  const Engine::Money stake = Engine::Money::Min(amount, Engine::Money::Max(wallet, 0));
  _currentBet += stake;
  SetWallet(wallet - stake);
}

bool Player::HasEmptyWallet() const { return !(Wallet() > 0); }

PlayAction Player::Play(BettingRound, const ICommunityCards&, const Engine::Money&, const Engine::Money&) {
  return PlayAction::Fold;
}

}  // namespace Brimvale
