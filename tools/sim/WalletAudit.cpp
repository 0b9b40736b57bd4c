#include "WalletAudit.h"

#include <fmt/core.h>

#include "configuration/Settings.h"
#include "engine/ads/LocalAdvertService.h"
#include "engine/core/Scene.h"
#include "engine/core/WallClock.h"
#include "layouts/HoldemPokerScreen.h"
#include "layouts/LobbyScreen.h"
#include "layouts/StoreScreen.h"
#include "players/IPlayer.h"
#include "screens/LobbyManager.h"
#include "screens/StoreFacade.h"
#include "table/HoldemPokerDealer.h"

namespace Brimvale {

using Engine::Money;

namespace {

constexpr double TICKS_PER_SECOND = static_cast<double>(Engine::WallClock::TICKS_PER_SECOND);

// Whether more than the given seconds lie between two tick counts; no tick count can overflow it.
// The audit keeps its own arithmetic of time rather than share the game's that it judges.
bool MoreThanPassed(std::int64_t since, std::int64_t now, double seconds) {
  if (now <= since) return false;
  const std::uint64_t ticks = static_cast<std::uint64_t>(now) - static_cast<std::uint64_t>(since);
  return static_cast<double>(ticks) > seconds * TICKS_PER_SECOND;
}

// A stored reward time more than a whole wait ahead of the clock is no time the game gave: the
// screen that reads it starts the wait at the clock's time instead.
bool WaitRestarted(std::int64_t before, std::int64_t after, std::int64_t wallClock, double waitSeconds) {
  return after == wallClock && MoreThanPassed(wallClock, before, waitSeconds);
}

// "12.5 s after" or, with the clock set back, "300.0 s before".
std::string Elapsed(std::int64_t since, std::int64_t now) {
  const double seconds = (static_cast<double>(now) - static_cast<double>(since)) / TICKS_PER_SECOND;
  return fmt::format("{:.1f} s {}", seconds < 0 ? -seconds : seconds, seconds < 0 ? "before" : "after");
}

}  // namespace

WalletAudit::Persisted WalletAudit::Persisted::Read() {
  const auto& settings = Quellory::Configuration::Settings::GetSettings();
  return {settings.CurrentWallet(), settings.LastTimeWatchedAd(), settings.LastTimeGotFreeChips()};
}

WalletAudit::WalletAudit(const Engine::LocalAdvertService& adverts) : _adverts(adverts) {}

void WalletAudit::Begin(const Engine::Scene& open) {
  _last = Persisted::Read();
  _advertShowing = _adverts.IsShowing();
  Enter(open, _last);
}

std::optional<std::string> WalletAudit::AfterFrame(const Engine::Scene& open, std::int64_t wallClock) {
  ++_frames;
  const Persisted now = Persisted::Read();
  AcceptRestartedWaits(now, wallClock);
  std::optional<std::string> broken = Judge(open, now, wallClock);
  _last = now;
  if (open.Name() != _screen) Enter(open, now);
  return broken;
}

void WalletAudit::AcceptRestartedWaits(const Persisted& now, std::int64_t wallClock) {
  if (WaitRestarted(_last.lastAdvert, now.lastAdvert, wallClock, LobbyManager::SECONDS_TO_WATCH_ADD))
    _last.lastAdvert = now.lastAdvert;
  if (WaitRestarted(_last.lastFreeChips, now.lastFreeChips, wallClock, StoreFacade::SECONDS_TO_GET_FREE_CHIPS))
    _last.lastFreeChips = now.lastFreeChips;
}

std::optional<std::string> WalletAudit::Judge(const Engine::Scene& open, const Persisted& now, std::int64_t wallClock) {
  NoteAdvertShowing(wallClock);
  const Money change = now.wallet - _last.wallet;
  if (_screen == HoldemPokerScreen::NAME) return JudgeTableFrame(open, now, change, wallClock);
  if (_screen == LobbyScreen::NAME && change == LobbyManager::REWARD_AMOUNT) return JudgeAdvertReward(now, wallClock);
  if (_screen == StoreScreen::NAME && change == StoreFacade::FREE_REWARD_AMOUNT) return JudgeFreeChips(now, wallClock);
  if (now.lastAdvert != _last.lastAdvert) return "the advert timer moved with no advert reward";
  if (now.lastFreeChips != _last.lastFreeChips) return "the free-chips timer moved with no free chips";
  if (!change.IsZero()) return "the wallet changed by " + change.ToString() + " where no rule moves it";
  return std::nullopt;
}

// At the table the out-of-chips panel pays both rewards; a pot may be worth the same, so only a moved timer
// tells a reward. Its chips came to the table from outside and are counted with those it started with.
std::optional<std::string> WalletAudit::JudgeTableFrame(const Engine::Scene& open, const Persisted& now,
                                                        const Money& change, std::int64_t wallClock) {
  const bool advertPaid = now.lastAdvert != _last.lastAdvert, freeChipsTaken = now.lastFreeChips != _last.lastFreeChips;
  if (!advertPaid && !freeChipsTaken) return JudgeTable(open, now);
  if (advertPaid && freeChipsTaken) return std::string("both reward timers moved at once");
  if (advertPaid && change != LobbyManager::REWARD_AMOUNT) return "the advert timer moved with no advert reward";
  if (freeChipsTaken && change != StoreFacade::FREE_REWARD_AMOUNT)
    return "the free-chips timer moved with no free chips";
  if (auto broken = advertPaid ? JudgeAdvertReward(now, wallClock) : JudgeFreeChips(now, wallClock)) return broken;
  _table.startingChips += change;
  return JudgeTable(open, now);
}

void WalletAudit::NoteAdvertShowing(std::int64_t wallClock) {
  const bool showing = _adverts.IsShowing();
  if (showing && !_advertShowing)
    _advertShown = AdvertShowing{
        (_screen == LobbyScreen::NAME || _screen == HoldemPokerScreen::NAME) &&
            MoreThanPassed(_last.lastAdvert, wallClock, LobbyManager::SECONDS_TO_WATCH_ADD),
        fmt::format("in frame {}{} on {}, {} the last one paid", _frames,
                    _frames == _enteredAt + 1 ? " (its first)" : "", _screen, Elapsed(_last.lastAdvert, wallClock))};
  if (!showing && _advertShowing) _advertEndedAt = _frames;
  _advertShowing = showing;
  // The listeners hear how a showing ended in the frame it ends or the next; after that it pays nothing.
  if (_advertShown && !showing && _frames > _advertEndedAt + 1) _advertShown.reset();
}

std::optional<std::string> WalletAudit::JudgeAdvertReward(const Persisted& now, std::int64_t wallClock) {
  const std::optional<AdvertShowing> shown = _advertShown;
  _advertShown.reset();  // one showing pays once
  if (!shown) return std::string("an advert reward was paid with no advert shown");
  if (!shown->mayPay) return "an advert reward was paid for an advert started " + shown->when + ", within its hour";
  if (now.lastAdvert != wallClock)
    return fmt::format("an advert reward stored its time as {} while the clock read {}", now.lastAdvert, wallClock);
  ++_tally.advertsPaid;
  return std::nullopt;
}

std::optional<std::string> WalletAudit::JudgeFreeChips(const Persisted& now, std::int64_t wallClock) {
  if (now.lastFreeChips != wallClock)
    return fmt::format("free chips stored their time as {} while the clock read {}", now.lastFreeChips, wallClock);
  if (!MoreThanPassed(_last.lastFreeChips, wallClock, StoreFacade::SECONDS_TO_GET_FREE_CHIPS))
    return "free chips were paid " + Elapsed(_last.lastFreeChips, wallClock) +
           " the last ones, within their four hours";
  ++_tally.freeChipsTaken;
  return std::nullopt;
}

std::optional<std::string> WalletAudit::JudgeTable(const Engine::Scene& open, const Persisted& now) {
  if (open.Name() != HoldemPokerScreen::NAME) {
    // The table closed at the end of the frame, before it could be counted:
    // the human can at most have won the pots and the bets.
    if (now.wallet > _last.wallet + _table.stakes)
      return "leaving the table the wallet grew from " + _last.wallet.ToString() + " to " + now.wallet.ToString() +
             ", more than the table held";
    return std::nullopt;
  }
  const auto* dealer = open.FindObjectOfType<HoldemPokerDealer>();
  if (!dealer) return std::string("the table screen has no dealer");
  // The human's wallet is the persisted one; every other chip lies in the pots, the bets or the bots' wallets.
  Money stakes = dealer->potManager.TotalAmount(), botWallets;
  for (int i = 0; i < HoldemPokerDealer::SEAT_COUNT; ++i) {
    const IPlayer* player = dealer->GetPlayer(i);
    if (!player) continue;
    stakes += player->CurrentBet();
    if (!dealer->IsHumanPlayer(player)) botWallets += player->Wallet();
  }
  const auto flows = dealer->Flows();
  const Money expected = _table.startingChips + flows.broughtByBots - flows.takenByBots - flows.paidForPeeks;
  const Money held = now.wallet + stakes + botWallets;
  if (held != expected)
    return "the table holds " + held.ToString() + " chips but " + expected.ToString() + " came to it and stayed";
  const Money peek = flows.paidForPeeks - _table.peeksSeen;
  const Money change = now.wallet - _last.wallet;
  if (change > Money(0)) ++_tally.potsWon;
  if (change + peek < Money(0)) ++_tally.betsPlaced;
  if (!peek.IsZero()) {
    if (peek != dealer->HalfBlindAmount() && peek != dealer->BlindAmount())
      return "a peek cost " + peek.ToString() + ", neither the half blind nor the blind";
    if (!(now.wallet > Money(0))) return "a peek was paid from a wallet no larger than its price";
    ++_tally.peeksPaid;
  }
  _table.peeksSeen = flows.paidForPeeks;
  _table.stakes = stakes;
  return std::nullopt;
}

void WalletAudit::Enter(const Engine::Scene& open, const Persisted& now) {
  // An advert pays only the screen that showed it.
  if (_screen != open.Name()) _advertShown.reset();
  _screen = open.Name();
  _enteredAt = _frames;
  if (_screen == HoldemPokerScreen::NAME) {
    _table = {now.wallet, Money(0), Money(0)};
    ++_tally.tableVisits;
  }
}

}  // namespace Brimvale
