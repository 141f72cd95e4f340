// The friends screen's Invite tab against the local game server and a scripted messenger: the
// page load and its pager, the rows and their pictures, the invitation and its reward, and
// messenger pages that are malformed, late or never come.
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "club/DownloadTextureEmblem.h"
#include "device/ScriptedActivity.h"
#include "localserver/CatalogueRows.h"
#include "modes/ModesFixture.h"
#include "platform/KVTPlatformScene.h"
#include "platform/KVTPomelManager.h"
#include "shell/KVTCtrlPage.h"
#include "social/KVTSocialRegistry.h"
#include "social/friends/KVTCtrlItemPomelFriend.h"
#include "social/friends/KVTPanelFriend.h"
#include "support/TestPictureServer.h"

namespace kvt::test {
namespace {

using engine::text::Format;
using json = nlohmann::json;

// A messenger friend page: `count` friends numbered from `first`, and the total as the
// messenger writes it (a text).
json Page(int total, int first, int count, const std::string& thumbnail = "") {
  // Starts as an empty array, so a count of 0 still writes `[]`; a plain json value would stay
  // null until the first push.
  json friends = json::array();
  for (int i = first; i < first + count; ++i) {
    const std::string n = std::to_string(i);
    friends.push_back({{"UserID", "u" + n},
                       {"UserUUID", "uuid-" + n},
                       {"ServiceUserID", "s" + n},
                       {"AppRegistered", "false"},
                       {"Nickname", "Pal " + n},
                       {"ThumbnailImage", thumbnail},
                       {"TalkOs", "android"},
                       {"AllowedMsg", "true"}});
  }
  // The total is given apart from the rows, so one slice of a longer list can be described:
  // Page(120, 100, 20) holds u100 to u119 and still announces 120 friends.
  return {{"Success", "0"}, {"FriendsList", friends}, {"FriendsTotalCount", std::to_string(total)}};
}

// Tests go through Open, ChooseInvite and Deliver in that order, because the tab must have asked
// for a page before the scripted answer is posted. Nothing answers the page request by itself, so
// a test that leaves out Deliver keeps the screen waiting.
class FriendInvite : public ModesFixture {
 protected:
  std::shared_ptr<device::ScriptedActivity> act = std::make_shared<device::ScriptedActivity>();

  FriendInvite() {
    device::Activity::Provide(act);
    tw.world().Build([&] { kvt::platform::BuildPlatform(tw.world()); });
    tw.RunFrame();
  }
  // Undoes what would outlive the fixture: the provided activity, and the static picture settings
  // that a picture test may have changed.
  ~FriendInvite() override {
    device::Activity::TakeProvided();
    DownloadTextureEmblem::m_settings = KVTPictureSettings{};
  }
  // The server's friend list is empty by default, so rows seen on the Invite tab come from the
  // messenger alone. A test that needs server friends calls Answer again before Open.
  void SetUp() override {
    kvt::social::Register();
    Ready(50, 50, 10);
    Answer(eKVTMessage::FriendList, {{"FriendList", json::array()}});
  }

  KVTPanelFriend* screen() { return pm()->GetPanel<KVTPanelFriend>(eKVTPanel::Friend); }
  KVTCtrlList* pomelList() { return screen()->m_ctrlViewPomel.Get(); }

