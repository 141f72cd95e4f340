/*
 * Builds the card, exchange, training camp and equipment replies from a few shared fixtures,
 * dumped to JSON text.
 */
#include <nlohmann/json.hpp>

#include "localserver/CatalogueRecordRows.h"
#include "localserver/CatalogueReplies.h"

namespace kvt::test {

std::vector<CatalogueReply> CardsReplies() {
  using namespace rows;
  using nlohmann::json;
  // Already dumped, because four kinds send this exact text; the two fixtures below stay json so
  // they can be nested, as a dumped string would be embedded as a quoted string.
  const std::string grown = json{{"PlayerList", Rows({Player(700)})}}.dump();
  const json exchange = Row(19, {{0, "30012"}, {16, "2"}, {18, "600"}});
  const json cabinets = Rows({Row(7, {{0, "2002"}, {1, "2"}, {4, "3"}, {5, "4"}}), Row(7, {{0, "2003"}, {1, "1"}})});
  // Player ids differ between the other replies (717 for the exchange, 726 and 727 for the camp,
  // 730 for the cabinets), so a record shows which reply brought it.
  return {
      {"Addup", 0, 0, grown},
      {"Combine", 0, 0, grown},
      {"Enhance", 0, 0, grown},
      {"ExpTransfer", 0, 0, grown},
      {"ExchangeInfo", 0, 0, json{{"ExchangeInfo", exchange}}.dump()},
      {"Exchange", 0, 0, json{{"PlayerList", Rows({Player(717)})}, {"ExchangeInfo", exchange}}.dump()},
      {"ExchangePlayerShuffle", 0, 0, json{{"ExchangeInfo", exchange}}.dump()},
      {"TrainingCampList", 0, 0,
       json{{"ClubInfo", Club(1234, "Club After Camp")}, {"PlayerList", Rows({Player(726), Player(727)})}}.dump()},
      {"CabinetList", 0, 0,
       json{{"ClubInfo", Club(1234, "Club With Cabinet")}, {"CabinetList", cabinets}, {"PlayerList", Rows({Player(730)})}}.dump()},
      {"UpgradeEquipment", 0, 0, json{{"CabinetList", cabinets}}.dump()},
      {"PlayerUpgradeEquipment", 0, 1, json{{"CabinetList", cabinets}}.dump()},
      {"SellEquipmentGrade", 0, 4, ""},
      {"CombineEquipment", 0, 0, json{{"CabinetList", cabinets}}.dump()},
      {"SocketEnhance", 0, 0, ""},
  };
}

}  // namespace kvt::test
