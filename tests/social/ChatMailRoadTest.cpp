// One user's road over the local game server: the chat window's lines and commands, a tapped
// line's club profile, a memo from it, then the mailbox with its receipts, an association
// invitation, the order flip and the memos behind its memo button.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/text/Text.h"
#include "engine/ui/InputRouter.h"
#include "server/ServerFixture.h"
#include "social/KVTSocialRegistry.h"
#include "social/chat/KVTChattingManager.h"
#include "social/chat/KVTCtrlPopupChatting.h"
#include "social/chat/KVTCtrlPopupClubInfo.h"
#include "social/mail/KVTCtrlPopupEMail.h"
#include "social/mail/KVTCtrlPopupEMailRead.h"
#include "social/mail/KVTCtrlPopupMemo.h"
#include "social/mail/KVTPanelMail.h"

namespace kvt::test {
namespace {

namespace text = engine::text;

class ChatMailRoad : public ServerFixture {
 protected:
  void SetUp() override {
    kvt::social::Register();
    server.AnswerCatalogue();
    Login();
    club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::Level, 10);
    club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::PlayerCardCount, 10);
    club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::PlayerCardMaxCount, 20);
    club()->SetChatColorIndex(0);
    dm()->m_mapCutout.Clear();
    for (auto [id, type, kind] : {std::tuple{9201, 23, u"potion"}, std::tuple{9202, 0, u"Association_Mail"}}) {
      sDataItem row;
      row.iID = id;
      row.iType = type;
      row.szKeyType = kind;
      row.szKeyName = u"sp_small";
      row.szKeyDes1 = u"_empty";
      dm()->m_mapItem.Set(id, row);
    }
    KVTDataManager::m_iMailListOrder = 0;
  }
  void TearDown() override {
    dm()->m_mapItem.Remove(9201);
    dm()->m_mapItem.Remove(9202);
    dm()->m_mapCutout.Clear();
    KVTDataManager::m_iMailListOrder = 0;
  }
  nlohmann::json Data(const char* kind, size_t i) {
    const auto all = server.Received(kind);
    return i < all.size() ? nlohmann::json::parse(all[i].data.value_or("{}")) : nlohmann::json();
  }
  nlohmann::json Last(const char* kind) {
    const size_t n = server.Count(kind);
    return n ? Data(kind, n - 1) : nlohmann::json();
  }
  void Type(const std::u16string& typed) {
    auto* window = cm()->GetCtrl<KVTCtrlPopupChatting>(eCtrl::PopupChatting);
    window->m_inpChat->SetValue(typed);
    window->OnClickChatSend();
    ASSERT_TRUE(RunUntilIdle());
  }
};

