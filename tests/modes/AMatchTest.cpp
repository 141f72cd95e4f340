// The national-team screen: the nation rows with their stages and the event team, the
// ranking, the start with its costs, and the national team built from the coach table.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "modes/KVTPanelMatchAMatch.h"
#include "shell/KVTCheckbox.h"
#include "modes/ModesFixture.h"

namespace kvt::test {
namespace {

// The fixture fakes the server's nation and ranking lists, shows the screen and reads back what
// its rows display. The tests follow one path: the delivered list fills the rows, a selected row
// sets the opponent in KVTLiveTeam, and the confirmed start asks for the team's stats before the
// match begins. The selected row and the opponent are static state that outlives a single showing
// of the screen, so a test that changes them can affect what comes next.
class AMatch : public ModesFixture {
 protected:
  KVTPanelMatchAMatch* screen() { return pm()->GetPanel<KVTPanelMatchAMatch>(eKVTPanel::MatchAMatch); }
  static nlohmann::json Nations(const std::vector<std::pair<int, int>>& nationStage) {
    nlohmann::json rows = nlohmann::json::array();
    // Both fields travel as strings: field 0 is the nation, field 1 its stage. The position in
    // this list becomes the row's name on screen.
    for (auto& [n, s] : nationStage) rows.push_back(Row(2, {{0, std::to_string(n)}, {1, std::to_string(s)}}));
    return rows;
  }
  static nlohmann::json Rankers(const std::vector<int>& ranks) {
    nlohmann::json rows = nlohmann::json::array();
    // Values derive from the rank so that a test can work them out: rank 3 gives club id 903,
    // which also names its row, and 97 in field 5. Field 3 is left unset.
    for (int r : ranks)
      rows.push_back(Row(7, {{0, std::to_string(900 + r)}, {1, "Club " + std::to_string(r)}, {2, "KOR"},
                             {4, std::to_string(r)}, {5, std::to_string(100 - r)}, {6, "11111111"}}));
    return rows;
  }
  // The screen shown anew with this nation list from the server.
  void Deliver(const std::vector<std::pair<int, int>>& nations, int timer, const std::vector<int>& ranks = {1, 50}) {
    // The answer must be in place before the screen opens, because opening it sends the request.
    // Going through Home first makes the panel change a real one even if the screen was already
    // up.
    Answer(eKVTMessage::ATeamInfo, {{"ATeamInfoList", Nations(nations)}, {"ATeamRankerList", Rankers(ranks)}}, timer);
    pm()->SetCurPanel(eKVTPanel::Home);
    tw.RunFrames(2);
    // Counting before the switch lets the wait below demand a new request, so an earlier ATeamInfo
    // can't satisfy it.
    const size_t before = server.Count("ATeamInfo");
    pm()->SetCurPanel(eKVTPanel::MatchAMatch);
    tw.RunFrames(2);
    ASSERT_TRUE(RunUntilReceived("ATeamInfo", before + 1));
    ASSERT_TRUE(RunUntilIdle());
    tw.RunFrames(2);
  }
  std::u16string RowLabel(int row, const char* label) {
    engine::SceneObject* o = screen()->m_listNation->FindChild(std::to_string(row));
    engine::SceneObject* l = o ? o->FindChild(label) : nullptr;
    return l ? l->GetComponent<engine::ui::TextLabel>()->text : u"<none>";
  }
  std::u16string T(const char16_t* c, const char16_t* k) { return dm()->GetString(c, k); }
};

// The two largest units are shown: 3725 s is 1 h 2 min, 59 s is 0 min 59 s, and 200000 s is 2 days
// (172800 s) with 27200 s left, which is 7 full hours.
TEST_F(AMatch, EventTimeTexts) {
  Ready(50, 50);
  const std::u16string min = T(u"time", u"min"), sec = T(u"time", u"sec");
  EXPECT_EQ(KVTPanelMatchAMatch::EventTimeText(3725), engine::text::Format(T(u"remainTime", u"hour"), 1, 2));
  EXPECT_EQ(KVTPanelMatchAMatch::EventTimeText(59), u"0" + min + u" 59" + sec);
  EXPECT_EQ(KVTPanelMatchAMatch::EventTimeText(200000), engine::text::Format(T(u"remainTime", u"day"), 2, 7));
}

TEST_F(AMatch, RoadFromTheHubToTheLiveMatch) {
  Ready(50, 50);
  // Team 99 is the event team and stands at row 1; 3725 is the time it has left. Rank 60 comes
  // last, so it supplies the user's own line.
  Answer(eKVTMessage::ATeamInfo, {{"ATeamInfoList", Nations({{1, 3}, {99, 2}, {2, 7}})}, {"ATeamRankerList", Rankers({1, 3, 4, 60})}}, 3725);
  Answer(eKVTMessage::ATeamMatchTeamInfo, {{"MatchAddStatsList", nlohmann::json::array()}});
  pm()->SetCurPanel(eKVTPanel::Match);
  tw.RunFrames(3);
  engine::SceneObject* btn = pm()->GetPanel(eKVTPanel::Match)->sceneObject()->Find("Menu/btnAMatch");
  TapObj(btn);
  TapObj(btn);
  ASSERT_EQ(pm()->GetCurPanel(), eKVTPanel::MatchAMatch);
  ASSERT_TRUE(RunUntilReceived("ATeamInfo", 1));
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(2);
  // The stages, the stars of the coach row (nation 1: one star) and the event's time left.
  EXPECT_EQ(RowLabel(0, "lblLevel"), u"[d0e700]STAGE.[-]3");
  EXPECT_EQ(RowLabel(2, "lblLevel"), u"[d0e700]STAGE.[-]7");
  EXPECT_EQ(RowLabel(0, "lblGrade"), u"★");
  EXPECT_EQ(RowLabel(1, "lblNation"), T(u"label", u"event"));
  EXPECT_EQ(RowLabel(1, "lblGrade"), engine::text::Format(T(u"remainTime", u"hour"), 1, 2));
  // The ranking: every ranker but the last; the last is the user's own line.
  engine::SceneObject* ranks = screen()->m_ctrlView.Get();
  // Four rankers give three rows. The emblem checks sit on either side of a boundary: full size at
  // rank 3, 0.8 at rank 4.
  EXPECT_EQ(ranks->children().size(), 3u);
  EXPECT_FLOAT_EQ(ranks->FindChild("903")->FindChild("Emblem")->transform().localScale.x, 1.0f);
  EXPECT_FLOAT_EQ(ranks->FindChild("904")->FindChild("Emblem")->transform().localScale.x, 0.8f);
  // Rank 60 carries 100 - 60 = 40 in field 5.
  EXPECT_EQ(screen()->m_lblMyLevel->text, u"40 Win");
  // The event team selected marks the match as an event; nation 1 starts.
  screen()->OnClickSelectNation(1);
  // The argument was a row position, not a nation number: row 1 holds team 99.
  EXPECT_TRUE(KVTLiveTeam::Opponent().isAMatchEvent);
  TapObj(screen()->m_listNation->FindChild("0"));
  EXPECT_FALSE(KVTLiveTeam::Opponent().isAMatchEvent);
  trace.clear();
  TapObj(screen()->sceneObject()->Find("btnStart"));
  EXPECT_EQ(Popups(), std::vector<std::string>{Popup(0, engine::text::Format(PopupMsg(u"startMatch"), 10, 10))});
  TapOK();
  ASSERT_TRUE(RunUntilReceived("ATeamMatchTeamInfo", 1));
  // The request carries the nation's number, 1, although its row is 0.
  EXPECT_EQ(Sent("ATeamMatchTeamInfo", "ATeamID"), "1");
  ASSERT_TRUE(RunUntilReceived("MatchStart", 1));
  EXPECT_EQ(Sent("MatchStart", "MatchType"), "5");
  EXPECT_EQ(Sent("MatchStart", "MatchClubID"), "1");
  const CClubInfo& c = KVTLiveTeam::Opponent().cClubInfo;
  EXPECT_EQ(KVTLiveTeam::Opponent().eMatchType, eKVTMatchType::AMatch);
  EXPECT_EQ(c.GetInt(eKVTMSGClubInfo::Level), 3);  // the stage reached
  EXPECT_EQ(c.GetInt(eKVTMSGClubInfo::ConditionPoint), 45);
  EXPECT_EQ(c.GetText(eKVTMSGClubInfo::TeamUniform), u"801905500");
  EXPECT_EQ(c.GetInt(eKVTMSGClubInfo::TeamInstructionAttack), 3);
  EXPECT_EQ(c.GetInt(eKVTMSGClubInfo::TeamInstructionDefense), 4);
  EXPECT_FALSE(c.IsSet(eKVTMSGClubInfo::TeamEmblem));
  // No random seed is fixed here, so captain and striker are checked against inclusive ranges, 5
  // to 8 and 9 to 10.
  EXPECT_GE(c.GetInt(eKVTMSGClubInfo::Captain), 5);
  EXPECT_LE(c.GetInt(eKVTMSGClubInfo::Captain), 8);
  EXPECT_GE(c.GetInt(eKVTMSGClubInfo::Striker), 9);
  EXPECT_LE(c.GetInt(eKVTMSGClubInfo::Striker), 10);
}

TEST_F(AMatch, NationGridFromTheTopWithTheSelectedNationChecked) {
  Ready(50, 50);
  // Set before the screen opens, to show that opening it keeps an existing selection and checks
  // that row.
  KVTPanelMatchAMatch::m_iSelectedItem = 1;
  Deliver({{1, 3}, {2, 7}, {3, 1}}, 0, {1, 2, 50});
  engine::SceneObject* list = screen()->m_listNation.Get();
  const float y0 = list->FindChild("0")->transform().localPosition.y;
  const float y1 = list->FindChild("1")->transform().localPosition.y;
  const float y2 = list->FindChild("2")->transform().localPosition.y;
  // A larger local y is higher up, so row 0 must have the largest.
  EXPECT_GT(y0, y1);
  EXPECT_GT(y1, y2);
  EXPECT_EQ(list->GetComponent<KVTCheckbox>()->kSelected(), list->FindChild("1"));
  EXPECT_EQ(list->GetComponent<KVTCheckbox>()->iSelected(), 1);
  // Ranking rows stand top-down too, first rank first.
  engine::SceneObject* ranks = screen()->m_ctrlView.Get();
  EXPECT_GT(ranks->FindChild("901")->transform().localPosition.y, ranks->FindChild("902")->transform().localPosition.y);
  // The selection is static, so it is put back for the tests that run after this one.
  KVTPanelMatchAMatch::m_iSelectedItem = 0;
}

TEST_F(AMatch, ShortPoints) {
  // One match point short of the cost of 10, with enough of the other points.
  Ready(9, 50);
  Deliver({{1, 3}}, 0);
  screen()->OnClickSelectNation(0);
  trace.clear();
  screen()->OnPopupOK(0);
  EXPECT_EQ(Popups(), std::vector<std::string>{Popup(103, PopupMsg(u"notEnoughMP"))});
  // Now match points are exactly enough and the other kind is one short, which brings up a
  // different popup.
  SetPoints(10, 9);
  trace.clear();
  screen()->OnPopupOK(0);
  EXPECT_EQ(Popups(), std::vector<std::string>{Popup(2, PopupMsg(u"notEnoughCP"))});
  // Confirming popup 2 goes on despite the shortage: the team request is sent.
  screen()->OnPopupOK(2);
  ASSERT_TRUE(RunUntilReceived("ATeamMatchTeamInfo", 1));
}

TEST_F(AMatch, TheEventRowGoesWhenTheEventEndsWhereverItStands) {
  Ready(50, 50);
  Deliver({{1, 3}, {99, 2}}, 600);
  ASSERT_NE(screen()->m_listNation->FindChild("1"), nullptr);
  // Selecting the event row first makes the second delivery remove the very row that is selected.
  screen()->OnClickSelectNation(1);
  ASSERT_TRUE(KVTLiveTeam::Opponent().isAMatchEvent);
  // The event is over: the server still lists team 99, now at position 1, not 99.
  Deliver({{1, 3}, {99, 2}}, 0);
  EXPECT_EQ(screen()->m_listNation->FindChild("1"), nullptr);
  EXPECT_NE(screen()->m_listNation->FindChild("0"), nullptr);
  // The selection falls back to row 0, and the event mark must go with it, or the next match would
  // still count as an event.
  EXPECT_EQ(KVTPanelMatchAMatch::m_iSelectedItem, 0);
  EXPECT_FALSE(KVTLiveTeam::Opponent().isAMatchEvent);
}

TEST_F(AMatch, ANationWithoutACoachRowIsRefused) {
  Ready(50, 50);
  // Nation 77 is listed by the server but absent from the coach table, so it can be selected and
  // fails when its team is built.
  Deliver({{77, 4}}, 0);
  screen()->OnClickSelectNation(0);
  LogCapture log;
  screen()->SetOpponentTeam(CMatchAddStatsList{});
  // The frames give a match begun by mistake time to show up before MatchStart is counted.
  tw.RunFrames(2);
  EXPECT_NE(log.Dump().find("national team 77 has no coach row"), std::string::npos) << log.Dump();
  EXPECT_NE(KVTLiveTeam::Opponent().eMatchType, eKVTMatchType::AMatch);
  EXPECT_EQ(server.Count("MatchStart"), 0u);
}

}  // namespace
}  // namespace kvt::test
