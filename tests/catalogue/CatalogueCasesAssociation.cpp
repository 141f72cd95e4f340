/*
 * Pairs calls to the association request builders with the JSON each should produce. A row holds a
 * callback that takes a KVTWebServer and, where the request carries arguments, the Data text
 * written out by hand. Building the list sends nothing, because a builder runs only when a row's
 * callback is invoked. The callbacks capture nothing and set no shared state first, so these rows
 * need no order among themselves.
 */
#include "catalogue/CatalogueCases.h"

namespace kvt::test {

// AssociationSearchList appears twice, once with a name and once with an empty one. The kind is
// therefore not a unique key, and code that looks rows up by kind alone would merge the two.
std::vector<CatalogueCase> AssociationCases() {
  using C = CatalogueCase;
  // A row with no third argument expects no Data field at all, which differs from the empty
  // search, where the key is still sent with "" as its value. Ids stand as bare numbers and names
  // as quoted text. The two arguments of AssociationBuildingBuff differ, 1 for BuildingType and 4
  // for BuildingBuffHourType, so a swap would show. The leader and sub-leader rows share the key
  // ChangeClubID and are told apart by kind and by the ids 8102 and 8103.
  return {
      C::Game("AssociationInfo", [](KVTWebServer& ws) { ws.RequestWebServerAssociationInfo(); }),
      C::Game("AssociationSearchList", [](KVTWebServer& ws) { ws.RequestWebServerAssociationSearchList(u"Lions"); },
              R"({"SearchAssociationName":"Lions"})"),
      // The search tab opens with an empty name.
      C::Game("AssociationSearchList", [](KVTWebServer& ws) { ws.RequestWebServerAssociationSearchList(u""); },
              R"({"SearchAssociationName":""})"),
      C::Game("AssociationMemberList", [](KVTWebServer& ws) { ws.RequestWebServerAssociationMemberList(); }),
      C::Game("AssociationBuildingInfo", [](KVTWebServer& ws) { ws.RequestWebServerAssociationBuildingInfo(); }),
      C::Game("AssociationShopList", [](KVTWebServer& ws) { ws.RequestWebServerAssociationShopList(); }),
      C::Game("AssociationFound", [](KVTWebServer& ws) { ws.RequestWebServerAssociationFound(u"North Stars"); },
              R"({"AssociationName":"North Stars"})"),
      C::Game("AssociationClose", [](KVTWebServer& ws) { ws.RequestWebServerAssociationClose(); }),
      C::Game("AssociationInvite", [](KVTWebServer& ws) { ws.RequestWebServerAssociationInvite(u"FC Harbour"); },
              R"({"InviteClubName":"FC Harbour"})"),
      C::Game("AssociationExpulsion", [](KVTWebServer& ws) { ws.RequestWebServerAssociationExpulsion(8101); },
              R"({"ExpulsionClubID":8101})"),
      C::Game("AssociationLevelUp", [](KVTWebServer& ws) { ws.RequestWebServerAssociationLevelUp(); }),
      C::Game("AssociationLeaderChange", [](KVTWebServer& ws) { ws.RequestWebServerAssociationLeaderChange(8102); },
              R"({"ChangeClubID":8102})"),
      C::Game("AssociationSubLeaderChange",
              [](KVTWebServer& ws) { ws.RequestWebServerAssociationSubLeaderChange(8103); }, R"({"ChangeClubID":8103})"),
      C::Game("AssociationNameChange", [](KVTWebServer& ws) { ws.RequestWebServerAssociationNameChange(u"South Stars"); },
              R"({"ChangeAssociationName":"South Stars"})"),
      C::Game("AssociationNoticeChange",
              [](KVTWebServer& ws) { ws.RequestWebServerAssociationNoticeChange(u"Train at nine"); },
              R"({"ChangeAssociationNotice":"Train at nine"})"),
      C::Game("AssociationIntroduceChange",
              [](KVTWebServer& ws) { ws.RequestWebServerAssociationIntroduceChange(u"Friendly clubs"); },
              R"({"ChangeAssociationIntroduce":"Friendly clubs"})"),
      C::Game("AssociationEmblemChange",
              [](KVTWebServer& ws) { ws.RequestWebServerAssociationEmblemChange(u"img.example/emblem/12.png"); },
              R"({"ChangeAssociationEmblem":"img.example/emblem/12.png"})"),
      C::Game("AssociationJoin", [](KVTWebServer& ws) { ws.RequestWebServerAssociationJoin(77); },
              R"({"JoinAssociationID":77})"),
      C::Game("AssociationLeave", [](KVTWebServer& ws) { ws.RequestWebServerAssociationLeave(); }),
      C::Game("AssociationDonation", [](KVTWebServer& ws) { ws.RequestWebServerAssociationDonation(2); },
              R"({"AssociationDonationType":2})"),
      C::Game("AssociationAttendance", [](KVTWebServer& ws) { ws.RequestWebServerAssociationAttendance(); }),
      C::Game("AssociationBuildingUpgrade", [](KVTWebServer& ws) { ws.RequestWebServerAssociationBuildingUpgrade(3); },
              R"({"BuildingType":3})"),
      C::Game("AssociationBuildingBuff", [](KVTWebServer& ws) { ws.RequestWebServerAssociationBuildingBuff(1, 4); },
              R"({"BuildingType":1,"BuildingBuffHourType":4})"),
      C::Game("AssociationBuyItem", [](KVTWebServer& ws) { ws.RequestWebServerAssociationBuyItem(30012); },
              R"({"ItemID":30012})"),
  };
}

}  // namespace kvt::test