TEST_F(ChatMailRoad, ChatProfileMemoAndMailbox) {
  // The chat window: a line in the chosen colour, a whisper and a block.
  KVTChattingManager::inst()->OnClickChat();
  tw.RunFrames(2);
  ASSERT_TRUE(cm()->IsShown(eCtrl::PopupChatting));
  Type(u"hello");
  EXPECT_EQ(Last("SendChat")["ChatType"], 0);
  EXPECT_EQ(Last("SendChat")["ChatMsg"], "[FFFFFF]hello[-]");
  Type(u"/w Rival  hello");
  EXPECT_EQ(Last("SendChat")["ChatType"], 1);
  EXPECT_EQ(Last("SendChat")["ReceiveUserName"], "Rival");
  Type(u"/c Spammer");
  EXPECT_TRUE(dm()->IsCutout(u"Spammer: buy gold"));

  // A tapped line: the sender's profile with its ranks asked by id.
  server.AnswerJson("ChatClubInfo",
                    TestGameServer::Envelope(TestGameServer::CodeOf("ChatClubInfo").value_or(0), 0, 0,
                                             R"({"ChatClubInfo":["4242","Rival","KOR","17","10101010","0","","","900","12","3","2","5","1","0"]})"));
  const size_t asked = server.Count("ChatClubInfo");
  engine::ui::InputRouter::SetTouchPosition({0.5f, 0});
  cm()->GetCtrl<KVTCtrlPopupChatting>(eCtrl::PopupChatting)->SetClubInfo(u"[FFFFFF](KR)Rival: hi", {0, 0, 0});
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_EQ(server.Count("ChatClubInfo"), asked + 1);
  EXPECT_EQ(Last("ChatClubInfo")["ChatClubName"], "Rival");
  ASSERT_TRUE(cm()->IsShown(eCtrl::PupupClubInfo));
  EXPECT_EQ(Last("LastSeasonRankInfo")["TargetClubID"], 4242);

  // A memo from the profile.
  auto* profile = cm()->GetCtrl<KVTCtrlPopupClubInfo>(eCtrl::PupupClubInfo);
  profile->OnClickSendMail();
  auto* compose = cm()->GetCtrl<KVTCtrlPopupEMail>(eCtrl::PopupMemoSend);
  compose->m_inpContents->SetValue(u"good game");
  trace.clear();
  const size_t clubInfos = server.Count("MyClubInfo");
  compose->OnClickSend();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(Last("SendMemo")["ReceiveClubName"], "Rival");
  EXPECT_EQ(Last("SendMemo")["Text"], "good game");
  EXPECT_GT(server.Count("MyClubInfo"), clubInfos);
  EXPECT_EQ(Toasts(), std::vector<std::string>{Utf8(dm()->GetClientMessage(u"send"))});
  EXPECT_FALSE(cm()->IsShown(eCtrl::PopupMemoSend));
  profile->OnClickExit();
  cm()->SetShown(eCtrl::PopupChatting, false);

  // The mailbox: a card, two consumables, an invitation.
  server.AnswerJson("MailList", TestGameServer::Envelope(46000000, 0, 0, R"({"MailList":[)"
                                                                         R"(["1","1","GM","","10001","1","0","3600"],)"
                                                                         R"(["2","1","GM","","9201","1","0","3600"],)"
                                                                         R"(["3","1","GM","","9201","5","0","3600"],)"
                                                                         R"(["4","1","Owls","160","9202","1","777","3600"]]})"));
  const size_t lists = server.Count("MailList");
  pm()->SetCurPanel(eKVTPanel::Mail);
  ASSERT_TRUE(RunUntil([&] { return server.Count("MailList") > lists; }));
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(3);
  EXPECT_EQ(Last("MailList")["Reverse"], 0);
  auto* mail = pm()->GetPanel<KVTPanelMail>(eKVTPanel::Mail);
  server.AnswerJson("ReceiveMail", TestGameServer::Envelope(47000000, 0, 0,
                                                            R"({"ReceiveItemList":[["0","1","12345","3","0","0","0","1","0"]]})"));
  const size_t receipts = server.Count("ReceiveMail");
  club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::PlayerCardCount, 10);  // room for the card
  club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::PlayerCardMaxCount, 20);
  ASSERT_TRUE(mail->OnClickMailGet(1));
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(2);
  EXPECT_EQ(Data("ReceiveMail", receipts)["MailID"], 1);
  EXPECT_TRUE(cm()->IsShown(eCtrl::PopupCardGet));
  cm()->SetShown(eCtrl::PopupCardGet, false);

  server.AnswerJson("ReceiveMail", TestGameServer::Envelope(47000000, 0, 0,
                                                            R"({"ReceiveItemList":[["9201","23","0","0","0","0","0","1","0"]]})"));
  mail->OnClickGetAll();
  ASSERT_TRUE(RunUntil([&] { return !mail->m_bLockControls; }));
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(Data("ReceiveMail", receipts + 1)["MailID"], 2);
  EXPECT_EQ(Data("ReceiveMail", receipts + 2)["MailID"], 3);
  EXPECT_EQ(server.Count("ReceiveMail"), receipts + 3);

  mail->OnClickMailGet(4);
  mail->OnPopupOK(4);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(Last("AssociationJoin")["JoinAssociationID"], 777);
  EXPECT_EQ(Last("DeleteMail")["MailID"], 4);

  mail->OnClickListOrder();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(Last("MailList")["Reverse"], 1);
  EXPECT_EQ(KVTDataManager::m_iMailListOrder, 1);

  // The memos behind the memo button: read, reply, delete.
  server.AnswerJson("MemoList", TestGameServer::Envelope(162000000, 0, 0,
                                                         R"({"MemoList":[["71","501","Lakeside","2026-12-27 10:00"]]})"));
  server.AnswerJson("ReadMemo", TestGameServer::Envelope(164000000, 0, 0, R"({"MemoDetail":["71","501","Lakeside","hi"]})"));
  mail->OnClickMemo();
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(2);
  ASSERT_TRUE(cm()->IsShown(eCtrl::PopupMemoList));
  auto* memos = cm()->GetCtrl<KVTCtrlPopupMemo>(eCtrl::PopupMemoList);
  memos->OnClickMemoGet(71);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(Last("ReadMemo")["MemoID"], 71);
  auto* reader = cm()->GetCtrl<KVTCtrlPopupEMailRead>(eCtrl::PopupMemoRead);
  reader->OnClickReply();
  compose->m_inpContents->SetValue(u"thanks");
  compose->OnClickSend();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(Last("SendMemo")["ReceiveClubName"], "Lakeside");
  memos->OnClickMemoDel(71);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(Last("DeleteMemo")["MemoID"], 71);
}

}  // namespace
}  // namespace kvt::test