  // The friends screen shown at its first tab.
  void Open() {
    pm()->SetCurPanel(eKVTPanel::Friend);
    ASSERT_TRUE(RunUntilReceived("FriendList", server.Count("FriendList") + 1));
    ASSERT_TRUE(RunUntilIdle());
    tw.RunFrames(2);
  }
  // The Invite tab chosen: one page asked of the messenger.
  void ChooseInvite() {
    // The count is taken before the click and compared right after it with no frame between, so
    // the click itself has to send exactly one request. This also works when a test chooses the
    // tab repeatedly.
    const size_t asked = act->Count("PomelFriendsList");
    screen()->OnClickTab(3);
    ASSERT_EQ(act->Count("PomelFriendsList"), asked + 1);
  }
  // The messenger's answer to the page asked.
  void Deliver(const json& page) {
    act->Post(KVTPomelManager::kTypeName, "PomelFriendsList", engine::text::FromUtf8(page.dump()));
    tw.RunFrames(3);
  }
  // The arguments of the last page asked: type, offset, limit.
  std::vector<std::u16string> LastPageArgs() {
    // Searches from the newest call back, past calls to other methods. With no page asked the
    // result is empty, so a comparison fails instead of reading a missing call.
    for (auto it = act->calls.rbegin(); it != act->calls.rend(); ++it)
      if (it->method == "PomelFriendsList") return it->args;
    return {};
  }
  std::vector<std::string> RowNames() {
    std::vector<std::string> names;
    for (int i = 0; i < pomelList()->GetChildCount(); ++i) {
      engine::SceneObject* row = pomelList()->GetChild(i);
      // Rows being removed can still be children of the list, either named "remove" or marked for
      // destruction; counting them would mix the former page with the new one.
      if (row->name() != "remove" && !row->IsMarkedForDestroy()) names.push_back(row->name());
    }
    return names;
  }
  // Looks the row up anew and gives null when it is not listed. Ask again after each Deliver,
  // since a new page replaces the rows.
  KVTCtrlItemPomelFriend* Item(const std::string& id) {
    engine::SceneObject* o = pomelList()->GetListItem(id);
    return o ? o->GetComponent<KVTCtrlItemPomelFriend>() : nullptr;
  }
  KVTCtrlPage* pager() { return screen()->m_ctrlPage.Get(); }
};

TEST_F(FriendInvite, TotalsGiveThePagesAndThePagerButtons) {
  struct Case {
    int total, rows, maxPage;
    bool next;
  };
  // maxPage is the index of the last page, counted from 0, with 50 friends a page: 50 friends fit
  // on page 0, 51 need page 1 and 101 need page 2. No friends at all also gives 0.
  const std::vector<Case> cases = {{0, 0, 0, false}, {50, 50, 0, false}, {51, 50, 1, true}, {101, 50, 2, true}};
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE("total " + std::to_string(c.total));
    ChooseInvite();
    EXPECT_EQ(LastPageArgs(), (std::vector<std::u16string>{u"0", u"0", u"50"}));
    EXPECT_TRUE(LoadingShown());
    Deliver(Page(c.total, 0, c.rows));
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(screen()->maxPage, c.maxPage);
    EXPECT_EQ(static_cast<int>(RowNames().size()), c.rows);
    EXPECT_FALSE(pager()->m_btnPage[0]->isEnabled());
    EXPECT_EQ(pager()->m_btnPage[1]->isEnabled(), c.next);
    EXPECT_EQ(pager()->m_lblPage->text, u"1");
  }
}

TEST_F(FriendInvite, RowsAreNamedByUserIdAndFilledFromTheirMembers) {
  Open();
  ChooseInvite();
  // The numbering starts at 7 so that user ids and row positions differ: u8 is the second row, and
  // a row named by its position would not be found.
  Deliver(Page(2, 7, 2));
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"u7", "u8"}));
  KVTCtrlItemPomelFriend* row = Item("u8");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->m_strUserUUID, u"uuid-8");
  EXPECT_EQ(row->m_lblContent->text, u"Pal 8");
  EXPECT_EQ(row->m_lblState->text, dm()->GetString(u"label", u"pomelInviteDo"));
  EXPECT_TRUE(row->m_btnJoin->isEnabled());
  EXPECT_FALSE(row->m_lblContentTest->sceneObject()->IsActive());

  // A development build shows the developer label.
  dm()->Build_IsDevelopMode = true;
  ChooseInvite();
  Deliver(Page(2, 7, 2));
  // Put back before the first ASSERT that can leave the test, so a failure does not keep the build
  // flag set.
  dm()->Build_IsDevelopMode = false;
  ASSERT_NE(Item("u7"), nullptr);
  EXPECT_TRUE(Item("u7")->m_lblContentTest->sceneObject()->IsActive());
  EXPECT_EQ(Item("u7")->m_lblContentTest->text, u"strUserUUID: uuid-7, OS: android, Allowed : true");
}

