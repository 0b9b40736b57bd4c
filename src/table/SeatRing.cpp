#include "table/SeatRing.h"

#include "players/IPlayer.h"
#include "table/Seat.h"

namespace Brimvale {

bool SeatRing::SeatHasPlayer(int i) const {
  IPlayer* player = GetPlayer(i);
  return player && player->IsPlaying();
}

bool SeatRing::SeatHasPlayingPlayer(int i) const { return SeatHasPlayer(i) && !GetPlayer(i)->Folded(); }

int SeatRing::NextSeatIndexWithPlayer(int i) const {
  int p = NextSeatIndex(i);
  while (p != i && !SeatHasPlayer(p)) p = NextSeatIndex(p);
  return p;
}

int SeatRing::NextSeatIndexWithPlayingPlayer(int i) const {
  int p = NextSeatIndex(i);
  while (p != i && !SeatHasPlayingPlayer(p)) p = NextSeatIndex(p);
  return p;
}

int SeatRing::PreviousSeatIndexWithPlayingPlayer(int i) const {
  int p = PreviousSeatIndex(i);
  while (p != i && !SeatHasPlayingPlayer(p)) p = PreviousSeatIndex(p);
  return p;
}

IPlayer* SeatRing::GetPlayer(int i) const { return GetSeat(i).Player(); }

}  // namespace Brimvale
