// The home screen's world-ranking and tournament summaries.
#include <gtest/gtest.h>

#include "modes/KVTCtrlDisplayTournamentInfo.h"
#include "modes/KVTCtrlDisplayWorldRankingInfo.h"
#include "modes/WorldFixture.h"

namespace kvt::test {
namespace {

// Hands home-screen rows straight to the world-ranking and tournament display components and
// compares the exact label text, colour tags included. A test creates the component on a scene
// object, assigns its labels by hand, then calls SetData and reads the labels back. The table
// tests reuse one component for all their cases, so a SetData call has to overwrite what the case
// before left. The ranking test also reads a lock flag from club(), which SetData changes outside
// the component.
class WorldSummary : public WorldFixture {};

TEST_F(WorldSummary, WorldRankingPointsRankAndMatchesLeft) {
  engine::SceneObject* o = tw->CreateObject("WorldRankingInfo");
  auto* summary = o->AddComponent<KVTCtrlDisplayWorldRankingInfo>();
  summary->m_lblRank = NewLabel(o, "lblRank");
  summary->m_lblPoint = NewLabel(o, "lblPoint");
  summary->m_lblMatchCount = NewLabel(o, "lblMatchCount");
  summary->m_newSeason = tw->CreateObject("newSeason", o);
  summary->m_btnShotcut = tw->CreateObject("btnShotcut", o);
  // The colour tag closes right after the arrow, so the number behind it keeps the label's own
  // colour.
  const std::u16string up = u"[f13d3d]▲[-]", down = u"[00c0ff]▼[-]";
  // The bracket shows the point minus the previous point, and a previous point of 0 is replaced by
  // 1000: 980 gives -20, while 1040 after 1010 gives 30 without a plus sign. The match label shows
  // what is left of 15 and stops at zero, so 3 played gives 12 and 20 played gives 0, not -5. Rank
  // 0 is written as a dash.
  struct Case {
    int point, prev, rank, matches, off;
    std::u16string pointText, rankText, countText;
  } cases[] = {
      {980, 0, 0, 3, 0, u"[00a2ff]980P[-] (" + down + u"-20P)", u"-", u"[FFA800]12[-]/15"},  // from the starting 1000
      {1040, 1010, 7, 15, 1, u"[00a2ff]1040P[-] (" + up + u"30P)", u"7", u"[FFA800]0[-]/15"},
      {1000, 0, 1, 20, 0, u"[00a2ff]1000P[-] (" + up + u"0P)", u"1", u"[FFA800]0[-]/15"},  // no change counts as up
      {1200, 1201, 250, 0, 1, u"[00a2ff]1200P[-] (" + down + u"-1P)", u"250", u"[FFA800]15[-]/15"},
  };
  // Off runs 0, 1, 0, 1 over the cases, so the lock and both objects are seen switching in each
  // direction.
  for (const Case& c : cases) {
    CHomeWorldRankingInfo info;
    using H = eKVTMSGHomeWorldRankingInfo;
    info.SetInt(H::Point, c.point);
    info.SetInt(H::PrevPoint, c.prev);
    info.SetInt(H::Rank, c.rank);
    info.SetInt(H::MatchCount, c.matches);
    info.SetInt(H::Off, c.off);
    summary->SetData(info);
    EXPECT_EQ(summary->m_lblPoint->text, c.pointText) << c.point;
    EXPECT_EQ(summary->m_lblRank->text, c.rankText) << c.point;
    EXPECT_EQ(summary->m_lblMatchCount->text, c.countText) << c.point;
    EXPECT_EQ(club()->IsWorldRankingLock(), c.off != 0) << c.point;
    EXPECT_EQ(summary->m_newSeason->IsActive(), c.off != 0) << c.point;
    EXPECT_EQ(summary->m_btnShotcut->IsActive(), c.off == 0) << c.point;
  }
}

// Open is the phase: 0 before registration, 1 registration, 2 running, 3 finished. Rank 0 means
// that no rank is set.
CHomeTournamentInfo HomeRow(int open, int join, int round, int rank, const std::u16string& winner) {
  using H = eKVTMSGHomeTournamentInfo;
  CHomeTournamentInfo row;
  row.SetInt(H::Open, open);
  row.SetInt(H::Join, join);
  row.SetInt(H::Round, round);
  row.SetInt(H::Rank, rank);
  row.SetText(H::WinnerClubName, winner);
  return row;
}

TEST_F(WorldSummary, TournamentPhases) {
  engine::SceneObject* o = tw->CreateObject("TournamentInfo");
  auto* summary = o->AddComponent<KVTCtrlDisplayTournamentInfo>();
  for (int t = 0; t < 2; ++t) {
    summary->m_lblContent1[static_cast<size_t>(t)] = NewLabel(o, "lblContent1_" + std::to_string(t));
    summary->m_lblContent2[static_cast<size_t>(t)] = NewLabel(o, "lblContent2_" + std::to_string(t));
  }
  // While running, a rank counts if the club entered: round 32 with rank 33 reads "Out at 33" when
  // joined and "Round of 32" when not. Round 2 is named the final. The winner line needs phase 0
  // or 3 and a name, which is why "Lions" leaves it empty in phases 1 and 4.
  struct Case {
    const char* name;
    int open, join, round, rank;
    std::u16string winner, content1, content2;
  } cases[] = {
      {"before registration with a past winner", 0, 0, 0, 0, u"Lions", u"Saturdays", u"Winner [ffc600]Lions[-]"},
      {"before registration, no winner yet", 0, 0, 0, 0, u"", u"Saturdays", u""},
      {"registration, not entered", 1, 0, 0, 0, u"Lions", u"Open", u""},
      {"registration, entered", 1, 1, 0, 0, u"", u"Entered", u""},
      {"running, still in", 2, 1, 64, 0, u"", u"Round of 64", u""},
      {"running, round 3", 2, 0, 3, 0, u"", u"Round of 3", u""},
      {"running, the final", 2, 1, 2, 0, u"", u"Final", u""},
      {"running, eliminated", 2, 1, 32, 33, u"", u"Out at 33", u""},
      {"running, not entered with a rank", 2, 0, 32, 33, u"", u"Round of 32", u""},
      {"an unknown phase", 4, 1, 32, 5, u"Lions", u"Closed", u""},
      {"finished, entered", 3, 1, 1, 5, u"Owls", u"No. 5", u"Winner [ffc600]Owls[-]"},
      {"finished, not entered", 3, 0, 1, 0, u"", u"Finished", u""},
  };
  // The text before registration depends on the row's place in the list, so "Saturdays" in the
  // table is swapped for "Sundays" when the case runs as the second tournament.
  const std::u16string schedule[] = {u"Saturdays", u"Sundays"};
  for (const Case& c : cases) {
    // The case is tried as each tournament in turn, the other one finished and not entered.
    for (size_t t = 0; t < 2; ++t) {
      CHomeTournamentInfoList list;
      list.cHomeTournamentInfo = {HomeRow(3, 0, 1, 0, u""), HomeRow(3, 0, 1, 0, u"")};
      list.cHomeTournamentInfo[t] = HomeRow(c.open, c.join, c.round, c.rank, c.winner);
      list.nCount = 2;
      summary->SetData(list);
      const std::u16string content1 = c.content1 == u"Saturdays" ? schedule[t] : c.content1;
      EXPECT_EQ(summary->m_lblContent1[t]->text, content1) << c.name << " as " << t;
      EXPECT_EQ(summary->m_lblContent2[t]->text, c.content2) << c.name << " as " << t;
      // The neighbour's label must show its own row's text, whichever place the case takes.
      EXPECT_EQ(summary->m_lblContent1[1 - t]->text, u"Finished") << c.name << " as " << t;
    }
  }
}

TEST_F(WorldSummary, ShortTournamentListKeepsTheMissingRowsTexts) {
  engine::SceneObject* o = tw->CreateObject("TournamentInfo");
  auto* summary = o->AddComponent<KVTCtrlDisplayTournamentInfo>();
  for (int t = 0; t < 2; ++t) {
    summary->m_lblContent1[static_cast<size_t>(t)] = NewLabel(o, "lblContent1_" + std::to_string(t));
    summary->m_lblContent2[static_cast<size_t>(t)] = NewLabel(o, "lblContent2_" + std::to_string(t));
  }
  // A marker text: if SetData cleared or rewrote the second label, the comparison below would see
  // it.
  summary->m_lblContent1[1]->text = u"before";
  LogCapture log;
  CHomeTournamentInfoList list;
  // One row for two label pairs. It is in registration and entered, so the first label changes
  // while the second has no row to read.
  list.cHomeTournamentInfo = {HomeRow(1, 1, 0, 0, u"")};
  list.nCount = 1;
  summary->SetData(list);
  EXPECT_EQ(summary->m_lblContent1[0]->text, u"Entered");
  EXPECT_EQ(summary->m_lblContent1[1]->text, u"before");
  EXPECT_TRUE(log.Contains("home tournament info has 1 rows"));
}

}  // namespace
}  // namespace kvt::test
