#pragma once

#include <functional>

#include "configuration/ISettings.h"
#include "players/IBetControls.h"
#include "players/Player.h"

namespace Brimvale {

// The person at the table. Its chips are the persisted wallet: every reading
// and writing of Wallet goes straight to the settings, so each bet, win and
// peek payment is saved the moment it happens.
class HumanPlayer final : public Player {
 public:
  // betControls finds the table's betting controls when the human's turn comes.
  HumanPlayer(Engine::SpritePtr sprite, std::function<IBetControls*()> betControls);

  Engine::Money Wallet() const override;
  void SetWallet(const Engine::Money& wallet) override;
  // Switches the betting controls on; the decision comes later from them.
  // Throws std::logic_error when the table has no betting controls to offer.
  PlayAction Play(BettingRound bettingRound, const ICommunityCards& communityCards,
                  const Engine::Money& currentAskingBet, const Engine::Money& blindAmount) override;

 private:
  Quellory::Configuration::ISettings& _iSettings;
  std::function<IBetControls*()> _betControls;
};

}  // namespace Brimvale
