/*
 * Reveals the board card of a touched place through HelpDealer and floats the price of that peek.
 */
#include "screens/HelpCommunityCardPlace.h"

#include <string>

#include "engine/core/GameObject.h"
#include "presentation/Utility.h"
#include "screens/HelpDealer.h"

namespace Brimvale {

void HelpCommunityCardPlace::CheatOnCommunityCard() {
  HelpDealer& dealer = HelpDealer::Instance();
  // Also returns for a CardPlace outside the board, which HelpDealer reports as dealt.
  if (dealer.HasCommunityCardBeenDealed(CardPlace)) return;
  std::string price = dealer.PlayerPaysToSeeCard(true);
  dealer.MoveCommunityCard(CardPlace);
  Engine::Vector3 position = transform().Position();
  if (const Engine::BoxCollider* collider = objectCollider.Get()) position.z += Utility::BoundsSize(*collider).z / 2;
  dealer.GenerateFloatingMessage(position, price);
}

}  // namespace Brimvale
