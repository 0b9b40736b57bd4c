#include "players/HumanPlayer.h"

#include <stdexcept>

#include "configuration/Settings.h"

namespace Brimvale {

HumanPlayer::HumanPlayer(Engine::SpritePtr sprite, std::function<IBetControls*()> betControls)
    : Player(std::move(sprite)),
      _iSettings(Quellory::Configuration::Settings::GetISettings()),
      _betControls(std::move(betControls)) {
  MarkAsHumanPlayer();
}

Engine::Money HumanPlayer::Wallet() const { return _iSettings.CurrentWallet(); }

void HumanPlayer::SetWallet(const Engine::Money& wallet) { _iSettings.SetCurrentWallet(wallet); }

PlayAction HumanPlayer::Play(BettingRound, const ICommunityCards&, const Engine::Money&, const Engine::Money&) {
  IBetControls* controls = _betControls ? _betControls() : nullptr;
  if (controls == nullptr) throw std::logic_error("There are no betting controls for the human player's turn.");
  controls->EnableBetControls(true);
  return PlayAction::WaitForHumanResponse;
}

}  // namespace Brimvale
