// One user's road through the friends screen over the local game server and a scripted
// messenger: the side menu's entry, gifts one by one and all at once, a friend's profile and its
// delete, a friendly match, the Add and Receive tabs, then the messenger friends' pages and an
// invitation with its reward.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "device/ScriptedActivity.h"
#include "localserver/CatalogueRows.h"
#include "platform/KVTPlatformScene.h"
#include "platform/KVTPomelManager.h"
#include "shell/KVTCtrlPage.h"
#include "social/FriendsFixture.h"
#include "social/KVTSocialRegistry.h"
#include "social/association/KVTCtrlItemAssosiationBuff.h"
#include "social/association/KVTCtrlItemAssosiationMember.h"
#include "social/association/KVTCtrlPopupAssosiationAdjust.h"
#include "social/association/KVTCtrlPopupAssosiationDonation.h"
#include "social/association/KVTCtrlPopupAssosiationFound.h"
#include "social/association/KVTCtrlPopupAssosiationInvite.h"
#include "social/association/KVTCtrlPopupAssosiationMandate.h"
#include "social/association/KVTCtrlPopupAssosiationUpgrade.h"
#include "social/association/KVTPanelAssosiation.h"
#include "social/chat/KVTCtrlPopupClubInfo.h"
#include "social/friends/KVTCtrlItemFriend.h"
#include "social/friends/KVTCtrlItemPomelFriend.h"
#include "social/friends/KVTPanelFriend.h"

namespace kvt::test {
namespace {

using engine::text::Format;
using json = nlohmann::json;

// A logged-in club of level 10 with points to play, the social screens registered, the
// platform bridges talking to a scripted activity; taps as a user does and the requests the
// server received read back field by field.
class FriendsAssociationRoad : public FriendsFixture {
 protected:
  static constexpr const char* kHome = "ScreenRoot/KVTPanelManager/PanelHome/";
  std::shared_ptr<device::ScriptedActivity> act = std::make_shared<device::ScriptedActivity>();

  FriendsAssociationRoad() {
    device::Activity::Provide(act);
    tw.world().Build([&] { kvt::platform::BuildPlatform(tw.world()); });
    tw.RunFrame();
  }
  ~FriendsAssociationRoad() override { device::Activity::TakeProvided(); }
  void SetUp() override {
    kvt::social::Register();
    Ready(50, 50, 10);
    // The association answers name this id as the leading club, so the association test sees
    // itself as the leader of what it founds.
    club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::ID, 1234);
    pm()->SetCurPanel(eKVTPanel::Home);
    Settle();
    // Entering the home panel can leave entries in the trace; a test starts with none of them.
    trace.clear();
  }

  // Taps without waiting out the cool-down.
  void TapNow(engine::SceneObject* obj) {
    ASSERT_NE(obj, nullptr);
    // Tap reports a refusal by returning false, and the router's reason and the object's path then
    // go into the failure message. The failed ASSERT leaves only this helper, not the test that
    // called it.
    ASSERT_TRUE(engine::ui::InputRouter::Tap(obj)) << engine::ui::InputRouter::LastRefusal() << " " << obj->Path();
    tw.RunFrame();
  }
  // The request fields of every request of `kind`, in order.
  std::vector<std::string> AllSent(const std::string& kind, const std::string& field) {
    std::vector<std::string> out;
    for (const ServerRequest& r : server.Received(kind)) {
      // Parsing without exceptions turns unreadable data into a value that is not an object, so
      // such a request is listed as "<missing>" and still holds its place in the order.
      const json data = json::parse(r.data.value_or("{}"), nullptr, false);
      // Text is taken as it is and other values are dumped, so an id sent as 11 or as "11"
      // compares equal to "11".
      out.push_back(!data.is_object() || !data.contains(field) ? "<missing>"
                    : data[field].is_string()                  ? data[field].get<std::string>()
                                                               : data[field].dump());
    }
    return out;
  }
  // The kinds the server received from `from` on, only those named.
  std::vector<std::string> Order(size_t from, const std::set<std::string>& kinds) {
    std::vector<std::string> out;
    // `from` is an index into everything the server has received, so take it just before the
    // action under test. Requests of other kinds are dropped, which keeps a mission or club
    // request in between from disturbing the comparison.
    const auto all = server.Received();
    for (size_t i = from; i < all.size(); ++i)
      if (kinds.count(all[i].kind)) out.push_back(all[i].kind);
    return out;
  }

