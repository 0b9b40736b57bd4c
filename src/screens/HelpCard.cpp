/*
 * Turns a touched tutorial card over and returns the formatted price, which is then floated over
 * the card through HelpDealer.
 */
#include "screens/HelpCard.h"

#include "engine/core/GameObject.h"
#include "presentation/Utility.h"
#include "screens/HelpDealer.h"

namespace Brimvale {

std::string HelpCard::GenerateTouchMessage() {
  HelpDealer& dealer = HelpDealer::Instance();
  Flip();
  // False asks for the price of a player's card, the half blind.
  std::string price = dealer.PlayerPaysToSeeCard(false);
  dealer.ShowCommunityCardHelp();
  return price;
}

void HelpCard::DisplayTouchMessage(const std::string& message) {
  Engine::Vector3 position = transform().Position();
  if (const Engine::BoxCollider* collider = objectCollider.Get()) position.z += Utility::BoundsSize(*collider).z / 2;
  HelpDealer::Instance().GenerateFloatingMessage(position, message);
}

}  // namespace Brimvale
