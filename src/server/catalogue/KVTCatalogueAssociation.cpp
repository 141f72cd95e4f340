// The reply routes of the association kinds (their builders are made from their rows).
#include "server/KVTReply.h"
#include "server/KVTReplyRoutes.h"
#include "server/KVTWebServer.h"
#include "server/catalogue/KVTCatalogue.h"

namespace {

constexpr KVTCatalogueRoute kRoutes[] = {
    {eKVTMessage::Test, eReplyHandling::None, nullptr},
};

}  // namespace

std::span<const KVTCatalogueRoute> kvt::catalogue::AssociationRoutes() { return std::span(kRoutes).first(0); }