TEST_F(FriendInvite, PageUpAndDownLoadOnlyWhenThePageChanges) {
  Open();
  ChooseInvite();
  Deliver(Page(120, 0, 50));
  ASSERT_EQ(screen()->maxPage, 2);
  const size_t asked = act->Count("PomelFriendsList");
  screen()->OnClickPageDown();  // on the first page
  EXPECT_EQ(act->Count("PomelFriendsList"), asked);
  // Page up raises currentPage and page down lowers it, so the offset grows from 0 to 50 here.
  screen()->OnClickPageUp();
  ASSERT_EQ(act->Count("PomelFriendsList"), asked + 1);
  EXPECT_EQ(LastPageArgs(), (std::vector<std::u16string>{u"0", u"50", u"50"}));
  Deliver(Page(120, 50, 50));
  screen()->OnClickPageUp();
  ASSERT_EQ(act->Count("PomelFriendsList"), asked + 2);
  EXPECT_EQ(LastPageArgs(), (std::vector<std::u16string>{u"0", u"100", u"50"}));
  Deliver(Page(120, 100, 20));
  EXPECT_EQ(RowNames().size(), 20u);
  EXPECT_EQ(pager()->m_lblPage->text, u"3");
  EXPECT_TRUE(pager()->m_btnPage[0]->isEnabled());
  EXPECT_FALSE(pager()->m_btnPage[1]->isEnabled());
  screen()->OnClickPageUp();  // on the last page
  EXPECT_EQ(act->Count("PomelFriendsList"), asked + 2);
  EXPECT_EQ(screen()->currentPage, 2);
}

TEST_F(FriendInvite, AChangedPageStopsTheRunningLoad) {
  Open();
  ChooseInvite();
  Deliver(Page(120, 0, 50));
  screen()->OnClickPageUp();
  screen()->OnClickPageUp();  // before page 2 came
  EXPECT_EQ(LastPageArgs(), (std::vector<std::u16string>{u"0", u"100", u"50"}));
  // Page 2 is never answered. Only the page asked last is delivered, and its 20 rows must appear
  // with the indicator closed although two loads were started.
  Deliver(Page(120, 100, 20));
  EXPECT_EQ(RowNames().size(), 20u);
  EXPECT_FALSE(LoadingShown());
}

TEST_F(FriendInvite, MalformedPagesReadDefensively) {
  struct Case {
    const char* what;
    json page;
    int maxPage;
    std::vector<std::string> rows;
  };
  json negative = Page(0, 1, 1);
  negative["FriendsTotalCount"] = "-5";
  // Written as a number, not a text, and more than a page below zero. Dividing by 50 in integers
  // gives 0 for -5 but -1 for -60, so this case needs the page index held at 0.
  json farNegative = Page(0, 1, 1);
  farNegative["FriendsTotalCount"] = -60;
  json notArray = Page(120, 0, 0);
  notArray["FriendsList"] = "u1";
  json noTotal = Page(0, 1, 2);
  noTotal.erase("FriendsTotalCount");
  json oddEntry = Page(3, 1, 2);
  // The stray text sits between u1 and u2, so the reader has to skip it and go on; stopping there
  // would lose u2.
  oddEntry["FriendsList"].insert(oddEntry["FriendsList"].begin() + 1, "stray");
  const std::vector<Case> cases = {
      {"without FriendsList", {{"Success", "0"}, {"FriendsTotalCount", "120"}}, 2, {}},
      {"total -5", negative, 0, {"u1"}},
      {"total -60", farNegative, 0, {"u1"}},
      {"FriendsList not an array", notArray, 2, {}},
      {"without a total", noTotal, 0, {"u1", "u2"}},
      {"an entry that is not an object", oddEntry, 0, {"u1", "u2"}},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChooseInvite();
    Deliver(Page(120, 0, 50));  // a full page first, which the bad one replaces
    ChooseInvite();
    // Capturing begins after the full page was delivered, so the warnings counted belong to the
    // malformed one.
    LogCapture log;
    Deliver(c.page);
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(screen()->maxPage, c.maxPage);
    EXPECT_EQ(RowNames(), c.rows);
    EXPECT_GE(log.Count(engine::LogLevel::Warning), 1u);
  }
}

