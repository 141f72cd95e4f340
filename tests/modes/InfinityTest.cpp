// The infinity ladder: level bands, the reward tiers, the season result and home summary, and
// the road from the hub through an area's information to a match against the computer club.
#include <gtest/gtest.h>

#include "data/KVTGlobal.h"
#include "modes/KVTRewardTiers.h"
#include "modes/KVTPanelMatchInfinity.h"
#include "modes/KVTPopupFindOpponent.h"
#include "modes/KVTRankingRows.h"
#include "modes/ModesFixture.h"

namespace kvt::test {
namespace {

using kvt::modes::eTierBound;
using kvt::modes::RewardTier;

// Covers the infinity ladder from its plain rules, the reward tiers and level bands, up to the
// whole way from the hub into a match. The rule tests call static functions without a login; the
// screen tests prepare replies, enter the panel and read labels, rows and requests, or hand ranker
// lists straight to the screen. The joined and selected area are statics of the panel, so the
// destructor clears them for the next test.
class Infinity : public ModesFixture {
 protected:
  ~Infinity() override {
    KVTPanelMatchInfinity::m_iJoinArea = 0;
    KVTPanelMatchInfinity::m_iSelectedArea = 0;
  }
  KVTPanelMatchInfinity* screen() { return pm()->GetPanel<KVTPanelMatchInfinity>(eKVTPanel::MatchInfinity); }
  std::u16string T(const char16_t* c, const char16_t* k) { return dm()->GetString(c, k); }
};

// Each bound is the last rank of its tier, and the first bound not below the rank wins. Rank 4 in
// the group table passes 1, 2 and 3 and stops at 5, so it is tier 3. Rank 25 lies past 20 in the
// group table (tier 6) but under 30 in the overall one (tier 4).
TEST_F(Infinity, RewardTiers) {
  const auto& group = KVTGlobal::m_infinityGroupReward;      // 1, 2, 3, 5, 10, 20, 1000000
  const auto& overall = KVTGlobal::m_infinityOverallReward;  // 1, 2, 3, 10, 30, 50, 100, 1000000
  struct Case {
    int rank;
    // Optional, so that "no tier" stays distinct from tier 0, the first place.
    std::optional<size_t> groupTier, overallTier;
  } cases[] = {
      {1, 0, 0},   {2, 1, 1},   {3, 2, 2},   {4, 3, 3},   {5, 3, 3},         {6, 4, 3},
      {25, 6, 4},  {150, 6, 7}, {1000000, 6, 7},
      {0, std::nullopt, std::nullopt},  // no rank: no tier, not the first place's
      {-3, std::nullopt, std::nullopt},
      {1000001, std::nullopt, std::nullopt},  // past the last bound
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RewardTier(c.rank, group, eTierBound::Upper), c.groupTier) << c.rank;
    EXPECT_EQ(RewardTier(c.rank, overall, eTierBound::Upper), c.overallTier) << c.rank;
  }
}

// The bands are 30 to 40, 41 to 48, 49 to 55 and 56 to 99. Both edges of each are tried, along
// with 29 and 100 just outside.
TEST_F(Infinity, LevelBands) {
  struct Case {
    int level;
    std::vector<int> groups;
  } cases[] = {{29, {}}, {30, {1}}, {40, {1}}, {41, {2}}, {48, {2}}, {49, {3}}, {55, {3}}, {56, {4}}, {99, {4}}, {100, {}}};
  for (const Case& c : cases) {
    // Collects the groups that accept the level instead of stopping at the first, so overlapping
    // bands would fail too.
    std::vector<int> open;
    for (int g = 1; g <= 4; ++g)
      if (KVTPanelMatchInfinity::IsLevelInGroup(c.level, g)) open.push_back(g);
    EXPECT_EQ(open, c.groups) << c.level;
  }
}

TEST_F(Infinity, SeasonResultRewards) {
  Ready(50, 50, 45);
  auto* popup = cm()->GetCtrl<KVTCtrlPopupInfinityResult>(eCtrl::PopupInfinityResult);
  ASSERT_NE(popup, nullptr);
  CNewInfinitySeason s;
  using S = eKVTMSGNewInfinitySeason;
  s.SetInt(S::SeasonYear, 2026);
  s.SetInt(S::SeasonRound, 2);
  s.SetInt(S::SeasonAreaID, 23);
  s.SetInt(S::SeasonMaxCountRank, 25);      // group tier 6: reward 1 "200"
  s.SetInt(S::SeasonWinRank, 4);            // group tier 3: reward 2 "100000"
  s.SetInt(S::SeasonMaxCountTotalRank, 150);  // overall tier 7: no reward
  s.SetInt(S::SeasonWinTotalRank, 2);       // overall tier 1: reward 2 "350000"
  popup->SetPopup(s, 0);
  // The first line pairs the two group rewards and the second the two overall ones, count before
  // wins. A tier that carries no reward is written as a dash.
  EXPECT_EQ(popup->m_lblContent1->text, u"200 / 100000");
  EXPECT_EQ(popup->m_lblContent2->text, u"- / 350000");
  EXPECT_EQ(popup->m_lblRank->text, u"150");
  // Rank 0 means not placed: the two win rewards turn into dashes while the count reward of 200
  // stays.
  s.SetInt(S::SeasonWinTotalRank, 0);
  s.SetInt(S::SeasonWinRank, 0);
  popup->SetPopup(s, 0);
  EXPECT_EQ(popup->m_lblContent1->text, u"200 / -");
  EXPECT_EQ(popup->m_lblContent2->text, u"- / -");
}

TEST_F(Infinity, HomeSummary) {
  Ready(50, 50, 45);
  // The summary is put together by hand with just the labels it writes to, so no home screen is
  // needed.
  engine::SceneObject* o = tw->CreateObject("InfinityInfo");
  auto* summary = o->AddComponent<KVTCtrlDisplayInfinityInfo>();
  summary->m_lblRank = o->AddComponent<engine::ui::TextLabel>();
  engine::SceneObject* r = tw->CreateObject("Ranking", o);
  summary->m_lblRanking = r->AddComponent<engine::ui::TextLabel>();
  const std::u16string up = u"[f13d3d]▲[-]", down = u"[00c0ff]▼[-]";
  // The arrow points down only when the rank number is greater than a known previous one: 12 after
  // 10 is down, 30 after 40 is up, 10 after 10 is up. A previous rank of 0 counts as none and
  // gives up. A total rank of 0 is shown as a dash.
  struct Case {
    int rank, prev, total, prevTotal, off;
    std::u16string ranking, rankText;
    bool lock;
  } cases[] = {
      {12, 0, 0, 0, 0, up + u"12/" + up + u"0 ", u"-", false},
      {12, 10, 30, 40, 0, down + u"12/" + up + u"30 ", u"30", false},
      {10, 10, 50, 40, 1, up + u"10/" + down + u"50 ", u"50", true},
  };
  for (const Case& c : cases) {
    CHomeInfinityInfo info;
    using H = eKVTMSGHomeInfinityInfo;
    info.SetInt(H::Rank, c.rank);
    info.SetInt(H::PrevRank, c.prev);
    info.SetInt(H::TotalRank, c.total);
    info.SetInt(H::PrevTotalRank, c.prevTotal);
    info.SetInt(H::Off, c.off);
    summary->SetData(info);
    EXPECT_EQ(summary->m_lblRanking->text, c.ranking) << c.rank;
    EXPECT_EQ(summary->m_lblRank->text, c.rankText);
    EXPECT_EQ(club()->IsInfinityLock(), c.lock);
  }
}

TEST_F(Infinity, RoadFromTheHubToAMatchAgainstTheComputerClub) {
  // Level 45 lies in group 2 (41 to 48), which matches area 23 on the map's second group.
  Ready(50, 50, 45);
  // The replies are prepared before the panel is entered. The first record puts the club in area
  // 23 with a streak of 4; the area list has a second, unrelated area.
  Answer(eKVTMessage::InfinityInfo,
         {{"InfinityInfo", Row(7, {{0, "2026"}, {1, "2"}, {2, "0"}, {3, "23"}, {4, "5"}, {5, "4"}, {6, "6"}})},
          {"InfinityAreaInfoList",
           nlohmann::json::array({Row(14, {{0, "23"}, {1, "8"}, {9, "Top Club"}, {12, "9"}}), Row(14, {{0, "77"}, {1, "3"}})})}});
  Answer(eKVTMessage::InfinityRankerList,
         {{"InfinityRankerList", nlohmann::json::array({Row(9, {{0, "23"}, {2, "501"}, {3, "A"}}), Row(9, {{0, "23"}, {2, "502"}, {3, "B"}})})}});
  // An answer without a team or player stats: the search then ends with the computer club as
  // opponent.
  Answer(eKVTMessage::InfinityMatchTeamInfo, {{"MatchAddStatsList", nlohmann::json::array()}}, 0);
  pm()->SetCurPanel(eKVTPanel::Match);
  tw.RunFrames(3);
  engine::SceneObject* btn = pm()->GetPanel(eKVTPanel::Match)->sceneObject()->Find("Menu/btnInfinity");
  // The hub selects on the first tap and enters on the second.
  TapObj(btn);
  TapObj(btn);
  ASSERT_EQ(pm()->GetCurPanel(), eKVTPanel::MatchInfinity);
  ASSERT_TRUE(RunUntilReceived("InfinityInfo", 1));
  ASSERT_TRUE(RunUntilReceived("InfinityRankerList", 1));
  // The ranker request takes its range from the joined area in the reply just before, so it can
  // only follow the InfinityInfo answer.
  EXPECT_EQ(Sent("InfinityRankerList", "RangeID"), "23");
  EXPECT_EQ(Sent("InfinityRankerList", "RankType"), "1");
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(2);
  EXPECT_EQ(KVTPanelMatchInfinity::m_iJoinArea, 23);
  // The club is already in an area, so joining is no longer offered and starting is.
  EXPECT_FALSE(screen()->m_btnJoin->sceneObject()->IsShown());
  EXPECT_TRUE(screen()->m_btnStart->isEnabled());
  engine::SceneObject* area = screen()->sceneObject()->Find("Map/Group2/SelectArea23");
  EXPECT_EQ(area->FindChild("lblCount")->GetComponent<engine::ui::TextLabel>()->text, u"8");
  // The owner line joins two columns of the area record: the name from 9 and the number in
  // brackets from 12.
  EXPECT_EQ(area->FindChild("lblOwner")->GetComponent<engine::ui::TextLabel>()->text, u"Top Club (9)");
  EXPECT_TRUE(area->FindChild("sprMyZone")->IsShown());
  EXPECT_EQ(screen()->m_lblDesc2->text, engine::text::Format(T(u"label", u"infinityDecs2"), 30, 4, 34));
  EXPECT_EQ(screen()->m_ctrlView->GetVisibleChildCount(), 2);
  EXPECT_FALSE(screen()->m_trmWinningAlram->IsShown());  // never on the first information

  trace.clear();
  TapObj(screen()->sceneObject()->Find("btnStart"));
  EXPECT_EQ(Popups(), std::vector<std::string>{Popup(0, engine::text::Format(PopupMsg(u"startMatch"), 7, 10))});
  TapOK();
  auto* search = cm()->GetCtrl<KVTPopupFindOpponent>(eCtrl::PopupFindOpponent);
  ASSERT_TRUE(RunUntilReceived("InfinityMatchTeamInfo", 1));
  EXPECT_EQ(Sent("InfinityMatchTeamInfo", "AreaID"), "23");
  ASSERT_TRUE(RunUntilReceived("MatchStart", 1));
  EXPECT_FALSE(search->sceneObject()->IsShown());
  EXPECT_EQ(Sent("MatchStart", "MatchType"), "6");
  EXPECT_EQ(Sent("MatchStart", "MatchClubID"), "23");
  const KVTLiveTeam::OpponentTeam& o = KVTLiveTeam::Opponent();
  EXPECT_TRUE(o.isAI);
  EXPECT_EQ(o.cClubInfo.GetInt(eKVTMSGClubInfo::Level), 34);  // group 2: 30, plus the streak 4
  EXPECT_EQ(o.cClubInfo.GetText(eKVTMSGClubInfo::Name), engine::text::Format(T(u"label", u"infinityAI"), 5));
  EXPECT_EQ(o.cClubInfo.GetInt(eKVTMSGClubInfo::ConditionPoint), 45);
  ASSERT_TRUE(RunUntilIdle());
  // The match has switched the game to live mode, which has to end before the test moves between
  // panels again.
  KVTLiveManager::inst()->EndLiveMode();

  // Back after a win: the changed streak shows the notice.
  Answer(eKVTMessage::InfinityInfo,
         {{"InfinityInfo", Row(7, {{0, "2026"}, {1, "2"}, {2, "0"}, {3, "23"}, {4, "6"}, {5, "5"}, {6, "6"}})},
          {"InfinityAreaInfoList", nlohmann::json::array()}});
  // Going through home makes the next switch a fresh entry, which asks for the infinity
  // information a second time.
  pm()->SetCurPanel(eKVTPanel::Home);
  tw.RunFrames(2);
  pm()->SetCurPanel(eKVTPanel::MatchInfinity);
  ASSERT_TRUE(RunUntilReceived("InfinityInfo", 2));
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(2);
  // The streak went from 4 to 5 between the two replies. The first reply had nothing to compare
  // with and showed no notice.
  EXPECT_TRUE(screen()->m_trmWinningAlram->IsShown());
}

TEST_F(Infinity, JoinChecksTheLevelBand) {
  Ready(50, 50, 40);
  // Columns past the season are left out, so the club has not joined an area and the start button
  // stays disabled.
  Answer(eKVTMessage::InfinityInfo, {{"InfinityInfo", Row(7, {{0, "2026"}, {1, "2"}})}, {"InfinityAreaInfoList", nlohmann::json::array()}});
  Answer(eKVTMessage::InfinityAreaJoin, nlohmann::json{});
  pm()->SetCurPanel(eKVTPanel::MatchInfinity);
  ASSERT_TRUE(RunUntilReceived("InfinityInfo", 1));
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(2);
  EXPECT_EQ(KVTPanelMatchInfinity::m_iJoinArea, 0);
  EXPECT_FALSE(screen()->m_btnStart->isEnabled());
  trace.clear();
  // The tens digit of an area is its group. Area 21 needs level 41 to 48, so level 40 gets a toast
  // and no popup, while area 14 below belongs to group 1 (30 to 40) and leads to the confirmation.
  screen()->OnClickSelectArea(21);
  screen()->OnClickJoinArea();
  EXPECT_EQ(Toasts(), std::vector<std::string>{Utf8(dm()->GetClientMessage(151))});
  EXPECT_TRUE(Popups().empty());
  trace.clear();
  screen()->OnClickSelectArea(14);
  screen()->OnClickJoinArea();
  ASSERT_EQ(Popups().size(), 1u);
  // rfind with position 0 tests for a prefix: the popup kind and handle matter, not its text. The
  // same handle 5 is then passed to OnPopupOK.
  EXPECT_EQ(Popups()[0].rfind("Confirm handle 5: ", 0), 0u);
  screen()->OnPopupOK(5);
  ASSERT_TRUE(RunUntilReceived("InfinityAreaJoin", 1));
  EXPECT_EQ(Sent("InfinityAreaJoin", "JoinAreaID"), "14");
  ASSERT_TRUE(RunUntilReceived("InfinityInfo", 2));  // the join's follow-up
  // Not joined: the start does nothing at all.
  trace.clear();
  screen()->OnClickStart();
  tw.RunFrames(2);
  EXPECT_TRUE(Popups().empty());
}

TEST_F(Infinity, AnEmptyOverallRankingKeepsThePopupClosed) {
  Ready(50, 50, 45);
  pm()->SetCurPanel(eKVTPanel::MatchInfinity);
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(3);
  CInfinityRankerList filled;
  CInfinityRanker row;
  row.SetInt(eKVTMSGInfinityRanker::RangeID, 23);
  row.SetInt(eKVTMSGInfinityRanker::ClubID, 1);
  filled.cInfinityRanker.push_back(row);
  screen()->OnSetRankerList(filled);
  EXPECT_EQ(screen()->m_ctrlView->GetVisibleChildCount(), 1);
  // An empty list has no row to tell its range from. It clears the area's ranking and must not be
  // taken for the overall answer, which is recognized by range id 0.
  screen()->OnSetRankerList(CInfinityRankerList{});
  EXPECT_FALSE(cm()->IsShown(eCtrl::PopupInfinityRank));
  EXPECT_EQ(screen()->m_ctrlView->GetVisibleChildCount(), 0);
  // The overall answer opens the popup.
  row.SetInt(eKVTMSGInfinityRanker::RangeID, 0);
  CInfinityRankerList overall;
  overall.cInfinityRanker.push_back(row);
  screen()->OnSetRankerList(overall);
  EXPECT_TRUE(cm()->IsShown(eCtrl::PopupInfinityRank));
}

TEST_F(Infinity, RankingRowsShowTheRankersAsReceived) {
  Ready(50, 50, 45);
  pm()->SetCurPanel(eKVTPanel::MatchInfinity);
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(3);
  using R = eKVTMSGInfinityRanker;
  CInfinityRankerList list;
  // The second row comes out as club 502 with count 8 and level 42. Its rank is sent as text and
  // must be shown unchanged, not worked out from its position.
  for (int i : {1, 2}) {
    CInfinityRanker row;
    row.SetInt(R::RangeID, 23);
    row.SetInt(R::ClubID, 500 + i);
    row.SetText(R::ClubName, i == 1 ? u"First" : u"Second");
    row.SetText(R::Rank, i == 1 ? u"1" : u"2");
    row.SetInt(R::Count, 10 - i);
    row.SetInt(R::ClubLevel, 40 + i);
    list.cInfinityRanker.push_back(row);
  }
  screen()->OnSetRankerList(list);
  // On the screen a row is found by its club id, unlike in the popup further down.
  auto* second = screen()->m_ctrlView->GetListItem("502")->GetComponent<KVTCtrlItemRankFriend>();
  EXPECT_EQ(second->m_lblRank->text, u"2");
  EXPECT_EQ(second->m_lblClubName->text, u"Second");
  EXPECT_EQ(second->m_lblScore->text, u"8" + T(u"label", u"winShot"));
  EXPECT_EQ(second->m_lblLevel->text, u"[030303]Lv.[-]42");
  // The overall popup names its rows by the range id.
  for (auto& r : list.cInfinityRanker) r.SetInt(R::RangeID, 0);
  // With the range id as the row name both rankers would be called "0", so one is removed to keep
  // the lookup unambiguous.
  list.cInfinityRanker.pop_back();
  screen()->OnSetRankerList(list);
  auto* popup = cm()->GetCtrl<KVTCtrlPopupInfinityRank>(eCtrl::PopupInfinityRank);
  ASSERT_NE(popup->m_ctrlView->GetListItem("0"), nullptr);
  EXPECT_EQ(popup->m_ctrlView->GetListItem("0")->GetComponent<KVTCtrlItemRankFriend>()->m_lblClubName->text, u"First");
}

TEST_F(Infinity, RewardTablePopupSelectsTheJoinedGroup) {
  Ready(50, 50, 45);
  auto* popup = cm()->GetCtrl<KVTCtrlPopupInfinityReward>(eCtrl::PopupInfinityReward);
  ASSERT_NE(popup, nullptr);
  struct Case {
    int joinGroup;
    // The title row is the joined group less one: group 2 selects row 1, group 5 row 4. Group 0,
    // not joined, selects nothing.
    int selected;          // the title row selected, -1 none
    const char16_t* gp1;   // the first tier's first reward shown
  } cases[] = {{2, 1, u"800"}, {5, 4, u"2000"}, {0, -1, nullptr}};
  for (const Case& c : cases) {
    // Clears the choice of the previous case, so that joining no group really has to leave -1.
    popup->curSelected = -1;
    popup->SetPopup(c.joinGroup);
    tw.RunFrames(3);
    EXPECT_TRUE(cm()->IsShown(eCtrl::PopupInfinityReward));
    EXPECT_EQ(popup->curSelected, c.selected) << c.joinGroup;
    for (int i = 0; i < 5; ++i) {
      engine::SceneObject* title = popup->m_ctrlViewTitle->GetListItem(i);
      ASSERT_NE(title, nullptr);
      // Checks the mark on all five titles, so an old selection that stayed lit would fail as
      // well.
      EXPECT_EQ(title->GetComponent<KVTCtrlItemLeagueList>()->m_sprCheck->alpha(), i == c.selected ? 1.0f : 0.0f);
    }
    if (!c.gp1) continue;
    auto* first = popup->m_ctrlViewReward->GetListItem(0)->GetComponent<KVTCtrlItemLeagueReward>();
    EXPECT_EQ(first->m_lblRank->text, u"infinity_rank1");
    EXPECT_EQ(first->m_lblReward1->text, c.gp1);
    // Item 6 is the seventh tier, as many as the group reward table has bounds.
    ASSERT_NE(popup->m_ctrlViewReward->GetListItem(6), nullptr);
    EXPECT_EQ(popup->m_ctrlViewReward->GetListItem(6)->GetComponent<KVTCtrlItemLeagueReward>()->m_lblRank->text,
              u"infinity_rank7");
  }
  // A title row out of the table shows empty tiers.
  popup->OnClickTitle(9);
  // The rows remain in the list and only their texts are emptied, so nothing from the last valid
  // group stays visible.
  EXPECT_EQ(popup->m_ctrlViewReward->GetListItem(0)->GetComponent<KVTCtrlItemLeagueReward>()->m_lblReward1->text, u"");
  popup->OnClickExit();
  EXPECT_FALSE(cm()->IsShown(eCtrl::PopupInfinityReward));
}

}  // namespace
}  // namespace kvt::test
