// The chat window against the local game server: what each typed text sends (chat lines,
// whispers, notices) or does (block list, administrator panel), emoticon codes, the manner
// points with their cool-down, the channel picker and the look-up of a tapped line's club.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/text/Text.h"
#include "engine/ui/InputRouter.h"
#include "server/ServerFixture.h"
#include "social/KVTSocialRegistry.h"
#include "social/chat/KVTChattingManager.h"
#include "social/chat/KVTCtrlChat.h"
#include "social/chat/KVTCtrlItemChat.h"
#include "social/chat/KVTCtrlPopupChatting.h"

namespace kvt::test {
namespace {

namespace text = engine::text;

// Each test starts with the chat window open and the trace empty. Level 10 is above the limit of 3
// that sending needs, and chat colour 0 is the [FFFFFF] tag that the expected messages carry.
class ChatWindow : public ServerFixture {
 protected:
  void SetUp() override {
    kvt::social::Register();
    // Has to come before the login, so that the answers are in place when the game starts to ask.
    server.AnswerCatalogue();
    Login();
    club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::Level, 10);
    club()->SetChatColorIndex(0);
    KVTChattingManager::inst()->OnClickChat();
    tw.RunFrames(2);
    ASSERT_TRUE(cm()->IsShown(eCtrl::PopupChatting));
    // Cleared last: Toasts() reads the trace, and messages shown while logging in or opening the
    // window would otherwise count as the test's own.
    trace.clear();
  }
  // The tapped-line test switches the static language. Restoring it here also covers a test that
  // stopped at a failed ASSERT.
  void TearDown() override { KVTDataManager::SetCurrentLang(m_lang); }

  KVTCtrlPopupChatting* window() { return cm()->GetCtrl<KVTCtrlPopupChatting>(eCtrl::PopupChatting); }
  std::u16string Input() { return window()->m_inpChat->value(); }
  // The user types `typed` and taps send; the frames run until every request went out.
  void Type(const std::u16string& typed) {
    window()->m_inpChat->SetValue(typed);
    window()->OnClickChatSend();
    ASSERT_TRUE(RunUntilIdle());
  }
  // Gives a null JSON value when fewer than i + 1 chat requests arrived, so tests check the count
  // before they read fields.
  nlohmann::json Sent(size_t i) {
    const auto all = server.Received("SendChat");
    return i < all.size() ? nlohmann::json::parse(all[i].data.value_or("{}")) : nlohmann::json();
  }
  std::string Me() { return text::ToUtf8(club()->GetClubName()); }
  std::string Message(int n) { return text::ToUtf8(dm()->GetClientMessage(n)); }

  eDataString m_lang = KVTDataManager::GetCurrentLang();
};

TEST_F(ChatWindow, TypedTextsSendTheirLineOrRunTheirCommand) {
  struct Row {
    std::u16string typed;
    int type;                // ChatType sent; -1: nothing sent
    std::string receiver;    // ReceiveUserName
    std::string msg;         // ChatMsg
    std::u16string kept;     // the input afterwards
    int toast;               // client message shown; 0: none
  };
  const std::u16string me = club()->GetClubName();
  // Two blanks separate a whisper's receiver from its text, and "/w" works in either case. A
  // whisper that can't be split or has no text stays in the input, while one to the own club is
  // discarded. Normal lines and whispers go out wrapped in the chat colour; notices (type 10) go
  // out bare.
  const std::vector<Row> rows = {
      {u"hello", 0, "", "[FFFFFF]hello[-]", u"", 0},
      {u"/w Rival  hello", 1, "Rival", "[FFFFFF]hello[-]", u"", 0},
      {u"/W Rival  hi there", 1, "Rival", "[FFFFFF]hi there[-]", u"", 0},
      {u"/w Rival hello", -1, "", "", u"/w Rival hello", 73},  // one blank: no separator
      {u"/w Rival  ", -1, "", "", u"/w Rival  ", 0},           // nothing after the separator
      {u"/w " + me + u"  hello", -1, "", "", u"", 0},          // the own club
      {u"/s maintenance at 9", 10, "", "maintenance at 9", u"", 0},
      {u"/s ", 10, "", "", u"", 0},
      {u"/s", -1, "", "", u"", 0},
      {u"/shello world", 10, "", "ello world", u"", 0},  // glued: from the fourth character on
      {u"/x anything", -1, "", "", u"", 0},
  };
  // The server's count runs on through the table. A row that sends must raise it by exactly one,
  // and a row that doesn't must leave it as it was, so an extra request fails at its own row.
  size_t sent = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(text::ToUtf8(r.typed));
    trace.clear();
    Type(r.typed);
    if (r.type < 0) {
      EXPECT_EQ(server.Count("SendChat"), sent);
    } else {
      ASSERT_EQ(server.Count("SendChat"), ++sent);
      const nlohmann::json got = Sent(sent - 1);
      EXPECT_EQ(got["ChatType"], r.type);
      EXPECT_EQ(got["ReceiveUserName"], r.receiver);
      EXPECT_EQ(got["ChatMsg"], r.msg);
      EXPECT_EQ(got["SendUserName"], Me());
      EXPECT_EQ(got["ChannelID"], club()->GetChannelID());
      // A notice carries no badge, even if the club has one.
      EXPECT_EQ(got["SendClubBadge"], r.type == 10 ? 0 : club()->GetChatBadgeIndex());
    }
    EXPECT_EQ(Input(), r.kept);
    EXPECT_EQ(Toasts(), r.toast ? std::vector<std::string>{Message(r.toast)} : std::vector<std::string>{});
  }
  // A whisper leaves its club's name for the next focus of the input.
  Type(u"/w Rival  again");
  // Sending has emptied the input. Focusing it puts back the command, the name and both separating
  // blanks, so the user can type the next whisper's text straight on.
  window()->OnSelected();
  EXPECT_EQ(Input(), u"/w Rival  ");
}

