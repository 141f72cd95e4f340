// The world ranking: the day bars, the recent-match rows, the season result and its reward
// tiers, the ranker orders, and the road from the hub through the screen to a match.
#include <gtest/gtest.h>

#include "data/KVTGlobal.h"
#include "modes/KVTCtrlLeagueInfo.h"
#include "modes/KVTCtrlLeaugeHistory.h"
#include "modes/KVTCtrlPopupWorldRankingResult.h"
#include "modes/WorldFixture.h"

namespace kvt::test {
namespace {

using engine::text::Format;

// Checks the parts of the world ranking one at a time, mostly without the screen around them. Fill
// and RewardRow are called directly with boundary values, the bars and the match row are put
// together from bare scene objects, and the season result runs as the client's own popup. The bars
// take finished days from the list passed to SetData but today's points from the club information,
// and the popup reads its amounts from the shared reward table, so both have to be set before the
// data is handed over.
class WorldRanking : public WorldFixture {
 protected:
  // A reward table of 13 rows, first place first: GP "1300" down to "100", SP "0" on odd rows.
  void SetRewardTable() {
    dm()->m_listWorldRanking.clear();
    for (int i = 0; i < 13; ++i) {
      sDataWorldRanking row;
      // Ranks count from 1 and rows from 0. Each row has its own GP amount, so a wrong tier shows
      // up in the text: row 5 pays (13 - 5) * 100 = 800, row 11 pays 200.
      row.iRank = i + 1;
      row.szTitle = u"Tier" + Format(u"{0}", i);
      row.szKeyRewardGP = Format(u"{0}", (13 - i) * 100);
      row.szKeyRewardSP = i % 2 ? u"0" : Format(u"{0}", (13 - i) * 1000);
      dm()->m_listWorldRanking.push_back(row);
    }
  }
  static CLeagueDailyList Days(const std::vector<std::pair<int, int>>& days) {
    CLeagueDailyList list;
    for (auto [day, points] : days) {
      CLeagueDaily d;
      d.SetInt(eKVTMSGLeagueDaily::Daily, day);
      d.SetInt(eKVTMSGLeagueDaily::Point, points);
      list.cLeagueDailyList.push_back(d);
    }
    // The count is kept equal to the number of entries in the list.
    list.nCount = static_cast<int32_t>(list.cLeagueDailyList.size());
    return list;
  }
  // The label and the seven bars are attached within one Build call, and a frame runs before the
  // caller looks at the component, so its first state can be checked without any data.
  KVTCtrlLeagueInfo* NewBars() {
    KVTCtrlLeagueInfo* bars = nullptr;
    tw.world().Build([&] {
      engine::SceneObject* o = tw->CreateObject("LeagueInfo");
      bars = o->AddComponent<KVTCtrlLeagueInfo>();
      bars->m_lblDay = NewLabel(o, "lblDay");
      for (int i = 0; i < 7; ++i)
        bars->m_ctrlSlider.push_back(tw->CreateObject("Bar" + std::to_string(i), o)->AddComponent<engine::ui::Slider>());
    });
    tw.RunFrame();
    return bars;
  }
  static std::vector<bool> Shown(KVTCtrlLeagueInfo* bars) {
    std::vector<bool> out;
    for (const auto& b : bars->m_ctrlSlider) out.push_back(b->sceneObject()->IsActive());
    return out;
  }
  static std::vector<float> Values(KVTCtrlLeagueInfo* bars) {
    std::vector<float> out;
    for (const auto& b : bars->m_ctrlSlider) out.push_back(b->value());
    return out;
  }
};

// The expected values follow a straight line from 800 points, empty, to 2100, full, held at both
// ends. For example, 1125 gives (1125 - 800) / 1300 = 0.25 and 1450 gives 650 / 1300 = 0.5.
TEST_F(WorldRanking, BarFill) {
  struct Case {
    int points;
    float fill;
  } cases[] = {{0, 0}, {799, 0}, {800, 0}, {1450, 0.5f}, {2100, 1}, {3000, 1}, {-5, 0}, {1125, 0.25f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(KVTCtrlLeagueInfo::Fill(c.points), c.fill) << c.points;
}

// Each recorded day from 1 to 7 shows its bar, and today's bar is the one after the highest of
// them, filled from the club's current points. With day 7 recorded there is no bar left for today,
// so the text changes to "Soon" and the bars stay at 0. A record for day 8 is ignored.
TEST_F(WorldRanking, DayBars) {
  Ready(50, 50);
  club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::WorldRankingPoint, 1775);  // today: 0.75
  KVTCtrlLeagueInfo* bars = NewBars();
  EXPECT_EQ(Shown(bars), std::vector<bool>(7, false));
  EXPECT_EQ(Values(bars), std::vector<float>(7, 0.0f));
  // Days count from 1 but the vectors from 0, so day 2 is the second entry. In "three days", 1450
  // gives 0.5, 799 gives 0, 3000 is held at 1, and today's 1775 gives 0.75 in the fourth.
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> days;
    std::u16string dayText;
    std::vector<bool> shown;
    std::vector<float> values;  // after the drawing
  } cases[] = {
      {"no daily record", {}, u"Day 1", {true, false, false, false, false, false, false}, {0.75f, 0, 0, 0, 0, 0, 0}},
      {"three days",
       {{1, 1450}, {2, 799}, {3, 3000}},
       u"Day 4",
       {true, true, true, true, false, false, false},
       {0.5f, 0, 1, 0.75f, 0, 0, 0}},
      {"six days, out of order",
       {{6, 2100}, {1, 800}, {2, 1125}, {3, 1450}, {4, 1775}, {5, 2100}},
       u"Day 7",
       {true, true, true, true, true, true, true},
       {0, 0.25f, 0.5f, 0.75f, 1, 1, 0.75f}},
      {"a week", {{1, 1450}, {7, 2100}}, u"Soon", {true, false, false, false, false, false, true}, {0, 0, 0, 0, 0, 0, 0}},
      {"a day past the week", {{8, 2100}, {2, 1450}}, u"Day 3",
       {false, true, true, false, false, false, false}, {0, 0.5f, 0.75f, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    bars->sceneObject()->SetActive(false);  // hiding resets every bar
    EXPECT_EQ(Shown(bars), std::vector<bool>(7, false)) << c.name;
    bars->sceneObject()->SetActive(true);
    bars->SetData(Days(c.days));
    EXPECT_EQ(bars->m_lblDay->text, c.dayText) << c.name;
    EXPECT_EQ(Shown(bars), c.shown) << c.name;
    tw.RunSeconds(8.0f);  // at most seven full bars, one a second
    const std::vector<float> values = Values(bars);
    for (size_t i = 0; i < 7; ++i) EXPECT_NEAR(values[i], c.values[i], 1e-4) << c.name << " bar " << i;
  }
}

// Both bars have a target of 1: day 1 because 3000 is held at full, today because 2100 is exactly
// full. While the first is at half, the second must still be exactly 0.
TEST_F(WorldRanking, BarsFillOneAfterAnotherAtOneBarASecond) {
  Ready(50, 50);
  club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::WorldRankingPoint, 2100);
  KVTCtrlLeagueInfo* bars = NewBars();
  bars->sceneObject()->SetActive(true);
  bars->SetData(Days({{1, 3000}}));
  tw.RunSeconds(0.5f);
  EXPECT_NEAR(bars->m_ctrlSlider[0]->value(), 0.5f, 0.05f);
  EXPECT_EQ(bars->m_ctrlSlider[1]->value(), 0.0f);
  tw.RunSeconds(1.0f);
  EXPECT_EQ(bars->m_ctrlSlider[0]->value(), 1.0f);
  // After 1.5 seconds the second bar has had about half a second. The range from 0.35 to 0.55
  // leaves room for frames spent on the change from one bar to the next.
  EXPECT_NEAR(bars->m_ctrlSlider[1]->value(), 0.45f, 0.1f);
  // A new reply draws again from 0.
  bars->SetData(Days({{1, 3000}}));
  tw.RunFrames(2);
  EXPECT_LT(bars->m_ctrlSlider[0]->value(), 0.1f);
}

CMatchHistory History(int home, int away, const std::u16string& time) {
  CMatchHistory m;
  using H = eKVTMSGMatchHistory;
  m.SetText(H::MatchClubName, u"Rovers");
  m.SetInt(H::HomeScore, home);
  m.SetInt(H::AwayScore, away);
  m.SetText(H::MatchTime, time);
  return m;
}

// The own score is the home one: a win shows up 10, a draw up 5 and a loss down 5. A score of 0
// against 15 or more reads as a forfeit, while 0 : 14 and 1 : 15 stay plain scores. A full date
// and time is cut to month, day, hour and minute, dropping the seconds without rounding, so
// 09:05:59 gives 09:05. Text of another shape is shown unchanged.
TEST_F(WorldRanking, RecentMatchRows) {
  engine::SceneObject* o = tw->CreateObject("Row");
  auto* row = o->AddComponent<KVTCtrlItemLeagueHistory>();
  row->m_lblTargetName = NewLabel(o, "lblTargetName");
  row->m_lblScore = NewLabel(o, "lblScore");
  row->m_lblResult = NewLabel(o, "lblResult");
  row->m_lblStartTime = NewLabel(o, "lblStartTime");
  struct Case {
    int home, away;
    std::u16string time, score, result, shownTime;
  } cases[] = {
      {3, 1, u"2016-05-12 13:45:00", u"3 : 1", u"[f13d3d]▲10[-]", u"05.12 13:45"},
      {2, 2, u"2026-12-01 09:05:59", u"2 : 2", u"[f13d3d]▲5[-]", u"12.01 09:05"},
      {1, 3, u"2026-01-31 23:59:00", u"1 : 3", u"[00c0ff]▼5[-]", u"01.31 23:59"},
      {0, 15, u"2026-02-03 10:00:00", u"Forfeit", u"[00c0ff]▼5[-]", u"02.03 10:00"},
      {0, 16, u"", u"Forfeit", u"[00c0ff]▼5[-]", u""},
      {1, 15, u"2026-02-03", u"1 : 15", u"[00c0ff]▼5[-]", u"2026-02-03"},   // no clock: as it came
      {0, 14, u"13:45:00", u"0 : 14", u"[00c0ff]▼5[-]", u"13:45:00"},        // no date
      {4, 0, u"2026-02-03 10", u"4 : 0", u"[f13d3d]▲10[-]", u"2026-02-03 10"},  // clock cut short
      {4, 0, u"2026/02/03 10:00:00", u"4 : 0", u"[f13d3d]▲10[-]", u"2026/02/03 10:00:00"},
  };
  for (const Case& c : cases) {
    row->SetData(History(c.home, c.away, c.time));
    const std::string at = std::to_string(c.home) + ":" + std::to_string(c.away) + " " + Utf8(c.time);
    EXPECT_EQ(row->m_lblTargetName->text, u"Rovers") << at;
    EXPECT_EQ(row->m_lblScore->text, c.score) << at;
    EXPECT_EQ(row->m_lblResult->text, c.result) << at;
    EXPECT_EQ(row->m_lblStartTime->text, c.shownTime) << at;
  }
}

TEST_F(WorldRanking, RecentMatchListAndItsEmptyMark) {
  KVTCtrlLeaugeHistory* history = nullptr;
  tw.world().Build([&] { history = KVTCtrlLeaugeHistory::Build(tw->CreateObject("Screen"), "History"); });
  tw.RunFrame();
  // The item that serves as the pattern for the rows stays inactive, so it does not appear as a
  // match of its own.
  EXPECT_FALSE(history->m_pfItem->IsActive());
  CMatchHistoryList list;
  list.cMatchHistory = {History(1, 0, u"2026-01-01 10:00:00"), History(0, 2, u"2026-01-01 11:00:00")};
  history->SetPopup(list);
  KVTCtrlList* view = history->m_ctrlView.Get();
  EXPECT_EQ(view->GetVisibleChildCount(), 2);
  // Rows are named by their place in the list, so "1" is the second match received.
  EXPECT_EQ(view->GetListItem("1")->GetComponent<KVTCtrlItemLeagueHistory>()->m_lblScore->text, u"0 : 2");
  EXPECT_FALSE(history->m_trmZeroHistory->IsActive());
  // An empty list has to remove the two rows, show the empty mark and replace the stored list, so
  // that nothing of the earlier matches remains.
  history->SetPopup(CMatchHistoryList{});
  EXPECT_EQ(view->GetVisibleChildCount(), 0);
  EXPECT_TRUE(history->m_trmZeroHistory->IsActive());
  EXPECT_TRUE(history->m_cMatchHistoryList.cMatchHistory.empty());
}

// Ranks 1 to 5 have a row each. After that the tiers end at 10, 20, 30, 40, 50, 70 and 100, and
// everything from 101 on shares row 12. Both edges of the middle tiers are listed, so a limit
// moved by one is noticed. A rank of 0 or less has no row.
TEST_F(WorldRanking, RewardRowOfAFinalRank) {
  struct Case {
    int rank;
    std::optional<size_t> row;
  } cases[] = {
      {1, 0},    {2, 1},    {3, 2},    {4, 3},    {5, 4},    {6, 5},   {10, 5},  {11, 6},  {20, 6},
      {21, 7},   {30, 7},   {31, 8},   {40, 8},   {41, 9},   {50, 9},  {51, 10}, {70, 10}, {71, 11},
      {100, 11}, {101, 12}, {250, 12}, {0, std::nullopt}, {-1, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(KVTCtrlPopupWorldRankingResult::RewardRow(c.rank), c.row) << c.rank;
}

// The rank picks the row and the row gives the amounts, with "0" shown as "-". Rank 6 falls in row
// 5, whose odd index means no SP, and rank 250 falls in row 12, which pays both.
TEST_F(WorldRanking, SeasonResult) {
  Ready(50, 50);
  SetRewardTable();
  auto* popup = cm()->GetCtrl<KVTCtrlPopupWorldRankingResult>(eCtrl::PopupLeagueResult);
  ASSERT_NE(popup, nullptr);
  struct Case {
    int rank;
    std::u16string gp, sp;
  } cases[] = {
      {6, u"800 GP", u"-"},          // row 5
      {100, u"200 GP", u"-"},        // row 11
      {250, u"100 GP", u"1000 SP"},  // row 12
      {1, u"1300 GP", u"13000 SP"},  // row 0
      {0, u"-", u"-"},               // no tier: nothing paid, whatever was shown before
      {-4, u"-", u"-"},
  };
  for (const Case& c : cases) {
    popup->m_lblContent1->text = u"before";
    popup->m_lblContent2->text = u"before";
    CNewSeason s;
    using S = eKVTMSGNewSeason;
    s.SetInt(S::SeasonYear, 2026);
    s.SetInt(S::SeasonRound, 3);
    s.SetInt(S::SeasonLeaguePoint, 1234);
    s.SetInt(S::SeasonRank, c.rank);
    popup->SetPopup(s, 0);
    EXPECT_TRUE(popup->sceneObject()->IsShown());
    EXPECT_EQ(popup->m_lblSeason->text, u"2026 year 3 season [FFA800]World[-]");
    EXPECT_EQ(popup->m_lblRank->text, Format(u"{0}", c.rank));
    EXPECT_EQ(popup->m_lblResult->text, Format(u"No. {0} / 1234P", c.rank));
    EXPECT_EQ(popup->m_lblContent1->text, c.gp) << c.rank;
    EXPECT_EQ(popup->m_lblContent2->text, c.sp) << c.rank;
    popup->OnClickExit();
    EXPECT_FALSE(popup->sceneObject()->IsShown());
  }
}

TEST_F(WorldRanking, SeasonResultWithAShortTablePaysNothing) {
  Ready(50, 50);
  SetRewardTable();
  // Five rows remain, 0 to 4, so rank 250 still maps to row 12 but finds nothing there. The popup
  // then shows no reward and logs the absent row instead of paying from another tier.
  dm()->m_listWorldRanking.resize(5);
  auto* popup = cm()->GetCtrl<KVTCtrlPopupWorldRankingResult>(eCtrl::PopupLeagueResult);
  // The capture has to exist before SetPopup, which writes the message checked below.
  LogCapture log;
  CNewSeason s;
  s.SetInt(eKVTMSGNewSeason::SeasonRank, 250);
  popup->SetPopup(s, 0);
  EXPECT_EQ(popup->m_lblContent1->text, u"-");
  EXPECT_EQ(popup->m_lblContent2->text, u"-");
  EXPECT_TRUE(log.Contains("world-ranking reward table has no row 12"));
  // The same popup is used again after the failed lookup, and rank 5 pays (13 - 4) * 100 = 900.
  s.SetInt(eKVTMSGNewSeason::SeasonRank, 5);  // row 4 is there
  popup->SetPopup(s, 0);
  EXPECT_EQ(popup->m_lblContent1->text, u"900 GP");
}

}  // namespace
}  // namespace kvt::test
