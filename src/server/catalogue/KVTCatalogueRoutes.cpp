// The catalogue's reply routes, set from every area's table.
#include "server/KVTReplyRoutes.h"
#include "server/catalogue/KVTCatalogue.h"

namespace kvt::catalogue {

void RegisterRoutes() {
  for (const std::span<const KVTCatalogueRoute> area :
       {ClubRoutes(), MatchRoutes(), CardsRoutes(), SocialRoutes(), AssociationRoutes()}) {
    for (const KVTCatalogueRoute& r : area) {
      KVTReplyRoute route;
      route.handling = r.handling;
      if (r.handler) route.handler = r.handler;
      KVTReplyRoutes::Set(r.kind, std::move(route));
    }
  }
}

}  // namespace kvt::catalogue