TEST_F(FriendInvite, APageThatNeverComesEndsTheWaitWithTheIndicatorClosed) {
  Open();
  ChooseInvite();
  tw.RunSeconds(29.0f);
  // This check and the one after the next 1.5 seconds put the end of the wait between 29 and 30.5
  // seconds.
  EXPECT_TRUE(LoadingShown());
  LogCapture log;
  tw.RunSeconds(1.5f);
  EXPECT_FALSE(LoadingShown());
  EXPECT_TRUE(log.Contains("no messenger page"));
  EXPECT_TRUE(RowNames().empty());
  // The tab chosen again asks again.
  ChooseInvite();
  Deliver(Page(1, 0, 1));
  EXPECT_EQ(RowNames(), std::vector<std::string>{"u0"});
}

TEST_F(FriendInvite, ALatePageFillsTheInviteListNotTheTabShown) {
  // Replaces the empty list from SetUp, and must do so before Open, which requests it.
  Answer(eKVTMessage::FriendList, {{"FriendList", json::array({Row(17, {{0, "11"}, {1, "Alpha"}, {6, "10"}})})}});
  Open();
  ChooseInvite();
  screen()->OnClickTab(0);
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(2);
  Deliver(Page(2, 0, 2));
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"u0", "u1"}));
  KVTCtrlList* friends = screen()->m_ctrlView[0].Get();
  ASSERT_EQ(friends->GetVisibleChildCount(), 1);
  EXPECT_NE(friends->GetListItem(11), nullptr);
  EXPECT_FALSE(LoadingShown());
}

TEST_F(FriendInvite, LeavingTheScreenDuringTheWaitClosesTheIndicator) {
  Open();
  ChooseInvite();
  EXPECT_TRUE(LoadingShown());
  // Hidden while no server request is under way (whose reply would close the indicator too).
  screen()->sceneObject()->SetActive(false);
  tw.RunFrames(3);
  EXPECT_FALSE(LoadingShown());
}

TEST_F(FriendInvite, InvitationAsksFirstThenSendsTheUuidWithTheTemplate) {
  Open();
  ChooseInvite();
  Deliver(Page(2, 0, 2));
  KVTCtrlItemPomelFriend* row = Item("u1");
  ASSERT_NE(row, nullptr);
  trace.clear();
  row->OnClickPomelInvite();
  EXPECT_EQ(Popups(), std::vector<std::string>{Popup(0, Format(PopupMsg(u"pomelInvite"), u"Pal 1"))});
  row->OnPopupOK(1);  // another handle
  EXPECT_EQ(act->Count("PomelInviteMessage"), 0u);
  row->OnPopupOK(0);
  ASSERT_EQ(act->Count("PomelInviteMessage"), 1u);
  EXPECT_EQ(act->calls.back().args, (std::vector<std::u16string>{u"uuid-1", u"377"}));
  EXPECT_EQ(row->m_lblState->text, dm()->GetString(u"label", u"pomelInviteComplete"));
  EXPECT_FALSE(row->m_btnJoin->isEnabled());
  EXPECT_TRUE(Item("u0")->m_btnJoin->isEnabled());

  // A friend without a UUID is not invited.
  json page = Page(1, 5, 1);
  page["FriendsList"][0]["UserUUID"] = "";
  ChooseInvite();
  Deliver(page);
  Item("u5")->OnPopupOK(0);
  EXPECT_EQ(act->Count("PomelInviteMessage"), 1u);
  EXPECT_TRUE(Item("u5")->m_btnJoin->isEnabled());
}

