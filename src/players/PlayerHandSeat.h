#pragma once

#include "hand/HandSeat.h"

namespace Brimvale {

class IPlayer;

// A seated player as the hand's rules see its seat: in the hand while it plays, with its wallet,
// bet, raises and what it last did.
HandSeat HandSeatOf(const IPlayer& player);
// The player holds what the hand's rules say of its seat; the wallet and the fold are written only
// when they change (the human's wallet is saved, a fold dims the seat).
void FollowHandSeat(IPlayer& player, const HandSeat& seat);

}  // namespace Brimvale