  // ---- the friends screen ----
  engine::SceneObject* FriendButton(int tab, int id, const char* button) {
    engine::SceneObject* row = list(tab)->GetListItem(id);
    return row ? row->FindChild(button) : nullptr;
  }
  // Tabs count from 0 and the buttons' names from 1: Tab(2) is btnTab3.
  engine::SceneObject* Tab(int tab) { return friends()->sceneObject()->FindChild("btnTab" + std::to_string(tab + 1)); }
  // A friend row as the server writes it (connect time 700): id, name, state, gift available, match column.
  static json Friend(int id, const std::string& name, int state, int trophy = 1, int match = 1) {
    // This function hides the fixture's Friend, so the base has to be named; an unqualified call
    // would find only the five-parameter one here and not compile with six arguments.
    return FriendsFixture::Friend(id, name, state, trophy, match, 700);
  }

  // ---- the messenger ----
  // One page of messenger friends numbered from `first`, of `total` over all pages.
  static json MessengerPage(int total, int first, int count) {
    json list = json::array();
    for (int i = first; i < first + count; ++i)
      list.push_back({{"UserID", "m" + std::to_string(i)},
                      {"UserUUID", "uuid-" + std::to_string(i)},
                      {"ServiceUserID", "s" + std::to_string(i)},
                      {"AppRegistered", "true"},
                      {"Nickname", "Mate " + std::to_string(i)},
                      {"ThumbnailImage", ""},
                      {"TalkOs", "ios"},
                      {"AllowedMsg", "true"}});
    return {{"Success", "0"}, {"FriendsList", list}, {"FriendsTotalCount", std::to_string(total)}};
  }
  void DeliverPage(const json& page) {
    act->Post(KVTPomelManager::kTypeName, "PomelFriendsList", engine::text::FromUtf8(page.dump()));
    tw.RunFrames(3);
  }
  std::vector<std::u16string> LastArgs(const std::string& method) {
    // Page and invitation calls are recorded in one list, so the search runs from the newest back
    // to the first of that method.
    for (auto it = act->calls.rbegin(); it != act->calls.rend(); ++it)
      if (it->method == method) return it->args;
    return {};
  }
};

// The stages depend on each other: the gift to 11 decides what send-all has left, the delete
// shortens the list, and the Invite tab's absolute counts hold only because nothing asked the
// messenger before. Moving a stage means reworking the expected lists after it.
TEST_F(FriendsAssociationRoad, FriendsFromTheSideMenuToTheMessengerInvitation) {
  // The server's friends: a gift sent makes that friend's gift unavailable; a deleted friend goes.
  auto gifted = std::make_shared<std::set<std::string>>();
  auto deleted = std::make_shared<std::set<std::string>>();
  // The answers lock it because they need not run on the test's thread, and all three work on the
  // same two sets. They hold the sets by shared pointer, so these live as long as the server keeps
  // the answers.
  auto mutex = std::make_shared<std::mutex>();
  server.Answer("FriendTrophy", [gifted, mutex](const ServerRequest& r) {
    std::lock_guard<std::mutex> lock(*mutex);
    const json data = json::parse(r.data.value_or("{}"), nullptr, false);
    // dump() writes a number as 11 but a text with its quotes, so the key matches the list's
    // std::to_string(id) only for an id sent as a number.
    if (data.is_object() && data.contains("TrophyClubID")) gifted->insert(data["TrophyClubID"].dump());
    return ServerReply::Json(TestGameServer::Envelope(KVTMessageTable::Code(eKVTMessage::FriendTrophy)));
  });
  server.Answer("FriendDelete", [deleted, mutex](const ServerRequest& r) {
    std::lock_guard<std::mutex> lock(*mutex);
    const json data = json::parse(r.data.value_or("{}"), nullptr, false);
    if (data.is_object() && data.contains("DeleteClubID")) deleted->insert(data["DeleteClubID"].dump());
    return ServerReply::Json(TestGameServer::Envelope(KVTMessageTable::Code(eKVTMessage::FriendDelete)));
  });
  // The list is worked out from the two sets at each request, so a refresh after a gift or a
  // delete shows its effect without a new script.
  server.Answer("FriendList", [gifted, deleted, mutex](const ServerRequest&) {
    std::lock_guard<std::mutex> lock(*mutex);
    json rows = json::array();
    const std::vector<std::pair<int, std::string>> all = {{11, "Alpha"}, {12, "Beta"}, {13, "Gamma"}, {14, "Delta"}};
    for (auto& [id, name] : all) {
      const std::string key = std::to_string(id);
      if (deleted->count(key)) continue;
      // Friend 14 is never giftable. After the gift to 11 only 12 and 13 remain for send-all,
      // which makes its expected requests exact.
      const bool giftable = id != 14 && !gifted->count(key);
      rows.push_back(Friend(id, name, 10, giftable ? 1 : 0, id == 13 ? 2 : 1));
    }
    return ServerReply::Json(TestGameServer::Envelope(KVTMessageTable::Code(eKVTMessage::FriendList), 0, 0,
                                                      json({{"FriendList", rows}}).dump()));
  });

  // The side menu's friends entry: the friends with the count against the level-10 limit.
  TapObj(tw.Find(std::string(kHome) + "ContextMenu/btnFriend"));
  ASSERT_TRUE(RunUntilReceived("FriendList", 1));
  Settle();
  ASSERT_EQ(pm()->GetCurPanel(), eKVTPanel::Friend);
  EXPECT_EQ(RowNames(0), (std::vector<std::string>{"11", "12", "13", "14"}));
  EXPECT_EQ(friends()->m_lblCount->text, u"4/32");
  EXPECT_TRUE(friends()->m_btnSendAll->isEnabled());
  // The 11 in the text is the connect time 700 divided by 60 and cut to a whole number; the
  // friend's id only happens to be the same.
  EXPECT_EQ(friends()->FindRow(11)->m_lblLastConn->text, Format(dm()->GetString(u"friend", u"state1"), 11));

  // A gift: the request, the mission, the toast and the list refreshed in place.
  engine::SceneObject* alpha = list(0)->GetListItem(11);
  trace.clear();
  size_t mark = server.Received().size();
  TapObj(FriendButton(0, 11, "btnTrophy"));
  Settle();
  EXPECT_EQ(AllSent("FriendTrophy", "TrophyClubID"), std::vector<std::string>{"11"});
  EXPECT_EQ(Sent("MissionTutorialClear", "MissionTutorialClearID"), "5018");
  EXPECT_EQ(Order(mark, {"FriendTrophy", "FriendList"}), (std::vector<std::string>{"FriendTrophy", "FriendList"}));
  EXPECT_EQ(Toasts(), std::vector<std::string>{Utf8(ClientMsg(u"send"))});
  EXPECT_EQ(list(0)->GetListItem(11), alpha);
  EXPECT_FALSE(friends()->FindRow(11)->CanSendTrophy());

  // Send-all: one gift per giftable row, each after the reply of the one before.
  mark = server.Received().size();
  TapObj(friends()->m_btnSendAll->sceneObject());
  // Three, because the count includes the earlier gift to 11; send-all itself adds 12 and 13.
  ASSERT_TRUE(RunUntil([&] { return server.Count("FriendTrophy") >= 3 && KVTWebServer::IsValidRequest(); }));
  Settle();
  EXPECT_EQ(AllSent("FriendTrophy", "TrophyClubID"), (std::vector<std::string>{"11", "12", "13"}));
  // The alternation shows that each gift is followed by a fresh list before the next one goes out.
  EXPECT_EQ(Order(mark, {"FriendTrophy", "FriendList"}),
            (std::vector<std::string>{"FriendTrophy", "FriendList", "FriendTrophy", "FriendList"}));
  // With 11, 12 and 13 gifted and 14 never giftable, nothing is left to send and the button turns
  // off.
  EXPECT_FALSE(friends()->m_btnSendAll->isEnabled());

  // A friend's details: its profile in the friends context, and the delete from it.
  server.AnswerJson("ChatClubInfo",
                    TestGameServer::Envelope(KVTMessageTable::Code(eKVTMessage::ChatClubInfo), 0, 0,
                                             R"({"ChatClubInfo":["14","Delta","KOR","12","10101010","0","","","900","12","3","2","5","1","0"]})"));
  TapObj(FriendButton(0, 14, "btnDetail"));
  Settle();
  EXPECT_EQ(Sent("ChatClubInfo", "ChatClubName"), "Delta");
  ASSERT_TRUE(cm()->IsShown(eCtrl::PupupClubInfo));
  auto* profile = cm()->GetCtrl<KVTCtrlPopupClubInfo>(eCtrl::PupupClubInfo);
  EXPECT_EQ(profile->m_iType, 1);
  trace.clear();
  TapObj(profile->m_btnFriendDel->sceneObject());
  EXPECT_EQ(Popups(), std::vector<std::string>{Popup(0, Format(PopupMsg(u"delete"), u"Delta"))});
  TapOK();
  ASSERT_TRUE(RunUntilReceived("FriendDelete", 1));
  EXPECT_EQ(Sent("FriendDelete", "DeleteClubID"), "14");
  Settle();
  // The refreshed list comes from the FriendList answer, which now skips 14, so the count falls
  // from 4 to 3.
  EXPECT_EQ(RowNames(0), (std::vector<std::string>{"11", "12", "13"}));
  EXPECT_EQ(friends()->m_lblCount->text, u"3/32");

  // A friendly match: the confirmation, the request, the live match as Friendly, the mission.
  Answer(eKVTMessage::FriendMatch, {{"MatchAddStatsList", json::array()},
                                    {"ClubInfo", json::parse(ClubInfoRow("Alpha", 11))},
                                    {"PlayerList", json::parse(PlayerRows({901, 902}))}});
  dm()->ClearCheckingMacroRecord();
  trace.clear();
  TapObj(FriendButton(0, 11, "btnMatch"));
  EXPECT_EQ(Popups(), std::vector<std::string>{Popup(1, Format(PopupMsg(u"startMatch"), 1, 0))});
  TapOK();
  ASSERT_TRUE(RunUntilReceived("FriendMatch", 1));
  EXPECT_EQ(Sent("FriendMatch", "MatchClubID"), "11");
  ASSERT_TRUE(RunUntilReceived("MatchStart", 1));
  EXPECT_EQ(Sent("MatchStart", "MatchType"), "2");
  EXPECT_EQ(KVTLiveTeam::Opponent().eMatchType, eKVTMatchType::Friendly);
  // The gift already sent this kind of request with 5018, so the arrival of one proves nothing;
  // the wait is for the value that belongs to the match.
  ASSERT_TRUE(RunUntil([&] { return Sent("MissionTutorialClear", "MissionTutorialClearID") == "5019"; }));
  ASSERT_TRUE(RunUntilIdle());
  KVTLiveManager::inst()->EndLiveMode();
  Settle();
  // Which panel is current after the match is not taken for granted; the friends screen is opened
  // again only if it is not already there.
  if (pm()->GetCurPanel() != eKVTPanel::Friend) {
    pm()->SetCurPanel(eKVTPanel::Friend);
    Settle();
  }
  ASSERT_EQ(pm()->GetCurPanel(), eKVTPanel::Friend);

  // The Add tab: recommendations, a search by name, a request.
  AnswerList(eKVTMessage::FriendRecommend, json::array({Friend(201, "Near", 0)}));
  AnswerList(eKVTMessage::FriendSearch, json::array({Friend(202, "Far Club", 0)}));
  Answer(eKVTMessage::FriendAdd, json{});
  TapObj(Tab(2));
  ASSERT_TRUE(RunUntilReceived("FriendRecommend", 1));
  Settle();
  EXPECT_EQ(RowNames(2), std::vector<std::string>{"201"});
  friends()->m_input->SetValue(u"Far Club");
  TapObj(friends()->sceneObject()->Find("AddTools/btnFind"));
  ASSERT_TRUE(RunUntilReceived("FriendSearch", 1));
  EXPECT_EQ(Sent("FriendSearch", "SearchClubName"), "Far Club");
  Settle();
  // The search result replaces the recommendation: 201 is gone and not merely joined by 202.
  EXPECT_EQ(RowNames(2), std::vector<std::string>{"202"});
  trace.clear();
  TapObj(FriendButton(2, 202, "btnAdd"));
  ASSERT_TRUE(RunUntilReceived("FriendAdd", 1));
  EXPECT_EQ(Sent("FriendAdd", "AddClubID"), "202");
  ASSERT_TRUE(RunUntil([&] { return Sent("MissionTutorialClear", "MissionTutorialClearID") == "5017"; }));
  Settle();
  EXPECT_TRUE(RowNames(2).empty());
  EXPECT_EQ(Toasts(), std::vector<std::string>{Utf8(dm()->GetClientMessage(23))});

  // The Receive tab: a request accepted.
  AnswerList(eKVTMessage::FriendReceiveList, json::array({Friend(301, "Asker", 30)}));
  Answer(eKVTMessage::FriendAccept, json{});
  TapObj(Tab(1));
  ASSERT_TRUE(RunUntilReceived("FriendReceiveList", 1));
  Settle();
  EXPECT_EQ(RowNames(1), std::vector<std::string>{"301"});
  trace.clear();
  TapObj(FriendButton(1, 301, "btnAccept"));
  ASSERT_TRUE(RunUntilReceived("FriendAccept", 1));
  EXPECT_EQ(Sent("FriendAccept", "AcceptClubID"), "301");
  Settle();
  // Accepting takes the row out of the requests, and the toast carries the name of the club
  // accepted.
  EXPECT_TRUE(RowNames(1).empty());
  EXPECT_EQ(Toasts(), std::vector<std::string>{Utf8(Format(dm()->GetClientMessage(24), u"Asker"))});

  // The Invite tab: 120 messenger friends in three pages of 50.
  KVTCtrlList* mates = friends()->m_ctrlViewPomel.Get();
  KVTCtrlPage* pager = friends()->m_ctrlPage.Get();
  TapObj(Tab(3));
  ASSERT_EQ(act->Count("PomelFriendsList"), 1u);
  EXPECT_EQ(LastArgs("PomelFriendsList"), (std::vector<std::u16string>{u"0", u"0", u"50"}));
  EXPECT_TRUE(friends()->m_invitePage->IsActive());
  DeliverPage(MessengerPage(120, 0, 50));
  EXPECT_FALSE(LoadingShown());
  EXPECT_EQ(RowNames(mates).size(), 50u);
  EXPECT_EQ(RowNames(mates).front(), "m0");
  // 120 friends at 50 a page end at index 2, while the pager's label counts from 1.
  EXPECT_EQ(friends()->maxPage, 2);
  EXPECT_EQ(pager->m_lblPage->text, u"1");
  EXPECT_FALSE(pager->m_btnPage[0]->isEnabled());
  EXPECT_TRUE(pager->m_btnPage[1]->isEnabled());
  // The label is read with 0 invitations first, so the change to 1 further down can be put down to
  // the invitation.
  const std::u16string invited = Format(u"({0})", Format(dm()->GetString(u"friend", u"invite"), 0));
  EXPECT_EQ(friends()->m_lblInviteCount->text, invited);
  // Button 1 goes forward, so the second request starts at offset 50 and its first row is m50.
  TapObj(pager->m_btnPage[1]->sceneObject());
  ASSERT_EQ(act->Count("PomelFriendsList"), 2u);
  EXPECT_EQ(LastArgs("PomelFriendsList"), (std::vector<std::u16string>{u"0", u"50", u"50"}));
  DeliverPage(MessengerPage(120, 50, 50));
  EXPECT_EQ(RowNames(mates).front(), "m50");
  EXPECT_EQ(pager->m_lblPage->text, u"2");
  EXPECT_TRUE(pager->m_btnPage[0]->isEnabled());

  // An invitation: asked first, sent by the messenger with the UUID and the template, then
  // reported to the server; the counter grows and the mail message follows a second later.
  act->OnCall("PomelInviteMessage", KVTPomelManager::kTypeName, "PomelInviteMessage", u"0");
  const int inviteColumn = static_cast<int>(eKVTMSGClubInfo::FriendInvite);
  Answer(eKVTMessage::FriendInvitation,
         {{"ClubInfo", json::parse(ReplyRow(kClubInfoColumns, {{0, "1234"}, {1, "Mine"}, {7, "10"}, {inviteColumn, "1"}}))}}, 0);
  auto* mate = mates->GetListItem("m50")->GetComponent<KVTCtrlItemPomelFriend>();
  trace.clear();
  TapObj(mate->m_btnJoin->sceneObject());
  EXPECT_EQ(Popups(), std::vector<std::string>{Popup(0, Format(PopupMsg(u"pomelInvite"), u"Mate 50"))});
  // Cleared a second time, so the toasts counted below date from the OK tap onwards.
  trace.clear();
  // A plain tap with one frame, because waiting out the cool-down would use up part of the second
  // by which the mail message is measured.
  TapNow(cm()->sceneObject()->Find("PopupMsg/btnOK"));
  ASSERT_EQ(act->Count("PomelInviteMessage"), 1u);
  EXPECT_EQ(LastArgs("PomelInviteMessage"), (std::vector<std::u16string>{u"uuid-50", u"377"}));
  EXPECT_EQ(mate->m_lblState->text, dm()->GetString(u"label", u"pomelInviteComplete"));
  EXPECT_FALSE(mate->m_btnJoin->isEnabled());
  ASSERT_TRUE(RunUntilReceived("FriendInvitation", 1));
  ASSERT_TRUE(RunUntil([&] { return club()->GetFriendInvite() == 1; }));
  tw.RunFrame();
  EXPECT_EQ(friends()->m_lblInviteCount->text, Format(u"({0})", Format(dm()->GetString(u"friend", u"invite"), 1)));
  const std::string mail = Utf8(ClientMsg(u"receiveMail"));
  // The messenger's success toast can be in the list too, so the mail is counted by its text; an
  // empty list cannot be expected here.
  auto mails = [&] {
    const std::vector<std::string> toasts = Toasts();
    return std::count(toasts.begin(), toasts.end(), mail);
  };
  EXPECT_EQ(mails(), 0);
  tw.RunSeconds(0.9f);
  EXPECT_EQ(mails(), 0);
  // 0.9 + 0.2 = 1.1 seconds, just past the delay of one second that the check before this stayed
  // under.
  tw.RunSeconds(0.2f);
  const std::vector<std::string> toasts = Toasts();
  EXPECT_EQ(std::count(toasts.begin(), toasts.end(), mail), 1);
  EXPECT_EQ(std::count(toasts.begin(), toasts.end(), Utf8(ClientMsg(u"pomelInviteSuccess"))), 1);
}


// The test plays a small association server: requests change one shared record and the info
// answers are built from it, so the values on the screen after the founding, the upgrade, the buff
// and the hand-over come back through a reload. Each of these steps relies on the ones before it.
TEST_F(FriendsAssociationRoad, AssociationFromTheSideMenuToTheShopAndTheSearch) {
  // The server's association: none until it is founded, then led by this club with two more
  // members; the buildings record follows the upgrade and the buff, the roles the hand-over.
  struct sServer {
    // Guards the fields below, which only the answers touch; the test body sees their effect
    // through the screen.
    std::mutex mutex;
    bool founded = false;
    int subLeader = 0;
    int buildingLevel = 0;
    int buffLeft = 0;
  };
  auto st = std::make_shared<sServer>();
  // Only 8101 can carry the sub-leader mark in field 1. With the initial 0 no member has it, so
  // the label checked after the hand-over cannot be there beforehand.
  auto members = [](int subLeader) {
    return json::array({Row(12, {{0, "1"}, {2, "1234"}, {3, "Harbour FC"}, {8, "900"}, {9, "1"}, {10, "1"}}),
                        Row(12, {{1, subLeader == 8101 ? "1" : "0"}, {2, "8101"}, {3, "Owls"}, {11, "7200"}}),
                        Row(12, {{2, "8102"}, {3, "Larks"}, {11, "700"}})});
  };
  auto reply = [](eKVTMessage kind, const json& body) {
    // A null body becomes empty data; dumping it would send the text "null" instead.
    return ServerReply::Json(TestGameServer::Envelope(KVTMessageTable::Code(kind), 0, 0, body.is_null() ? "" : body.dump()));
  };
  server.Answer("AssociationInfo", [st, members, reply](const ServerRequest&) {
    std::lock_guard<std::mutex> lock(st->mutex);
    // Before the founding the list is empty and no members are sent, which puts the screen on its
    // page 0.
    if (!st->founded) return reply(eKVTMessage::AssociationInfo, {{"AssociationInfoList", json::array()}});
    const json association = Row(30, {{0, "77"},
                                      {1, "North Stars"},
                                      {3, "2026-12-28"},
                                      {4, "1234"},
                                      {5, "Harbour FC"},
                                      {9, std::to_string(st->subLeader)},
                                      {16, "1"},
                                      {18, "50000"},
                                      {19, std::to_string(st->buildingLevel)},
                                      {20, std::to_string(st->buffLeft)},
                                      {29, "3"}});
    return reply(eKVTMessage::AssociationInfo,
                 {{"AssociationInfoList", json::array({association})}, {"AssociationMemberList", members(st->subLeader)}});
  });
  server.Answer("AssociationMemberList", [st, members, reply](const ServerRequest&) {
    std::lock_guard<std::mutex> lock(st->mutex);
    return reply(eKVTMessage::AssociationMemberList, {{"AssociationMemberList", members(st->subLeader)}});
  });
  server.Answer("AssociationFound", [st, reply](const ServerRequest&) {
    std::lock_guard<std::mutex> lock(st->mutex);
    st->founded = true;
    return reply(eKVTMessage::AssociationFound, nullptr);
  });
  server.Answer("AssociationBuildingUpgrade", [st, reply](const ServerRequest&) {
    std::lock_guard<std::mutex> lock(st->mutex);
    // The building type in the request is not read: every upgrade raises the one level held here.
    // The test checks the type sent on its own.
    ++st->buildingLevel;
    return reply(eKVTMessage::AssociationBuildingUpgrade, nullptr);
  });
  server.Answer("AssociationBuildingBuff", [st, reply](const ServerRequest&) {
    std::lock_guard<std::mutex> lock(st->mutex);
    // 2 * 86400 = 172800 seconds, the 48 hours chosen in the dialog.
    st->buffLeft = 2 * 86400;
    return reply(eKVTMessage::AssociationBuildingBuff, nullptr);
  });
  server.Answer("AssociationBuildingInfo", [st, reply](const ServerRequest&) {
    std::lock_guard<std::mutex> lock(st->mutex);
    // The fixed 48000 differs from the 50000 in the AssociationInfo answer, so "48,000" on the
    // funds label shows that this reply was the one read.
    return reply(eKVTMessage::AssociationBuildingInfo,
                 {{"AssociationBuildingInfo",
                   Row(13, {{2, "48000"}, {3, std::to_string(st->buildingLevel)}, {4, std::to_string(st->buffLeft)}})}});
  });
  server.Answer("AssociationSubLeaderChange", [st, reply](const ServerRequest&) {
    std::lock_guard<std::mutex> lock(st->mutex);
    st->subLeader = 8101;
    return reply(eKVTMessage::AssociationSubLeaderChange, nullptr);
  });
  Answer(eKVTMessage::AssociationShopList, {{"ShopList", json::array({Row(8, {{0, "9401"}, {4, "200"}})})}});
  Answer(eKVTMessage::AssociationSearchList,
         {{"AssociationInfoList", json::array({Row(30, {{0, "78"}, {1, "South Stars"}, {4, "5150"}, {5, "Harbour Rovers"}, {29, "4"}})})}});
  // The shop row refers to this item by its id, and the purchase toast takes the name from its
  // key.
  sDataItem item;
  item.iID = 9401;
  item.szKeyName = u"sp_small";
  item.G1 = 2;
  dm()->m_mapItem.Set(9401, item);

  // The association button: the club belongs to no association.
  size_t from = server.Count();
  TapObj(tw.Find(std::string(kHome) + "ContextMenu/btnAssosiation"));
  Settle();
  auto* screen = pm()->GetEnablePanel<KVTPanelAssosiation>(eKVTPanel::Assosiation);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Order(from, {"AssociationInfo"}), std::vector<std::string>{"AssociationInfo"});
  EXPECT_TRUE(screen->m_objPage[0]->IsActive());
  EXPECT_EQ(screen->m_lblCount->text, u"-");

