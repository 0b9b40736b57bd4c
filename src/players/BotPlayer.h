#pragma once

#include "players/Player.h"

namespace Brimvale {

// A computer player: its strategy decides every turn and moves the chips.
class BotPlayer final : public Player {
 public:
  // Replaced by the table when it seats the bot.
  static const Engine::Money DEFAULT_WALLET_AMOUNT_FOR_BOT;

  explicit BotPlayer(Engine::SpritePtr sprite);

  // Without a strategy the bot folds.
  PlayAction Play(BettingRound bettingRound, const ICommunityCards& communityCards,
                  const Engine::Money& currentAskingBet, const Engine::Money& blindAmount) override;
};

}  // namespace Brimvale
