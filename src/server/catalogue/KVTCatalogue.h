#pragma once
// The request catalogue: the area tables of builders, and the reply routes each area adds to the
// dispatcher.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/eKVTClubSocial.h"
#include "data/eKVTMatchType.h"
#include "server/catalogue/KVTCatalogueAccount.h"
#include "server/catalogue/KVTCatalogueAssociation.h"
#include "server/catalogue/KVTCatalogueCards.h"
#include "server/catalogue/KVTCatalogueClub.h"
#include "server/catalogue/KVTCatalogueMacros.h"
#include "server/catalogue/KVTCatalogueMatch.h"
#include "server/catalogue/KVTCatalogueSocial.h"
#include "server/eKVTMessage.h"
#include "server/records/eKVTMSGColumns.h"

// Every row of every area.
#define KVT_CATALOGUE(R, OWN)         \
  KVT_CATALOGUE_ACCOUNT(R, OWN)       \
  KVT_CATALOGUE_CLUB(R, OWN)          \
  KVT_CATALOGUE_MATCH(R, OWN)         \
  KVT_CATALOGUE_CARDS(R, OWN)         \
  KVT_CATALOGUE_SOCIAL(R, OWN)        \
  KVT_CATALOGUE_ASSOCIATION(R, OWN)

class KVTReply;
enum class eReplyHandling;

// One reply route of an area's table: the kind, how its result is handled and its handler.
struct KVTCatalogueRoute {
  eKVTMessage kind;
  eReplyHandling handling;
  void (*handler)(const KVTReply&);
};

namespace kvt::catalogue {

// Each area's routes (its KVTCatalogue<Area>.cpp); the account kinds register theirs with the
// login (server/KVTAccountRequests.cpp).
std::span<const KVTCatalogueRoute> ClubRoutes();
std::span<const KVTCatalogueRoute> MatchRoutes();
std::span<const KVTCatalogueRoute> CardsRoutes();
std::span<const KVTCatalogueRoute> SocialRoutes();
std::span<const KVTCatalogueRoute> AssociationRoutes();

// Sets the routes of every area (the server client's register function).
void RegisterRoutes();

// The purchase kind of a shop item's key type: "card", "expcard" and "jokercard" buy cards,
// "equip" equipment, "SP" the currency itself; every other key type is bought as BuyETC.
eKVTMessage ShopBuyKind(std::u16string_view keyType);
// The reward kind of a mission id by its thousands digit: 5 the tutorial missions, 2 to 4 the
// achievements, any other the daily missions.
eKVTMessage MissionRewardKind(int32_t missionID);

}  // namespace kvt::catalogue
