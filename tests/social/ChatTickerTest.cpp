// The chat ticker and its store against the local game server: the display line of every chat
// kind in both writing directions, the boast reader, the two polling phases, the one-line-per-
// frame showing, the block list, and the ticker's three rows with their badges.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cards/KVTBoastLine.h"
#include "club/KVTCardManager.h"
#include "data/KVTGlobal.h"
#include "engine/text/Text.h"
#include "localserver/CatalogueRows.h"
#include "server/ServerFixture.h"
#include "server/eKVTChatType.h"
#include "social/KVTSocialRegistry.h"
#include "social/chat/KVTChattingManager.h"
#include "social/chat/KVTCtrlChat.h"
#include "social/chat/KVTCtrlItemChat.h"

namespace kvt::test {
namespace {

namespace text = engine::text;
using T = eKVTChatType;

// Rows built with this sender id are expected in the own club's colours, so it has to equal the id
// of the club that the fixture logs in.
constexpr int kMe = 1234;  // the logged-in club
constexpr const char* kGrid = "ScreenRoot/KVTCtrlManager/Chat/View/Grid";

// Builds one chat row as JSON text of twelve fields, of which 1, 9 and 10 keep what ReplyRow gives
// a field that isn't listed. The nation is fixed to KR, so expected lines take their nation code
// from Nation(). Without a receiver the row carries id 0 and an empty name.
std::string ChatRow(int id, T type, int sender, const std::string& name, const std::string& msg, int receiver = 0,
                    const std::string& receiverName = "", int badge = 0) {
  return ReplyRow(12, {{0, std::to_string(id)},
                       {2, std::to_string(static_cast<int>(type))},
                       {3, std::to_string(sender)},
                       {4, name},
                       {5, "KR"},
                       {6, std::to_string(badge)},
                       {7, std::to_string(receiver)},
                       {8, receiverName},
                       {11, msg}});
}
// The rows are JSON text already, so they are spliced in unparsed. The prefix is a comma for any
// index above 0, which keeps the list valid for one row and gives "[]" for none.
std::string ChatReply(const std::vector<std::string>& rows, int param = 0) {
  std::string list = "[";
  for (size_t i = 0; i < rows.size(); ++i) list += (i ? "," : "") + rows[i];
  return TestGameServer::Envelope(13000000, 0, param, R"({"ChatInfo":["0"],"ChatList":)" + list + "]}");
}
// Takes the row through CChatList, the type that reads a ChatList object, so the tests get a
// record read by the production parser. If the parser yielded no record, at(0) would throw and
// fail the test.
CChat Record(const std::string& row) {
  return CChatList(nlohmann::json::parse(R"({"ChatList":[)" + row + "]}")).cChat.at(0);
}

class ChatTicker : public ServerFixture {
 protected:
  // The chatting manager is a singleton, so both of its lists are emptied after the login. The
  // tests count lines and compare whole queues, and leftovers would shift those results.
  void SetUp() override {
    kvt::social::Register();
    Login();
    RestoreChat();
    KVTChattingManager::inst()->RemoveAllChatList();
    KVTChattingManager::inst()->RemoveAllPopupChatList();
  }
  // The language is static state shared by all fixtures. TearDown also runs after a failed ASSERT,
  // so a test stopped in its right-to-left pass doesn't hand that language to the next one.
  void TearDown() override { KVTDataManager::SetCurrentLang(m_lang); }

  KVTCtrlChat* chat() { return cm()->GetCtrl<KVTCtrlChat>(eCtrl::Chat); }
  std::u16string Nation() { return dm()->GetNationCode(u"KR").szCode; }
  std::u16string Str(std::u16string_view category, std::u16string_view key) { return dm()->GetString(category, key); }

