// The club, home, shop, mission, event, inventory, collection and coupon kinds: the builders of
// their OWN rows and their reply routes.
#include <any>
#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "club/KVTClubManager.h"
#include "data/Debug.h"
#include "data/KVTDataManager.h"
#include "data/sDataRecords.h"
#include "engine/text/Text.h"
#include "server/KVTCtrlPopupCoupon.h"
#include "server/KVTReply.h"
#include "server/KVTReplyRoutes.h"
#include "server/KVTWebServer.h"
#include "server/catalogue/KVTCatalogue.h"
#include "server/catalogue/KVTCatalogueEffects.h"
#include "server/receivers/KVTCtrlPopupChangeClubNameReceiver.h"
#include "server/receivers/KVTCtrlPopupClubInfoReceiver.h"
#include "server/receivers/KVTCtrlPopupEventReceiver.h"
#include "server/receivers/KVTCtrlPopupShopDescReceiver.h"
#include "server/receivers/KVTIllustratedManagerReceiver.h"
#include "server/receivers/KVTPanelClubManageReceiver.h"
#include "server/receivers/KVTPanelHomeReceiver.h"
#include "server/receivers/KVTPanelMissionReceiver.h"
#include "server/receivers/KVTPanelShopReceiver.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTReplyList.h"

namespace {

constexpr int32_t kSquadCount = 18;  // cards in a saved squad: eleven on the pitch, seven on the bench
// The order here is the order of the caller's nTeamRoll: entry r of that vector is sent under name
// r, so nTeamRoll[0] goes out as CaptainID and nTeamRoll[8] as CornerKickerRightID. Reordering the
// names would hand roles to other cards without any error.
constexpr std::array<std::string_view, 9> kRoleFields = {
    "CaptainID",        "TargeterID",        "PlayMakerID",        "ThrowerLeftID",      "ThrowerRightID",
    "FreeKickerLeftID", "FreeKickerRightID", "CornerKickerLeftID", "CornerKickerRightID"};

// The member openings of the SaveSquad object ("{\"SquadCount\":", ",\"PlayerID0\":", ...), made once.
struct SquadKeys {
  // count carries the opening brace while the other keys start with a comma, so count has to be
  // written first and exactly once.
  std::string count, attack, defense;
  std::array<std::string, kSquadCount> ids, slots;
  std::array<std::string, 9> roles;
};
// Built on the first call and kept until the program ends, so the returned reference stays valid
// and later saves do no key formatting.
const SquadKeys& TheSquadKeys() {
  static const SquadKeys keys = [] {
    // With first set, "SquadCount" becomes {"SquadCount": and without it "PlayerID0" becomes
    // ,"PlayerID0": so that keys and values can simply be appended in turn. The name is not
    // escaped and must therefore be plain text without quotes or backslashes.
    auto key = [](std::string_view name, bool first = false) {
      return std::string(first ? "{\"" : ",\"") + std::string(name) + "\":";
    };
    SquadKeys k;
    k.count = key("SquadCount", true);
    for (size_t i = 0; i < kSquadCount; ++i) {
      // The indices run from 0 to 17; PlayerID and PlayerFormation with the same number describe
      // the same card.
      k.ids[i] = key("PlayerID" + std::to_string(i));
      k.slots[i] = key("PlayerFormation" + std::to_string(i));
    }
    k.attack = key("TeamInstuctionAttack");
    k.defense = key("TeamInstuctionDefense");
    for (size_t r = 0; r < k.roles.size(); ++r) k.roles[r] = key(kRoleFields[r]);
    return k;
  }();
  return keys;
}

}  // namespace

// ---------------------------------------------------------------- builders

