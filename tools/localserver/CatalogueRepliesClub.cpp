// The club, home, shop, mission, event, inventory, collection and coupon replies.
#include "localserver/CatalogueReplies.h"
#include "localserver/CatalogueRows.h"

namespace kvt::test {

// Returns the scripted replies of the club area, each with its kind, result, param and the JSON
// text of its records. The text is joined by hand from string pieces and row helpers, not dumped
// from a JSON object, so every brace, comma and member name must be right in the literals, and
// nothing here checks them. Two fragments built first are reused by several entries. Kinds that
// carry no records have an empty members string, and every result number is 0.
std::vector<CatalogueReply> ClubReplies() {
  // A bare member without the surrounding braces, so that an entry can send it alone as "{" + club
  // + "}" or put a comma and further members after it, as MyClubData does with its player list.
  const std::string club = "\"ClubInfo\":" + ClubInfoRow("Harbour FC");
  // Also a bare member: a list of one nine-column row. AdvertisementReward and BuyETC send it
  // alone, while EventItemExchange puts it after its event list and has to add the comma between
  // them itself.
  const std::string received = R"("ReceiveItemList":)" + ReplyRows({ReplyRow(9, {{0, "40007"}, {1, "3"}, {7, "5"}})});
  // One of the first two operands of each + chain must be a std::string, because two literals
  // cannot be added. Related kinds reuse an id with changed columns, so that a later reply differs
  // visibly from an earlier one: event item 12 has "30" in column 1 in EventItemList and "10"
  // after EventItemExchange, and mission 5007 gets "1" in column 1 only in MissionTutorialClear.
  // Param is 0 except for NewTQSeasonAlarm and CollectionPlayerRegister, with 1, and ShopList,
  // with 3600.
  return {
      {"MyClubData", 0, 0, "{" + club + R"(,"PlayerList":)" + PlayerRows({1000, 1001, 1002, 1003}) + "}"},
      {"MyClubInfo", 0, 0, "{" + club + "}"},
      {"MyClubState", 0, 0, "{" + club + "}"},
      {"MyClubAlarm", 0, 0, R"({"MyClubAlarm":)" + ReplyRow(11, {{1, "1"}, {6, "1"}}) + "}"},
      {"UpdateMyClubAlarm", 0, 0, ""},
      {"MyPlayerList", 0, 0, R"({"PlayerList":)" + PlayerRows({1000, 1001}) + "}"},
      {"NewSeasonAlarm", 0, 0, R"({"NewSeason":)" + ReplyRow(4, {{0, "2026"}, {1, "3"}, {2, "1500"}, {3, "12"}}) + "}"},
      {"ReviewAlarm", 0, 0, ""},
      {"NewTQSeasonAlarm", 0, 1, R"({"NewTQSeason":)" + ReplyRow(5, {{0, "2026"}, {1, "3"}, {2, "2"}, {3, "7"}, {4, "4"}}) + "}"},
      {"BuffEventList", 0, 0,
       R"({"BuffEventInfoList":)" + ReplyRows({ReplyRow(3, {{0, "1"}, {1, "3600"}, {2, "10"}}), ReplyRow(3, {{0, "2"}, {1, "600"}, {2, "5"}})}) + "}"},
      {"NewInfinitySeasonAlarm", 0, 0, R"({"NewInfinitySeason":)" + ReplyRow(9, {{0, "2026"}, {1, "2"}}) + "}"},
      {"LastSeasonRankInfo", 0, 0, R"({"LastSeasonRankInfo":)" + ReplyRow(8, {{0, "1234"}, {1, "3"}, {2, "15"}}) + "}"},
      {"AdvertisementList", 0, 0, R"({"AdvertisementList":)" + ReplyRows({ReplyRow(4, {{0, "1"}, {1, "120"}, {2, "2"}, {3, "5"}})}) + "}"},
      {"AdvertisementReward", 0, 0, "{" + received + "}"},
      {"HomeInfo", 0, 0,
       R"({"HomeTQLeagueInfo":)" + ReplyRow(11, {{3, "2"}}) + R"(,"HomeLeagueInfo":)" + ReplyRow(11, {{4, "1500"}}) +
           R"(,"HomeInfinityInfo":)" + ReplyRow(10, {{3, "4"}}) + R"(,"HomeTournamentInfoList":)" +
           ReplyRows({ReplyRow(8, {{0, "1"}}), ReplyRow(8, {{0, "2"}})}) + "}"},
      {"PriceInfo", 0, 0, R"({"PriceInfo":)" + ReplyRow(9, {{0, "100"}, {1, "200"}}) + "}"},
      {"SaveSquad", 0, 0, ""},
      {"RegisterCaptain", 0, 0, ""},
      {"UpgradeSocial", 0, 0, ""},
      {"UpgradeSocialComplete", 0, 0, ""},
      {"ClubIntroduce", 0, 0, ""},
      {"ChangeClubName", 0, 0, ""},
      {"ChangeEmblem", 0, 0, ""},
      {"ChangeUniform", 0, 0, ""},
      {"ShopList", 0, 3600,
       R"({"ShopBuyCoolList":)" + ReplyRows({ReplyRow(2, {{0, "10004"}, {1, "86000"}})}) + R"(,"ShopList":)" +
           ReplyRows({ReplyRow(8, {{0, "10004"}}), ReplyRow(8, {{0, "20011"}, {4, "500"}})}) + "}"},
      {"BuyPlayerCard", 0, 0, R"({"PlayerList":)" + PlayerRows({1777}) + "}"},
      {"BuyEquipment", 0, 0, R"({"CabinetList":)" + ReplyRows({ReplyRow(7, {{0, "3301"}, {1, "2"}})}) + "}"},
      {"BuySP", 0, 0, ""},
      {"BuyETC", 0, 0, "{" + received + "}"},
      {"MyMissionList", 0, 0,
       R"({"MissionDailyList":)" + ReplyRows({ReplyRow(3, {{0, "1004"}})}) + R"(,"MissionList":)" +
           ReplyRows({ReplyRow(3, {{0, "3002"}}), ReplyRow(3, {{0, "3003"}})}) + R"(,"MissionTutorialList":)" +
           ReplyRows({ReplyRow(3, {{0, "5007"}})}) + "}"},
      {"MissionTutorialList", 0, 0, R"({"MissionTutorialList":)" + ReplyRows({ReplyRow(3, {{0, "5007"}})}) + "}"},
      {"MissionTutorialClear", 0, 0, R"({"MissionTutorialList":)" + ReplyRows({ReplyRow(3, {{0, "5007"}, {1, "1"}})}) + "}"},
      {"MissionTutorialComplete", 0, 0, ""},
      {"MissionDailyList", 0, 0, R"({"MissionDailyList":)" + ReplyRows({ReplyRow(3, {{0, "1004"}})}) + "}"},
      {"MissionDailyComplete", 0, 0, ""},
      {"MissionList", 0, 0, R"({"MissionList":)" + ReplyRows({ReplyRow(3, {{0, "3002"}})}) + "}"},
      {"MissionComplete", 0, 0, ""},
      {"EventItemList", 0, 0, R"({"EventList":)" + ReplyRows({ReplyRow(8, {{0, "12"}, {1, "30"}})}) + "}"},
      {"EventItemExchange", 0, 0, R"({"EventList":)" + ReplyRows({ReplyRow(8, {{0, "12"}, {1, "10"}})}) + "," + received + "}"},
      {"EventItemRankList", 0, 0,
       R"({"EventRankerList":)" + ReplyRows({ReplyRow(7, {{0, "1"}, {2, "88"}}), ReplyRow(7, {{0, "2"}, {2, "1234"}})}) + "}"},
      {"EventItemRankReward", 0, 0, ""},
      {"CollectionInfo", 0, 0, R"({"CollectionList":)" + ReplyRows({ReplyRow(2, {{0, "417"}, {1, "3"}})}) + "}"},
      {"CollectionPlayerList", 0, 0, R"({"CollectionPlayerList":)" + ReplyRows({ReplyRow(11, {{0, "417"}})}) + "}"},
      {"CollectionPlayerRegister", 0, 1, ""},
      {"InventoryItemList", 0, 0,
       R"({"InventoryList":)" +
           ReplyRows({ReplyRow(3, {{0, "101"}, {1, "2"}, {2, "10"}}), ReplyRow(3, {{0, "102"}, {1, "5"}, {2, "99"}}),
                      ReplyRow(3, {{0, "103"}, {1, "1"}, {2, "5"}})}) +
           "}"},
      {"ReceiveCoupon", 0, 0, ""},
  };
}

}  // namespace kvt::test
