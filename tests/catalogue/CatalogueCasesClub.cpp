// The club, home, shop, mission, event, inventory, collection and coupon kinds.
#include <string>
#include <vector>

#include "catalogue/CatalogueCases.h"

namespace kvt::test {

namespace {

// SaveSquad of cards 2001..2018 on slots 0..17, strategies 3 and 1, role holders 2001..2009.
std::string SquadData() {
  // The opening brace stays unclosed until the return. Each later piece starts with its own comma,
  // so pieces can be added or removed without a special case for the first or last one.
  std::string s = R"({"SquadCount":18)";
  // Runs from "PlayerID0":2001 to "PlayerID17":2018. The bound must agree with the SquadCount of
  // 18 written above.
  for (int i = 0; i < 18; ++i) s += ",\"PlayerID" + std::to_string(i) + "\":" + std::to_string(2001 + i);
  // A second loop, because the ids all come before the slots in the expected object. Merging the
  // two loops would interleave the keys.
  for (int i = 0; i < 18; ++i) s += ",\"PlayerFormation" + std::to_string(i) + "\":" + std::to_string(i);
  // The key spelling is part of the expected text, so changing a letter changes what the row
  // demands. The 3 and the 1 are the two numbers SendSquad passes between its lists.
  s += R"(,"TeamInstuctionAttack":3,"TeamInstuctionDefense":1)";
  // The order sets which id each role gets: CaptainID is 2001, PlayMakerID is 2003 and
  // CornerKickerRightID is 2009. A new role needs the loop bound below and the one in SendSquad
  // raised as well.
  const char* roles[] = {"CaptainID",        "TargeterID",        "PlayMakerID",        "ThrowerLeftID",      "ThrowerRightID",
                         "FreeKickerLeftID", "FreeKickerRightID", "CornerKickerLeftID", "CornerKickerRightID"};
  // The std::string conversion is needed because two C strings can't be joined with +.
  for (int r = 0; r < 9; ++r) s += ",\"" + std::string(roles[r]) + "\":" + std::to_string(2001 + r);
  return s + "}";
}

// Makes the call whose result SquadData describes. The two repeat the same numbers separately
// rather than sharing them, so a change to the squad must be made in both.
void SendSquad(KVTWebServer& ws) {
  std::vector<int32_t> ids, slots, roles;
  for (int i = 0; i < 18; ++i) {
    // Card and slot share an index: entry 4 is card 2005 on slot 4. Both lists must keep the same
    // length.
    ids.push_back(2001 + i);
    slots.push_back(i);
  }
  // The nine role holders are also the first nine cards of the squad, so card 2001 is both
  // PlayerID0 and CaptainID.
  for (int r = 0; r < 9; ++r) roles.push_back(2001 + r);
  // The attack value 3 goes before the defense value 1, and the differing numbers expose a swap.
  // No count is passed, so the SquadCount of 18 has to come from the request itself.
  ws.RequestWebServerSaveSquad(ids, slots, 3, 1, roles);
}

}  // namespace

// SaveSquad hands over SendSquad as a plain function pointer, which fits the callback type because
// it takes the same single reference. SquadData runs while the list is built, but SendSquad runs
// only when the row is sent.
std::vector<CatalogueCase> ClubCases() {
  using C = CatalogueCase;
  using W = KVTWebServer;
  // Rows that pass an enumerator expect its number as a literal: Mission is 6, Stadium is 2 and
  // Staff is 3, so renumbering an enum breaks the match. A zero argument is still sent, as
  // InventoryItemList shows with "InventoryItemID":0. BuyPlayerCard and BuyEquipment carry an
  // ItemCount, while BuySP and BuyETC send the ItemID alone.
  return {
      C::Game("MyClubData", [](W& ws) { ws.RequestWebServerMyClubData(); }),
      C::Game("MyClubInfo", [](W& ws) { ws.RequestWebServerMyClubInfo(); }),
      C::Game("MyClubState", [](W& ws) { ws.RequestWebServerMyClubState(); }),
      C::Game("MyClubAlarm", [](W& ws) { ws.RequestWebServerMyClubAlarm(); }),
      C::Game("UpdateMyClubAlarm", [](W& ws) { ws.RequestWebServerUpdateMyClubAlarm(eKVTMSGMyClubAlarm::Mission); },
              R"({"UpdateAlarmType":6})"),
      C::Game("MyPlayerList", [](W& ws) { ws.RequestWebServerMyPlayerList(); }),
      C::Game("NewSeasonAlarm", [](W& ws) { ws.RequestWebServerNewSeasonAlarm(); }),
      C::Game("ReviewAlarm", [](W& ws) { ws.RequestWebServerReviewAlarm(); }),
      C::Game("NewTQSeasonAlarm", [](W& ws) { ws.RequestWebServerNewTQSeasonAlarm(); }),
      C::Game("BuffEventList", [](W& ws) { ws.RequestWebServerBuffEventList(); }),
      C::Game("NewInfinitySeasonAlarm", [](W& ws) { ws.RequestWebServerNewInfinitySeasonAlarm(); }),
      C::Game("LastSeasonRankInfo", [](W& ws) { ws.RequestWebServerLastSeasonRankInfo(4321); },
              R"({"TargetClubID":4321})"),
      C::Game("AdvertisementList", [](W& ws) { ws.RequestWebServerAdvertisementList(); }),
      C::Game("AdvertisementReward", [](W& ws) { ws.RequestWebServerAdvertisementReward(1); }, R"({"Type":1})"),
      C::Game("HomeInfo", [](W& ws) { ws.RequestWebServerHomeInfo(); }),
      C::Game("PriceInfo", [](W& ws) { ws.RequestWebServerPriceInfo(); }),
      C::Game("SaveSquad", &SendSquad, SquadData()),
      C::Game("RegisterCaptain", [](W& ws) { ws.RequestWebServerRegisterCaptain(2005); }, R"({"PlayerID":2005})"),
      C::Game("UpgradeSocial", [](W& ws) { ws.RequestWebServerUpgradeSocial(eKVTClubSocial::Stadium); },
              R"({"SocialType":2})"),
      C::Game("UpgradeSocialComplete", [](W& ws) { ws.RequestWebServerUpgradeSocialComplete(eKVTClubSocial::Staff); },
              R"({"SocialType":3})"),
      C::Game("ClubIntroduce", [](W& ws) { ws.RequestWebServerClubIntroduce(u"We play to win"); },
              R"({"ClubIntroduce":"We play to win"})"),
      C::Game("ChangeClubName", [](W& ws) { ws.RequestWebServerChangeClubName(u"Harbour United"); },
              R"({"ChangeClubName":"Harbour United"})"),
      C::Game("ChangeEmblem", [](W& ws) { ws.RequestWebServerChangeEmblem(1020304); }, R"({"Emblem":1020304})"),
      C::Game("ChangeUniform", [](W& ws) { ws.RequestWebServerChangeUniform(213); }, R"({"Uniform":213})"),
      C::Game("ShopList", [](W& ws) { ws.RequestWebServerShopList(); }),
      C::Game("BuyPlayerCard", [](W& ws) { ws.RequestWebServerBuyPlayerCard(10004, 1); },
              R"({"ItemID":10004,"ItemCount":1})"),
      C::Game("BuyEquipment", [](W& ws) { ws.RequestWebServerBuyEquipment(20011, 5); },
              R"({"ItemID":20011,"ItemCount":5})"),
      C::Game("BuySP", [](W& ws) { ws.RequestWebServerBuySP(30002); }, R"({"ItemID":30002})"),
      C::Game("BuyETC", [](W& ws) { ws.RequestWebServerBuyETC(40007); }, R"({"ItemID":40007})"),
      C::Game("MyMissionList", [](W& ws) { ws.RequestWebServerMyMissionList(); }),
      C::Game("MissionTutorialList", [](W& ws) { ws.RequestWebServerMissionTutorialList(); }),
      C::Game("MissionTutorialClear", [](W& ws) { ws.RequestWebServerMissionTutorialClear(5011); },
              R"({"MissionTutorialClearID":5011})"),
      C::Game("MissionTutorialComplete", [](W& ws) { ws.RequestWebServerMissionTutorialComplete(5003); },
              R"({"MissionTutorialCompleteID":5003})"),
      C::Game("MissionDailyList", [](W& ws) { ws.RequestWebServerMissionDailyList(); }),
      C::Game("MissionDailyComplete", [](W& ws) { ws.RequestWebServerMissionDailyComplete(1004); },
              R"({"MissionDailyCompleteID":1004})"),
      C::Game("MissionList", [](W& ws) { ws.RequestWebServerMissionList(); }),
      C::Game("MissionComplete", [](W& ws) { ws.RequestWebServerMissionComplete(3002); },
              R"({"MissionCompleteID":3002})"),
      C::Game("EventItemList", [](W& ws) { ws.RequestWebServerEventItemList(); }),
      C::Game("EventItemExchange", [](W& ws) { ws.RequestWebServerEventItemExchange(12, 1); },
              R"({"EventID":12,"ExchangeType":1})"),
      C::Game("EventItemRankList", [](W& ws) { ws.RequestWebServerEventItemRankList(12); }, R"({"EventID":12})"),
      C::Game("EventItemRankReward", [](W& ws) { ws.RequestWebServerEventItemRankReward(12); }, R"({"EventID":12})"),
      C::Game("CollectionInfo", [](W& ws) { ws.RequestWebServerCollectionInfo(3); }, R"({"PlayerPosition":3})"),
      C::Game("CollectionPlayerList", [](W& ws) { ws.RequestWebServerCollectionPlayerList(417); },
              R"({"PlayerLicenseBaseID":417})"),
      C::Game("CollectionPlayerRegister", [](W& ws) { ws.RequestWebServerCollectionPlayerRegister(2007, 417); },
              R"({"PlayerID":2007,"PlayerLicenseBaseID":417})"),
      C::Game("InventoryItemList", [](W& ws) { ws.RequestWebServerInventoryItemList(0); },
              R"({"InventoryItemID":0})"),
      C::Game("ReceiveCoupon", [](W& ws) { ws.RequestWebServerReceiveCoupon(u"Ab12Cd34"); },
              R"({"CouponNumber":"Ab12Cd34"})"),
  };
}

}  // namespace kvt::test