  // The ticker's rows: their names and labels, oldest first.
  std::vector<std::string> RowNames() {
    std::vector<std::string> out;
    // A removed row can still hang under the grid with the name kRemovedName, so rows are filtered
    // by name; counting the children would give too many.
    for (auto& row : tw.Find(kGrid)->children())
      if (row->name() != KVTGridExtention::kRemovedName) out.push_back(row->name());
    return out;
  }
  std::vector<std::u16string> RowTexts() {
    std::vector<std::u16string> out;
    for (auto& row : tw.Find(kGrid)->children())
      if (row->name() != KVTGridExtention::kRemovedName)
        out.push_back(row->GetComponent<KVTCtrlItemChat>()->m_lblOutput->text);
    return out;
  }
  // The chat window's queue without the system lines (the block-list toast shows there too).
  std::vector<std::u16string> WindowQueue() {
    std::vector<std::u16string> out;
    // The ticker tests don't open the chat window, so nothing takes lines out of this queue and it
    // can be read as the full history of what was shown.
    for (const sChat& line : KVTChattingManager::inst()->GetPopupChatList())
      if (!line.szText.starts_with(u"(SYS)")) out.push_back(line.szText);
    return out;
  }
  std::u16string Greeting(int channel) {
    return text::Format(Str(u"intro", u"channel"), dm()->GetString(u"channel", channel));
  }
  // The login has brought the user to the home screen; its standing controls, the ticker
  // among them, are shown again now that the ticker is in its slot.
  void GoHome() {
    // A failed ASSERT leaves this helper but not the test that called it; the caller runs on with
    // the failure recorded.
    ASSERT_EQ(pm()->GetCurPanel(), eKVTPanel::Home);
    cm()->UpdateCtrl(eKVTPanel::Home);
    tw.RunFrames(2);
  }
  // One ChatList request's field.
  std::string Asked(size_t i, const char* field) {
    // Both misses give a text that no expected number equals: "none" when fewer than i + 1 polls
    // arrived, "-1" when the request lacks the field. A failed comparison then tells which of the
    // two happened.
    const auto polls = server.Received("ChatList");
    if (i >= polls.size()) return "none";
    return std::to_string(nlohmann::json::parse(polls[i].data.value_or("{}")).value(field, -1));
  }

