// The status bar's club-state request and the home menu's requests, through the local game
// server.
#include <nlohmann/json.hpp>

#include <map>
#include <string>

#include "server/ServerFixture.h"
#include "shell/KVTCtrlStateBar.h"

namespace kvt::test {
namespace {

using C = eKVTMSGClubInfo;

// {"Message":7000000,...,"ClubInfo":[...]}: a club record with these columns, the others "0".
std::string ClubStateReply(const std::map<C, int>& columns) {
  // Columns go out by position in enum order, each as a string. With {GP: 500} the GP place holds
  // "500" and the other numeric places hold "0".
  nlohmann::json club = nlohmann::json::array();
  for (int c = 0; c < static_cast<int>(C::Num); ++c) {
    const auto it = columns.find(static_cast<C>(c));
    // Column 1 holds text and is tested first, so a number passed for it in the map would be
    // ignored.
    club.push_back(c == 1 ? std::string("Test Club") : std::to_string(it == columns.end() ? 0 : it->second));
  }
  // The envelope takes its payload as JSON text, hence the dump().
  return TestGameServer::Envelope(7000000, 0, 0, nlohmann::json{{"ClubInfo", club}}.dump());
}

// Starts each test logged in, on Home, with the status bar shown. The tests then start countdowns
// or tap menu buttons and count what the local server received; those counts include requests sent
// during login.
class StatusBarServer : public ServerFixture {
 protected:
  static constexpr const char* kHome = "ScreenRoot/KVTPanelManager/PanelHome/";