TEST_F(FriendInvite, TheRewardCounterAndTheDelayedMailMessageByParam) {
  struct Case {
    int param;
    bool mail;
  };
  const int inviteColumn = static_cast<int>(eKVTMSGClubInfo::FriendInvite);
  Open();
  ChooseInvite();
  Deliver(Page(1, 0, 1));
  int invites = 0;
  // `invites` is both the counter in the reply and the number of requests expected, so each round
  // waits for a new value and cannot pass on the reply of the round before.
  for (const Case& c : {Case{0, true}, Case{1, false}, Case{2, false}}) {
    SCOPED_TRACE("param " + std::to_string(c.param));
    ++invites;
    Answer(eKVTMessage::FriendInvitation,
           {{"ClubInfo", json::parse(ReplyRow(kClubInfoColumns, {{0, "1234"}, {1, "Mine"}, {inviteColumn, std::to_string(invites)}}))}},
           c.param);
    trace.clear();
    ws()->RequestWebServerFriendInvitation();
    ASSERT_TRUE(RunUntilReceived("FriendInvitation", static_cast<size_t>(invites)));
    ASSERT_TRUE(RunUntil([&] { return club()->GetFriendInvite() == invites; }));
    tw.RunFrame();
    EXPECT_EQ(screen()->m_lblInviteCount->text,
              Format(u"({0})", Format(dm()->GetString(u"friend", u"invite"), invites)));
    EXPECT_TRUE(Toasts().empty());
    // The steps of 0.9 and 0.2 seconds straddle the one-second delay: no toast before it, and by
    // 1.1 seconds the mail toast for param 0 alone.
    tw.RunSeconds(0.9f);
    EXPECT_TRUE(Toasts().empty());
    tw.RunSeconds(0.2f);
    EXPECT_EQ(Toasts(), c.mail ? std::vector<std::string>{Utf8(ClientMsg(u"receiveMail"))} : std::vector<std::string>{});
  }
}

// ---- pictures ----

class FriendInvitePicture : public FriendInvite {
 protected:
  TestPictureServer pictures;
  std::string Address(const std::string& path) { return "http://127.0.0.1:" + std::to_string(pictures.Port()) + path; }
  // Reads the row without a null check, so the friend must be on the page delivered last.
  engine::ui::TextureImage* Image(const std::string& id) { return Item(id)->m_sprPicture->m_texture.Get(); }
};

TEST_F(FriendInvitePicture, ThumbnailsComeThroughTheSafeDownload) {
  pictures.Serve("/pal.png", TestPictureServer::MakePng(32, 32));
  // Set before the page arrives, because filling the rows starts their downloads; the fixture's
  // destructor puts the defaults back.
  DownloadTextureEmblem::m_settings.allowLoopback = true;  // the local picture host stands for a public one
  Open();
  ChooseInvite();
  json page = Page(3, 0, 3, Address("/pal.png"));
  page["FriendsList"][1]["ThumbnailImage"] = "";
  page["FriendsList"][2]["ThumbnailImage"] = "http://user@127.0.0.1:" + std::to_string(pictures.Port()) + "/pal.png";
  Deliver(page);
  ASSERT_TRUE(RunUntil([&] { return Item("u0")->m_sprPicture->mTex != nullptr; }));
  // The extra frames give u1 and u2 time to send a request of their own, so the single request
  // counted at the end says something about them too.
  tw.RunFrames(5);
  EXPECT_EQ(Image("u0")->textureName, Address("/pal.png"));
  // The empty thumbnail keeps the template's picture and asks nothing.
  EXPECT_TRUE(Item("u1")->m_sprPicture->url.empty());
  EXPECT_EQ(Item("u1")->m_sprPicture->mTex, nullptr);
  // An address with user information is refused.
  EXPECT_EQ(Item("u2")->m_sprPicture->mTex, nullptr);
  EXPECT_EQ(pictures.Count(), 1u);
}

TEST_F(FriendInvitePicture, AThumbnailOnAnUnsafeNetworkIsRefused) {
  pictures.Serve("/pal.png", TestPictureServer::MakePng(32, 32));
  // The picture and its address are as in the test above, but allowLoopback keeps its default, so
  // that setting alone decides the outcome.
  Open();
  ChooseInvite();
  Deliver(Page(1, 0, 1, Address("/pal.png")));
  // A refusal gives no signal to wait for, so a fixed number of frames is run. The zero requests
  // show that the address was turned down before the picture was asked for.
  tw.RunFrames(30);
  EXPECT_EQ(Item("u0")->m_sprPicture->mTex, nullptr);
  EXPECT_EQ(pictures.Count(), 0u);
}

}  // namespace
}  // namespace kvt::test
