#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/money/Money.h"

namespace Engine {
class LocalAdvertService;
class Scene;
}  // namespace Engine

namespace Brimvale {

// Watches the persisted wallet and the two chip timers from one frame to the
// next and names any move that no rule of the game allows. At the table chips
// move only by bets, pots, peeks and the out-of-chips offer's rewards; in the lobby
// only by an advert watched to the end that was started once its hour had passed;
// in the store only by free chips taken once their four hours had passed; on every
// other screen never.
// A frame's moves belong to the screen that was open while it ran.
class WalletAudit {
 public:
  struct Tally {
    long long tableVisits = 0, betsPlaced = 0, potsWon = 0, peeksPaid = 0, freeChipsTaken = 0, advertsPaid = 0;
  };

  // The advertising service that the lobby shows its adverts with.
  explicit WalletAudit(const Engine::LocalAdvertService& adverts);

  // The starting point: the screen open now and what is persisted.
  void Begin(const Engine::Scene& open);
  // After each frame, given the local wall-clock time the frame read: what broke, if anything.
  std::optional<std::string> AfterFrame(const Engine::Scene& open, std::int64_t wallClock);

  const Tally& Result() const { return _tally; }

 private:
  struct Persisted {
    Engine::Money wallet;
    std::int64_t lastAdvert = 0, lastFreeChips = 0;
    static Persisted Read();
  };
  struct AdvertShowing {
    bool mayPay;       // it started in the lobby once the hour had passed
    std::string when;  // the frame and the time since the last advert paid
  };
  // The chips of a visit to the table: the human's wallet as it sat down, the
  // pots and bets at the last count, and the peeks paid so far.
  struct TableBook {
    Engine::Money startingChips, stakes, peeksSeen;
  };

  // A timer set back to the clock from more than a wait ahead of it moved by the rules.
  void AcceptRestartedWaits(const Persisted& now, std::int64_t wallClock);
  std::optional<std::string> Judge(const Engine::Scene& open, const Persisted& now, std::int64_t wallClock);
  std::optional<std::string> JudgeAdvertReward(const Persisted& now, std::int64_t wallClock);
  std::optional<std::string> JudgeFreeChips(const Persisted& now, std::int64_t wallClock);
  std::optional<std::string> JudgeTableFrame(const Engine::Scene& open, const Persisted& now,
                                             const Engine::Money& change, std::int64_t wallClock);
  std::optional<std::string> JudgeTable(const Engine::Scene& open, const Persisted& now);
  void NoteAdvertShowing(std::int64_t wallClock);
  void Enter(const Engine::Scene& open, const Persisted& now);

  const Engine::LocalAdvertService& _adverts;
  std::string _screen;
  Persisted _last;
  TableBook _table;
  long long _frames = 0;     // frames judged
  long long _enteredAt = 0;  // the last frame before the open screen's first
  long long _advertEndedAt = 0;
  bool _advertShowing = false;
  // The advert shown last, until it pays.
  std::optional<AdvertShowing> _advertShown;
  Tally _tally;
};

}  // namespace Brimvale