  void SetUp() override {
    Login();
    ASSERT_EQ(pm()->GetCurPanel(), eKVTPanel::Home);
    // Gives the switch to Home and the refresh after it a frame each before the bar is examined.
    tw.RunFrames(2);
    ASSERT_TRUE(cm()->IsShown(eCtrl::StateBar));
  }
  // Copies the held record, changes both countdown columns and hands the whole record back through
  // ReplaceMyClub(). A value of 2 shows as "0:02", and 0 means no countdown.
  void SetCool(int mpCool, int cpCool) {
    CClubInfo record = club()->m_cMyClubInfo;
    record.SetInt(static_cast<int32_t>(C::MatchPointCool), mpCool);
    record.SetInt(static_cast<int32_t>(C::ConditionPointCool), cpCool);
    club()->ReplaceMyClub(std::move(record));
  }
  std::string BarLabel(const std::string& path) { return Utf8(tw.ReadLabel("ScreenRoot/KVTCtrlManager/StateBar/" + path)); }
  // The decrypted "Data" of the n-th request of a kind, as JSON.
  nlohmann::json Data(const std::string& kind, size_t n = 0) {
    const auto received = server.Received(kind);
    // A missing request or one without data gives JSON null, so a comparison fails with a readable
    // message and no index runs out of range.
    if (received.size() <= n || !received[n].data) return nullptr;
    // With exceptions off, unreadable text gives a discarded value that equals no expected object.
    return nlohmann::json::parse(*received[n].data, nullptr, false);
  }
};

TEST_F(StatusBarServer, CountdownAtZeroAsksOnceAndTheReplyRefreshesTheBar) {
  // The answer is set before the countdown starts, because the bar sends the request by itself
  // when the time is up.
  server.AnswerJson("MyClubState", ClubStateReply({{C::GP, 500}, {C::MatchPoint, 6}}));
  SetCool(2, 0);
  tw.RunFrames(2);
  ASSERT_EQ(BarLabel("itemMP/lblMPCool"), "0:02");
  EXPECT_EQ(server.Count("MyClubState"), 0u);

  ASSERT_TRUE(RunUntilReceived("MyClubState", 1));
  ASSERT_TRUE(RunUntil([&] { return BarLabel("itemGP/lblGPoint") == "500" && BarLabel("itemMP/lblMPoint") == "6"; }));
  EXPECT_EQ(club()->GetGP(), 500);
  // The reply carries "0" for the countdown columns, so the label goes away.
  EXPECT_FALSE(tw.Find("ScreenRoot/KVTCtrlManager/StateBar/itemMP/lblMPCool")->IsShown());
  // Three seconds is longer than the original countdown of two, so a countdown that restarted
  // would have sent a second request by now.
  tw.RunSeconds(3.0f);
  EXPECT_EQ(server.Count("MyClubState"), 1u);
  EXPECT_FALSE(server.Received("MyClubState")[0].data.has_value());  // no parameters
}

TEST_F(StatusBarServer, ClubStateReplyWithoutAClubRecordKeepsTheHeldOne) {
  CClubInfo record = club()->m_cMyClubInfo;
  record.SetInt(static_cast<int32_t>(C::GP), 777);
  club()->ReplaceMyClub(std::move(record));
  tw.RunFrames(2);
  // This envelope has no ClubInfo part, so the GP value of 777 set above has to survive the reply.
  server.AnswerJson("MyClubState", TestGameServer::Envelope(7000000));
  SetCool(1, 0);
  ASSERT_TRUE(RunUntilReceived("MyClubState", 1));
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(club()->GetGP(), 777);
  EXPECT_TRUE(RunUntil([&] { return BarLabel("itemGP/lblGPoint") == "777"; }));
}

TEST_F(StatusBarServer, BothCountdownsEndingTogetherSendOneRequest) {
  SetCool(1, 1);
  ASSERT_TRUE(RunUntilReceived("MyClubState", 1));
  ASSERT_TRUE(RunUntilIdle());
  // Waits beyond the first reply, so that a delayed second request would still be counted.
  tw.RunSeconds(2.0f);
  EXPECT_EQ(server.Count("MyClubState"), 1u);  // the second went while the first was in flight
}

TEST_F(StatusBarServer, MenuButtonsSendTheirRequests) {
  ASSERT_TRUE(tw.Tap(std::string(kHome) + "Menu/btnManagement"));
  ASSERT_TRUE(RunUntilReceived("InventoryItemList", 1));
  EXPECT_EQ(Data("InventoryItemList"), (nlohmann::json{{"InventoryItemID", 0}}));
  EXPECT_EQ(pm()->GetCurPanel(), eKVTPanel::Player);
  ASSERT_TRUE(RunUntilIdle());

  // The club-info button twice: the club record each time, the tutorial mission once a run.
  for (int i = 0; i < 2; ++i) {
    // The menu belongs to Home, so each pass goes back there before tapping.
    pm()->SetCurPanel(eKVTPanel::Home);
    tw.RunFrames(2);
    ASSERT_TRUE(tw.Tap(std::string(kHome) + "Menu/btnClubInfo"));
    // The server's count adds up over the passes, hence i + 1. The second pass proves that the
    // club record is asked for again.
    ASSERT_TRUE(RunUntilReceived("MyClubInfo", static_cast<size_t>(i + 1)));
    ASSERT_TRUE(RunUntilIdle());
  }
  // The card screen's first card in the detail popup sent 5009 before.
  EXPECT_EQ(server.Count("MissionTutorialClear"), 2u);
  // Index 0 is the request sent before the club-info taps and index 1 comes from the first of
  // them; the second tap adds none, which keeps the count at 2.
  EXPECT_EQ(Data("MissionTutorialClear"), (nlohmann::json{{"MissionTutorialClearID", 5009}}));
  EXPECT_EQ(Data("MissionTutorialClear", 1), (nlohmann::json{{"MissionTutorialClearID", 5000}}));

  pm()->SetCurPanel(eKVTPanel::Home);
  tw.RunFrames(2);
  ASSERT_TRUE(tw.Tap(std::string(kHome) + "Menu/btnSquad"));
  // The third request comes from the squad button, so its data is read at index 2.
  ASSERT_TRUE(RunUntilReceived("MissionTutorialClear", 3));
  EXPECT_EQ(Data("MissionTutorialClear", 2), (nlohmann::json{{"MissionTutorialClearID", 5006}}));
}

}  // namespace
}  // namespace kvt::test
