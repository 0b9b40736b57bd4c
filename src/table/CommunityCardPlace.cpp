#include "table/CommunityCardPlace.h"

#include <string>

#include "cards/IPeekDealer.h"
#include "engine/core/GameObject.h"
#include "localization/LocalizedStrings.h"
#include "presentation/Utility.h"

namespace Brimvale {

void CommunityCardPlace::Start() { objectCollider = gameObject().RefTo<Engine::BoxCollider>(); }

void CommunityCardPlace::Update() {
  if (Utility::ObjectWasTouchedByUser(objectCollider, TOUCH_DISTANCE)) CheatOnCommunityCard();
}

void CommunityCardPlace::CheatOnCommunityCard() {
  IPeekDealer* dealer = IPeekDealer::InOpenScreen();
  if (!dealer || dealer->HasCommunityCardBeenDealed(CardPlace)) return;

  std::string message;
  if (dealer->HumanPlayerHasEnoughMoneyToSeeCard(true)) {
    dealer->MoveCommunityCard(CardPlace);
    message = dealer->HumanPlayerPaysToSeeCard(true);
  } else {
    message = LocalizedStrings::NOT_ENOUGH_FUNDS();
  }
  if (message.empty()) return;

  Engine::Vector3 position = transform().Position();
  if (const Engine::BoxCollider* collider = objectCollider.Get()) position.z += Utility::BoundsSize(*collider).z / 2;
  dealer->GenerateFloatingMessage(position, message);
}

}  // namespace Brimvale
