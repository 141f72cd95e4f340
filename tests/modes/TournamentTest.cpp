// The tournaments: the phases shown per tournament, the SP entry, the reward table's check
// mark, the results sheet, and the road from the hub through an entry, its rounds and the
// results.
#include <gtest/gtest.h>

#include "club/KVTCtrlEmblem.h"
#include "localserver/CatalogueRows.h"
#include "modes/KVTCtrlPopupTourReward.h"
#include "modes/KVTCtrlPopupTourVS.h"
#include "modes/KVTPanelMatchTournament.h"
#include "modes/WorldFixture.h"

namespace kvt::test {
namespace {

using engine::text::Format;
using TI = eKVTMSGTournamentInfo;

// Checks the tournament screen, its reward table and its results sheet, partly with rows handed
// straight to OnSetInfo, OnSetList and SetPopup, partly by tapping through the panels with
// scripted replies. From an information reply the screen works out which tournament the club is in
// and its rank, and the reward popup marks a row by these two. Where a test feeds data by hand
// after opening a view, the view's own request is answered first, or its reply could overwrite the
// fed rows. The reward popup reads the table that SetRewardTable puts in place beforehand.
class Tournament : public WorldFixture {
 protected:
  KVTPanelMatchTournament* screen() { return pm()->GetPanel<KVTPanelMatchTournament>(eKVTPanel::MatchTournament); }
  KVTCtrlPopupTourReward* reward() { return cm()->GetCtrl<KVTCtrlPopupTourReward>(eCtrl::PopupTourReward); }
  KVTCtrlPopupTourVS* sheet() { return cm()->GetCtrl<KVTCtrlPopupTourVS>(eCtrl::PopupTourVS); }
  void SetSP(int sp) { club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::SP, sp); }

  // Open is 0 before registration, 1 during it, 2 while the rounds run and 3 when finished. While
  // the club is still in, rank is 0 and the round counts; once it is out, rank holds its place.
  static CTournamentInfo Info(int open, int join, int round, int rank, const std::u16string& opponent = u"") {
    CTournamentInfo row;
    row.SetInt(TI::Open, open);
    row.SetInt(TI::Join, join);
    row.SetInt(TI::Round, round);
    row.SetInt(TI::Rank, rank);
    row.SetText(TI::MatchClubName, opponent);
    return row;
  }
  // Each inner list is one tournament as pairs of column and text. Column 0 tells the second
  // tournament from the first, 1 is the phase, 2 the entry, 3 the round and 5 the opponent;
  // columns not named are left to Row.
  static nlohmann::json InfoReply(const std::vector<std::vector<std::pair<int, std::string>>>& rows) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& r : rows) list.push_back(Row(11, r));
    return {{"TournamentInfoList", list}};
  }
  // A reward table of both tournaments: ranks 1, 2, 9, 16 and 32 each.
  void SetRewardTable() {
    // The loaded table is dropped so that expected texts depend on these ten rows alone. Places 0
    // to 4 belong to tournament 0 and 5 to 9 to tournament 1; RewardRows looks items up by those
    // places.
    dm()->m_listTour.clear();
    for (int type = 0; type < 2; ++type)
      for (int rank : {1, 2, 9, 16, 32}) {
        sDataTournament row;
        row.iType = type;
        row.iRank = rank;
        row.szRank = engine::text::FromUtf8("No." + std::to_string(rank) + (type ? " of 1024" : " of 512"));
        row.szKeyRewardItem = u"ball";
        row.szKeyRewardCount = u"3";
        // Rank 32 pays no SP, which gives the popup a row where a dash is expected.
        row.szKeyRewardSP = rank == 32 ? u"0" : u"500";
        dm()->m_listTour.push_back(row);
      }
  }
  // The check marks of the reward popup's rows, by grade text.
  std::vector<std::u16string> CheckedRows() {
    std::vector<std::u16string> out;
    for (const auto& child : reward()->m_ctrlView->GetGridRoot()->children()) {
      auto* item = child->GetComponent<KVTCtrlItemTourReward>();
      // A row counts only when it is active and its mark is fully opaque. The mark is read by its
      // alpha, so merely finding the sprite in the grid says nothing.
      if (item && child->IsActive() && item->m_sprCheckMark->color.a == 1.0f) out.push_back(item->m_lblGrade->text);
    }
    return out;
  }
};

