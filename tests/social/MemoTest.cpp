// Memos against the local game server: rows with read and delete, the compose popup's
// recipients and refusals, the reading popup's reply and delete.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/text/Text.h"
#include "engine/ui/HitBox.h"
#include "server/ServerFixture.h"
#include "social/KVTSocialRegistry.h"
#include "social/mail/KVTCtrlItemMemo.h"
#include "social/mail/KVTCtrlPopupEMail.h"
#include "social/mail/KVTCtrlPopupEMailRead.h"
#include "social/mail/KVTCtrlPopupMemo.h"

namespace kvt::test {
namespace {

namespace text = engine::text;

// Drives the memo list, the compose popup and the reading popup as one chain: the list opens a
// memo in the reader, the reader replies through the compose popup or deletes through the list.
// Replies are scripted before the action that asks for them, and the frames then run until the
// server is idle. Deleted rows are hidden rather than removed, so the tests look at a row's active
// state. The last tests cover what happens when a delete is refused or dropped.
class Memos : public ServerFixture {
 protected:
  void SetUp() override {
    kvt::social::Register();
    server.AnswerCatalogue();
    Login();
    tw.RunFrames(2);
    trace.clear();
  }
  KVTCtrlPopupMemo* list() { return cm()->GetCtrl<KVTCtrlPopupMemo>(eCtrl::PopupMemoList); }
  KVTCtrlPopupEMail* compose() { return cm()->GetCtrl<KVTCtrlPopupEMail>(eCtrl::PopupMemoSend); }
  KVTCtrlPopupEMailRead* reader() { return cm()->GetCtrl<KVTCtrlPopupEMailRead>(eCtrl::PopupMemoRead); }
  // Each memo is four strings: id, club id, sender and time. The club id is a fixed 77 because the
  // tests that need one take it from the detail reply instead.
  static std::string ListReply(const std::vector<std::pair<int, std::string>>& memos) {
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& [id, sender] : memos) rows.push_back({std::to_string(id), "77", sender, "2026-12-27 10:00"});
    return TestGameServer::Envelope(162000000, 0, 0, nlohmann::json({{"MemoList", rows}}).dump());
  }
  // Unlike the list, the detail is one flat array of four strings, not an array of rows.
  static std::string DetailReply(int id, int clubID, const std::string& sender, const std::string& body) {
    return TestGameServer::Envelope(
        164000000, 0, 0,
        nlohmann::json({{"MemoDetail", {std::to_string(id), std::to_string(clubID), sender, body}}}).dump());
  }
  // SetPopup only sends the request here; the popup shows once the reply has been handled, so
  // callers may use the rows only after this returns.
  void OpenList(const std::vector<std::pair<int, std::string>>& memos) {
    server.AnswerJson("MemoList", ListReply(memos));
    list()->SetPopup();
    ASSERT_TRUE(RunUntilIdle());
    tw.RunFrames(2);
  }
  // Goes through the list's own read action, as a tap on the row does, so the list should be open
  // with that id. The reader then shows what the scripted detail says, which need not match the
  // row.
  void Read(int id, int clubID, const std::string& sender, const std::string& body = "hi") {
    server.AnswerJson("ReadMemo", DetailReply(id, clubID, sender, body));
    list()->OnClickMemoGet(id);
    ASSERT_TRUE(RunUntilIdle());
  }
  engine::SceneObject* Row(int id) { return list()->m_ctrlView->GetListItem(id); }
  // Returns a null value when there is no request at that index, so a missing request turns into a
  // failed comparison and not a read past the end.
  nlohmann::json Sent(const char* kind, size_t i = 0) {
    const auto all = server.Received(kind);
    return i < all.size() ? nlohmann::json::parse(all[i].data.value_or("{}")) : nlohmann::json();
  }
  // The recipient counts as locked when its input no longer takes taps; the text in it can still
  // be set by code.
  bool Locked() { return !compose()->m_inpClubName->sceneObject()->GetComponent<engine::ui::HitBox>()->enabled(); }
};

TEST_F(Memos, RowsShowTimeAndSenderAndTheAlarmIsClearedEvenForAnEmptyList) {
  for (bool empty : {true, false}) {
    SCOPED_TRACE(empty);
    club()->bInitAlarm = true;  // an alarm record has arrived
    // Set again on every pass, because the pass before has already cleared it to 0. The empty list
    // comes first to show that the clearing does not depend on having rows.
    club()->m_cMyAlram.SetText(eKVTMSGMyClubAlarm::Memo, u"1");
    const size_t asked = server.Count("UpdateMyClubAlarm");
    OpenList(empty ? std::vector<std::pair<int, std::string>>{} : std::vector<std::pair<int, std::string>>{{31, "Alpha FC"}});
    EXPECT_TRUE(cm()->IsShown(eCtrl::PopupMemoList));
    EXPECT_EQ(club()->m_cMyAlram.GetText(eKVTMSGMyClubAlarm::Memo), u"0");
    EXPECT_EQ(server.Count("UpdateMyClubAlarm"), asked + 1);
    if (!empty) {
      auto* item = Row(31)->GetComponent<KVTCtrlItemMemo>();
      EXPECT_EQ(item->m_lblContent1->text, u"2026-12-27 10:00");
      EXPECT_EQ(item->m_lblContent2->text, u"Alpha FC");
      EXPECT_EQ(item->m_lblDash->text, u"[999999]-[-]");
      EXPECT_EQ(item->GetItemName(), u"Alpha FC");
      EXPECT_EQ(item->GetCategory(), 3);
      // The delete button carries the memo's id, which is how a tap on it knows its row.
      EXPECT_EQ(item->m_btnDel->parameter, 31);
    }
    list()->OnClickExit();
    tw.RunFrame();
  }
}

TEST_F(Memos, TheComposePopupRefusesOnlyAnEmptyText) {
  struct Row {
    std::u16string to, body;
    bool sent;
  };
  // An empty recipient is sent on for the server to judge; only an empty body stops the request on
  // this side.
  const std::vector<Row> rows = {{u"Rival", u"", false}, {u"", u"hello", true}, {u"Rival", u"hello", true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(text::ToUtf8(r.to + u"|" + r.body));
    trace.clear();
    const size_t before = server.Count("SendMemo");
    compose()->SetPopup(-1, u"");
    compose()->m_inpClubName->SetValue(r.to);
    compose()->m_inpContents->SetValue(r.body);
    compose()->OnClickSend();
    ASSERT_TRUE(RunUntilIdle());
    ASSERT_EQ(server.Count("SendMemo"), before + (r.sent ? 1 : 0));
    if (r.sent) {
      // The count before the tap is also the index of the new request: the first accepted memo is
      // read at 0, the second at 1.
      EXPECT_EQ(Sent("SendMemo", before)["ReceiveClubName"], text::ToUtf8(r.to));
      EXPECT_EQ(Sent("SendMemo", before)["Text"], text::ToUtf8(r.body));
      EXPECT_FALSE(cm()->IsShown(eCtrl::PopupMemoSend));  // closed by the success
      EXPECT_EQ(compose()->m_inpContents->value(), u"");
    } else {
      EXPECT_EQ(Toasts(), std::vector<std::string>{Utf8(dm()->GetString(u"label", u"memoContent"))});
      // A refused send leaves the popup open, so it is closed by hand before the next row.
      compose()->OnClickExit();
    }
  }
}

TEST_F(Memos, AFailedSendKeepsThePopupAndItsTexts) {
  // Result 5 makes the reply a failure. Only a success closes the popup and empties the text, so
  // the user can try again without typing it anew.
  server.AnswerJson("SendMemo", TestGameServer::Envelope(163000000, 5));
  compose()->SetPopup(77, u"Rival");
  compose()->m_inpContents->SetValue(u"hello");
  compose()->OnClickSend();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(cm()->IsShown(eCtrl::PopupMemoSend));
  EXPECT_EQ(compose()->m_inpClubName->value(), u"Rival");
  EXPECT_EQ(compose()->m_inpContents->value(), u"hello");
  EXPECT_EQ(Toasts(), std::vector<std::string>{Utf8(dm()->GetClientMessage(u"errSendMemo"))});
}

TEST_F(Memos, RepliesLockTheRecipientAndTheListsComposeLeavesItFree) {
  OpenList({{31, "Alpha FC"}, {32, "Notice"}});
  struct Row {
    int id, clubID;
    std::string sender;
    std::u16string recipient;
  };
  // A memo whose club id is 0 has no club to answer, so the reply is addressed with a fixed text
  // instead of the sender's name "Notice". The recipient is locked in both cases.
  const std::vector<Row> rows = {{31, 501, "Alpha FC", u"Alpha FC"}, {32, 0, "Notice", u"모두에게"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.sender);
    Read(r.id, r.clubID, r.sender);
    ASSERT_TRUE(cm()->IsShown(eCtrl::PopupMemoRead));
    reader()->OnClickReply();
    EXPECT_FALSE(cm()->IsShown(eCtrl::PopupMemoRead));
    EXPECT_TRUE(cm()->IsShown(eCtrl::PopupMemoSend));
    EXPECT_EQ(compose()->m_inpClubName->value(), r.recipient);
    EXPECT_TRUE(Locked());
    compose()->OnClickExit();
    tw.RunFrame();
  }
  // Follows two locked replies on purpose: the same popup is used again and must come up empty and
  // unlocked.
  list()->OnClickSend();
  EXPECT_TRUE(cm()->IsShown(eCtrl::PopupMemoSend));
  EXPECT_EQ(compose()->m_inpClubName->value(), u"");
  EXPECT_FALSE(Locked());
}

TEST_F(Memos, DeletingFromTheReaderHidesTheRowAndAnUnknownIdSendsNothing) {
  OpenList({{31, "Alpha FC"}, {32, "Beta"}});
  Read(31, 501, "Alpha FC");
  reader()->OnClickDelete();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_FALSE(cm()->IsShown(eCtrl::PopupMemoRead));
  ASSERT_EQ(server.Count("DeleteMemo"), 1u);
  EXPECT_EQ(Sent("DeleteMemo")["MemoID"], 31);
  // The row is still in the list, only inactive, so looking it up after the delete still works.
  EXPECT_FALSE(Row(31)->IsActive());
  EXPECT_TRUE(Row(32)->IsActive());
  // No row has id 99, so the request count stays at 1.
  list()->OnClickMemoDel(99);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(server.Count("DeleteMemo"), 1u);
}

TEST_F(Memos, ARefusedDeleteShowsItsRowAgain) {
  OpenList({{31, "Alpha FC"}});
  server.AnswerJson("DeleteMemo", TestGameServer::Envelope(165000000, 4));
  list()->OnClickMemoDel(31);
  // Checked before any frame runs: the row is hidden at the tap, without waiting for the server.
  // Result 4 then brings it back.
  EXPECT_FALSE(Row(31)->IsActive());
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(Row(31)->IsActive());
}

TEST_F(Memos, AMemosMarkupIsShownAsTyped) {
  OpenList({{31, "Alpha FC"}});
  Read(31, 501, "Alpha FC", "[FF0000]red[-] text");
  EXPECT_EQ(reader()->m_lblContents->text, u"[FF0000]red[-] text");
  // The text alone would look the same with parsing on, so the flag is checked too.
  EXPECT_FALSE(reader()->m_lblContents->parseMarkup);
}

// Another club's name cannot restyle its row: the name shows whole, in the sender colour.
TEST_F(Memos, ASendersMarkupIsShownAsTypedInTheRow) {
  const engine::Color orange = engine::Color32{255, 96, 43, 255}.ToColor();
  const std::vector<std::string> names = {"[ff0000]x", "[-]tail", "a[00ff00ff]b[-]c", "Plain FC"};
  std::vector<std::pair<int, std::string>> memos;
  for (size_t i = 0; i < names.size(); ++i) memos.push_back({static_cast<int>(40 + i), names[i]});
  OpenList(memos);
  for (const auto& [id, name] : memos) {
    SCOPED_TRACE(name);
    auto* item = Row(id)->GetComponent<KVTCtrlItemMemo>();
    const auto runs = item->m_lblContent2->coloredRuns();
    // "a[00ff00ff]b[-]c" would split into three runs if its tags were read, so a single run with
    // the full name rules that out.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(text::ToUtf8(runs[0].text), name);
    EXPECT_EQ(runs[0].color, orange);
    EXPECT_EQ(item->m_lblDash->text, u"[999999]-[-]");
    EXPECT_EQ(item->GetItemName(), text::FromUtf8(name));
  }
}

// Two deletes tapped at once: the second is dropped by the transport while the first is out, so
// its row comes back; the first one's reply applies to the first row only.
TEST_F(Memos, ADroppedDeleteShowsItsRowAgainAndTheRepliesKeepTheirRows) {
  OpenList({{31, "Alpha FC"}, {32, "Beta"}});
  // The first reply is held back by 0.2 so that the second delete is tapped while the first is
  // out. The dropped delete never reaches the server, so the second reply, a refusal, stays unused
  // until memo 32 is tried again.
  server.AnswerSequence("DeleteMemo", {ServerReply::Json(TestGameServer::Envelope(165000000, 0), 0.2),
                                       ServerReply::Json(TestGameServer::Envelope(165000000, 4))});
  list()->OnClickMemoDel(31);
  list()->OnClickMemoDel(32);
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(2);
  EXPECT_EQ(server.Count("DeleteMemo"), 1u);
  EXPECT_EQ(Sent("DeleteMemo")["MemoID"], 31);
  EXPECT_FALSE(Row(31)->IsActive());
  EXPECT_TRUE(Row(32)->IsActive());
  // An id left here could tie a later reply to the wrong row, so both the answered and the dropped
  // delete must be gone from the list.
  EXPECT_TRUE(list()->m_listDeleting.empty());
  // Tried again, the delete goes out; its refusal shows that row, not the one deleted before.
  list()->OnClickMemoDel(32);
  EXPECT_FALSE(Row(32)->IsActive());
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(server.Count("DeleteMemo"), 2u);
  EXPECT_TRUE(Row(32)->IsActive());
  EXPECT_FALSE(Row(31)->IsActive());
}

}  // namespace
}  // namespace kvt::test
