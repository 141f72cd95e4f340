// The club, home, shop and mission replies: what they replace in the club state, the requests
// they send next and the screens they reach.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <vector>

#include "catalogue/CatalogueFixture.h"
#include "server/receivers/KVTCtrlPopupClubInfoReceiver.h"
#include "server/receivers/KVTCtrlPopupEventReceiver.h"
#include "server/receivers/KVTCtrlPopupShopDescReceiver.h"
#include "server/receivers/KVTPanelHomeReceiver.h"
#include "server/receivers/KVTPanelMissionReceiver.h"
#include "server/receivers/KVTPanelShopReceiver.h"

namespace kvt::test {
namespace {

// Sends club, home, shop and mission requests through the client and checks what their replies do.
// The recorders take the place of screens and popups and note the receiver calls that reach them,
// mostly as short texts, so a test can compare the calls and their order in one step. A typical
// test installs its recorders, sends, settles, and then reads the club state, the kinds sent and
// the recorded calls. Settling between sends keeps the replies in a fixed order, and Mark restarts
// the list of sent kinds within a test.
struct ShopRecorder : KVTPanel, KVTPanelShopReceiver {
  std::vector<std::string> calls;
  std::vector<int> boughtCards;
  void SetBuyCool(const CShopBuyCoolList& list) override { calls.push_back("SetBuyCool " + std::to_string(list.nCount)); }
  void SetEventCool(int32_t remain) override { calls.push_back("SetEventCool " + std::to_string(remain)); }
  // The pointer form of any_cast gives null for another type instead of throwing, so a list that
  // is not a shop list leaves no entry and shows up as a missing call.
  void SetList(const std::any& list) override {
    if (const auto* shop = std::any_cast<CShopList>(&list)) calls.push_back("SetList " + std::to_string(shop->nCount));
  }
  // The call is noted whatever was bought; card ids are added only when the holder contains a
  // player list.
  void OnSuccessBuy(int32_t result, const std::any& records) override {
    calls.push_back("OnSuccessBuy " + std::to_string(result));
    if (const auto* cards = std::any_cast<CPlayerList>(&records))
      for (const auto& card : cards->cPlayer) boughtCards.push_back(card->GetInt(eKVTMSGPlayer::ID));
  }
};

// Notes which record type came with a purchase, since the popup gets them all through one
// std::any. An empty holder is noted as "none", while an unexpected type adds nothing and makes
// the list too short.
struct ShopDescRecorder : KVTCtrl, KVTCtrlPopupShopDescReceiver {
  std::vector<std::string> bought;  // the holder's record type per reply
  void OnSuccessBuy(int32_t, const std::any& records) override {
    if (!records.has_value()) bought.push_back("none");
    else if (std::any_cast<CPlayerList>(&records)) bought.push_back("cards");
    else if (std::any_cast<CCabinetList>(&records)) bought.push_back("equipment");
    else if (std::any_cast<CReceiveItemList>(&records)) bought.push_back("items");
  }
};

// The three counts are written without separators in the order daily, achievement, tutorial: "All
// 121" means 1, 2 and 1.
struct MissionRecorder : KVTPanel, KVTPanelMissionReceiver {
  std::vector<std::string> calls;
  void SetMissionListAll(const CMissionDailyList& d, const CMissionList& a, const CMissionTutorialList& t) override {
    calls.push_back("All " + std::to_string(d.nCount) + std::to_string(a.nCount) + std::to_string(t.nCount));
  }
  // The type inside the holder is what tells the tabs apart. It can hold one type at a time, so at
  // most one of these lines adds an entry.
  void SetMissionList(const std::any& list) override {
    if (std::any_cast<CMissionDailyList>(&list)) calls.push_back("Daily");
    if (std::any_cast<CMissionList>(&list)) calls.push_back("Achieve");
    if (std::any_cast<CMissionTutorialList>(&list)) calls.push_back("Tutorial");
  }
  void OnSuccessReward(int32_t result) override { calls.push_back("Reward " + std::to_string(result)); }
};

struct HomeRecorder : KVTPanel, KVTPanelHomeReceiver {
  std::vector<std::string> calls;
  void UpdateAlarm() override { calls.push_back("UpdateAlarm"); }
  // Only the ranking points and the number of tournaments are kept, enough to recognise the reply:
  // "SetMatchInfo 1500 2".
  void SetMatchInfo(const CHomeTQLeagueInfo&, const CHomeWorldRankingInfo& w, const CHomeInfinityInfo&,
                    const CHomeTournamentInfoList& t) override {
    calls.push_back("SetMatchInfo " + std::to_string(w.GetInt(eKVTMSGHomeWorldRankingInfo::Point)) + " " +
                    std::to_string(t.nCount));
  }
  void SetEventBuffInfoList(const CBuffEventInfoList& list) override {
    calls.push_back("SetEventBuffInfoList " + std::to_string(list.nCount));
  }
  void SetADsInfoList(const CAdvertisementList& list) override { calls.push_back("SetADsInfoList " + std::to_string(list.nCount)); }
  void OnSuccessAdsReward(const CReceiveItemList& list) override {
    calls.push_back("OnSuccessAdsReward " + std::to_string(list.nCount));
  }
};

// Keeps the club id of each badge record, so a test can tell whether the popup also hears about
// clubs other than the user's own.
struct ClubInfoRecorder : KVTCtrl, KVTCtrlPopupClubInfoReceiver {
  std::vector<int> badgesOf;
  void SetBadgeInfo(const CLastSeasonRankInfo& info) override {
    badgesOf.push_back(info.GetInt(eKVTMSGLastSeasonRankInfo::ClubID));
  }
};

class ClubReplies : public CatalogueFixture {
 protected:
  // Builds a squad that the client accepts: 18 card ids, 1000 to 1017, in slots 0 to 17. The last
  // list has nine entries, all naming card 1000.
  void SaveSquad() {
    std::vector<int32_t> ids, slots;
    for (int i = 0; i < 18; ++i) {
      ids.push_back(1000 + i);
      slots.push_back(i);
    }
    ws()->RequestWebServerSaveSquad(ids, slots, 1, 2, std::vector<int32_t>(9, 1000));
  }
};

TEST_F(ClubReplies, SavedSquadReadsTheClubThenClearsItsTutorialMissionOnlyOncePerRun) {
  SaveSquad();
  // The mission request is the last link of the chain, sent only after the earlier replies have
  // been handled, so waiting for it covers the two before it.
  ASSERT_TRUE(RunUntilReceived("MissionTutorialClear", 1));
  Settle();
  EXPECT_EQ(SentKinds(), (std::vector<std::string>{"SaveSquad", "MyClubData", "MissionTutorialClear"}));
  EXPECT_EQ(server.Received("MissionTutorialClear")[0].data, R"({"MissionTutorialClearID":5007})");
  EXPECT_EQ(club()->GetClubName(), u"Harbour FC");
  EXPECT_EQ(club()->m_cMyPlayerList.nCount, 4);

  Mark();
  SaveSquad();
  // Count and RunUntilReceived cover the whole test and are not reset by Mark, so the second read
  // of the club is number 2. The mission request is missing this time because its id was already
  // reported.
  ASSERT_TRUE(RunUntilReceived("MyClubData", 2));
  Settle();
  EXPECT_EQ(SentKinds(), (std::vector<std::string>{"SaveSquad", "MyClubData"}));
}

TEST_F(ClubReplies, ASquadOtherThanEighteenCardsIsNotSent) {
  // One card short of 18, with a slot list of matching length, so the number of cards is what
  // stops the request.
  ws()->RequestWebServerSaveSquad(std::vector<int32_t>(17, 1000), std::vector<int32_t>(17, 0), 1, 2,
                                  std::vector<int32_t>(9, 1000));
  Settle();
  EXPECT_TRUE(SentKinds().empty());
}

TEST_F(ClubReplies, TutorialMissionIsReportedOncePerRunEvenAfterARefusal) {
  // The first report of 5009 is refused with result 1, yet the id still counts as reported, so the
  // second call sends nothing. The id 5010 is tracked separately and goes out, which makes it the
  // second request received.
  server.AnswerJson("MissionTutorialClear", TestGameServer::Envelope(50000000, 1));
  ws()->RequestWebServerMissionTutorialClear(5009);
  Settle();
  ws()->RequestWebServerMissionTutorialClear(5009);
  ws()->RequestWebServerMissionTutorialClear(5010);
  Settle();
  EXPECT_EQ(SentKinds(), (std::vector<std::string>{"MissionTutorialClear", "MissionTutorialClear"}));
  EXPECT_EQ(server.Received("MissionTutorialClear")[1].data, R"({"MissionTutorialClearID":5010})");
}

// The number of rows in the reply decides between update and replacement, not the requested id:
// both rows of the table ask for item 102. The rows build on each other, starting from counts of
// 2, 5 and 1. One item turns that into 2, 4, 1; two items then give 7, 0, 9, where 102 reads 0
// because the reply left it out.
TEST_F(ClubReplies, InventoryReplyOfOneItemUpdatesItAndOfSeveralReplacesAll) {
  ws()->RequestWebServerInventoryItemList(0);
  Settle();
  ASSERT_TRUE(club()->m_listInven.has_value());
  ASSERT_EQ(club()->m_listInven->size(), 3u);
  EXPECT_EQ(club()->GetInvenCount(102), 5);

  struct Row {
    const char* name;
    std::string rows;
    std::vector<int> counts;  // of items 101, 102, 103 after the reply
  } rows[] = {
      {"one item", ReplyRows({ReplyRow(3, {{0, "102"}, {1, "4"}, {2, "99"}})}), {2, 4, 1}},
      {"whole inventory", ReplyRows({ReplyRow(3, {{0, "101"}, {1, "7"}}), ReplyRow(3, {{0, "103"}, {1, "9"}})}), {7, 0, 9}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    server.AnswerJson("InventoryItemList", TestGameServer::Envelope(131000000, 0, 0, R"({"InventoryList":)" + row.rows + "}"));
    ws()->RequestWebServerInventoryItemList(102);
    Settle();
    EXPECT_EQ((std::vector<int>{club()->GetInvenCount(101), club()->GetInvenCount(102), club()->GetInvenCount(103)}),
              row.counts);
  }
}

// The own club is 1234. Its ranks are stored first, so that the later reply for club 4321 has
// something it could wrongly overwrite.
TEST_F(ClubReplies, LastSeasonRanksBecomeTheBadgesOnlyForTheOwnClub) {
  auto* popup = InstallPopup<ClubInfoRecorder>(eCtrl::PupupClubInfo, true);
  // Fills two of the eight columns: column 0 is the club id and column 2 is read back as the
  // league rank.
  const auto ranks = [](int clubID, int rank) {
    return TestGameServer::Envelope(136000000, 0, 0,
                                    R"({"LastSeasonRankInfo":)" + ReplyRow(8, {{0, std::to_string(clubID)}, {2, std::to_string(rank)}}) + "}");
  };
  server.AnswerJson("LastSeasonRankInfo", ranks(1234, 15));
  ws()->RequestWebServerLastSeasonRankInfo(1234);
  Settle();
  ASSERT_TRUE(club()->m_cLastSeasonRankInfo.has_value());
  EXPECT_EQ(club()->m_cLastSeasonRankInfo->GetInt(eKVTMSGLastSeasonRankInfo::LeagueRank), 15);

  server.AnswerJson("LastSeasonRankInfo", ranks(4321, 2));
  ws()->RequestWebServerLastSeasonRankInfo(4321);
  Settle();
  // Both fields still hold the own club's values after the foreign reply, although the popup was
  // given both records.
  EXPECT_EQ(club()->m_cLastSeasonRankInfo->GetInt(eKVTMSGLastSeasonRankInfo::ClubID), 1234);
  EXPECT_EQ(club()->m_cLastSeasonRankInfo->GetInt(eKVTMSGLastSeasonRankInfo::LeagueRank), 15);
  EXPECT_EQ(popup->badgesOf, (std::vector<int>{1234, 4321}));
}

// Replies for a screen reach it only while it is the shown one; the user has gone home first.
TEST_F(ClubReplies, AReplyAfterTheUserLeftItsScreenChangesNothing) {
  auto* shop = InstallScreen<ShopRecorder>(eKVTPanel::Shop);
  // Installed without being shown, so that the shop stays the current screen for the first
  // request.
  auto* mission = InstallScreen<MissionRecorder>(eKVTPanel::Mission, false);
  ws()->RequestWebServerShopList();
  Settle();
  EXPECT_EQ(shop->calls, (std::vector<std::string>{"SetBuyCool 1", "SetEventCool 3600", "SetList 2"}));
  pm()->SetCurPanel(eKVTPanel::Mission);
  tw.RunFrames(2);
  ws()->RequestWebServerMyMissionList();
  Settle();
  EXPECT_EQ(mission->calls, (std::vector<std::string>{"All 121"}));

  // Installing the home recorder also switches to it, which leaves both the shop and the mission
  // screen in their slots but not shown. The calls are cleared after the switch, so only later
  // replies can fill them.
  InstallScreen<HomeRecorder>(eKVTPanel::Home);
  shop->calls.clear();
  mission->calls.clear();
  ws()->RequestWebServerShopList();
  Settle();
  ws()->RequestWebServerMissionList();
  Settle();
  ws()->RequestWebServerMyMissionList();
  Settle();
  EXPECT_TRUE(shop->calls.empty());
  EXPECT_TRUE(mission->calls.empty());
}

// The recorded order is fixed: the reward result comes first, then the list of the matching tab
// from the follow-up request.
TEST_F(ClubReplies, RewardTakenAsksItsTabsListBeforeTheScreenHearsOfIt) {
  auto* mission = InstallScreen<MissionRecorder>(eKVTPanel::Mission);
  struct Row {
    // A pointer to member lets one loop run the three reward requests, which share a signature but
    // differ in their follow-up and tab.
    void (KVTWebServer::*send)(int32_t);
    int id;
    std::string list;  // the follow-up
    std::string tab;
  } rows[] = {
      {&KVTWebServer::RequestWebServerMissionTutorialComplete, 5003, "MissionTutorialList", "Tutorial"},
      {&KVTWebServer::RequestWebServerMissionComplete, 3002, "MissionList", "Achieve"},
      {&KVTWebServer::RequestWebServerMissionDailyComplete, 1004, "MissionDailyList", "Daily"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.list);
    Mark();
    mission->calls.clear();
    (ws()->*row.send)(row.id);
    // The target is one more than the lists received so far, so the wait ends with this row's own
    // follow-up.
    ASSERT_TRUE(RunUntilReceived(row.list, server.Count(row.list) + 1));
    Settle();
    EXPECT_EQ(SentKinds().back(), row.list);
    EXPECT_EQ(mission->calls, (std::vector<std::string>{"Reward 0", row.tab}));
  }
}

// The popup gets the result while it is shown, otherwise the shop screen does. Both are installed
// hidden, so the first purchase takes the second path.
TEST_F(ClubReplies, PurchasesReadTheClubAndReachThePopupOrTheShop) {
  auto* shop = InstallScreen<ShopRecorder>(eKVTPanel::Shop, false);
  auto* desc = InstallPopup<ShopDescRecorder>(eCtrl::PopupShopDesc, false);
  // The free card with the popup hidden reaches the shop screen even though it is not shown.
  ws()->RequestWebServerBuyPlayerCard(10004, 1);
  ASSERT_TRUE(RunUntilReceived("MyClubData", server.Count("MyClubData") + 1));
  Settle();
  EXPECT_EQ(shop->calls, (std::vector<std::string>{"OnSuccessBuy 0"}));
  EXPECT_EQ(shop->boughtCards, (std::vector<int>{1777}));
  EXPECT_TRUE(desc->bought.empty());

  // From here on the popup is shown, so the four purchases must reach it and leave the shop's
  // calls empty.
  desc->sceneObject()->SetActive(true);
  tw.RunFrame();
  shop->calls.clear();
  Mark();
  ws()->RequestWebServerBuyPlayerCard(10001, 1);
  Settle();
  ws()->RequestWebServerBuyEquipment(20011, 1);
  Settle();
  ws()->RequestWebServerBuySP(30002);
  Settle();
  ws()->RequestWebServerBuyETC(40007);
  Settle();
  EXPECT_TRUE(shop->calls.empty());
  // One entry per purchase in the order sent. BuySP brings no records, hence "none".
  EXPECT_EQ(desc->bought, (std::vector<std::string>{"cards", "equipment", "none", "items"}));
  // One club read for the first purchase and one for each of the four after it: 1 + 4 = 5. This
  // count is not affected by Mark.
  EXPECT_EQ(server.Count("MyClubData"), 5u);
}

struct EventPopupRecorder : KVTCtrl, KVTCtrlPopupEventReceiver {
  std::vector<int> exchanged;  // the count of each exchange's list
  void OnSuccessEventItemExchange(const CReceiveItemList& list) override { exchanged.push_back(list.nCount); }
};

// The exchange has spent the collected items even when the reply lists nothing received: the
// new event counts are stored.
TEST_F(ClubReplies, EventExchangeThatListsNothingReceivedStillStoresTheEvents) {
  auto* popup = InstallPopup<EventPopupRecorder>(eCtrl::PopupEvent, true);
  // One event row, with id 12 in column 0 and 4 in column 5, which is read back as EventUseCount.
  // The empty item list sits in the same reply.
  server.AnswerJson("EventItemExchange",
                    TestGameServer::Envelope(109000000, 0, 0,
                                             R"({"EventList":)" + ReplyRows({ReplyRow(8, {{0, "12"}, {5, "4"}})}) +
                                                 R"(,"ReceiveItemList":[]})"));
  ws()->RequestWebServerEventItemExchange(12, 0);
  Settle();
  ASSERT_TRUE(club()->m_listEvent.has_value());
  ASSERT_EQ(club()->m_listEvent->size(), 1u);
  EXPECT_EQ(club()->m_listEvent->front().GetInt(eKVTMSGEvent::EventUseCount), 4);
  // With nothing received the popup is not told of a success; the stored events are the only
  // effect.
  EXPECT_TRUE(popup->exchanged.empty());

  server.AnswerCatalogue();  // the real reply: one item received
  ws()->RequestWebServerEventItemExchange(12, 0);
  Settle();
  EXPECT_EQ(popup->exchanged, std::vector<int>{1});
}

TEST_F(ClubReplies, HomeSummariesReachTheHomeScreen) {
  auto* home = InstallScreen<HomeRecorder>(eKVTPanel::Home);
  ws()->RequestWebServerMyClubAlarm();
  Settle();
  ws()->RequestWebServerBuffEventList();
  Settle();
  ws()->RequestWebServerAdvertisementReward(1);
  // The advertisement list is requested only after the reward reply, so the test waits for it by
  // name before settling. That is also why its entry comes last in the recorded calls.
  ASSERT_TRUE(RunUntilReceived("AdvertisementList", 1));
  Settle();
  EXPECT_EQ(home->calls, (std::vector<std::string>{"UpdateAlarm", "SetEventBuffInfoList 2", "OnSuccessAdsReward 1",
                                                   "SetADsInfoList 1"}));
  // The buff list is kept in the club state as well as handed to the screen.
  ASSERT_TRUE(club()->m_cBuffList.has_value());
  EXPECT_EQ(club()->m_cBuffList->nCount, 2);

  // HomeInfo reaches the home screen shown or not.
  pm()->SetCurPanel(eKVTPanel::Mission);
  tw.RunFrames(2);
  home->calls.clear();
  ws()->RequestWebServerHomeInfo();
  Settle();
  ws()->RequestWebServerBuffEventList();
  Settle();
  EXPECT_EQ(home->calls, (std::vector<std::string>{"SetMatchInfo 1500 2"}));
}

// No recorder is needed, because the results are held in static members of the receiver. The type
// tells the two apart: 0 for the ordinary season and 1 for the TQ season.
TEST_F(ClubReplies, SeasonResultsAreKeptWithTheirType) {
  ws()->RequestWebServerNewSeasonAlarm();
  Settle();
  ws()->RequestWebServerNewTQSeasonAlarm();
  Settle();
  ASSERT_TRUE(KVTPanelHomeReceiver::cNewSeason.has_value());
  EXPECT_EQ(KVTPanelHomeReceiver::cNewSeason->GetInt(eKVTMSGNewSeason::SeasonRank), 12);
  EXPECT_EQ(KVTPanelHomeReceiver::iNewSeasonType, 0);
  ASSERT_TRUE(KVTPanelHomeReceiver::cNewTQSeason.has_value());
  EXPECT_EQ(KVTPanelHomeReceiver::iNewTQSeasonType, 1);
}

// The acknowledgement clears the held column before it tells the server, and only once the
// first alarm record has come.
TEST_F(ClubReplies, AlarmAcknowledgementClearsTheHeldColumnThenTellsTheServer) {
  // No alarm record is held yet, so this call must send nothing.
  club()->UpdateMyAlarm(eKVTMSGMyClubAlarm::Mail);
  Settle();
  EXPECT_TRUE(SentKinds().empty());

  ws()->RequestWebServerMyClubAlarm();
  Settle();
  EXPECT_EQ(club()->m_cMyAlram.GetInt(eKVTMSGMyClubAlarm::Mail), 1);
  club()->UpdateMyAlarm(eKVTMSGMyClubAlarm::Mail);
  // Read before any further frame has run, so the column is cleared by the call itself and not by
  // the server's reply. The Mission column keeps its 1, which shows that only the named column is
  // touched.
  EXPECT_EQ(club()->m_cMyAlram.GetInt(eKVTMSGMyClubAlarm::Mail), 0);
  EXPECT_EQ(club()->m_cMyAlram.GetInt(eKVTMSGMyClubAlarm::Mission), 1);
  Settle();
  ASSERT_EQ(server.Count("UpdateMyClubAlarm"), 1u);
  EXPECT_EQ(server.Received("UpdateMyClubAlarm")[0].data, R"({"UpdateAlarmType":1})");
}

// A refused change shows the text of its result and replaces nothing, sends nothing more.
TEST_F(ClubReplies, ARefusedRequestShowsItsResultAndChangesNothing) {
  using E = eKVTServerErrorMessage;
  struct Row {
    eKVTMessage kind;
    E refusal;
    std::function<void()> send;
  } rows[] = {
      {eKVTMessage::BuyPlayerCard, E::BuyPlayerCard_PlayerCardFull, [this] { ws()->RequestWebServerBuyPlayerCard(10004, 1); }},
      {eKVTMessage::BuyEquipment, E::BuyEquipment_CabinetFull, [this] { ws()->RequestWebServerBuyEquipment(20011, 1); }},
      {eKVTMessage::ChangeClubName, E::ChangeClubName_AlreadyExist,
       [this] { ws()->RequestWebServerChangeClubName(u"Lakeside"); }},
  };
  for (const Row& row : rows) {
    const std::string name(KVTMessageTable::GetName(row.kind));
    SCOPED_TRACE(name);
    // The reply needs the result relative to the kind's code, while the table names the full error
    // number, so the code is taken off here.
    const int result = static_cast<int>(row.refusal) - KVTMessageTable::Code(row.kind);
    trace.clear();
    Mark();
    server.AnswerJson(name, TestGameServer::Envelope(KVTMessageTable::Code(row.kind), result));
    row.send();
    Settle();
    // The refused kind is the only one sent: the club read that follows a successful purchase must
    // not appear.
    EXPECT_EQ(SentKinds(), std::vector<std::string>{name});
    const std::string text = Utf8(dm()->GetServerErrorMessage(row.refusal));
    // Rules out a missing text, which would otherwise let an empty toast pass the comparison
    // below.
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(ShownToasts(), std::vector<std::string>{text});
    // This is the name from the login. A club read would have replaced it with "Harbour FC".
    EXPECT_EQ(club()->GetClubName(), u"Test Club");
  }
}

TEST_F(ClubReplies, ProfileChangesSaySavedAndReadTheClubInfo) {
  // Both requests take one number and end in the same follow-up and toast, so they share the loop
  // body.
  for (auto send : {&KVTWebServer::RequestWebServerChangeEmblem, &KVTWebServer::RequestWebServerChangeUniform}) {
    trace.clear();
    Mark();
    (ws()->*send)(1020304);
    ASSERT_TRUE(RunUntilReceived("MyClubInfo", server.Count("MyClubInfo") + 1));
    Settle();
    EXPECT_EQ(SentKinds().back(), "MyClubInfo");
    EXPECT_EQ(ShownToasts(), std::vector<std::string>{ClientText(u"save")});
  }
  // The login name has been replaced, so the MyClubInfo reply was stored in the club and not
  // merely requested.
  EXPECT_EQ(club()->GetClubName(), u"Harbour FC");
}

}  // namespace
}  // namespace kvt::test