TEST_F(Tournament, PhasesOfEachTournament) {
  Ready(50, 50);
  // The screen is opened and left to go idle first, so that the reply to its own request is
  // through before rows are fed in by hand.
  pm()->SetCurPanel(eKVTPanel::MatchTournament);
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(2);
  // Once the rounds have begun, results open at round 16 or less: 16 gives true, 17 and 32 false.
  // The club's rank is the round while it is still in and its place once it is out, so round 8
  // with rank 9 gives 9. An entry during registration does not yet make the tournament the club's
  // own.
  struct Case {
    const char* name;
    CTournamentInfo row;
    std::u16string state, applyText, awayInfo, awayName;
    bool apply, results, mine;
    int myRank;  // when mine
  } cases[] = {
      {"before registration", Info(0, 0, 0, 0), u"Coming", u"before", u"", u"", false, false, false, 0},
      {"registration, not entered", Info(1, 0, 0, 0), u"Open", u"Enter", u"", u"", true, false, false, 0},
      {"registration, entered", Info(1, 1, 0, 0), u"Entered", u"Enter", u"", u"", false, false, false, 0},
      {"still in at 32", Info(2, 1, 32, 0, u"Hawks"), u"Round of 32", u"In play", u"vs Hawks", u"", false, false, true, 32},
      {"still in at 16", Info(2, 1, 16, 0, u"Hawks"), u"Round of 16", u"In play", u"vs Hawks", u"", false, true, true, 16},
      {"still in at 3", Info(2, 1, 3, 0, u"Hawks"), u"Round of 3", u"In play", u"vs Hawks", u"", false, true, true, 3},
      {"in the final", Info(2, 1, 2, 0, u"Hawks"), u"Final", u"In play", u"vs Hawks", u"", false, true, true, 2},
      {"eliminated at 9", Info(2, 1, 8, 9, u"Hawks"), u"Round of 8", u"In play", u"Out at 9", u"vs Hawks", false, true, true, 9},
      {"eliminated, no opponent", Info(2, 1, 64, 65), u"Round of 64", u"In play", u"Out at 65", u"", false, false, true, 65},
      {"running, not entered", Info(2, 0, 64, 0, u"Hawks"), u"Round of 64", u"In play", u"", u"", false, false, false, 0},
      {"round 17", Info(2, 0, 17, 0), u"Round of 17", u"In play", u"", u"", false, false, false, 0},
      {"an unknown phase", Info(5, 0, 8, 0), u"Closed", u"In play", u"", u"", false, true, false, 0},
      {"finished third", Info(3, 1, 1, 3, u"Hawks"), u"Finished", u"before", u"No. 3", u"vs Hawks", false, true, true, 3},
      {"finished, not entered", Info(3, 0, 1, 0, u"Hawks"), u"Finished", u"before", u"", u"", false, true, false, 0},
  };
  for (const Case& c : cases)
    for (size_t t = 0; t < 2; ++t) {
      CTournamentInfoList list;
      // The other slot stays at the phase before registration, so anything more it showed would
      // have come from the row under test.
      list.cTournamentInfo = {Info(0, 0, 0, 0), Info(0, 0, 0, 0)};
      list.cTournamentInfo[t] = c.row;
      list.nCount = 2;
      // The phases before registration and after the finish leave this label unwritten, so a known
      // text goes in first and "before" proves it was not touched.
      for (auto& label : screen()->m_lblApplyText) label->text = u"before";
      screen()->OnSetInfo(list);
      const std::string at = std::string(c.name) + " as " + std::to_string(t);
      EXPECT_EQ(screen()->m_lblState[t]->text, c.state) << at;
      EXPECT_EQ(screen()->m_lblApplyText[t]->text, c.applyText) << at;
      EXPECT_EQ(screen()->m_lblAwayInfo[t]->text, c.awayInfo) << at;
      EXPECT_EQ(screen()->m_lblAwayName[t]->text, c.awayName) << at;
      EXPECT_EQ(screen()->m_btnApply[t]->isEnabled(), c.apply) << at;
      EXPECT_EQ(screen()->m_btnVS[t]->isEnabled(), c.results) << at;
      EXPECT_EQ(screen()->m_myJoin, c.mine ? static_cast<int>(t) : -1) << at;
      EXPECT_EQ(screen()->m_myRank, c.mine ? c.myRank : 0) << at;
      EXPECT_EQ(screen()->m_lblState[1 - t]->text, u"Coming") << at;  // the other one untouched by this row
    }
}