// A squad other than 18 cards with their slots and nine role holders is not sent: the server
// would store a broken lineup.
void KVTWebServer::RequestWebServerSaveSquad(const std::vector<int32_t>& nPlayerID,
                                             const std::vector<int32_t>& nPlayerFormation, int32_t nTeamAttack,
                                             int32_t nTeamDefense, const std::vector<int32_t>& nTeamRoll) {
  // The loops below index all three vectors without bounds checks, so this test must stay ahead of
  // them. It looks at sizes only; the ids and slots themselves are sent as given.
  if (nPlayerID.size() != kSquadCount || nPlayerFormation.size() != kSquadCount ||
      nTeamRoll.size() != kRoleFields.size()) {
    Debug::LogError(u"SaveSquad: a squad needs 18 cards, 18 slots and 9 role holders; not sent");
    return;
  }
  // The "Data" object written straight into one string: the member names are fixed ASCII and
  // every value a number, so nothing needs escaping.
  const SquadKeys& keys = TheSquadKeys();
  std::string json;
  // Room for the usual squad in one allocation: the fixed text takes about 840 characters, which
  // leaves space for 47 values of nine digits each. Longer values still work, as the string then
  // grows.
  json.reserve(1280);
  // The longest int32_t, -2147483648, takes 11 characters, so the conversion cannot run out of
  // space and its error code need not be looked at. to_chars writes no terminating zero, hence the
  // append by pointer range.
  char digits[16];
  auto member = [&](const std::string& key, int32_t value) {
    json += key;
    json.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  };
  member(keys.count, kSquadCount);
  // All card ids go first and all slots after them; the shared index i keeps a card and its slot
  // together.
  for (size_t i = 0; i < kSquadCount; ++i) member(keys.ids[i], nPlayerID[i]);
  for (size_t i = 0; i < kSquadCount; ++i) member(keys.slots[i], nPlayerFormation[i]);
  member(keys.attack, nTeamAttack);
  member(keys.defense, nTeamDefense);
  for (size_t r = 0; r < kRoleFields.size(); ++r) member(keys.roles[r], nTeamRoll[r]);
  json += '}';
  // The text is already complete JSON, so it takes this path instead of the name and value list
  // that RequestWebServer is given elsewhere.
  RequestWebServerJson(eKVTMessage::SaveSquad, json);
}

// Each tutorial mission is reported once per run, whatever its reply.
void KVTWebServer::RequestWebServerMissionTutorialClear(int32_t MissionTutorialClearID) {
  // OnSaveSquad calls this after each accepted save and relies on this test to make the repeats
  // harmless: the first save reports mission 5007, later ones return here.
  if (m_mapTutorial.contains(MissionTutorialClearID)) return;
  // Marked before the request is sent, so a second call made while the first is still waiting for
  // its reply is dropped as well.
  m_mapTutorial[MissionTutorialClearID] = MissionTutorialClearID;
  RequestWebServer(eKVTMessage::MissionTutorialClear, {{u"MissionTutorialClearID", MissionTutorialClearID}});
}

// The comparison is exact and case-sensitive: "Card" or an empty key type falls through to BuyETC.
eKVTMessage kvt::catalogue::ShopBuyKind(std::u16string_view keyType) {
  if (keyType == u"card" || keyType == u"expcard" || keyType == u"jokercard") return eKVTMessage::BuyPlayerCard;
  if (keyType == u"equip") return eKVTMessage::BuyEquipment;
  if (keyType == u"SP") return eKVTMessage::BuySP;
  return eKVTMessage::BuyETC;
}

eKVTMessage kvt::catalogue::MissionRewardKind(int32_t missionID) {
  // Higher digits are cut off by the remainder: 5007 gives 5 and 12003 gives 12, then 2. An id
  // below 1000 gives 0, and a negative id gives zero or a negative digit; both end as daily
  // missions.
  const int32_t digit = (missionID / 1000) % 10;
  if (digit == 5) return eKVTMessage::MissionTutorialComplete;
  if (digit >= 2 && digit <= 4) return eKVTMessage::MissionComplete;
  return eKVTMessage::MissionDailyComplete;
}

// nCount reaches the server for cards and equipment only; the BuySP and BuyETC requests carry just
// the item id.
void KVTWebServer::RequestWebServerBuyShopItem(const sDataItem& item, int32_t nCount) {
  switch (kvt::catalogue::ShopBuyKind(item.szKeyType)) {
    case eKVTMessage::BuyPlayerCard: RequestWebServerBuyPlayerCard(item.iID, nCount); break;
    case eKVTMessage::BuyEquipment: RequestWebServerBuyEquipment(item.iID, nCount); break;
    case eKVTMessage::BuySP: RequestWebServerBuySP(item.iID); break;
    default: RequestWebServerBuyETC(item.iID); break;
  }
}

// Whichever kind is chosen, its reply arrives at OnMissionComplete, which reads the matching
// mission list again.
void KVTWebServer::RequestWebServerMissionReward(int32_t nMissionID) {
  switch (kvt::catalogue::MissionRewardKind(nMissionID)) {
    case eKVTMessage::MissionTutorialComplete: RequestWebServerMissionTutorialComplete(nMissionID); break;
    case eKVTMessage::MissionComplete: RequestWebServerMissionComplete(nMissionID); break;
    default: RequestWebServerMissionDailyComplete(nMissionID); break;
  }
}