TEST_F(ChatWindow, AClubBelowLevelThreeSendsNothingAndKeepsTheText) {
  // One below the limit of 3. The refused text stays in the input, unlike the lines that were
  // sent, and the limit is filled into the message shown.
  club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::Level, 2);
  Type(u"hello");
  EXPECT_EQ(server.Count("SendChat"), 0u);
  EXPECT_EQ(Input(), u"hello");
  EXPECT_EQ(Toasts(), std::vector<std::string>{text::ToUtf8(text::Format(dm()->GetClientMessage(u"limitLv"), 3))});
}

TEST_F(ChatWindow, BlockListAndAdministratorCommandsToggle) {
  Type(u"/c Spammer");
  // The block list is asked with a whole display line, not with a bare name, so the sender's name
  // has to be found behind the nation code.
  EXPECT_TRUE(dm()->IsCutout(u"(KR)Spammer: hi"));
  Type(u"/c Spammer");
  EXPECT_FALSE(dm()->IsCutout(u"(KR)Spammer: hi"));
  // A name with a blank in it is refused silently: neither word gets blocked, and the toast list
  // below still holds just the two messages from blocking (37) and releasing (38).
  Type(u"/c Spammer Other");
  EXPECT_FALSE(dm()->IsCutout(u"(KR)Spammer: hi"));
  EXPECT_FALSE(dm()->IsCutout(u"(KR)Other: hi"));
  EXPECT_EQ(Toasts(), (std::vector<std::string>{Message(37), Message(38)}));

  trace.clear();
  Type(u"/qorvu");
  EXPECT_TRUE(window()->m_objAdmin->IsActive());
  Type(u"/qorvu");
  EXPECT_FALSE(window()->m_objAdmin->IsActive());
  // The same message appears for switching on and for switching off, so the panel's active state
  // is what tells the two apart.
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"Administrator Mode!", "Administrator Mode!"}));
  EXPECT_EQ(server.Count("SendChat"), 0u);

  // The chat-block buttons need a looked-up club.
  trace.clear();
  window()->OnClickChatBlock(24);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Target None"});
  EXPECT_EQ(server.Count("ChatBlock"), 0u);
}

TEST_F(ChatWindow, EmoticonCodesBecomeTheirFacesOnlyForOneToThirtySix) {
  const std::u16string five = window()->m_ctrlChatEmoticon->GetEmoticon(5);
  ASSERT_FALSE(five.empty());
  window()->m_inpChat->SetValue(u"hi ");
  // The buttons count from 0 and the codes from 1, so button 4 is code 5. A tap appends the face
  // to what is typed and sends the line at once, without a tap on send.
  window()->m_ctrlChatEmoticon->OnClickEmoticon(4);  // the fifth face
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(Sent(0)["ChatMsg"], text::ToUtf8(u"[FFFFFF]hi " + five + u"[-]"));
  struct Row {
    std::u16string typed, sent;
  };
  // Codes outside 1 to 36 stay as typed. The first "@" decides for the whole text: in "x@y @05" it
  // starts no code, so the later one stays too, while in "@05 and @05" the code found there is
  // replaced in both places.
  for (const Row& r : std::vector<Row>{{u"a @00 b", u"a @00 b"},
                                       {u"a @37 b", u"a @37 b"},
                                       {u"x@y @05", u"x@y @05"},  // only the first "@" is read
                                       {u"@05 and @05", five + u" and " + five}}) {
    SCOPED_TRACE(text::ToUtf8(r.typed));
    const size_t n = server.Count("SendChat");
    Type(r.typed);
    ASSERT_EQ(server.Count("SendChat"), n + 1);
    EXPECT_EQ(Sent(n)["ChatMsg"], text::ToUtf8(u"[FFFFFF]" + r.sent + u"[-]"));
  }
}

