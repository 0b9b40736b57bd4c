#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "players/IPlayer.h"

namespace Brimvale {

// The common player: holds the per-hand state the table and the pots write.
// Only Wallet and Play are left for a derived player to change.
class Player : public IPlayer {
 public:
  explicit Player(Engine::SpritePtr sprite);

  const std::string& Name() const final { return _name; }
  Engine::SpritePtr Sprite() const final { return _sprite; }
  ISeat* Seat() const final { return _seat; }
  void Sit(ISeat* seat) final { _seat = seat; }
  bool IsHumanPlayer() const final { return _isHumanPlayer; }
  bool IsPlaying() const final { return _isPlaying; }
  void SetIsPlaying(bool playing) final { _isPlaying = playing; }
  bool Folded() const final { return _folded; }
  // Only for a seated player: throws std::logic_error when there is no seat to dim.
  void SetFolded(bool folded) final;
  Engine::Money Wallet() const override { return _wallet; }
  void SetWallet(const Engine::Money& wallet) override { _wallet = wallet; }
  std::string WalletText() const final;
  Engine::Money CurrentBet() const final { return _currentBet; }
  void SetCurrentBet(const Engine::Money& bet) final { _currentBet = bet; }
  std::string CurrentBetText() const final;
  // An amount above the wallet bets the whole wallet (a short blind, an all-in), so no wallet goes below zero.
  void Bet(const Engine::Money& amount) final;
  bool HasEmptyWallet() const final;
  std::int32_t Raises() const final { return _raises; }
  void SetRaises(std::int32_t raises) final { _raises = raises; }
  std::shared_ptr<IPlayStrategy> PlayStrategy() const final { return _playStrategy; }
  void SetPlayStrategy(std::shared_ptr<IPlayStrategy> strategy) final { _playStrategy = std::move(strategy); }
  // A plain player gives up.
  PlayAction Play(BettingRound bettingRound, const ICommunityCards& communityCards,
                  const Engine::Money& currentAskingBet, const Engine::Money& blindAmount) override;
  PlayAction LastPlayAction() const final { return _lastPlayAction; }
  void SetLastPlayAction(PlayAction action) final { _lastPlayAction = action; }
  bool PreviouslyPlayedAllIn() const final { return _previouslyPlayedAllIn; }
  void SetPreviouslyPlayedAllIn(bool allIn) final { _previouslyPlayedAllIn = allIn; }

 protected:
  void MarkAsHumanPlayer() { _isHumanPlayer = true; }

 private:
  Engine::SpritePtr _sprite;
  ISeat* _seat = nullptr;
  std::string _name;
  std::shared_ptr<IPlayStrategy> _playStrategy;
  bool _isHumanPlayer = false;
  bool _folded = false;
  Engine::Money _currentBet = 0;
  PlayAction _lastPlayAction = PlayAction::None;
  bool _previouslyPlayedAllIn = false;
  Engine::Money _wallet = 0;
  std::int32_t _raises = 0;
  bool _isPlaying = true;
};

}  // namespace Brimvale