TEST_F(Tournament, TheLastEnteredTournamentIsTheClubs) {
  Ready(50, 50);
  pm()->SetCurPanel(eKVTPanel::MatchTournament);
  ASSERT_TRUE(RunUntilIdle());
  CTournamentInfoList list;
  // Both rows are entered, the first finished in place 40, the second still in at 64. The later
  // row wins, and as its rank is 0 its round is taken instead: 1 and 64.
  list.cTournamentInfo = {Info(3, 1, 1, 40), Info(2, 1, 64, 0)};
  screen()->OnSetInfo(list);
  EXPECT_EQ(screen()->m_myJoin, 1);
  EXPECT_EQ(screen()->m_myRank, 64);
  // Every reply starts over: none entered now.
  list.cTournamentInfo = {Info(1, 0, 0, 0), Info(1, 0, 0, 0)};
  screen()->OnSetInfo(list);
  EXPECT_EQ(screen()->m_myJoin, -1);
  EXPECT_EQ(screen()->m_myRank, 0);
}

TEST_F(Tournament, EntryFeeInSP) {
  Answer(eKVTMessage::TournamentJoin, nlohmann::json::parse("{\"ClubInfo\":" + ClubInfoRow("Mine") + "}"));
  Ready(50, 50);
  pm()->SetCurPanel(eKVTPanel::MatchTournament);
  ASSERT_TRUE(RunUntilIdle());
  // The fees are 2000 and 5000 SP, each tried exactly and one short. The last case could pay for
  // tournament 0 but asks for 1, so the fee must follow the tournament.
  struct Case {
    int tournament, sp;
    bool enough;
  } cases[] = {{0, 1999, false}, {0, 2000, true}, {1, 4999, false}, {1, 5000, true}, {1, 2000, false}};
  size_t joins = 0;
  for (const Case& c : cases) {
    // SP is set anew for each case because an accepted entry replaces the club's SP with the value
    // in the reply.
    SetSP(c.sp);
    trace.clear();
    screen()->OnClickJoin(c.tournament);
    tw.RunFrames(2);
    const std::string at = std::to_string(c.tournament) + " with " + std::to_string(c.sp);
    if (c.enough) {
      EXPECT_EQ(Popups(), std::vector<std::string>{Popup(1, Format(PopupMsg(u"startMatch"), 10, 0))}) << at;
      TapOK();
      ASSERT_TRUE(RunUntilReceived("TournamentJoin", ++joins)) << at;
      EXPECT_EQ(Sent("TournamentJoin", "TournamentType"), std::to_string(c.tournament)) << at;
      ASSERT_TRUE(RunUntilIdle());
    } else {
      EXPECT_EQ(Popups(), std::vector<std::string>{Popup(102, PopupMsg(u"notEnoughSP"))}) << at;
      TapCancel();
    }
  }
  EXPECT_EQ(server.Received("TournamentJoin").size(), joins);
  // Other handles send nothing.
  screen()->OnPopupOK(0);
  screen()->OnPopupOK(102);
  tw.RunFrames(3);
  EXPECT_EQ(server.Received("TournamentJoin").size(), joins);
}

