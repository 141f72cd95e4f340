// One user's road over the local game server: the ticker's first batch on the home screen, the
// chat window's lines and commands, a channel change, a tapped line's club profile, a memo
// from it, then the mailbox with its receipts, an association invitation, the order flip and
// the memos behind its memo button.
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/text/Text.h"
#include "engine/ui/InputRouter.h"
#include "localserver/CatalogueRows.h"
#include "server/ServerFixture.h"
#include "server/eKVTChatType.h"
#include "social/KVTSocialRegistry.h"
#include "social/chat/KVTChattingManager.h"
#include "social/chat/KVTCtrlChat.h"
#include "social/chat/KVTCtrlItemChat.h"
#include "social/chat/KVTCtrlPopupChatting.h"
#include "social/chat/KVTCtrlPopupClubInfo.h"
#include "social/mail/KVTCtrlPopupEMail.h"
#include "social/mail/KVTCtrlPopupEMailRead.h"
#include "social/mail/KVTCtrlPopupMemo.h"
#include "social/mail/KVTPanelMail.h"

namespace kvt::test {
namespace {

namespace text = engine::text;
using T = eKVTChatType;

// Builds the wire row of a chat line with 12 fields. Only the fields a test cares about are named
// by index; 1, 9 and 10 are left to ReplyRow. Sender and receiver ids travel as strings, and
// receiver 0 with an empty name means a line addressed to no one.
std::string ChatRow(int id, T type, int sender, const std::string& name, const std::string& msg, int receiver = 0,
                    const std::string& receiverName = "") {
  return ReplyRow(12, {{0, std::to_string(id)},
                       {2, std::to_string(static_cast<int>(type))},
                       {3, std::to_string(sender)},
                       {4, name},
                       {5, "KR"},
                       {6, "0"},
                       {7, std::to_string(receiver)},
                       {8, receiverName},
                       {11, msg}});
}

// The server's chat board: rows by channel. A poll gets its channel's rows after the asked
// cursor; a first poll of a channel other than 1 (cursor 0) gets them with Param 1, to be
// skipped over rather than shown.
struct ChatBoard {
  // Guards rows, because a test may add lines while a poll is being answered. Add and Answer both
  // take it.
  std::mutex mutex;
  std::map<int, std::vector<std::pair<int, std::string>>> rows;
  // Rows keep the order in which they were added and Answer never sorts them, so add ids in
  // ascending order. The id must match the one inside the row, since the cursor test looks only at
  // this copy.
  void Add(int channel, int id, std::string row) {
    std::lock_guard<std::mutex> lock(mutex);
    rows[channel].emplace_back(id, std::move(row));
  }
  // Answers one poll from its ChannelID and PrevChatID. With rows 201 to 205 on channel 1, cursor
  // 203 returns 204 and 205. Nothing is consumed, so the same cursor asked again gets the same
  // rows.
  ServerReply Answer(const ServerRequest& r) {
    // The false argument turns off exceptions: a malformed body becomes a discarded value, fails
    // is_object, and is treated as channel 0 with cursor 0.
    const nlohmann::json asked = nlohmann::json::parse(r.data.value_or("{}"), nullptr, false);
    const int channel = asked.is_object() ? asked.value("ChannelID", 0) : 0;
    const int after = asked.is_object() ? asked.value("PrevChatID", 0) : 0;
    std::lock_guard<std::mutex> lock(mutex);
    // The list starts as a lone bracket, so a size above 1 means a row is already in it and a
    // comma is due.
    std::string list = "[";
    for (const auto& [id, row] : rows[channel])
      if (id > after) list += (list.size() > 1 ? "," : "") + row;
    // Channel 2 with cursor 0 gives Param 1; channel 1 with cursor 0, or channel 2 with cursor
    // 302, gives 0.
    return ServerReply::Json(TestGameServer::Envelope(13000000, 0, channel != 1 && after == 0 ? 1 : 0,
                                                      R"({"ChatInfo":["0"],"ChatList":)" + list + "]}"));
  }
};

class ChatMailRoad : public ServerFixture {
 protected:
  void SetUp() override {
    kvt::social::Register();
    server.AnswerCatalogue();
    Login();
    // Known club values for the road: level 10 and 10 cards out of 20, which leaves room to
    // receive one.
    club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::Level, 10);
    club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::PlayerCardCount, 10);
    club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::PlayerCardMaxCount, 20);
    // Colour index 0 is what makes the typed line further down go out wrapped in FFFFFF.
    club()->SetChatColorIndex(0);
    dm()->m_mapCutout.Clear();
    // Two item rows that the mailbox replies refer to: 9201 is the consumable of mails 2 and 3,
    // and 9202 is the invitation item of mail 4.
    for (auto [id, type, kind] : {std::tuple{9201, 23, u"potion"}, std::tuple{9202, 0, u"Association_Mail"}}) {
      sDataItem row;
      row.iID = id;
      row.iType = type;
      row.szKeyType = kind;
      row.szKeyName = u"sp_small";
      row.szKeyDes1 = u"_empty";
      dm()->m_mapItem.Set(id, row);
    }
    // The order is a static member, so it outlives a test. It must be 0 here for the first
    // MailList request to carry Reverse 0.
    KVTDataManager::m_iMailListOrder = 0;
  }
  // Undoes what SetUp and the road left in shared data: the two item rows, the blocked names and
  // the flipped mail order.
  void TearDown() override {
    dm()->m_mapItem.Remove(9201);
    dm()->m_mapItem.Remove(9202);
    dm()->m_mapCutout.Clear();
    KVTDataManager::m_iMailListOrder = 0;
  }
  // Body of the i-th request of this kind, counted from 0 since the server started counting. Out
  // of range gives a null JSON value; indexing that yields null again, so a missing request fails
  // the comparison instead of crashing the test.
  nlohmann::json Data(const char* kind, size_t i) {
    const auto all = server.Received(kind);
    return i < all.size() ? nlohmann::json::parse(all[i].data.value_or("{}")) : nlohmann::json();
  }
  nlohmann::json Last(const char* kind) {
    const size_t n = server.Count(kind);
    return n ? Data(kind, n - 1) : nlohmann::json();
  }
  // The lines the user sees in a list of chat rows, oldest first.
  static std::vector<std::u16string> Lines(KVTGridExtention* grid) {
    std::vector<std::u16string> out;
    // Rows marked as removed can still be among the children, so they are skipped, as are children
    // without a chat item.
    for (auto& row : grid->sceneObject()->children())
      if (!KVTGridExtention::IsRemoved(row.get()))
        if (auto* item = row->GetComponent<KVTCtrlItemChat>()) out.push_back(item->m_lblOutput->text);
    return out;
  }
  static std::u16string Shown(const std::u16string& line, const char* rgb) {
    return u"[" + text::FromAscii(rgb) + u"]" + line + u"[-]";
  }
  // The expected text of one greeting line. The channel line has the channel's name formatted in,
  // the caution line the club's current manner point, and other keys take no argument. The key is
  // turned into a string because comparing char pointers would compare addresses.
  std::u16string Greeting(int channel, const char* key) {
    const std::u16string t = dm()->GetString(u"intro", text::FromAscii(key));
    if (std::string(key) == "channel") return Shown(text::Format(t, dm()->GetString(u"channel", channel)), "FF9600");
    if (std::string(key) == "caution") return Shown(text::Format(t, int64_t{club()->GetMannerPoint()}), "FF9600");
    return Shown(text::Format(t), "FF9600");
  }
  std::vector<std::u16string> Greetings(int channel) {
    return {Greeting(channel, "channel"), Greeting(channel, "greeting"), Greeting(channel, "caution")};
  }
  // Types into the chat window and sends, then runs until idle so that the caller can look at the
  // request at once. A failed assert here leaves only this helper; the test itself goes on.
  void Type(const std::u16string& typed) {
    auto* window = cm()->GetCtrl<KVTCtrlPopupChatting>(eCtrl::PopupChatting);
    window->m_inpChat->SetValue(typed);
    window->OnClickChatSend();
    ASSERT_TRUE(RunUntilIdle());
  }
};