  // Read while the fixture is constructed, before SetUp and the test body, so it holds the
  // language from before any switch.
  eDataString m_lang = KVTDataManager::GetCurrentLang();
};

TEST_F(ChatTicker, EveryChatKindHasItsLineAndColourInBothDirections) {
  const std::u16string me = club()->GetClubName();
  const std::string meUtf8 = text::ToUtf8(me);
  struct Row {
    std::string row;
    std::u16string ltr, rtl;
    engine::Color32 color;
    int badge;
  };
  // A colour that no chat kind uses. GetChatString writes its colour through a reference, so
  // finding this value afterwards shows that a refused line left the caller's colour alone.
  const engine::Color32 untouched{1, 2, 3, 4};
  const std::u16string n = Nation();
  for (bool rtl : {false, true}) {
    // The language has to be set before the table is built, because both the notice label and the
    // direction of the line depend on it. That is why the table is rebuilt in each pass.
    KVTDataManager::SetCurrentLang(rtl ? eDataString::IRI : eDataString::ENG);
    const std::u16string notice = Str(u"chat", u"notice");  // shaped in the right-to-left language
    // The colour of a whisper depends on who sent it, and one between two other clubs gives no
    // line. Right to left the parts swap sides and ">" becomes "<", but the badge prefix stays in
    // front: badge 3 gives "/3(KR)Rival: hi" and "/3hi :Rival(KR)" for a nation code of KR. Kind 5
    // stands for a value that has no line.
    const std::vector<Row> rows = {
        {ChatRow(1, T::Normal, kMe, meUtf8, "hi"), u"(" + n + u")" + me + u": hi", u"hi :" + me + u"(" + n + u")",
         {0, 166, 255, 255}, 0},
        {ChatRow(1, T::Normal, 77, "Rival", "hi", 0, "", 3), u"/3(" + n + u")Rival: hi", u"/3hi :Rival(" + n + u")",
         {255, 255, 255, 255}, 3},
        {ChatRow(1, T::Association, kMe, meUtf8, "go"), u"(" + n + u")" + me + u": go", u"go :" + me + u"(" + n + u")",
         {93, 241, 56, 255}, 0},
        {ChatRow(1, T::Whisper, kMe, meUtf8, "psst", 77, "Rival"), me + u">Rival: psst", u"psst :Rival<" + me,
         {200, 255, 0, 255}, 0},
        {ChatRow(1, T::Whisper, kMe, meUtf8, "self", kMe, meUtf8), me + u">" + me + u": self",
         u"self :" + me + u"<" + me, {200, 255, 0, 255}, 0},
        {ChatRow(1, T::Whisper, 77, "Rival", "psst", kMe, meUtf8), u"Rival: psst", u"psst :Rival", {255, 36, 0, 255}, 0},
        {ChatRow(1, T::Whisper, 77, "Rival", "psst", 88, "Other"), u"", u"", untouched, 0},
        {ChatRow(1, T::Notice, 0, "", "maintenance"), notice + u"] maintenance", u"maintenance [" + notice,
         {217, 150, 44, 255}, 0},
        {ChatRow(1, T::SystemNotice, 0, "", "event"), notice + u"] event", u"event [" + notice, {217, 150, 44, 255}, 0},
        {ChatRow(1, static_cast<T>(5), 77, "Rival", "hi"), u"", u"", untouched, 0},
    };
    for (const Row& r : rows) {
      SCOPED_TRACE(r.row + (rtl ? " rtl" : " ltr"));
      engine::Color32 color = untouched;
      // Starts at -1 so that an expected 0 proves the badge was written. The refused lines expect
      // 0 as well: their badge is set although their colour is not.
      int badge = -1;
      EXPECT_EQ(KVTGlobal::GetChatString(Record(r.row), color, &badge), rtl ? r.rtl : r.ltr);
      EXPECT_EQ(color, r.color);
      EXPECT_EQ(badge, r.badge);
    }
  }
}

TEST_F(ChatTicker, BoastsReadTheirFieldsIntoTheirMessageOrGiveNothing) {
  // The table is indexed by the position number in a boast and is set here so that the colour tags
  // are known. Position 2 takes {0, 1, 0, 1} and gives [00FF00]MF, position 0 gives [FF0000]GK.
  KVTCardManager::inst()->m_PositionColor = {{1, 0, 0, 1}, {0, 0, 1, 1}, {0, 1, 0, 1}, {1, 1, 1, 1}};
  const auto msg = [&](int n) { return dm()->GetClientMessage(n); };
  const auto wrap = [](const std::u16string& s) { return u"[ffc000]" + s + u"[-]"; };
  // The boasts below carry the licence 12345, whose name is looked up under the player key 2345.
  const std::u16string player = u"[e4ff00]" + dm()->GetString(u"player", 2345) + u"[-]";
  const std::u16string shoes = u"[e4ff00]" + dm()->GetString(u"item", 2) + u"[-]";
  struct Row {
    std::u16string message;
    std::u16string line;
  };
  // The tag picks the client message: type0 gives 58, type1 59, type2 60 and type3 61. In
  // "type1,Club,Boots+7,2,2,7" the numbers are position 2, wear slot 2 and the grade shown as +7.
  // The first row goes through MakeBoastLine because its club name contains the separator; the
  // others are written out by hand. One unreadable field makes the whole boast an empty line.
  const std::vector<Row> rows = {
      // A club name holding a comma and a backslash reads back whole.
      {cards::MakeBoastLine(2, {u"A,B\\C", u"S", u"12345"}),
       wrap(text::Format(msg(60), u"[00fff0]A,B\\C[-]", u"[ff3c00]S[-]", player))},
      {u"type0,Club,A,12345,4", wrap(text::Format(msg(58), u"[00fff0]Club[-]", u"[ff3c00]A[-]", player, u"[FF0000]+4[-]"))},
      {u"type1,Club,Boots+7,2,2,7",
       wrap(text::Format(msg(59), u"[00fff0]Club[-]", u"Boots+7", u"[00FF00]MF[-]", shoes, u"[FF0000]+7[-]"))},
      {u"type3,Club,Boots,0,2", wrap(text::Format(msg(61), u"[00fff0]Club[-]", u"Boots", u"[FF0000]GK[-]", shoes))},
      {u"type0,Club,A", u""},          // two fields where four are needed
      {u"type9,Club,A,12345", u""},    // no such tag
      {u"type2,Club,A,12a45", u""},    // a licence that is no number
      {u"type1,Club,Boots,4,2,7", u""},  // a position outside GK..ST
      {u"type3,Club,Boots,2,x", u""},  // a wear slot that is no number
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(text::ToUtf8(r.message));
    engine::Color32 color{1, 2, 3, 4};
    const std::string row = ChatRow(1, T::Boast, 77, "Club", text::ToUtf8(r.message));
    EXPECT_EQ(KVTGlobal::GetChatString(Record(row), color), r.line);
    // The colour is checked for readable boasts alone; what a refused one leaves in it is not laid
    // down here.
    if (!r.line.empty()) {
      EXPECT_EQ(color, (engine::Color32{255, 255, 255, 255}));
    }
  }
}

TEST_F(ChatTicker, TheFirstPollAsksChannelOneFiftyRowsBeforeTheCursor) {
  // The reply has no rows, so the cursors set below aren't moved on by chat ids from the server.
  server.AnswerJson("ChatList", ChatReply({}));
  GoHome();
  ASSERT_TRUE(RunUntilReceived("ChatList", 1));
  for (int last : {0, 50, 120}) {
    SCOPED_TRACE(last);
    // Lets requests of the round before finish, so that `before` is also the index of the next
    // poll.
    ASSERT_TRUE(RunUntilIdle());
    const size_t before = server.Count("ChatList");
    // Hiding and showing the ticker puts it back into its first phase. The cursor is changed while
    // it is hidden, so the poll that follows reads the new value: 120 asks from 70, while 50 and 0
    // both ask from 0 because the start is held at zero.
    cm()->SetShown(eCtrl::Chat, false);
    club()->SetLastChatID(last);
    cm()->SetShown(eCtrl::Chat, true);
    ASSERT_TRUE(RunUntilReceived("ChatList", before + 1));
    EXPECT_EQ(Asked(before, "PrevChatID"), std::to_string(std::max(last - 50, 0)));
    EXPECT_EQ(Asked(before, "ChannelID"), "1");
  }
  // No poll on the login screens.
  cm()->SetShown(eCtrl::Chat, false);
  ASSERT_TRUE(RunUntilIdle());
  const size_t before = server.Count("ChatList");
  pm()->SetCurPanel(eKVTPanel::Login);
  tw.RunFrames(2);
  cm()->SetShown(eCtrl::Chat, true);
  // Ten seconds at 60 frames a second, well past the four-second polling interval, so a poll that
  // was merely late would show up in the count.
  tw.RunFrames(600);
  EXPECT_EQ(server.Count("ChatList"), before);
}

TEST_F(ChatTicker, TheFirstBatchShowsAtOnceThenOneLinePerFrameFromTheClubsChannel) {
  dm()->SetCutout(u"Spammer");
  // The first batch opens with a whisper between two other clubs, which moves the cursor but gives
  // no line. The second holds a repeated id and a blocked sender between two good rows. The last
  // reply is empty, so a third poll adds nothing to the counts.
  server.AnswerSequence(
      "ChatList",
      {ServerReply::Json(ChatReply({ChatRow(201, T::Whisper, 77, "Rival", "psst", 88, "Other"),
                                    ChatRow(202, T::Boast, 77, "Rival", "type2,Rival,S,12345"),
                                    ChatRow(203, T::Normal, 77, "Rival", "first")})),
       ServerReply::Json(ChatReply({ChatRow(204, T::Normal, 77, "Rival", "a"), ChatRow(204, T::Normal, 77, "Rival", "a"),
                                    ChatRow(205, T::Normal, 66, "Spammer", "buy"),
                                    ChatRow(206, T::Normal, 77, "Rival", "b")})),
       ServerReply::Json(ChatReply({}))});
  GoHome();
  ASSERT_TRUE(RunUntil([&] { return club()->GetLastChatID() == 203; }));
  tw.RunFrame();
  const std::u16string boast = u"[ffc000]" +
                               text::Format(dm()->GetClientMessage(60), u"[00fff0]Rival[-]", u"[ff3c00]S[-]",
                                            u"[e4ff00]" + dm()->GetString(u"player", 2345) + u"[-]") +
                               u"[-]";
  const std::u16string first = u"(" + Nation() + u")Rival: first";
  // The dropped whisper moved the cursor too; the greeting followed the batch.
  EXPECT_EQ(WindowQueue(), (std::vector<std::u16string>{boast, first, Greeting(1), Str(u"intro", u"greeting"),
                                                        text::Format(Str(u"intro", u"caution"),
                                                                     int64_t{club()->GetMannerPoint()})}));
  // Five lines were shown and the ticker keeps the newest three, so its first row is the third
  // line, the channel greeting. The ticker wraps it in a colour tag that the window's queue
  // doesn't have.
  EXPECT_EQ(RowTexts().size(), 3u);
  EXPECT_EQ(RowTexts().front(), u"[FF9600]" + Greeting(1) + u"[-]");

  // The second poll: the club's channel from the cursor, 4 s after the first one's reply,
  // and not while the loading indicator shows.
  cm()->SetShown(eCtrl::Loading, true);
  // Six seconds pass, more than the polling interval, so the loading indicator is what holds the
  // second poll back.
  tw.RunFrames(360);
  EXPECT_EQ(server.Count("ChatList"), 1u);
  cm()->SetShown(eCtrl::Loading, false);
  ASSERT_TRUE(RunUntilReceived("ChatList", 2));
  EXPECT_EQ(Asked(1, "PrevChatID"), "203");
  EXPECT_EQ(Asked(1, "ChannelID"), std::to_string(club()->GetChannelID()));
  ASSERT_TRUE(RunUntil([&] { return club()->GetLastChatID() == 204; }));
  EXPECT_EQ(WindowQueue().back(), u"(" + Nation() + u")Rival: a");
  // One frame is enough to pass over the repeated 204 and the blocked 205 and still show 206: rows
  // that give no line don't use up a frame.
  tw.RunFrame();
  EXPECT_EQ(WindowQueue().back(), u"(" + Nation() + u")Rival: b");
  tw.RunFrames(3);
  EXPECT_EQ(WindowQueue().size(), 7u) << "the repeated row once, the blocked sender never";
  EXPECT_EQ(club()->GetLastChatID(), 206);
}

TEST_F(ChatTicker, TheTickerKeepsThreeRowsAndShowsABadgeOnlyForALineBuiltWithOne) {
  GoHome();
  KVTCtrlChat* ticker = chat();
  // The badge number is passed beside the text, and that decides whether "/3" is a prefix to cut
  // off. The next line also starts with a slash and a digit but comes without a badge, so its text
  // stays whole. Colours become hexadecimal tags without their alpha: {200, 255, 0, 255} gives
  // [C8FF00].
  ticker->InsertText(u"/3(KR)Rival: hi", {255, 255, 255, 255}, 3);
  ticker->InsertText(u"/5abc>Rival: hi", {200, 255, 0, 255});  // a club named "/5abc"
  ticker->InsertText(u"two", {255, 255, 255, 255});
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"0", "1", "2"}));
  EXPECT_EQ(RowTexts(), (std::vector<std::u16string>{u"[FFFFFF](KR)Rival: hi[-]", u"[C8FF00]/5abc>Rival: hi[-]",
                                                      u"[FFFFFF]two[-]"}));
  const auto badge = [&](const std::string& row) { return tw.Find(std::string(kGrid) + "/" + row + "/Emoticon"); };
  EXPECT_TRUE(badge("0")->IsActive());
  EXPECT_EQ(badge("0")->GetComponent<engine::ui::SheetImage>()->spriteName, "Icon_BadgeS3");
  EXPECT_FALSE(badge("1")->IsActive());
  // The fourth row pushes out row "0" and is named "3": names count on and aren't reused.
  ticker->InsertText(u"three", {255, 255, 255, 255});
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(ChatTicker, TheStoreKeepsTheNewestHundredRowsAndLines) {
  nlohmann::json rows = nlohmann::json::array();
  for (int id = 1; id <= 300; ++id) rows.push_back(nlohmann::json::parse(ChatRow(id, T::Normal, 77, "Rival", "x")));
  KVTChattingManager* store = KVTChattingManager::inst();
  // One insertion of 300 rows already leaves the newest hundred, ids 201 to 300.
  store->InsertChatList(CChatList(nlohmann::json{{"ChatList", rows}}));
  ASSERT_EQ(store->GetChatList().size(), 100u);
  EXPECT_EQ(store->GetChatList().front().GetInt(eKVTMSGChat::ChatID), 201);
  for (int i = 0; i < 150; ++i) store->InsertPopupChatList(text::FromAscii(std::to_string(i)), {});
  store->RemovePopupChatList();
  ASSERT_EQ(store->GetPopupChatList().size(), 100u);
  EXPECT_EQ(store->GetPopupChatList().front().szText, u"50");
}

}  // namespace
}  // namespace kvt::test