  // Found, at club level 30.
  club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::Level, 30);
  TapObj(screen->m_btnFound->sceneObject());
  ASSERT_TRUE(cm()->IsShown(eCtrl::PopupAssoFound));
  auto* found = cm()->GetCtrl<KVTCtrlPopupAssosiationFound>(eCtrl::PopupAssoFound);
  found->m_inpClubName->SetValue(u"North Stars");
  trace.clear();
  from = server.Count();
  found->OnClickApply();
  Settle();
  EXPECT_EQ(Sent("AssociationFound", "AssociationName"), "North Stars");
  // The founding reply carries no data, so the screen learns of the new association from the
  // requests that follow it.
  EXPECT_EQ(Order(from, {"AssociationFound", "MyClubInfo", "AssociationInfo"}),
            (std::vector<std::string>{"AssociationFound", "MyClubInfo", "AssociationInfo"}));
  EXPECT_EQ(Toasts(), std::vector<std::string>{Utf8(ClientMsg(u"foundSuccess"))});
  EXPECT_TRUE(screen->m_objPage[1]->IsActive());
  EXPECT_EQ(screen->m_lblCount->text, u"3/12");
  ASSERT_EQ(RowNames(screen->List(KVTPanelAssosiation::eTab::Info)), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  // The row is looked up at each use, so a reload of the list leaves no stale pointer behind.
  // There is no null check: k must be one of the rows 1 to 5.
  auto building = [&](int k) {
    return screen->List(KVTPanelAssosiation::eTab::Info)->GetListItem(k)->GetComponent<KVTCtrlItemAssosiationBuff>();
  };

  // Learn the football stadium through the upgrade dialog.
  TapObj(building(1)->m_btnLearning->sceneObject());
  ASSERT_TRUE(cm()->IsShown(eCtrl::PopupAssoUpgrade));
  // Taken after the dialog has opened, so requests made by opening it do not count.
  from = server.Count();
  cm()->GetCtrl<KVTCtrlPopupAssosiationUpgrade>(eCtrl::PopupAssoUpgrade)->OnClickUpgrade();
  Settle();
  EXPECT_EQ(Sent("AssociationBuildingUpgrade", "BuildingType"), "1");
  EXPECT_EQ(Order(from, {"AssociationBuildingUpgrade", "AssociationBuildingInfo"}),
            (std::vector<std::string>{"AssociationBuildingUpgrade", "AssociationBuildingInfo"}));
  EXPECT_EQ(building(1)->m_lblBuffLevel->text, u"[030303]Lv.[-]1");
  EXPECT_EQ(screen->m_lblFunds->text, u"48,000");

  // Its buff for 48 hours.
  TapObj(building(1)->m_btnAdjust->sceneObject());
  ASSERT_TRUE(cm()->IsShown(eCtrl::PopupAssoAdjust));
  auto* adjust = cm()->GetCtrl<KVTCtrlPopupAssosiationAdjust>(eCtrl::PopupAssoAdjust);
  adjust->OnClickAdjustType(1);
  adjust->OnClickApply();
  Settle();
  EXPECT_EQ(Sent("AssociationBuildingBuff", "BuildingType"), "1");
  // The choice with index 1 goes out as hour type 4: the request carries a code of its own, not
  // the index clicked.
  EXPECT_EQ(Sent("AssociationBuildingBuff", "BuildingBuffHourType"), "4");
  EXPECT_FALSE(building(1)->m_btnAdjust->sceneObject()->IsActive());
  // The time has begun to run, so 47 whole hours are left: 1 day and 23 hours rather than 2 days
  // and 0.
  EXPECT_EQ(building(1)->m_lblBuffTime->text, Format(dm()->GetString(u"remainTime", u"day"), 1, 23));

  // A donation of the second tier.
  TapObj(screen->m_btnDonate->sceneObject());
  ASSERT_TRUE(cm()->IsShown(eCtrl::PopupAssoDonation));
  auto* donation = cm()->GetCtrl<KVTCtrlPopupAssosiationDonation>(eCtrl::PopupAssoDonation);
  donation->OnClickType(2);
  donation->OnClickDonation();
  Settle();
  // Type 2 in the dialog is sent as 1, since the clicks count from 1 and the request from 0.
  EXPECT_EQ(Sent("AssociationDonation", "AssociationDonationType"), "1");

  // The members tab: a member handed the sub-leader role.
  from = server.Count();
  TapObj(screen->sceneObject()->FindChild("btnTab2"));
  Settle();
  EXPECT_EQ(Order(from, {"AssociationMemberList"}), std::vector<std::string>{"AssociationMemberList"});
  KVTCtrlList* memberList = screen->List(KVTPanelAssosiation::eTab::Member);
  ASSERT_EQ(RowNames(memberList), (std::vector<std::string>{"1234", "8101", "8102"}));
  TapObj(memberList->GetListItem(8101));
  EXPECT_EQ(screen->m_targetClubID, 8101);
  TapObj(screen->m_btnMandate->sceneObject());
  ASSERT_TRUE(cm()->IsShown(eCtrl::PopupAssoMandate));
  auto* mandate = cm()->GetCtrl<KVTCtrlPopupAssosiationMandate>(eCtrl::PopupAssoMandate);
  EXPECT_EQ(mandate->m_iID, 8101);
  EXPECT_EQ(mandate->m_strName, u"Owls");
  mandate->OnClickType(1);
  mandate->OnClickApply();
  // The frames let the confirmation appear after Apply. `from` is taken behind them, so the order
  // checked below covers only what TapOK sets off.
  tw.RunFrames(2);
  from = server.Count();
  TapOK();
  Settle();
  EXPECT_EQ(Sent("AssociationSubLeaderChange", "ChangeClubID"), "8101");
  EXPECT_EQ(Order(from, {"AssociationSubLeaderChange", "AssociationInfo", "AssociationMemberList"}),
            (std::vector<std::string>{"AssociationSubLeaderChange", "AssociationInfo", "AssociationMemberList"}));
  // The hand-over clears the selection; -1 stands for no member, so the next action needs a new
  // choice.
  EXPECT_EQ(screen->m_targetClubID, -1);
  // The label follows from the reloaded member list, where field 1 of 8101 is now "1".
  EXPECT_EQ(memberList->GetListItem(8101)->GetComponent<KVTCtrlItemAssosiationMember>()->m_lblState->text,
            dm()->GetString(u"label", u"subLeader"));

  // An invitation by name, from the information page.
  TapObj(screen->sceneObject()->FindChild("btnTab1"));
  Settle();
  TapObj(screen->m_btnInvite->sceneObject());
  ASSERT_TRUE(cm()->IsShown(eCtrl::PopupAssoInvite));
  auto* invite = cm()->GetCtrl<KVTCtrlPopupAssosiationInvite>(eCtrl::PopupAssoInvite);
  invite->m_inpClubName->SetValue(u"Seagulls");
  invite->OnClickApply();
  Settle();
  EXPECT_EQ(Sent("AssociationInvite", "InviteClubName"), "Seagulls");

  // The shop tab and a purchase.
  from = server.Count();
  TapObj(screen->sceneObject()->FindChild("btnTab4"));
  Settle();
  EXPECT_EQ(Order(from, {"AssociationShopList"}), std::vector<std::string>{"AssociationShopList"});
  // Shop rows are keyed by the item id, and the same id goes out in the purchase.
  engine::SceneObject* shopRow = screen->List(KVTPanelAssosiation::eTab::Shop)->GetListItem(9401);
  ASSERT_NE(shopRow, nullptr);
  trace.clear();
  from = server.Count();
  TapObj(shopRow->FindChild("btnBuy"));
  Settle();
  EXPECT_EQ(Sent("AssociationBuyItem", "ItemID"), "9401");
  EXPECT_EQ(Order(from, {"AssociationBuyItem", "AssociationInfo"}), (std::vector<std::string>{"AssociationBuyItem", "AssociationInfo"}));
  EXPECT_EQ(Toasts(), std::vector<std::string>{Utf8(Format(ClientMsg(u"purchase"), dm()->GetString(u"item", u"sp_small")))});

  // The search tab and a row's contact.
  from = server.Count();
  TapObj(screen->sceneObject()->FindChild("btnTab3"));
  Settle();
  EXPECT_EQ(Sent("AssociationSearchList", "SearchAssociationName"), "");
  // The row is keyed by 5150, the value in field 4, and not by the 78 in field 0. Its contact then
  // asks for the club "Harbour Rovers", not for the association "South Stars".
  engine::SceneObject* searchRow = screen->List(KVTPanelAssosiation::eTab::Search)->GetListItem(5150);
  ASSERT_NE(searchRow, nullptr);
  TapObj(searchRow->FindChild("btnContact"));
  Settle();
  EXPECT_EQ(Sent("ChatClubInfo", "ChatClubName"), "Harbour Rovers");
  // The item was added by this test and not by the fixture, so the test takes it out itself.
  dm()->m_mapItem.Remove(9401);
}

}  // namespace
}  // namespace kvt::test