TEST_F(ChatMailRoad, ChatProfileMemoAndMailbox) {
  // The home screen's ticker: the first poll asks channel 1 from the start; of its batch the
  // whisper between two other clubs is dropped, the boast and the line show, then the greeting.
  auto board = std::make_shared<ChatBoard>();
  board->Add(1, 201, ChatRow(201, T::Whisper, 77, "Rival", "psst", 88, "Other"));
  // The last part of the boast, 12345, is expected to show as the player string 2345.
  board->Add(1, 202, ChatRow(202, T::Boast, 77, "Rival", "type2,Rival,S,12345"));
  board->Add(1, 203, ChatRow(203, T::Normal, 77, "Rival", "first"));
  // Both rows of channel 2 contain the word news, so one search can later prove that neither was
  // shown.
  board->Add(2, 301, ChatRow(301, T::Normal, 77, "Rival", "old news"));
  board->Add(2, 302, ChatRow(302, T::Normal, 66, "Lakeside", "older news"));
  // The handler holds its own share of the board, so rows added later through the test's pointer
  // are seen by the next poll.
  server.Answer("ChatList", [board](const ServerRequest& r) { return board->Answer(r); });
  // Leftover lines would shift the exact lists compared below, so both lists are emptied before
  // the ticker is restored.
  KVTChattingManager::inst()->RemoveAllChatList();
  KVTChattingManager::inst()->RemoveAllPopupChatList();
  KVTCtrlChat* ticker = RestoreChat();
  ASSERT_NE(ticker, nullptr);
  ASSERT_EQ(pm()->GetCurPanel(), eKVTPanel::Home);
  ASSERT_EQ(club()->GetLastChatID(), 0);
  // A count taken before the action is also the index of the first request the action causes. The
  // same pattern is used for the other requests below.
  const size_t polls = server.Count("ChatList");
  cm()->UpdateCtrl(eKVTPanel::Home);
  // The cursor reaches 203 only when the whole batch has been taken in, the dropped whisper 201
  // included.
  ASSERT_TRUE(RunUntil([&] { return club()->GetLastChatID() == 203; }));
  tw.RunFrame();
  const ServerRequest firstPoll = server.Received("ChatList").at(polls);
  EXPECT_EQ(firstPoll.Field("Message"), "13000000");
  // Both sides are parsed so that key order and spacing do not matter.
  EXPECT_EQ(nlohmann::json::parse(firstPoll.data.value_or("{}")), nlohmann::json::parse(R"({"PrevChatID":0,"ChannelID":1})"));
  const std::u16string boast =
      Shown(u"[ffc000]" +
                text::Format(dm()->GetClientMessage(60), u"[00fff0]Rival[-]", u"[ff3c00]S[-]",
                             u"[e4ff00]" + dm()->GetString(u"player", 2345) + u"[-]") +
                u"[-]",
            "FFFFFF");
  const std::u16string n = dm()->GetNationCode(u"KR").szCode;
  const std::u16string first = Shown(u"(" + n + u")Rival: first", "FFFFFF");
  EXPECT_EQ(Lines(ticker->m_grdOutput.Get()), Greetings(1));  // the strip keeps three rows

  // The chat window shows the whole batch and the greeting.
  KVTChattingManager::inst()->OnClickChat();
  tw.RunFrames(2);
  ASSERT_TRUE(cm()->IsShown(eCtrl::PopupChatting));
  auto* window = cm()->GetCtrl<KVTCtrlPopupChatting>(eCtrl::PopupChatting);
  std::vector<std::u16string> seen = {boast, first};
  for (const std::u16string& g : Greetings(1)) seen.push_back(g);
  EXPECT_EQ(Lines(window->m_grdOutput.Get()), seen);

  // A line in the chosen colour, a whisper and a block.
  Type(u"hello");
  EXPECT_EQ(Last("SendChat")["ChatType"], 0);
  EXPECT_EQ(Last("SendChat")["ChatMsg"], "[FFFFFF]hello[-]");
  // Two spaces follow the name on purpose: the receiver must still come out as Rival, with no
  // blank attached.
  Type(u"/w Rival  hello");
  EXPECT_EQ(Last("SendChat")["ChatType"], 1);
  EXPECT_EQ(Last("SendChat")["ReceiveUserName"], "Rival");
  Type(u"/c Spammer");
  EXPECT_TRUE(dm()->IsCutout(u"Spammer: buy gold"));
  // The blocked club's next line never shows; the next club's does.
  board->Add(1, 204, ChatRow(204, T::Normal, 66, "Spammer", "buy gold"));
  board->Add(1, 205, ChatRow(205, T::Normal, 77, "Rival", "second"));
  ASSERT_TRUE(RunUntil([&] { return club()->GetLastChatID() == 205; }, 15.0));
  tw.RunFrames(2);
  const std::vector<std::u16string> afterBlock = Lines(window->m_grdOutput.Get());
  // Guards back(), which is undefined on an empty vector.
  ASSERT_FALSE(afterBlock.empty());
  EXPECT_EQ(afterBlock.back(), Shown(u"(" + n + u")Rival: second", "FFFFFF"));
  for (const std::u16string& line : afterBlock) EXPECT_EQ(line.find(u"buy gold"), std::u16string::npos);

  // Channel 2: the next poll asks it from the start; its rows are passed over, the greeting
  // names the new channel and the cursor moves to the newest row.
  const size_t before = server.Count("ChatList");
  window->m_popupListChannel->SetValue(window->m_popupListChannel->items[1]);
  ASSERT_TRUE(RunUntilReceived("ChatList", before + 1));
  EXPECT_EQ(nlohmann::json::parse(server.Received("ChatList").at(before).data.value_or("{}")),
            nlohmann::json::parse(R"({"PrevChatID":0,"ChannelID":2})"));
  ASSERT_TRUE(RunUntil([&] { return club()->GetLastChatID() == 302; }));
  tw.RunFrames(2);
  const std::vector<std::u16string> lines = Lines(window->m_grdOutput.Get());
  // Guards the step back of three from the end. Only the last three lines are compared, as older
  // ones may stand above them.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(std::vector<std::u16string>(lines.end() - 3, lines.end()), Greetings(2));
  for (const std::u16string& line : lines) EXPECT_EQ(line.find(u"news"), std::u16string::npos);
  EXPECT_EQ(Lines(ticker->m_grdOutput.Get()), Greetings(2));

  // A tapped line: the sender's profile with its ranks asked by id.
  server.AnswerJson("ChatClubInfo",
                    TestGameServer::Envelope(TestGameServer::CodeOf("ChatClubInfo").value_or(0), 0, 0,
                                             R"({"ChatClubInfo":["4242","Rival","KOR","17","10101010","0","","","900","12","3","2","5","1","0"]})"));
  const size_t asked = server.Count("ChatClubInfo");
  engine::ui::InputRouter::SetTouchPosition({0.5f, 0});
  // The tapped text carries a colour tag and a nation prefix; the request must hold just the name,
  // so Rival is cut out of it.
  cm()->GetCtrl<KVTCtrlPopupChatting>(eCtrl::PopupChatting)->SetClubInfo(u"[FFFFFF](KR)Rival: hi", {0, 0, 0});
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_EQ(server.Count("ChatClubInfo"), asked + 1);
  EXPECT_EQ(Last("ChatClubInfo")["ChatClubName"], "Rival");
  ASSERT_TRUE(cm()->IsShown(eCtrl::PupupClubInfo));
  // The id 4242 comes from the first field of the profile reply, so the rank request depends on
  // that reply having arrived.
  EXPECT_EQ(Last("LastSeasonRankInfo")["TargetClubID"], 4242);

  // A memo from the profile.
  auto* profile = cm()->GetCtrl<KVTCtrlPopupClubInfo>(eCtrl::PupupClubInfo);
  profile->OnClickSendMail();
  auto* compose = cm()->GetCtrl<KVTCtrlPopupEMail>(eCtrl::PopupMemoSend);
  compose->m_inpContents->SetValue(u"good game");
  // Emptied so that the toasts compared below are those of this send alone.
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
  // Waiting for the request first keeps the idle check from passing before the list was even asked
  // for.
  ASSERT_TRUE(RunUntil([&] { return server.Count("MailList") > lists; }));
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(3);
  EXPECT_EQ(Last("MailList")["Reverse"], 0);
  auto* mail = pm()->GetPanel<KVTPanelMail>(eKVTPanel::Mail);
  server.AnswerJson("ReceiveMail", TestGameServer::Envelope(47000000, 0, 0,
                                                            R"({"ReceiveItemList":[["0","1","12345","3","0","0","0","1","0"]]})"));
  const size_t receipts = server.Count("ReceiveMail");
  // The memo sent above asked for MyClubInfo again, whose answer may have replaced the counts from
  // SetUp.
  club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::PlayerCardCount, 10);  // room for the card
  club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::PlayerCardMaxCount, 20);
  ASSERT_TRUE(mail->OnClickMailGet(1));
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(2);
  EXPECT_EQ(Data("ReceiveMail", receipts)["MailID"], 1);
  EXPECT_TRUE(cm()->IsShown(eCtrl::PopupCardGet));
  cm()->SetShown(eCtrl::PopupCardGet, false);

  // Replaces the card receipt before the next requests go out; both consumable mails get this same
  // answer.
  server.AnswerJson("ReceiveMail", TestGameServer::Envelope(47000000, 0, 0,
                                                            R"({"ReceiveItemList":[["9201","23","0","0","0","0","0","1","0"]]})"));
  mail->OnClickGetAll();
  // Taking all mails is a run of several requests, and the controls stay locked until it ends.
  ASSERT_TRUE(RunUntil([&] { return !mail->m_bLockControls; }));
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(Data("ReceiveMail", receipts + 1)["MailID"], 2);
  EXPECT_EQ(Data("ReceiveMail", receipts + 2)["MailID"], 3);
  // Exactly three receipts in total: mail 1 is not asked for again, and the invitation, mail 4, is
  // left out of taking all.
  EXPECT_EQ(server.Count("ReceiveMail"), receipts + 3);

  // An invitation needs a confirmation. Accepting it joins association 777, the seventh field of
  // the mail's row, and then deletes the mail.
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
  // The reply fills in only the contents; the receiver, Lakeside, must come from the memo just
  // read. The compose window is the one used for the first memo.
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
