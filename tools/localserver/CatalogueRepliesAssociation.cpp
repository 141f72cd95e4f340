/*
 * Builds the association replies as nlohmann objects over zero-filled text rows and dumps each one
 * to the string held in the reply.
 */
#include <nlohmann/json.hpp>

#include "localserver/CatalogueRecordRows.h"
#include "localserver/CatalogueReplies.h"

namespace kvt::test {

std::vector<CatalogueReply> AssociationReplies() {
  using namespace rows;
  using nlohmann::json;
  // Column 4 holds "1234", the same text as column 2 of the first member row.
  const json association = Row(30, {{0, "77"}, {1, "North Stars"}, {4, "1234"}, {16, "3"}, {29, "2"}});
  const json members = Rows({Row(12, {{0, "1"}, {2, "1234"}, {3, "Test Club"}}), Row(12, {{2, "8101"}, {3, "Other"}})});
  // The building info is a bare row, while the other members wrap their rows in an array even when
  // there is only one.
  return {
      {"AssociationInfo", 0, 0, json{{"AssociationInfoList", Rows({association})}, {"AssociationMemberList", members}}.dump()},
      {"AssociationSearchList", 0, 0,
       json{{"AssociationInfoList", Rows({association, Row(30, {{0, "78"}, {1, "South Stars"}})})}}.dump()},
      {"AssociationMemberList", 0, 0, json{{"AssociationMemberList", members}}.dump()},
      {"AssociationBuildingInfo", 0, 1,
       json{{"AssociationBuildingInfo", Row(13, {{2, "5000"}, {3, "2"}, {4, "3600"}})}}.dump()},
      {"AssociationShopList", 0, 0, json{{"ShopList", Rows({Row(8, {{0, "30012"}, {4, "200"}})})}}.dump()},
  };
}

}  // namespace kvt::test