TEST_F(Tournament, RewardCheckMark) {
  Ready(50, 50);
  SetRewardTable();
  // Ranks from 32 up share the row of 32, while better ranks need a row of exactly their own: 33
  // and 64 mark No.32, 31 marks none. The table on view must also be that of the tournament the
  // club is in.
  struct Case {
    const char* name;
    int type, myJoin, myRank;
    std::vector<std::u16string> checked;
  } cases[] = {
      {"eliminated at 9", 0, 0, 9, {u"No.9 of 512"}},
      {"the same rank in the other table", 1, 0, 9, {}},
      {"still in at 64", 1, 1, 64, {u"No.32 of 1024"}},
      {"at 32", 0, 0, 32, {u"No.32 of 512"}},
      {"at 33", 0, 0, 33, {u"No.32 of 512"}},
      {"at 31, no row of its own", 0, 0, 31, {}},
      // The rank-32 mark stays in the tournament it was earned in.
      {"still in at 64, the other table", 0, 1, 64, {}},
      {"not entered", 0, -1, 0, {}},
      {"first", 1, 1, 1, {u"No.1 of 1024"}},
  };
  for (const Case& c : cases) {
    reward()->SetPopup(c.type, c.myJoin, c.myRank);
    tw.RunFrames(2);
    EXPECT_EQ(reward()->m_lblTitle->text, c.type == 0 ? u"Cup 512" : u"Cup 1024") << c.name;
    EXPECT_EQ(CheckedRows(), c.checked) << c.name;
    reward()->OnClickExit();
    tw.RunFrames(2);
  }
}

TEST_F(Tournament, RewardRows) {
  Ready(50, 50);
  SetRewardTable();
  reward()->SetPopup(1, -1, 0);
  tw.RunFrames(2);
  KVTCtrlList* list = reward()->m_ctrlView.Get();
  ASSERT_EQ(list->GetVisibleChildCount(), 5);
  // Rows of tournament 1 only, named by their place in the whole table.
  auto* first = list->GetListItem("5")->GetComponent<KVTCtrlItemTourReward>();
  EXPECT_EQ(first->m_lblGrade->text, u"No.1 of 1024");
  EXPECT_EQ(first->m_lblReward1->text, u"Ball 3pcs");
  EXPECT_EQ(first->m_lblReward2->text, u"500 SP");
  auto* last = list->GetListItem("9")->GetComponent<KVTCtrlItemTourReward>();
  EXPECT_EQ(last->m_lblGrade->text, u"No.32 of 1024");
  EXPECT_EQ(last->m_lblReward2->text, u"-");
  EXPECT_EQ(list->GetListItem("0"), nullptr);
  EXPECT_TRUE(cm()->IsShown(eCtrl::PopupTourReward));
  reward()->OnClickExit();
  EXPECT_FALSE(cm()->IsShown(eCtrl::PopupTourReward));
}

CTournamentMatchResult Match(int id, const std::u16string& home, int away) {
  using R = eKVTMSGTournamentMatchResult;
  CTournamentMatchResult m;
  m.SetInt(R::ID, id);
  m.SetText(R::HomeClubName, home);
  m.SetInt(R::HomeScore, 2);
  m.SetInt(R::AwayClubID, away);
  // An away ID of 0 stands for no opponent and leaves the name empty, as in the winner's entry,
  // which has a home side only.
  m.SetText(R::AwayClubName, away ? u"Away" : u"");
  m.SetInt(R::AwayScore, 1);
  return m;
}

