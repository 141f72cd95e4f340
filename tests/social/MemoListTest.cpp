// The memo list popup, registered from the social folder, driven as a user does against the
// local game server: opening it sends MemoList, the reply reaches the popup through its route,
// the popup shows over its blocker with one row per memo, and leaves with its blocker.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "server/ServerFixture.h"
#include "shell/KVTReplyList.h"
#include "social/mail/KVTCtrlPopupMemo.h"
#include "social/KVTSocialRegistry.h"

namespace kvt::test {
namespace {

constexpr const char* kPopup = "ScreenRoot/KVTCtrlManager/PopupMemoList";

// The server fixture's world was built with every subsystem registered (the test world's
// default); its reset of the reply routes is undone by registering the social ones again.
class MemoList : public ServerFixture {
 protected:
  void SetUp() override {
    kvt::social::Register();
    Login();
    pm()->SetCurPanel(eKVTPanel::Mail);
    tw.RunFrames(2);
  }

  KVTCtrlPopupMemo* popup() { return cm()->GetCtrl<KVTCtrlPopupMemo>(eCtrl::PopupMemoList); }

  // A MemoList reply with one row per (id, sender).
  static std::string Reply(const std::vector<std::pair<int, std::string>>& memos, int result = 0) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [id, sender] : memos)
      list.push_back({std::to_string(id), std::to_string(id + 1000), sender, "2026-12-27 10:00"});
    return TestGameServer::Envelope(162000000, result, 0, nlohmann::json({{"MemoList", list}}).dump());
  }

  // The user opens the memo list; the frames run until its reply has been handled.
  void Open() {
    popup()->SetPopup();
    ASSERT_TRUE(RunUntilIdle());
    tw.RunFrames(2);
  }
  std::vector<std::string> RowNames() {
    std::vector<std::string> names;
    for (auto& row : tw.Find(std::string(kPopup) + "/grdMemo/View/Grid")->children())
      if (row->name() != "remove") names.push_back(row->name());
    return names;
  }
};

TEST_F(MemoList, OpeningSendsTheRequestAndTheReplyFillsThePopupOverItsBlocker) {
  server.AnswerJson("MemoList", Reply({{31, "Alpha FC"}, {7, "Beta United"}}));
  ASSERT_NE(popup(), nullptr);
  EXPECT_FALSE(cm()->IsShown(eCtrl::PopupMemoList));
  Open();

  ASSERT_EQ(server.Count("MemoList"), 1u);
  const ServerRequest request = server.Received("MemoList")[0];
  EXPECT_EQ(request.Field("Message"), "162000000");
  EXPECT_TRUE(request.Has("LoginKey"));
  EXPECT_FALSE(request.Has("Data"));  // no parameters

  EXPECT_TRUE(cm()->IsShown(eCtrl::PopupMemoList));
  EXPECT_EQ(cm()->m_mapCollider.Count(), 1u);
  EXPECT_NE(tw.Find(std::string(kPopup) + "/Collider"), nullptr);
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"31", "7"}));
  EXPECT_EQ(tw.ReadLabel(std::string(kPopup) + "/grdMemo/View/Grid/7/lblContent2"), u"Beta United");
  EXPECT_EQ(tw.ReadLabel(std::string(kPopup) + "/grdMemo/View/Grid/7/lblDash"), u"[999999]-[-]");
  EXPECT_TRUE(Toasts().empty());
}

TEST_F(MemoList, AnEmptyListStillShowsThePopup) {
  server.AnswerJson("MemoList", Reply({}));
  Open();
  EXPECT_TRUE(cm()->IsShown(eCtrl::PopupMemoList));
  EXPECT_TRUE(RowNames().empty());
}

// A failed reply gets the standard handling only (the toast of its result code, of which the
// memo list has none with a text): the popup stays closed.
TEST_F(MemoList, AFailedReplyOpensNoPopup) {
  server.AnswerJson("MemoList", Reply({{1, "Alpha FC"}}, 3));
  Open();
  EXPECT_FALSE(cm()->IsShown(eCtrl::PopupMemoList));
  EXPECT_TRUE(cm()->m_mapCollider.IsEmpty());
  EXPECT_TRUE(popup()->m_listMemo.empty());
}

// The exit button, a tap on the blocker and the back key each close the popup with its blocker
// and empty it; afterwards the back key belongs to the screen again.
TEST_F(MemoList, EveryWayOutTakesTheBlockerAlong) {
  const std::function<void()> ways[] = {
      [&] { tw.Tap(std::string(kPopup) + "/btnExit"); },
      [&] { tw.Tap(std::string(kPopup) + "/Collider"); },
      [&] {
        tw.PressBack();
        tw.RunFrame();
      },
  };
  server.AnswerJson("MemoList", Reply({{31, "Alpha FC"}}));
  for (size_t i = 0; i < std::size(ways); ++i) {
    SCOPED_TRACE(i);
    Open();
    ASSERT_TRUE(cm()->IsShown(eCtrl::PopupMemoList));
    ways[i]();
    tw.RunFrame();
    EXPECT_FALSE(cm()->IsShown(eCtrl::PopupMemoList));
    EXPECT_TRUE(cm()->m_mapCollider.IsEmpty());
    EXPECT_TRUE(popup()->m_listMemo.empty());
    EXPECT_TRUE(RowNames().empty());
    EXPECT_EQ(pm()->GetCurPanel(), eKVTPanel::Mail);
  }
  tw.PressBack();
  tw.RunFrame();
  EXPECT_EQ(pm()->GetCurPanel(), eKVTPanel::Home);
}

TEST_F(MemoList, ANewListWhileOpenReplacesTheRows) {
  server.AnswerSequence("MemoList", {ServerReply::Json(Reply({{1, "A"}, {2, "B"}})), ServerReply::Json(Reply({{3, "C"}}))});
  Open();
  Open();
  EXPECT_EQ(RowNames(), std::vector<std::string>{"3"});
  EXPECT_EQ(popup()->m_listMemo.size(), 1u);
  EXPECT_EQ(cm()->m_mapCollider.Count(), 1u);
}

// A list of another type handed to the popup leaves an error line naming both types and
// changes nothing.
TEST_F(MemoList, AListOfAnotherTypeIsRefusedWithALogLine) {
  LogCapture log;
  popup()->SetList(KVTMakeReplyList(CFriendList{}));
  tw.RunFrame();
  EXPECT_FALSE(cm()->IsShown(eCtrl::PopupMemoList));
  EXPECT_TRUE(log.Contains("KVTCtrlPopupMemo.SetList: expects CMemoList, got CFriendList")) << log.Dump();
  popup()->SetList(std::any{});
  EXPECT_TRUE(log.Contains("got nothing")) << log.Dump();
}

}  // namespace
}  // namespace kvt::test
