#include "catalogue/CatalogueCases.h"

namespace kvt::test {

std::vector<CatalogueCase> ClubCases() {
  using C = CatalogueCase;
  return {
      C::Game("MyClubData", [](KVTWebServer& ws) { ws.RequestWebServerMyClubData(); }),
      C::Game("BuyPlayerCard", [](KVTWebServer& ws) { ws.RequestWebServerBuyPlayerCard(10004, 1); },
              R"({"ItemID":10004,"ItemCount":1})"),
  };
}

}  // namespace kvt::test