TEST_F(ChatWindow, MannerPointsCountDownAndAskOnceAndADropIsReported) {
  club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::MannerPointCool, 125);
  club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::MannerPoint, 50);
  window()->UpdateControl();
  tw.RunFrame();
  // One frame has passed, so slightly less than 125 seconds are left; the label drops the fraction
  // and shows 124 seconds as 2:04. After another 65 seconds just under 60 remain, shown as 0:59.
  EXPECT_EQ(window()->m_lblMannerCool->text, u"2:04");
  EXPECT_EQ(window()->m_lblMannerPoint->text, u"50P");
  tw.RunFrames(60 * 65);
  EXPECT_EQ(window()->m_lblMannerCool->text, u"0:59");
  EXPECT_EQ(server.Count("UpdateMannerPoint"), 0u);
  // This takes the countdown past zero. The five seconds run after the reply would bring out a
  // request repeated while the timer stands at its end.
  tw.RunFrames(60 * 61);
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(60 * 5);
  EXPECT_EQ(server.Count("UpdateMannerPoint"), 1u);

  // A drop after the user's own report shows nothing; the next one is reported.
  trace.clear();
  window()->prevMP = 50;
  // The flag swallows one drop and is used up by it: going from 50 to 40 stays silent, going from
  // 40 to 30 shows the message.
  window()->bReported = true;
  club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::MannerPoint, 40);
  window()->UpdateControl();
  EXPECT_TRUE(Toasts().empty());
  club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::MannerPoint, 30);
  window()->UpdateControl();
  EXPECT_EQ(Toasts(), std::vector<std::string>{text::ToUtf8(dm()->GetClientMessage(u"receiveReport"))});
}

TEST_F(ChatWindow, OnlyANewChannelResetsTheCursorAndBringsThePollForward) {
  club()->SetLastChatID(500);
  // Setting a list value runs the same handling as a choice by the user, so choosing the current
  // channel again has to be recognised and must leave the cursor at 500.
  window()->m_popupListChannel->SetValue(window()->m_popupListChannel->items[0]);  // channel 1 again
  EXPECT_EQ(club()->GetLastChatID(), 500);
  window()->m_popupListChannel->SetValue(window()->m_popupListChannel->items[1]);
  EXPECT_EQ(club()->GetChannelID(), 2);
  EXPECT_EQ(club()->GetLastChatID(), 0);
}