// ---------------------------------------------------------------- reply routes

namespace {

KVTWebServer* Server() { return KVTWebServer::inst(); }
KVTClubManager* Club() { return KVTClubManager::inst(); }

// This and the lookups below can give null, so each handler tests the pointer before it calls the
// screen or popup.
KVTPanelHomeReceiver* EnabledHome() { return KVTReply::EnabledReceiver<KVTPanelHomeReceiver>(eKVTPanel::Home); }
KVTPanelMissionReceiver* EnabledMission() {
  return KVTReply::EnabledReceiver<KVTPanelMissionReceiver>(eKVTPanel::Mission);
}
KVTCtrlPopupEventReceiver* EventPopup() { return KVTReply::PopupReceiver<KVTCtrlPopupEventReceiver>(eCtrl::PopupEvent); }
KVTCtrlPopupShopDescReceiver* ShopDesc() {
  return KVTReply::PopupReceiver<KVTCtrlPopupShopDescReceiver>(eCtrl::PopupShopDesc);
}

// ---- club record, alarms and home summaries ----

// Both records are read before either is stored, so a short reply keeps the club as it was.
// A club never has no cards: an empty player list is a broken reply and replaces nothing.
void OnMyClubData(const KVTReply& r) {
  CClubInfo club(r.json);
  CPlayerList players(r.json);
  // An empty list leaves the handler here by an exception. Placed between the two stores, this
  // check would let a new club record stand beside the old cards.
  KVTReply::RequireFirst(players);
  Club()->ReplaceMyClub(std::move(club));
  Club()->ReplaceMyPlayerList(std::move(players));
}

// Serves both MyClubInfo and MyClubState: the club record is replaced and the player list stays as
// it is.
void OnClubRecord(const KVTReply& r) { Club()->ReplaceMyClub(CClubInfo(r.json)); }

void OnMyClubAlarm(const KVTReply& r) {
  // Stored whether or not the home screen is enabled; UpdateAlarm is passed no record, so the
  // store has to come first.
  Club()->ReplaceMyAlarm(CMyClubAlarm(r.json));
  if (KVTPanelHomeReceiver* home = EnabledHome()) home->UpdateAlarm();
}

// The player list counterpart of OnClubRecord: the cards are replaced and the club record stays.
void OnMyPlayerList(const KVTReply& r) {
  CPlayerList players(r.json);
  KVTReply::RequireFirst(players);
  Club()->ReplaceMyPlayerList(std::move(players));
}

void OnNewSeasonAlarm(const KVTReply& r) {
  // The season record and its type are static members, so they are kept even when no home screen
  // exists to receive them. The two handlers below do the same for their own seasons.
  KVTPanelHomeReceiver::cNewSeason = CNewSeason(r.json);
  KVTPanelHomeReceiver::iNewSeasonType = r.param;
}

void OnNewTQSeasonAlarm(const KVTReply& r) {
  KVTPanelHomeReceiver::cNewTQSeason = CNewTQSeason(r.json);
  KVTPanelHomeReceiver::iNewTQSeasonType = r.param;
}

void OnNewInfinitySeasonAlarm(const KVTReply& r) {
  KVTPanelHomeReceiver::cNewInfinitySeason = CNewInfinitySeason(r.json);
  KVTPanelHomeReceiver::iNewInfinitySeasonType = r.param;
}

void OnBuffEventList(const KVTReply& r) {
  // Kept in the club manager even while the home screen is not enabled. The assignment also makes
  // the dereference below valid.
  Club()->m_cBuffList = CBuffEventInfoList(r.json);
  if (KVTPanelHomeReceiver* home = EnabledHome()) home->SetEventBuffInfoList(*Club()->m_cBuffList);
}

// Only the user's own club's ranks become the held badges; the profile popup shows any club's.
void OnLastSeasonRankInfo(const KVTReply& r) {
  CLastSeasonRankInfo info(r.json);
  // Copied rather than moved, because the popup below still needs the record, whichever club it
  // belongs to.
  if (info.GetInt(eKVTMSGLastSeasonRankInfo::ClubID) == Club()->GetMyClubID()) Club()->m_cLastSeasonRankInfo = info;
  if (auto* popup = KVTReply::PopupReceiverIfShown<KVTCtrlPopupClubInfoReceiver>(eCtrl::PupupClubInfo))
    popup->SetBadgeInfo(info);
}

void OnAdvertisementList(const KVTReply& r) {
  CAdvertisementList list(r.json);
  if (KVTPanelHomeReceiver* home = EnabledHome()) home->SetADsInfoList(list);
}

void OnAdvertisementReward(const KVTReply& r) {
  // Sent before the received items are read, so the advertisement list is refreshed even when the
  // item record turns out to be broken. The purchase handlers do it the other way round.
  Server()->RequestWebServerAdvertisementList();
  CReceiveItemList items(r.json);
  if (KVTPanelHomeReceiver* home = EnabledHome()) home->OnSuccessAdsReward(items);
}

void OnHomeInfo(const KVTReply& r) {
  // All four summaries are read before the screen is looked up, so one broken record means that
  // none of them is shown.
  CHomeTQLeagueInfo tqLeague(r.json);
  CHomeWorldRankingInfo worldRanking(r.json);
  CHomeInfinityInfo infinity(r.json);
  CHomeTournamentInfoList tournaments(r.json);
  if (auto* home = KVTReply::PanelReceiver<KVTPanelHomeReceiver>(eKVTPanel::Home))
    home->SetMatchInfo(tqLeague, worldRanking, infinity, tournaments);
}

void OnPriceInfo(const KVTReply& r) { Club()->ReplacePriceInfo(CPriceInfo(r.json)); }

// ---- club profile, facilities and squad ----

constexpr int32_t kSquadSavedMission = 5007;

void OnSaveSquad(const KVTReply&) {
  // The club and its cards are read back from the server, so the held squad comes from the
  // MyClubData reply and not from the values that were sent.
  Server()->RequestWebServerMyClubData();
  Server()->RequestWebServerMissionTutorialClear(kSquadSavedMission);
}

// Used for both the start and the completion of an upgrade. The MyClubState reply then reaches
// OnClubRecord, which stores the new state.
void OnUpgradeSocial(const KVTReply&) { Server()->RequestWebServerMyClubState(); }

void OnClubIntroduce(const KVTReply&) {
  kvt::catalogue::ToastClientMessage(u"save");
  // The club record alone is asked for, since the introduction does not touch the cards.
  Server()->RequestWebServerMyClubInfo();
}

void OnChangeClubName(const KVTReply&) {
  if (auto* popup = KVTReply::PopupReceiver<KVTCtrlPopupChangeClubNameReceiver>(eCtrl::PopupChangeClubName))
    popup->OnSuccessChangeClubName();
  Server()->RequestWebServerMyClubData();
}

// Shared by the emblem and uniform changes, which both need just the club record again.
void OnChangeLook(const KVTReply&) {
  Server()->RequestWebServerMyClubInfo();
  kvt::catalogue::ToastClientMessage(u"save");
}

// ---- shop purchases ----

void OnShopList(const KVTReply& r) {
  CShopBuyCoolList cool(r.json);
  CShopList shop(r.json);
  KVTPanel* panel = KVTReply::EnabledPanel(eKVTPanel::Shop);
  // A dynamic_cast of a null pointer gives null, so it may stand before the test of panel. A panel
  // that is not a KVTPanelShopReceiver skips the two calls below but still gets the list.
  auto* receiver = dynamic_cast<KVTPanelShopReceiver*>(panel);
  if (!panel) return;
  if (receiver) {
    // Both values are handed over before SetList, so they are in place when the items arrive.
    receiver->SetBuyCool(cool);
    receiver->SetEventCool(r.param);
  }
  panel->SetList(KVTMakeReplyList(std::move(shop)));
}

// The free card is bought without the description popup: the shop screen takes the reply then.
void OnBuyPlayerCard(const KVTReply& r) {
  // Read before the request below: a reply with a broken card record ends here, with nothing
  // requested or shown.
  CPlayerList cards(r.json);
  Server()->RequestWebServerMyClubData();
  if (auto* popup = KVTReply::PopupReceiverIfShown<KVTCtrlPopupShopDescReceiver>(eCtrl::PopupShopDesc)) {
    // The list is moved into whichever receiver takes it; the else-if ensures that it is moved at
    // most once.
    popup->OnSuccessBuy(0, KVTMakeReplyList(std::move(cards)));
  } else if (auto* shop = KVTReply::PanelReceiver<KVTPanelShopReceiver>(eKVTPanel::Shop)) {
    shop->OnSuccessBuy(0, KVTMakeReplyList(std::move(cards)));
  }
}

void OnBuyEquipment(const KVTReply& r) {
  CCabinetList equipment(r.json);
  Server()->RequestWebServerMyClubData();
  if (auto* popup = ShopDesc()) popup->OnSuccessBuy(0, KVTMakeReplyList(std::move(equipment)));
}

void OnBuySP(const KVTReply&) {
  Server()->RequestWebServerMyClubData();
  // This reply has no list to read, so the popup gets an empty std::any where the other purchases
  // pass their goods.
  if (auto* popup = ShopDesc()) popup->OnSuccessBuy(0, std::any());
}

void OnBuyETC(const KVTReply& r) {
  CReceiveItemList items(r.json);
  Server()->RequestWebServerMyClubData();
  if (auto* popup = ShopDesc()) popup->OnSuccessBuy(0, KVTMakeReplyList(std::move(items)));
}

// ---- missions ----

void OnMyMissionList(const KVTReply& r) {
  // The three lists are read before the screen is called, so it gets either all of them or
  // nothing.
  CMissionDailyList daily(r.json);
  CMissionList achieve(r.json);
  CMissionTutorialList tutorial(r.json);
  if (KVTPanelMissionReceiver* mission = EnabledMission()) mission->SetMissionListAll(daily, achieve, tutorial);
}

// One handler for the three single-list kinds, with List choosing the record type.
// MissionTutorialClear uses it too, as its reply brings the tutorial list.
template <class List>
void OnMissionList(const KVTReply& r) {
  List list(r.json);
  if (KVTPanelMissionReceiver* mission = EnabledMission()) mission->SetMissionList(KVTMakeReplyList(std::move(list)));
}

// Refresh is a template argument, not a run-time one, so each instance is a plain function that
// fits the handler pointer of a route. It requests the list of the completed kind.
template <void (KVTWebServer::*Refresh)()>
void OnMissionComplete(const KVTReply&) {
  (Server()->*Refresh)();
  if (KVTPanelMissionReceiver* mission = EnabledMission()) mission->OnSuccessReward(0);
}

// ---- events, inventory, collection book and coupons ----

void OnEventItemList(const KVTReply& r) { Club()->SetEventInfo(CEventList(r.json)); }

// Both lists are read before the events are stored. The exchange has spent the event items
// even when the reply lists nothing received: the events are stored, the popup shows nothing.
void OnEventItemExchange(const KVTReply& r) {
  CEventList events(r.json);
  CReceiveItemList items(r.json);
  Club()->SetEventInfo(std::move(events));
  if (!KVTReply::FirstOrLog(items)) return;
  if (auto* popup = EventPopup()) popup->OnSuccessEventItemExchange(items);
}

void OnEventItemRankList(const KVTReply& r) {
  CEventRankerList rankers(r.json);
  if (auto* popup = EventPopup()) popup->OnReciveRank(rankers);
}

void OnEventItemRankReward(const KVTReply&) {
  // The reward changes the event data, so the events are read again even when the popup is gone.
  Server()->RequestWebServerEventItemList();
  if (auto* popup = EventPopup()) popup->OnReciveRankReward();
}

void OnCollectionInfo(const KVTReply& r) {
  CCollectionList list(r.json);
  if (KVTIllustratedManagerReceiver* manager = KVTIllustratedManagerReceiver::Current())
    manager->OnSetCollectionInfo(list);
}

void OnCollectionPlayerList(const KVTReply& r) {
  CCollectionPlayerList list(r.json);
  if (auto* screen = KVTReply::EnabledReceiver<KVTPanelClubManageReceiver>(eKVTPanel::ClubManage))
    screen->OnSetCollectionPlayerList(list);
}

// Every result reaches the book: a refusal opens its row again (then the standard toast).
void OnCollectionPlayerRegister(const KVTReply& r) {
  auto* screen = KVTReply::EnabledReceiver<KVTPanelClubManageReceiver>(eKVTPanel::ClubManage);
  if (!screen) return;
  // The route is BeforeResult, so refusals arrive here as well and the result must be tested
  // before Param is used. Under Standard handling the refusal branch would have no purpose.
  if (r.result != 0)
    screen->OnCollectionPlayerRegisterRefused();
  else
    screen->OnSetCollectionPlayerRegister(r.param);
}

void OnInventoryItemList(const KVTReply& r) { Club()->SetInvenInfo(CInventoryList(r.json)); }

void OnReceiveCoupon(const KVTReply&) {
  if (auto* popup = KVTReply::Popup<KVTCtrlPopupCoupon>(eCtrl::PopupCoupon)) popup->OnSuccessConpon();
}

using M = eKVTMessage;
// Short form for the table below, where the one row with another handling stands out.
constexpr eReplyHandling S = eReplyHandling::Standard;

// Kinds with a null handler have no work of their own in this area. The compile-time check of the
// catalogue covers the request rows and not this table, so a new club kind needs its route added
// here by hand.
constexpr KVTCatalogueRoute kRoutes[] = {
    {M::MyClubData, S, &OnMyClubData},
    {M::MyClubInfo, S, &OnClubRecord},
    {M::MyClubState, S, &OnClubRecord},
    {M::MyClubAlarm, S, &OnMyClubAlarm},
    {M::UpdateMyClubAlarm, S, nullptr},
    {M::MyPlayerList, S, &OnMyPlayerList},
    {M::NewSeasonAlarm, S, &OnNewSeasonAlarm},
    {M::ReviewAlarm, S, nullptr},
    {M::NewTQSeasonAlarm, S, &OnNewTQSeasonAlarm},
    {M::BuffEventList, S, &OnBuffEventList},
    {M::NewInfinitySeasonAlarm, S, &OnNewInfinitySeasonAlarm},
    {M::LastSeasonRankInfo, S, &OnLastSeasonRankInfo},
    {M::AdvertisementList, S, &OnAdvertisementList},
    {M::AdvertisementReward, S, &OnAdvertisementReward},
    {M::HomeInfo, S, &OnHomeInfo},
    {M::PriceInfo, S, &OnPriceInfo},
    {M::SaveSquad, S, &OnSaveSquad},
    {M::RegisterCaptain, S, nullptr},
    {M::UpgradeSocial, S, &OnUpgradeSocial},
    {M::UpgradeSocialComplete, S, &OnUpgradeSocial},
    {M::ClubIntroduce, S, &OnClubIntroduce},
    {M::ChangeClubName, S, &OnChangeClubName},
    {M::ChangeEmblem, S, &OnChangeLook},
    {M::ChangeUniform, S, &OnChangeLook},
    {M::ShopList, S, &OnShopList},
    {M::BuyPlayerCard, S, &OnBuyPlayerCard},
    {M::BuyEquipment, S, &OnBuyEquipment},
    {M::BuySP, S, &OnBuySP},
    {M::BuyETC, S, &OnBuyETC},
    {M::MyMissionList, S, &OnMyMissionList},
    {M::MissionTutorialList, S, &OnMissionList<CMissionTutorialList>},
    {M::MissionTutorialClear, S, &OnMissionList<CMissionTutorialList>},
    {M::MissionTutorialComplete, S, &OnMissionComplete<&KVTWebServer::RequestWebServerMissionTutorialList>},
    {M::MissionDailyList, S, &OnMissionList<CMissionDailyList>},
    {M::MissionDailyComplete, S, &OnMissionComplete<&KVTWebServer::RequestWebServerMissionDailyList>},
    {M::MissionList, S, &OnMissionList<CMissionList>},
    {M::MissionComplete, S, &OnMissionComplete<&KVTWebServer::RequestWebServerMissionList>},
    {M::EventItemList, S, &OnEventItemList},
    {M::EventItemExchange, S, &OnEventItemExchange},
    {M::EventItemRankList, S, &OnEventItemRankList},
    {M::EventItemRankReward, S, &OnEventItemRankReward},
    {M::CollectionInfo, S, &OnCollectionInfo},
    {M::CollectionPlayerList, S, &OnCollectionPlayerList},
    {M::CollectionPlayerRegister, eReplyHandling::BeforeResult, &OnCollectionPlayerRegister},
    {M::InventoryItemList, S, &OnInventoryItemList},
    {M::ReceiveCoupon, S, &OnReceiveCoupon},
};

}  // namespace

// The span refers to a constant array that lives as long as the program, so the caller may keep
// it.
std::span<const KVTCatalogueRoute> kvt::catalogue::ClubRoutes() { return kRoutes; }