TEST_F(Tournament, ResultsSheet) {
  Ready(50, 50);
  auto* popup = sheet();
  ASSERT_NE(popup, nullptr);
  popup->SetPopup(1);
  // The sheet asks for its list when it opens; that reply has to be in before OnSetList is called
  // by hand.
  ASSERT_TRUE(RunUntilReceived("TournamentMatchResultList", 1));
  EXPECT_EQ(Sent("TournamentMatchResultList", "TournamentType"), "1");
  ASSERT_TRUE(RunUntilIdle());
  // 15 entries: places 1 to 15 filled, the 16th without its home side, the trophy kept.
  CTournamentMatchResultList list;
  for (int j = 0; j < 15; ++j) list.cTournamentMatchResult.push_back(Match(j + 1, u"Home" + Format(u"{0}", j + 1), 70 + j));
  popup->OnSetList(list);
  for (size_t j = 0; j < 15; ++j) {
    KVTCtrlItemTourVS* place = popup->m_ctrlVSList[j].Get();
    EXPECT_EQ(place->m_lblName[0]->text, u"Home" + Format(u"{0}", static_cast<int>(j) + 1)) << j;
    EXPECT_EQ(place->m_lblName[1]->text, u"Away") << j;
    EXPECT_EQ(place->m_lblScore[0]->text, u"2") << j;
    EXPECT_EQ(place->m_lblScore[1]->text, u"1") << j;
    EXPECT_TRUE(place->m_lblName[1]->sceneObject()->IsActive()) << j;
  }
  KVTCtrlItemTourVS* winner = popup->m_ctrlVSList[15].Get();
  EXPECT_FALSE(winner->m_lblName[0]->sceneObject()->IsActive());
  EXPECT_FALSE(winner->m_lblNation[0]->sceneObject()->IsActive());
  EXPECT_FALSE(winner->m_ctrlEmblem[0]->sceneObject()->IsActive());
  EXPECT_TRUE(winner->m_lblName[1]->sceneObject()->IsActive());  // the away side is left alone
  // The trophy shown is that of the tournament the sheet was opened for, and it stays until the
  // list holds a winner.
  EXPECT_FALSE(popup->m_sprTropy[0]->IsActive());
  EXPECT_TRUE(popup->m_sprTropy[1]->IsActive());
  // A short list hides every place past its end, both sides.
  list.cTournamentMatchResult.resize(3);
  // Three results fill indexes 0 to 2. Index 3 was filled by the call before, so this shows that
  // old places are hidden again.
  popup->OnSetList(list);
  EXPECT_TRUE(popup->m_ctrlVSList[2]->m_lblName[1]->sceneObject()->IsActive());
  EXPECT_FALSE(popup->m_ctrlVSList[3]->m_lblName[0]->sceneObject()->IsActive());
  EXPECT_FALSE(popup->m_ctrlVSList[3]->m_lblScore[1]->sceneObject()->IsActive());
  EXPECT_FALSE(popup->m_ctrlVSList[3]->m_ctrlEmblem[1]->sceneObject()->IsActive());
  // All 16 with the winner: its home side only, and both trophies hidden.
  list.cTournamentMatchResult.clear();
  for (int j = 0; j < 15; ++j) list.cTournamentMatchResult.push_back(Match(j + 1, u"Home", 70 + j));
  list.cTournamentMatchResult.push_back(Match(16, u"Champions", 0));
  // The winner's home side has been hidden until now, so filling the place must show it again as
  // well as write its text.
  popup->OnSetList(list);
  EXPECT_EQ(winner->m_lblName[0]->text, u"Champions");
  EXPECT_TRUE(winner->m_lblName[0]->sceneObject()->IsActive());
  EXPECT_FALSE(popup->m_sprTropy[0]->IsActive());
  EXPECT_FALSE(popup->m_sprTropy[1]->IsActive());
  // The trophy of the tournament asked for.
  popup->SetPopup(0);
  EXPECT_TRUE(popup->m_sprTropy[0]->IsActive());
  // This is checked at once, without waiting for a reply: SetPopup itself puts the trophy back
  // after the winner had hidden both.
  EXPECT_FALSE(popup->m_sprTropy[1]->IsActive());
}