TEST_F(ChatWindow, ATappedLineLooksUpItsSenderOrTheWhisperReceiver) {
  struct Row {
    bool rtl;
    std::u16string label;
    std::string name;  // ChatClubName asked; "" nothing
    bool whisper;
  };
  // The language sets the reading direction, not the text. Left to right the name ends at the
  // colon and starts after the colour tag, the nation code or a ">"; so "Me>Lakeside: psst" gives
  // Lakeside, the receiver. Right to left it starts after the colon and ends at "(", "<" or the
  // closing tag. A line without a colon has no name to look up.
  const std::vector<Row> rows = {
      {false, u"[FFFFFF](KR)Lakeside: hello", "Lakeside", false},
      {false, u"[5DF138](KR)Hillside: go", "Hillside", false},
      {false, u"[FF2400]Lakeside: psst", "Lakeside", false},  // a received whisper
      {false, u"[C8FF00]Me>Lakeside: psst", "Lakeside", true},  // a sent one: its receiver
      {false, u"[FFFFFF]no colon", "", false},
      {true, u"[FFFFFF]hello :Lakeside(KR)[-]", "Lakeside", false},
      {true, u"[C8FF00]psst :Lakeside<Me[-]", "Lakeside", true},
      {true, u"[FF2400]psst :Lakeside[-]", "Lakeside", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(text::ToUtf8(r.label));
    KVTDataManager::SetCurrentLang(r.rtl ? eDataString::IRI : eDataString::ENG);
    const size_t n = server.Count("ChatClubInfo");
    // The touch lands just right of the label's position: inside the name.
    engine::ui::InputRouter::SetTouchPosition({0.5f, 0});
    window()->SetClubInfo(r.label, {0, 0, 0});
    ASSERT_TRUE(RunUntilIdle());
    if (r.name.empty()) {
      EXPECT_EQ(server.Count("ChatClubInfo"), n);
      continue;
    }
    ASSERT_EQ(server.Count("ChatClubInfo"), n + 1);
    EXPECT_EQ(nlohmann::json::parse(server.Received("ChatClubInfo")[n].data.value_or("{}"))["ChatClubName"], r.name);
    // Checked for received lines as well, since the window is reused: a flag left over from a sent
    // whisper would mark the next sender wrongly.
    EXPECT_EQ(window()->m_bIsWisper, r.whisper);
  }
  // Left to right, a touch outside the name's width looks nothing up.
  KVTDataManager::SetCurrentLang(eDataString::ENG);
  const size_t n = server.Count("ChatClubInfo");
  engine::ui::InputRouter::SetTouchPosition({50, 0});
  window()->SetClubInfo(u"[FFFFFF](KR)Lakeside: hello", {0, 0, 0});
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(server.Count("ChatClubInfo"), n);
}

// Lines queued for the window show in the order queued, each row named by its line number; the
// window keeps the newest 100, whether the lines come in one frame or over several.
TEST_F(ChatWindow, TheWindowKeepsTheNewestHundredLinesInOrder) {
  KVTChattingManager* store = KVTChattingManager::inst();
  KVTGridExtention* grid = window()->m_grdOutput.Get();
  // The line counter need not stand at zero here, so row names are expected relative to its value
  // at the start.
  const unsigned start = window()->nLineCount;
  unsigned queued = 0;
  const auto queue = [&](unsigned n) {
    for (unsigned i = 0; i < n; ++i, ++queued) {
      const std::string t = "line " + std::to_string(queued);
      // Every tenth line comes with a badge and its "/3" prefix. The expected texts below have no
      // prefix, so the test also shows that badges stay with their own lines while old rows are
      // dropped.
      store->InsertPopupChatList(queued % 10 == 0 ? u"/3" + text::FromAscii(t) : text::FromAscii(t), {255, 255, 255, 255},
                                 queued % 10 == 0 ? 3 : 0);
    }
  };
  struct Step {
    std::vector<unsigned> frames;  // lines queued before each frame
    unsigned first, last;          // the lines shown afterwards
  };
  // Worked through: 3 + 150 lines are numbers 0 to 152, and the newest hundred are 53 to 152. The
  // last step brings 99 at once, one short of a full window, so exactly one older row, 156, has to
  // survive in front of them.
  const std::vector<Step> steps = {
      {{3}, 0, 2},
      {{150}, 53, 152},
      {{1}, 54, 153},
      {{1, 1, 1}, 57, 156},
      {{99}, 156, 255},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.last);
    for (unsigned n : step.frames) {
      queue(n);
      // A single frame empties the queue into the window, even when it holds 150 lines.
      tw.RunFrame();
    }
    EXPECT_TRUE(store->GetPopupChatList().empty());
    std::vector<std::string> names, expectedNames;
    std::vector<std::u16string> texts, expectedTexts;
    std::vector<bool> badges, expectedBadges;
    for (auto& row : grid->sceneObject()->children()) {
      if (KVTGridExtention::IsRemoved(row.get())) continue;
      auto* item = row->GetComponent<KVTCtrlItemChat>();
      names.push_back(row->name());
      texts.push_back(item->m_lblOutput->text);
      badges.push_back(item->m_sprEmoticon && item->m_sprEmoticon->sceneObject()->IsActive());
    }
    for (unsigned i = step.first; i <= step.last; ++i) {
      expectedNames.push_back(std::to_string(start + i));
      expectedTexts.push_back(u"[FFFFFF]line " + text::FromAscii(std::to_string(i)) + u"[-]");
      expectedBadges.push_back(i % 10 == 0);
    }
    EXPECT_EQ(names, expectedNames);
    EXPECT_EQ(texts, expectedTexts);
    EXPECT_EQ(badges, expectedBadges);
    // The counter goes up for lines that were pushed out too, so it exceeds the number of rows
    // kept.
    EXPECT_EQ(window()->nLineCount, start + step.last + 1);
  }
}

}  // namespace
}  // namespace kvt::test
