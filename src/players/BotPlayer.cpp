#include "players/BotPlayer.h"

#include "players/IPlayStrategy.h"

namespace Brimvale {

const Engine::Money BotPlayer::DEFAULT_WALLET_AMOUNT_FOR_BOT = 5000000;

BotPlayer::BotPlayer(Engine::SpritePtr sprite) : Player(std::move(sprite)) { SetWallet(DEFAULT_WALLET_AMOUNT_FOR_BOT); }

PlayAction BotPlayer::Play(BettingRound bettingRound, const ICommunityCards& communityCards,
                           const Engine::Money& currentAskingBet, const Engine::Money& blindAmount) {
  if (const auto strategy = PlayStrategy())
    return strategy->HoldemPlay(bettingRound, communityCards, currentAskingBet, blindAmount);
  return PlayAction::Fold;
}

}  // namespace Brimvale