TEST_F(Tournament, RoadFromTheHubThroughAnEntryItsRoundsAndTheResults) {
  Ready(50, 50);
  // 2500 covers the fee of 2000 for tournament 0 and leaves the 500 that the entry's reply
  // reports.
  SetSP(2500);
  SetRewardTable();
  const int spColumn = static_cast<int>(eKVTMSGClubInfo::SP);
  Answer(eKVTMessage::TournamentInfo, InfoReply({{{1, "1"}}, {{0, "1"}, {1, "1"}}}));
  pm()->SetCurPanel(eKVTPanel::Match);
  tw.RunFrames(3);
  engine::SceneObject* btn = pm()->GetPanel(eKVTPanel::Match)->sceneObject()->Find("Menu/btnTour");
  TapObj(btn);  // selects the mode
  TapObj(btn);  // opens it
  ASSERT_EQ(pm()->GetCurPanel(), eKVTPanel::MatchTournament);
  ASSERT_TRUE(RunUntilReceived("TournamentInfo", 1));
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(2);
  EXPECT_EQ(screen()->m_lblState[0]->text, u"Open");
  EXPECT_TRUE(screen()->m_btnApply[0]->isEnabled());
  EXPECT_TRUE(screen()->m_btnApply[1]->isEnabled());

  // The entry: confirmation, the request, "complete", the information again.
  nlohmann::json joined = nlohmann::json::parse("{\"ClubInfo\":" + ClubInfoRow("Mine") + "}");
  // The column comes from the enum, so the test follows it if the enum changes. The new balance is
  // the one the reply names, and the client takes it over.
  joined["ClubInfo"][static_cast<size_t>(spColumn)] = "500";
  Answer(eKVTMessage::TournamentJoin, joined);
  // This is queued before the tap, because the screen asks for the information again by itself
  // once the entry is accepted.
  Answer(eKVTMessage::TournamentInfo, InfoReply({{{1, "1"}, {2, "1"}}, {{0, "1"}, {1, "1"}}}));
  trace.clear();
  TapObj(screen()->sceneObject()->Find("Tournament0/btnApply"));
  EXPECT_EQ(Popups(), std::vector<std::string>{Popup(1, Format(PopupMsg(u"startMatch"), 10, 0))});
  TapOK();
  ASSERT_TRUE(RunUntilReceived("TournamentJoin", 1));
  EXPECT_EQ(Sent("TournamentJoin", "TournamentType"), "0");
  ASSERT_TRUE(RunUntilReceived("TournamentInfo", 2));
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(2);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Done"});
  EXPECT_EQ(club()->GetSP(), 500);
  EXPECT_EQ(screen()->m_lblState[0]->text, u"Entered");
  EXPECT_FALSE(screen()->m_btnApply[0]->isEnabled());

  // The rounds: still in at 64, then at 16 with the results open.
  for (int round : {64, 16}) {
    Answer(eKVTMessage::TournamentInfo,
           InfoReply({{{1, "2"}, {2, "1"}, {3, std::to_string(round)}, {5, "Hawks"}}, {{0, "1"}, {1, "2"}, {3, std::to_string(round)}}}));
    // Requests add up over the test, so the wait below is for one more than now. Leaving for the
    // hub and coming back is what triggers it.
    const size_t before = server.Received("TournamentInfo").size();
    pm()->SetCurPanel(eKVTPanel::Match);
    tw.RunFrames(2);
    pm()->SetCurPanel(eKVTPanel::MatchTournament);
    ASSERT_TRUE(RunUntilReceived("TournamentInfo", before + 1));
    ASSERT_TRUE(RunUntilIdle());
    tw.RunFrames(2);
    EXPECT_EQ(screen()->m_lblState[0]->text, Format(u"Round of {0}", round));
    EXPECT_EQ(screen()->m_lblAwayInfo[0]->text, u"vs Hawks");
    EXPECT_EQ(screen()->m_myRank, round);
    EXPECT_EQ(screen()->m_btnVS[0]->isEnabled(), round <= 16);
  }
  TapObj(screen()->sceneObject()->Find("Tournament0/btnReward"));
  // The last round loaded was 16, and that rank has a row of its own, so No.16 is marked and not
  // No.32.
  EXPECT_EQ(CheckedRows(), std::vector<std::u16string>{u"No.16 of 512"});
  reward()->OnClickExit();

  // The results sheet of the tournament.
  Answer(eKVTMessage::TournamentMatchResultList,
         {{"TournamentMatchResultList", nlohmann::json::array({Row(13, {{2, "Mine"}, {5, "3"}, {6, "88"}, {7, "Hawks"}, {10, "1"}})})}});
  TapObj(screen()->sceneObject()->Find("Tournament0/btnVS"));
  ASSERT_TRUE(RunUntilReceived("TournamentMatchResultList", 1));
  EXPECT_EQ(Sent("TournamentMatchResultList", "TournamentType"), "0");
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(2);
  EXPECT_TRUE(cm()->IsShown(eCtrl::PopupTourVS));
  KVTCtrlItemTourVS* first = sheet()->m_ctrlVSList[0].Get();
  EXPECT_EQ(first->m_lblName[0]->text, u"Mine");
  EXPECT_EQ(first->m_lblName[1]->text, u"Hawks");
  EXPECT_EQ(first->m_lblScore[0]->text, u"3");
  EXPECT_EQ(first->m_lblScore[1]->text, u"1");
  // The reply holds a single match, so the second place is hidden and, with no winner yet, the
  // trophy stays.
  EXPECT_FALSE(sheet()->m_ctrlVSList[1]->m_lblName[0]->sceneObject()->IsActive());
  EXPECT_TRUE(sheet()->m_sprTropy[0]->IsActive());
}

}  // namespace
}  // namespace kvt::test
