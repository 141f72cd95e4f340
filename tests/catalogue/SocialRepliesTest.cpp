// The friend, mail, memo and chat replies: the screens and popups they reach, what they replace
// and the messages they show.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <vector>

#include "catalogue/CatalogueFixture.h"
#include "server/receivers/KVTCtrlPopupChattingReceiver.h"
#include "server/receivers/KVTCtrlPopupClubInfoReceiver.h"
#include "server/receivers/KVTCtrlPopupEMailReadReceiver.h"
#include "server/receivers/KVTCtrlPopupEMailReceiver.h"
#include "server/receivers/KVTCtrlPopupMemoReceiver.h"
#include "server/receivers/KVTPanelFriendReceiver.h"
#include "server/receivers/KVTPanelMailReceiver.h"
#include "server/receivers/KVTPanelShopReceiver.h"
#include "shell/KVTChatTicker.h"

namespace kvt::test {
namespace {

using Strings = std::vector<std::string>;

// Plays the friends screen as both panel and receiver. Each callback appends one string to a
// single log, so a test compares the calls, their arguments and their order in one check.
struct FriendRecorder : KVTPanel, KVTPanelFriendReceiver {
  Strings calls;
  // The list arrives type-erased. A payload that is not a CFriendList adds no entry, so a reply of
  // the wrong type fails the test as a missing "SetList" line.
  void SetList(const std::any& list) override {
    if (const auto* f = std::any_cast<CFriendList>(&list)) calls.push_back("SetList " + std::to_string(f->nCount));
  }
  void OnFriendResult(int32_t type, int32_t result) override {
    calls.push_back("OnFriendResult " + std::to_string(type) + " " + std::to_string(result));
  }
  void OnFriendTrophyResult(int32_t result) override { calls.push_back("OnFriendTrophyResult " + std::to_string(result)); }
  void OnFreindMatchResult(int32_t result) override { calls.push_back("OnFreindMatchResult " + std::to_string(result)); }
  // The log order differs from the parameter order: club id, then player count, then stats count.
  // "SetOpponentTeam 507 2 1" therefore means club 507 with two players and one stats row.
  void SetOpponentTeam(const CMatchAddStatsList& stats, const CClubInfo& club, const CPlayerList& players) override {
    calls.push_back("SetOpponentTeam " + std::to_string(club.GetInt(eKVTMSGClubInfo::ID)) + " " +
                    std::to_string(players.nCount) + " " + std::to_string(stats.nCount));
  }
  void OnFriendInviteSuccess(int32_t param) override { calls.push_back("OnFriendInviteSuccess " + std::to_string(param)); }
};

struct MailRecorder : KVTPanel, KVTPanelMailReceiver {
  Strings calls;
  void SetList(const std::any& list) override {
    if (const auto* m = std::any_cast<CMailList>(&list)) calls.push_back("SetList " + std::to_string(m->nCount));
  }
  // The three logged fields are the result, 1 for a receive or 0 otherwise, and the number of
  // items handed over.
  void OnSuccessMail(int32_t result, bool receive, const CReceiveItemList& items) override {
    calls.push_back("OnSuccessMail " + std::to_string(result) + " " + (receive ? "1" : "0") + " " +
                    std::to_string(items.nCount));
  }
};

struct ShopMailRecorder : KVTPanel, KVTPanelShopReceiver {
  Strings calls;
  void SetMailList(const CMailList& list) override { calls.push_back("SetMailList " + std::to_string(list.nCount)); }
};

// One object implements three popup interfaces, so the memo test can put it in several control
// slots and still read one log ordered across all of them.
struct MemoPopups : KVTCtrl, KVTCtrlPopupMemoReceiver, KVTCtrlPopupEMailReceiver, KVTCtrlPopupEMailReadReceiver {
  Strings calls;
  void SetList(const std::any& list) override {
    if (const auto* m = std::any_cast<CMemoList>(&list)) calls.push_back("SetList " + std::to_string(m->nCount));
  }
  void OnSuccessSend() override { calls.push_back("OnSuccessSend"); }
  void SetPopup(const CMemoDetail& memo) override { calls.push_back("SetPopup " + Utf8(memo.GetText(eKVTMSGMemoDetail::Text))); }
  static std::string Utf8(const std::u16string& s) { return engine::text::ToUtf8(s); }
};

// The two AddChatListCtrl overloads log under different words: "AddChat" with a row count for a
// server list, "line" with the text for a single line. The colour of a single line is not
// recorded.
struct ChatRecorder : KVTCtrl, KVTChatTicker {
  Strings calls;
  void IncreseChatTimer() override { calls.push_back("IncreseChatTimer"); }
  void ResetChatTimer() override { calls.push_back("ResetChatTimer"); }
  void AddChatListCtrl(const CChatList& list) override { calls.push_back("AddChat " + std::to_string(list.nCount)); }
  void AddChatListCtrl(const std::u16string& text, engine::Color32) override { calls.push_back("line " + engine::text::ToUtf8(text)); }
};

// Implements both the chat window's and the profile popup's receiver, so the same type can fill
// either slot. The instance that logged and the method it logged together tell which route a reply
// took.
struct ClubLookup : KVTCtrl, KVTCtrlPopupChattingReceiver, KVTCtrlPopupClubInfoReceiver {
  Strings calls;
  void OnClubInfoSuccess(const CChatClubInfo& info) override {
    calls.push_back("OnClubInfoSuccess " + engine::text::ToUtf8(info.GetText(eKVTMSGChatClubInfo::Name)));
  }
  void SetClubInfo(const CChatClubInfo& info, int32_t type) override {
    calls.push_back("SetClubInfo " + engine::text::ToUtf8(info.GetText(eKVTMSGChatClubInfo::Name)) + " " + std::to_string(type));
  }
};

class SocialReplies : public CatalogueFixture {
 protected:
  std::string Text(std::u16string_view category, std::u16string_view key) const {
    return Utf8(KVTDataManager::inst()->GetString(category, key));
  }
};

// The requests are issued in the order of the type each reply reports: delete 0, add 1, cancel 2,
// accept 3, reject 4. The second number is the result, 0 for success. A recommendation brings a
// list instead, so it ends in SetList.
TEST_F(SocialReplies, FriendOperationsReachTheShownFriendsScreenWithTheirType) {
  auto* friends = InstallScreen<FriendRecorder>(eKVTPanel::Friend);
  ws()->RequestWebServerFriendDelete(503);
  // Each reply is settled before the next request goes out, which keeps the log in request order.
  Settle();
  ws()->RequestWebServerFriendAdd(501);
  Settle();
  ws()->RequestWebServerFriendCancel(502);
  Settle();
  ws()->RequestWebServerFriendAccept(504);
  Settle();
  ws()->RequestWebServerFriendReject(505);
  Settle();
  ws()->RequestWebServerFriendRecommend();
  Settle();
  EXPECT_EQ(friends->calls, (Strings{"OnFriendResult 0 0", "OnFriendResult 1 0", "OnFriendResult 2 0", "OnFriendResult 3 0",
                                     "OnFriendResult 4 0", "SetList 2"}));
  // With the friends screen on show, the outcome goes to the screen alone and no toast appears.
  EXPECT_TRUE(ShownToasts().empty());
}

// A friend request made from the club profile popup on another screen only says it was sent.
TEST_F(SocialReplies, FriendAddAwayFromTheFriendsScreenShowsItsMessageOnly) {
  auto* friends = InstallScreen<FriendRecorder>(eKVTPanel::Friend, false);
  pm()->SetCurPanel(eKVTPanel::Home);
  // Lets the switch to the home panel take effect before any reply has to find out which screen is
  // on show.
  tw.RunFrames(2);
  ws()->RequestWebServerFriendAdd(501);
  Settle();
  ws()->RequestWebServerFriendDelete(503);
  Settle();
  // Two requests were made but one toast is expected, so the add shows client message 23 and the
  // delete stays silent.
  EXPECT_EQ(ShownToasts(), Strings{ClientText(23)});
  EXPECT_TRUE(friends->calls.empty());
}

TEST_F(SocialReplies, GiftAndMatchRepliesReachTheScreenWhateverTheirResult) {
  auto* friends = InstallScreen<FriendRecorder>(eKVTPanel::Friend);
  // The envelope takes the reply's base code and the result separately. The screen is given just
  // the small result, here 3, not the base.
  server.AnswerJson("FriendTrophy", TestGameServer::Envelope(32000000, 3));
  ws()->RequestWebServerFriendTrophy(506);
  Settle();
  server.AnswerJson("FriendMatch", TestGameServer::Envelope(33000000, 4));
  ws()->RequestWebServerFriendMatch(507);
  Settle();
  // Puts the standard replies back in place of the two scripted failures, so the same two requests
  // now succeed with result 0.
  server.AnswerCatalogue();
  ws()->RequestWebServerFriendTrophy(506);
  Settle();
  ws()->RequestWebServerFriendMatch(507);
  Settle();
  // The refused match gives the result call alone. The successful one is followed by
  // SetOpponentTeam, so the opponent is passed on only when the match was granted.
  EXPECT_EQ(friends->calls, (Strings{"OnFriendTrophyResult 3", "OnFreindMatchResult 4", "OnFriendTrophyResult 0",
                                     "OnFreindMatchResult 0", "SetOpponentTeam 507 2 1"}));
}

TEST_F(SocialReplies, InvitationRewardReplacesTheClubThenTellsTheScreen) {
  auto* friends = InstallScreen<FriendRecorder>(eKVTPanel::Friend);
  ws()->RequestWebServerFriendInvitation();
  Settle();
  // The fixture's club is named Test Club in the mail test below, so this name can only come from
  // the club carried by the reply.
  EXPECT_EQ(club()->GetClubName(), u"Harbour FC");
  EXPECT_EQ(friends->calls, Strings{"OnFriendInviteSuccess 2"});
}

TEST_F(SocialReplies, MailListGoesToTheMailScreenElseToTheShownShop) {
  auto* mail = InstallScreen<MailRecorder>(eKVTPanel::Mail);
  auto* shop = InstallScreen<ShopMailRecorder>(eKVTPanel::Shop, false);
  ws()->RequestWebServerMailList(0);
  Settle();
  // The same request is repeated with only the shown panel changed. One entry in each log then
  // proves that the second reply went to the shop and did not reach the mail screen as well.
  pm()->SetCurPanel(eKVTPanel::Shop);
  tw.RunFrames(2);
  ws()->RequestWebServerMailList(0);
  Settle();
  EXPECT_EQ(mail->calls, Strings{"SetList 2"});
  EXPECT_EQ(shop->calls, Strings{"SetMailList 2"});
}

TEST_F(SocialReplies, TakingMailHandsTheItemsOverFirstAndReplacesTheClubOnlyOnSuccess) {
  auto* mail = InstallScreen<MailRecorder>(eKVTPanel::Mail);
  // The enum holds the full code, while the envelope and OnSuccessMail work with the offset from
  // the base. A code of 47000005, for example, would become 5.
  const int full = static_cast<int>(eKVTServerErrorMessage::ReceiveMail_PlayerCardFull) - 47000000;
  const std::string fullCall = "OnSuccessMail " + std::to_string(full) + " 1 ";
  // Members is the JSON added to the envelope; the fields after it are what must follow. The rows
  // share one club, so order matters: the refusals run first, while it is still Test Club. The
  // goods row brings no PlayerList and leaves 3 cards, whereas the card row has param 1 and five
  // players, giving 5.
  struct Row {
    const char* name;
    int result;
    int param;
    std::string members;
    std::string call;
    std::u16string clubName;
    int cards;
  } rows[] = {
      {"refused with items", full, 0, R"({"ReceiveItemList":)" + ReplyRows({ReplyRow(9)}) + "}", fullCall + "1",
       u"Test Club", 3},
      {"refused without items", full, 0, "", fullCall + "0", u"Test Club", 3},
      {"goods", 0, 0, R"({"ReceiveItemList":)" + ReplyRows({ReplyRow(9)}) + R"(,"ClubInfo":)" + ClubInfoRow("Harbour FC") + "}",
       "OnSuccessMail 0 1 1", u"Harbour FC", 3},
      {"a card", 0, 1,
       R"({"ReceiveItemList":)" + ReplyRows({ReplyRow(9)}) + R"(,"ClubInfo":)" + ClubInfoRow("Lakeside") +
           R"(,"PlayerList":)" + PlayerRows({1000, 1001, 1002, 1003, 1004}) + "}",
       "OnSuccessMail 0 1 1", u"Lakeside", 5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Toasts are read from the trace, so it is emptied for each row; otherwise a refusal's toast
    // would still be counted in the rows after it.
    trace.clear();
    mail->calls.clear();
    server.AnswerJson("ReceiveMail", TestGameServer::Envelope(47000000, row.result, row.param, row.members));
    ws()->RequestWebServerReceiveMail(8801);
    Settle();
    EXPECT_EQ(mail->calls, Strings{row.call});
    // A non-zero result shows its own text, and success shows nothing.
    EXPECT_EQ(ShownToasts(), row.result ? Strings{ResultText(eKVTMessage::ReceiveMail, row.result)} : Strings{});
    EXPECT_EQ(club()->GetClubName(), row.clubName);
    EXPECT_EQ(club()->m_cMyPlayerList.nCount, row.cards);
  }
  mail->calls.clear();
  ws()->RequestWebServerDeleteMail(8802);
  Settle();
  // Deleting reports through the same callback, told apart by the receive flag of 0, and hands
  // over an empty item list.
  EXPECT_EQ(mail->calls, Strings{"OnSuccessMail 0 0 0"});
}

TEST_F(SocialReplies, MemoRepliesReachTheirPopups) {
  auto* popups = InstallPopup<MemoPopups>(eCtrl::PopupMemoList, false);
  // The send and read slots point at the recorder already installed for the list, so whichever
  // popup a reply looks up, the call lands in the same log.
  cm()->m_ctrlList[static_cast<size_t>(eCtrl::PopupMemoSend)] = popups;
  cm()->m_ctrlList[static_cast<size_t>(eCtrl::PopupMemoRead)] = popups;
  ws()->RequestWebServerMemoList();
  Settle();
  ws()->RequestWebServerReadMemo(71);
  Settle();
  ws()->RequestWebServerSendMemo(u"Lakeside", u"Good game!");
  // A sent memo is followed by a MyClubInfo exchange. Waiting for it here keeps that traffic out
  // of the later steps, and the test stops if it never comes.
  ASSERT_TRUE(RunUntilReceived("MyClubInfo", 1));
  Settle();
  ws()->RequestWebServerDeleteMemo(72);
  Settle();
  // There is no fourth entry: deleting a memo calls none of the popups.
  EXPECT_EQ(popups->calls, (Strings{"SetList 2", "SetPopup Good game!", "OnSuccessSend"}));
  EXPECT_EQ(ShownToasts(), Strings{ClientText(u"send")});

  // A refused memo shows its own message, never the result's text, and reads nothing.
  trace.clear();
  popups->calls.clear();
  // Starts a new count for SentKinds, which would otherwise include the requests made above.
  Mark();
  // Three different results are tried to show that the message does not depend on which refusal
  // came back.
  for (int result : {1, 2, 7}) {
    server.AnswerJson("SendMemo", TestGameServer::Envelope(163000000, result));
    ws()->RequestWebServerSendMemo(u"Nobody", u"hello");
    Settle();
  }
  EXPECT_EQ(ShownToasts(), Strings(3, ClientText(u"errSendMemo")));
  // Only the sends themselves went out, so a refusal does not trigger the MyClubInfo request that
  // follows a successful memo.
  EXPECT_EQ(SentKinds(), Strings(3, "SendMemo"));
  EXPECT_TRUE(popups->calls.empty());
}

// The block time is whole days and hours, else hours and minutes, else minutes.
TEST_F(SocialReplies, ABlockedChatLineShowsTheTimeLeft) {
  // Builds the expected text from the game's own string table, so the cases hold whatever wording
  // the table has.
  const auto format = [this](std::u16string_view key, int64_t a, int64_t b) {
    return engine::text::Format(dm()->GetString(u"remainTime", key), a, b);
  };
  // Leftover units are dropped, never rounded up. 90061 seconds is 1 day 1 hour, losing 61
  // seconds; 259259 is 3 days 0 hours; 3700 is 1 hour 1 minute; 7199 stays at 1 hour 59 minutes.
  // Below an hour only minutes show, so 59 seconds reads as 0 and 3599 as 59.
  struct Row {
    int seconds;
    std::u16string time;
  } rows[] = {
      {86400 + 3600 + 60 + 1, format(u"day", 1, 1)},
      {3 * 86400 + 59, format(u"day", 3, 0)},
      {3700, format(u"hour", 1, 1)},
      {7199, format(u"hour", 1, 59)},
      {59, u"0" + dm()->GetString(u"time", u"min")},
      {3599, u"59" + dm()->GetString(u"time", u"min")},
  };
  auto* chat = InstallPopup<ChatRecorder>(eCtrl::Chat, true);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.seconds);
    trace.clear();
    // Result 2 is the blocked answer, and the remaining seconds travel in the envelope's param.
    server.AnswerJson("SendChat", TestGameServer::Envelope(12000000, 2, row.seconds));
    ws()->RequestWebServerSendChat(1, eKVTChatType::Normal, u"Test Club", u"KR", 0, u"", u"hello");
    Settle();
    EXPECT_EQ(ShownToasts(), Strings{Utf8(engine::text::Format(dm()->GetClientMessage(47), row.time))});
  }
  // The log is not cleared inside the loop, so this covers all the blocked lines at once: none of
  // them advanced the chat timer.
  EXPECT_EQ(std::count(chat->calls.begin(), chat->calls.end(), "IncreseChatTimer"), 0);
  trace.clear();
  chat->calls.clear();
  server.AnswerCatalogue();
  ws()->RequestWebServerSendChat(1, eKVTChatType::Normal, u"Test Club", u"KR", 0, u"", u"hello");
  Settle();
  // An accepted line advances the timer once and shows no toast.
  EXPECT_EQ(chat->calls, Strings{"IncreseChatTimer"});
  EXPECT_TRUE(ShownToasts().empty());
}

TEST_F(SocialReplies, ChatListKeepsTheNewestIdOrHandsTheLinesToTheTicker) {
  auto* chat = InstallPopup<ChatRecorder>(eCtrl::Chat, true);
  // Builds a chat list reply. Param selects how the client treats the rows, the first column of a
  // row carries its id, and mannerUpdate is the single ChatInfo value. An empty set of rows still
  // yields a ChatList member, which differs from leaving it out.
  const auto lines = [](int param, std::initializer_list<std::string> rows, const char* mannerUpdate = "0") {
    return TestGameServer::Envelope(13000000, 0, param,
                                    std::string(R"({"ChatInfo":[")") + mannerUpdate + R"("],"ChatList":)" + ReplyRows(rows) + "}");
  };
  // First fetch: the greeting once, the third line's id kept, no lines shown.
  server.AnswerJson("ChatList", lines(1, {ReplyRow(12, {{0, "951"}}), ReplyRow(12, {{0, "952"}}), ReplyRow(12, {{0, "953"}})}));
  ws()->RequestWebServerChatList(0, 1);
  Settle();
  const std::string channel = Utf8(engine::text::Format(dm()->GetString(u"intro", u"channel"), dm()->GetString(u"channel", 1)));
  // Asserted rather than expected because the lines below index up to calls[3], which would read
  // past the end of a shorter log.
  ASSERT_EQ(chat->calls.size(), 4u);
  EXPECT_EQ(chat->calls[0], "line " + channel);
  EXPECT_EQ(chat->calls[3], "ResetChatTimer");
  EXPECT_EQ(club()->GetLastChatID(), 953);

  chat->calls.clear();
  server.AnswerJson("ChatList", lines(2, {ReplyRow(12, {{0, "960"}})}));
  ws()->RequestWebServerChatList(953, 1);
  Settle();
  // Param 2 also leaves the rows unshown, but unlike the first fetch it adds no greeting. The
  // stored id still moves on, from 953 to 960.
  EXPECT_EQ(chat->calls, Strings{"ResetChatTimer"});
  EXPECT_EQ(club()->GetLastChatID(), 960);

  // Param 0: the rows, even none, go to the ticker; a manner update asks the club back.
  chat->calls.clear();
  server.AnswerJson("ChatList", lines(0, {}, "1"));
  ws()->RequestWebServerChatList(960, 1);
  // The manner update makes the client send a further request, so its reply must arrive before the
  // club name is checked.
  ASSERT_TRUE(RunUntilReceived("UpdateMannerPoint", 1));
  Settle();
  // The empty list is still delivered, and it comes before the timer reset.
  EXPECT_EQ(chat->calls, (Strings{"AddChat 0", "ResetChatTimer"}));
  EXPECT_EQ(club()->GetClubName(), u"Harbour FC");

  // A reply without its list still puts the next poll a full interval away.
  chat->calls.clear();
  // ChatInfo is present but ChatList is missing altogether, so this time there is no AddChat
  // entry, not even one with 0 rows.
  server.AnswerJson("ChatList", TestGameServer::Envelope(13000000, 0, 0, R"({"ChatInfo":["0"]})"));
  ws()->RequestWebServerChatList(960, 1);
  Settle();
  EXPECT_EQ(chat->calls, Strings{"ResetChatTimer"});
}

TEST_F(SocialReplies, ClubLookUpGoesToTheChatWindowWhenShownElseToTheProfilePopup) {
  auto* chatting = InstallPopup<ClubLookup>(eCtrl::PopupChatting, true);
  auto* profile = InstallPopup<ClubLookup>(eCtrl::PupupClubInfo, false);
  ws()->RequestWebServerChatClubInfo(u"Lakeside");
  Settle();
  // Hides the chat window without removing it from its slot, so the route depends on whether the
  // window is shown, not on whether it exists. The frame after it lets the change take hold.
  chatting->sceneObject()->SetActive(false);
  tw.RunFrame();
  ws()->RequestWebServerChatClubInfo(u"Lakeside");
  Settle();
  // One entry in each log means that each reply went to exactly one place. The 0 after the club
  // name is the type passed to the profile popup.
  EXPECT_EQ(chatting->calls, Strings{"OnClubInfoSuccess Lakeside"});
  EXPECT_EQ(profile->calls, Strings{"SetClubInfo Lakeside 0"});
}

}  // namespace
}  // namespace kvt::test
