// The arcade screen: unlock order, the tab draw, the missions and their claims, the start
// costs, the stage club, and the road from the home screen to the live match, with the auto
// loop replaying a stage until the tickets run out.
#include <gtest/gtest.h>

#include "engine/ui/ToggleSwitch.h"
#include "modes/KVTPanelMatchArcade.h"
#include "modes/ModesFixture.h"

namespace kvt::test {
namespace {

using Tab = KVTPanelMatchArcade::eTab;

class Arcade : public ModesFixture {
 protected:
  KVTPanelMatchArcade* arcade() { return pm()->GetPanel<KVTPanelMatchArcade>(eKVTPanel::MatchArcade); }
  // A progress list: the first `cleared` records at progress `progress`, then `open` at 0.
  static CArcadeList Progress(int cleared, int open, int progress = 5) {
    CArcadeList list;
    for (int i = 0; i < cleared + open; ++i) {
      CArcade r;
      r.SetInt(eKVTMSGArcade::ID, i);
      r.SetInt(eKVTMSGArcade::CompleteProgress, i < cleared ? progress : 0);
      list.cArcade.push_back(r);
    }
    list.nCount = static_cast<int32_t>(list.cArcade.size());
    return list;
  }
  static nlohmann::json ProgressRows(int cleared, int open) {
    nlohmann::json rows = nlohmann::json::array();
    for (int i = 0; i < cleared + open; ++i) rows.push_back(Row(2, {{0, std::to_string(i)}, {1, i < cleared ? "5" : "0"}}));
    return rows;
  }
  static CArcadeMissionList Missions(const std::array<int, 10>& flags) {
    CArcadeMission m;
    m.SetInt(eKVTMSGArcadeMission::ID, 0);
    for (int c = 0; c < 10; ++c) m.SetInt(c + 1, flags[static_cast<size_t>(c)]);
    CArcadeMissionList list;
    list.cArcadeMission.push_back(m);
    list.nCount = 1;
    return list;
  }
  // The screen shown anew with this stage list from the server.
  void Deliver(int cleared, int open, int cool) {
    Answer(eKVTMessage::ArcadeInfo, {{"ArcadeList", ProgressRows(cleared, open)}}, cool);
    pm()->SetCurPanel(eKVTPanel::Home);
    tw.RunFrames(2);
    const size_t before = server.Count("ArcadeInfo");
    OpenArcade();
    ASSERT_TRUE(RunUntilReceived("ArcadeInfo", before + 1));
    ASSERT_TRUE(RunUntilIdle());
    tw.RunFrames(2);
  }
  // The screen shown again after a match.
  void ReturnToArcade() {
    pm()->SetCurPanel(eKVTPanel::Home);
    tw.RunFrames(2);
    pm()->SetCurPanel(eKVTPanel::MatchArcade);
    tw.RunFrames(3);
  }
  void OpenArcade() {
    pm()->SetCurPanel(eKVTPanel::MatchArcade);
    tw.RunFrames(3);
    ASSERT_TRUE(arcade()->IsShown());
  }
  std::vector<int> ShownRows() {
    std::vector<int> out;
    for (size_t r = 0; r < arcade()->m_rows.size(); ++r)
      if (arcade()->m_rows[r]->sceneObject()->IsShown()) out.push_back(static_cast<int>(r));
    return out;
  }
  std::vector<int> ShownMissions() {
    std::vector<int> out;
    for (size_t r = 0; r < arcade()->m_missionRows.size(); ++r)
      if (arcade()->m_missionRows[r]->sceneObject()->IsShown()) out.push_back(static_cast<int>(r));
    return out;
  }
  std::u16string T(const char16_t* category, int number) { return dm()->GetString(category, number); }
  std::u16string T(const char16_t* category, const char16_t* key) { return dm()->GetString(category, key); }
};

TEST_F(Arcade, ReachedTab) {
  const size_t table = 300;
  struct Case {
    int cleared, open;
    size_t tableSize;
    int reached;
  } cases[] = {
      {0, 300, table, 0},   {49, 251, table, 0}, {50, 250, table, 1}, {73, 227, table, 1},
      {299, 1, table, 5},   {300, 50, table, 6}, // every normal stage cleared
      {10, 0, table, 0},    // a short list: the missing records are not cleared
      {250, 0, 250, 6},     // the walk passed the whole table
      {0, 0, table, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KVTPanelMatchArcade::ReachedTab(Progress(c.cleared, c.open), c.tableSize), c.reached)
        << c.cleared << "/" << c.cleared + c.open;
}

TEST_F(Arcade, TabsOpenInOrderAndShowTheNextStage) {
  Ready(50, 50);
  Deliver(73, 227, 0);
  for (int t = 0; t < 5; ++t) EXPECT_EQ(arcade()->m_btnTabs[static_cast<size_t>(t)]->enable, t <= 1) << t;
  EXPECT_FALSE(arcade()->m_btnTabs[5]->sceneObject()->IsShown());
  // Beginner: all 50 cleared.
  EXPECT_EQ(ShownRows().size(), 50u);
  arcade()->OnClickTab(1);
  std::vector<int> amateur;
  for (int r = 0; r <= 23; ++r) amateur.push_back(r);
  EXPECT_EQ(ShownRows(), amateur);
  EXPECT_EQ(Utf8(arcade()->m_rows[0]->m_lblProgress->text), Utf8(engine::text::Format(T(u"arcademission", u"progress"), 100)));
  EXPECT_EQ(Utf8(arcade()->m_rows[23]->m_lblProgress->text), Utf8(engine::text::Format(T(u"arcademission", u"progress"), 0)));
  EXPECT_EQ(arcade()->m_iSelectedItem, 2000);  // a tab change selects row 0
  ASSERT_TRUE(RunUntilReceived("ArcadeMissionList", 1));
  // An event running: the Event tab shows; time 0 later hides it and falls back to Beginner.
  arcade()->SetArcadeData(60, Progress(73, 277));
  EXPECT_TRUE(arcade()->m_btnTabs[5]->sceneObject()->IsShown());
  arcade()->OnClickTab(5);
  EXPECT_EQ(arcade()->m_eCurTab, Tab::Event);
  arcade()->SetArcadeData(0, Progress(73, 277));
  tw.RunFrames(2);
  EXPECT_FALSE(arcade()->m_btnTabs[5]->sceneObject()->IsShown());
  EXPECT_EQ(arcade()->m_eCurTab, Tab::Beginner);
  EXPECT_EQ(arcade()->m_curSelected, 0);
}

TEST_F(Arcade, EventBaseOutsideAShortListShowsNothing) {
  Ready(50, 50);
  Deliver(10, 0, 100);  // fewer than 50 records: the event base is negative
  arcade()->OnClickTab(5);  // no record of the event base exists: nothing is read
  arcade()->OnClickTab(0);
  std::vector<int> beginner;
  for (int r = 0; r < 10; ++r) beginner.push_back(r);
  EXPECT_EQ(ShownRows(), beginner);  // records past the list's end stay hidden
}

TEST_F(Arcade, MissionRowsAndTheAutoButton) {
  Ready(50, 50);
  Deliver(300, 50, 0);
  arcade()->OnClickArcadeItem(4);
  // Clear0 Complete0 Clear1 Complete1 ... : 0 claimable, 1 claimed, 2 to 4 open.
  arcade()->SetArcadeMission(Missions({1, 0, 1, 1, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(ShownMissions(), (std::vector<int>{0, 2, 3, 4, 5}));
  EXPECT_TRUE(arcade()->m_missionRows[0]->m_btnReward->isEnabled());
  EXPECT_FALSE(arcade()->m_missionRows[2]->m_btnReward->isEnabled());
  EXPECT_FALSE(arcade()->m_missionRows[5]->m_btnReward->isEnabled());
  EXPECT_EQ(arcade()->m_missionRows[5]->m_lblTitle->text, engine::text::Format(T(u"arcademission", 5), 5));
  EXPECT_FALSE(arcade()->m_btnAutoStart->isEnabled());
  // The 50th stage with a mission open shows the difficulty row with its reward 30.
  arcade()->OnClickArcadeItem(49);
  arcade()->SetArcadeMission(Missions({1, 1, 1, 1, 0, 0, 1, 1, 1, 1}));
  EXPECT_EQ(ShownMissions(), (std::vector<int>{2, 5, 6}));
  EXPECT_EQ(arcade()->m_missionRows[6]->m_lblTitle->text,
            engine::text::Format(T(u"arcademission", 6), T(u"arcademission", u"mode0"), 30));
  arcade()->OnClickArcadeItem(48);
  arcade()->SetArcadeMission(Missions({1, 1, 1, 1, 0, 0, 1, 1, 1, 1}));
  EXPECT_EQ(ShownMissions(), (std::vector<int>{2, 5}));
  // All five claimed: every row hidden, the auto start offered.
  arcade()->SetArcadeMission(Missions({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_TRUE(ShownMissions().empty());
  EXPECT_TRUE(arcade()->m_btnAutoStart->isEnabled());
  // The claim index of a mission row is its mission id; the reward shows count and item.
  EXPECT_EQ(arcade()->m_missionRows[1]->m_iClaimIndex, 1);
  const std::u16string item = dm()->GetString(u"item", dm()->GetItem(2).szKeyName);
  EXPECT_EQ(arcade()->m_missionRows[1]->m_lblReward->text, u"2000 " + item);
}

TEST_F(Arcade, MissionTitlesAlignByTheLanguagesDirection) {
  Ready(50, 50);
  Deliver(300, 50, 0);
  arcade()->OnClickArcadeItem(4);
  const eDataString before = KVTDataManager::GetCurrentLang();
  struct Case {
    eDataString language;
    engine::ui::Pivot pivot;
  } cases[] = {{eDataString::ENG, engine::ui::Pivot::Left}, {eDataString::IRI, engine::ui::Pivot::Right},
               {eDataString::KOR, engine::ui::Pivot::Left}};
  for (const Case& c : cases) {
    KVTDataManager::SetCurrentLang(c.language);
    arcade()->SetArcadeMission(Missions({1, 0, 1, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(arcade()->m_missionRows[5]->m_lblTitle->pivot, c.pivot) << static_cast<int>(c.language);
    // A title that fits on one line reads as it came.
    EXPECT_EQ(arcade()->m_missionRows[5]->m_lblTitle->text, engine::text::Format(T(u"arcademission", 5), 5));
  }
  KVTDataManager::SetCurrentLang(before);
}

TEST_F(Arcade, TabLooksLocksAndTheSelectedStage) {
  Ready(50, 50);
  Deliver(60, 1, 0);  // tabs 0 and 1 reached
  for (int t = 0; t < 5; ++t) {
    KVTCtrlTabButton* tab = arcade()->m_btnTabs[static_cast<size_t>(t)].Get();
    EXPECT_EQ(tab->m_sprLock->sceneObject()->IsShown(), t > 1) << t;
  }
  auto toggleOn = [](engine::SceneObject* o) { return o->GetComponent<engine::ui::ToggleSwitch>()->value(); };
  EXPECT_TRUE(toggleOn(arcade()->m_btnTabs[0]->sceneObject()));
  EXPECT_EQ(arcade()->m_btnTabs[0]->m_lblTitle->color, arcade()->m_btnTabs[0]->m_clrSelected);
  EXPECT_TRUE(toggleOn(arcade()->m_rows[0]->sceneObject()));
  TapObj(arcade()->m_btnTabs[1]->sceneObject());
  EXPECT_TRUE(toggleOn(arcade()->m_btnTabs[1]->sceneObject()));
  EXPECT_FALSE(toggleOn(arcade()->m_btnTabs[0]->sceneObject()));
  EXPECT_EQ(arcade()->m_btnTabs[0]->m_lblTitle->color, arcade()->m_btnTabs[0]->m_clrNormal);
  EXPECT_TRUE(toggleOn(arcade()->m_rows[0]->sceneObject()));
  // A locked tab takes no tap.
  EXPECT_FALSE(engine::ui::InputRouter::Tap(arcade()->m_btnTabs[3]->sceneObject()));
}

TEST_F(Arcade, ClaimToasts) {
  Ready(50, 50);
  Deliver(300, 50, 0);
  arcade()->OnClickTab(2);
  const std::string mail = Utf8(ClientMsg(u"receiveMail"));
  const std::string expert = Utf8(engine::text::Format(dm()->GetClientMessage(34), T(u"arcademission", u"mode2")));
  struct Case {
    int param;
    std::vector<std::string> toasts;
  } cases[] = {{1, {mail}}, {2, {mail}}, {4, {mail}}, {5, {mail}}, {3, {expert, mail}}, {6, {expert, mail}}, {0, {}}, {7, {}}};
  for (const Case& c : cases) {
    trace.clear();
    arcade()->m_bJustPropertyChanged = false;
    arcade()->OnSuccessGetReward(0, c.param);
    EXPECT_EQ(Toasts(), c.toasts) << c.param;
    EXPECT_TRUE(arcade()->m_bJustPropertyChanged);
  }
}

TEST_F(Arcade, StartCostFollowsTheTab) {
  Ready(6, 50);
  Deliver(300, 50, 30);
  struct Case {
    int tab, cost;
  } cases[] = {{0, 5}, {1, 6}, {2, 7}, {3, 8}, {4, 9}, {5, 5}};
  for (const Case& c : cases) {
    arcade()->OnClickTab(c.tab);
    trace.clear();
    arcade()->OnClickStart();
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(Popups()[0], Popup(0, engine::text::Format(PopupMsg(u"startMatch"), c.cost, 5))) << c.tab;
    EXPECT_EQ(arcade()->m_iFinalMP, c.cost);
    trace.clear();
    arcade()->OnPopupOK(0);  // 6 match points
    EXPECT_EQ(Popups(), c.cost > 6 ? std::vector<std::string>{Popup(103, PopupMsg(u"notEnoughMP"))} : std::vector<std::string>{});
    dm()->ClearCheckingMacroRecord();
  }
}

TEST_F(Arcade, TheStageClub) {
  Ready(50, 50);
  Deliver(300, 50, 0);
  arcade()->OnClickTab(2);
  arcade()->OnClickArcadeItem(4);
  engine::Random::Seed(99);
  const int captain = engine::Random::Range(5, 9), striker = engine::Random::Range(9, 11),
            playMaker = engine::Random::Range(7, 9), attack = engine::Random::Range(0, 5),
            defense = engine::Random::Range(0, 5);
  engine::Random::Seed(99);
  arcade()->SetOpponentTeam(CMatchAddStatsList{});
  const KVTLiveTeam::OpponentTeam& o = KVTLiveTeam::Opponent();
  EXPECT_EQ(o.eMatchType, eKVTMatchType::Arcade);
  const CClubInfo& c = o.cClubInfo;
  EXPECT_EQ(c.GetText(eKVTMSGClubInfo::ID), u"3004");
  EXPECT_EQ(c.GetText(eKVTMSGClubInfo::Name), T(u"player", 4));
  EXPECT_EQ(c.GetInt(eKVTMSGClubInfo::Level), 21);  // the stage's row
  EXPECT_EQ(c.GetInt(eKVTMSGClubInfo::ConditionPoint), 100);
  EXPECT_EQ(c.GetInt(eKVTMSGClubInfo::Captain), captain);
  EXPECT_EQ(c.GetInt(eKVTMSGClubInfo::Striker), striker);
  EXPECT_EQ(c.GetInt(eKVTMSGClubInfo::PlayMaker), playMaker);
  EXPECT_EQ(c.GetInt(eKVTMSGClubInfo::TeamInstructionAttack), attack);
  EXPECT_EQ(c.GetInt(eKVTMSGClubInfo::TeamInstructionDefense), defense);
  EXPECT_EQ(c.GetText(eKVTMSGClubInfo::TeamEmblem).size(), 8u);
  EXPECT_FALSE(c.IsSet(eKVTMSGClubInfo::Exp));
  EXPECT_FALSE(KVTLiveManager::m_bArcadeEvent);
  ASSERT_TRUE(RunUntilReceived("MissionTutorialClear", 1));
  EXPECT_EQ(Sent("MissionTutorialClear", "MissionTutorialClearID"), "5015");
}

TEST_F(Arcade, RoadFromHomeToTheLiveMatchAndTheAutoLoop) {
  Ready(50, 50);
  Answer(eKVTMessage::ArcadeInfo, {{"ArcadeList", ProgressRows(0, 300)}});
  nlohmann::json stats = nlohmann::json::array();
  Answer(eKVTMessage::ArcadeMatchTeamInfo, {{"MatchAddStatsList", stats}});
  Answer(eKVTMessage::ArcadeMissionList, {{"ArcadeMissionList", nlohmann::json::array({Row(11, {{0, "1000"}})})}});
  pm()->SetCurPanel(eKVTPanel::Home);
  tw.RunFrames(3);
  TapObj(pm()->GetPanel(eKVTPanel::Home)->sceneObject()->Find("Menu/btnMatch"));
  tw.RunFrames(2);
  ASSERT_EQ(pm()->GetCurPanel(), eKVTPanel::Match);
  engine::SceneObject* btn = pm()->GetPanel(eKVTPanel::Match)->sceneObject()->Find("Menu/btnArcade");
  TapObj(btn);
  TapObj(btn);
  tw.RunFrames(2);
  ASSERT_EQ(pm()->GetCurPanel(), eKVTPanel::MatchArcade);
  ASSERT_TRUE(RunUntilReceived("ArcadeInfo", 1));
  ASSERT_TRUE(RunUntilReceived("InventoryItemList", 1));
  EXPECT_EQ(Sent("InventoryItemList", "InventoryItemID"), "0");
  ASSERT_TRUE(RunUntil([&] { return arcade()->m_list.has_value(); }));
  // A new club: only stage 1 shows, already selected.
  EXPECT_EQ(ShownRows(), std::vector<int>{0});
  ASSERT_TRUE(RunUntilReceived("ArcadeMissionList", 1));
  EXPECT_EQ(Sent("ArcadeMissionList", "ArcadeMissionID"), "1000");
  ASSERT_TRUE(RunUntilIdle());
  trace.clear();
  TapObj(arcade()->sceneObject()->Find("btnStart"));
  EXPECT_EQ(Popups(), std::vector<std::string>{Popup(0, engine::text::Format(PopupMsg(u"startMatch"), 5, 5))});
  TapOK();
  ASSERT_TRUE(RunUntilReceived("ArcadeMatchTeamInfo", 1));
  EXPECT_EQ(Sent("ArcadeMatchTeamInfo", "ArcadeMissionID"), "1000");
  // The reply begins the live match against stage 1's club.
  ASSERT_TRUE(RunUntilReceived("MatchStart", 1));
  EXPECT_EQ(Sent("MatchStart", "MatchType"), "0");
  EXPECT_EQ(Sent("MatchStart", "MatchClubID"), "1000");
  EXPECT_EQ(KVTLiveTeam::Opponent().eMatchType, eKVTMatchType::Arcade);
  EXPECT_EQ(KVTLiveTeam::Opponent().cClubInfo.GetInt(eKVTMSGClubInfo::ConditionPoint), 45);
  EXPECT_EQ(server.Count("UsingAutoMatch"), 0u);
  ASSERT_TRUE(RunUntilIdle());
  KVTLiveManager::inst()->EndLiveMode();

  // Auto play with two tickets: each return to the screen replays stage 1 after 3 s.
  Answer(eKVTMessage::ArcadeInfo, {{"ArcadeList", ProgressRows(1, 299)}});
  ReturnToArcade();
  ASSERT_TRUE(RunUntil([&] { return arcade()->IsShown(); }));
  ASSERT_TRUE(RunUntilIdle());
  SetTickets(2);
  SetPoints(50, 50);  // the first match's start took its points
  trace.clear();
  arcade()->OnClickAutoMatchStart();
  EXPECT_EQ(Popups(), std::vector<std::string>{Popup(3, engine::text::Format(PopupMsg(u"startAutoMatch"), 2))});
  tw.RunFrame();
  TapOK();
  EXPECT_TRUE(KVTLiveManager::inst()->IsAutoEnable()) << testing::PrintToString(trace);
  ASSERT_TRUE(RunUntilReceived("ArcadeMatchTeamInfo", 2));
  ASSERT_TRUE(RunUntilReceived("UsingAutoMatch", 1));
  ASSERT_TRUE(RunUntilIdle());
  KVTLiveManager::inst()->EndLiveMode();
  // Back on the screen: the stage list restarts the loop, which asks again 3 s later.
  const size_t before = server.Count("ArcadeMatchTeamInfo");
  size_t infos = server.Count("ArcadeInfo");
  ReturnToArcade();
  ASSERT_TRUE(RunUntilReceived("ArcadeInfo", infos + 1));
  ASSERT_TRUE(RunUntilIdle());
  tw.RunSeconds(2.5f);
  EXPECT_EQ(server.Count("ArcadeMatchTeamInfo"), before);
  tw.RunSeconds(1.0f);
  ASSERT_TRUE(RunUntilReceived("ArcadeMatchTeamInfo", before + 1));
  EXPECT_EQ(Sent("ArcadeMatchTeamInfo", "ArcadeMissionID"), "1000");
  ASSERT_TRUE(RunUntilIdle());
  KVTLiveManager::inst()->EndLiveMode();
  // Out of tickets: the next loop turns auto off with the toast.
  SetTickets(0);
  infos = server.Count("ArcadeInfo");
  ReturnToArcade();
  ASSERT_TRUE(RunUntilReceived("ArcadeInfo", infos + 1));
  ASSERT_TRUE(RunUntilIdle());
  SetTickets(0);
  SetPoints(50, 50);
  trace.clear();
  tw.RunSeconds(3.5f);
  EXPECT_FALSE(KVTLiveManager::inst()->IsAutoEnable());
  EXPECT_EQ(Toasts(), std::vector<std::string>{Utf8(ClientMsg(u"notEnoughAuto"))});
  EXPECT_EQ(server.Count("ArcadeMatchTeamInfo"), before + 1);
}

TEST_F(Arcade, ClaimingAStagesMissionsAndTheNextStageOpening) {
  Ready(50, 50);
  // Stage 1 won: its first mission is achieved, the others are not.
  Answer(eKVTMessage::ArcadeMissionList,
         {{"ArcadeMissionList", nlohmann::json::array({Row(11, {{0, "1000"}, {1, "1"}})})}});
  Answer(eKVTMessage::ArcadeMissionComplete, nlohmann::json{}, 1);
  Deliver(1, 299, 0);
  EXPECT_EQ(ShownRows(), (std::vector<int>{0, 1}));  // stage 2 is the next to play
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(2);
  ASSERT_TRUE(arcade()->m_missionRows[0]->m_btnReward->isEnabled());
  const size_t infos = server.Count("ArcadeInfo");
  const size_t missionLists = server.Count("ArcadeMissionList");
  trace.clear();
  TapObj(arcade()->m_missionRows[0]->m_btnReward->sceneObject());
  ASSERT_TRUE(RunUntilReceived("ArcadeMissionComplete", 1));
  EXPECT_EQ(Sent("ArcadeMissionComplete", "ArcadeMissionID"), "1000");
  EXPECT_EQ(Sent("ArcadeMissionComplete", "ArcadeMissionCompleteIndex"), "0");
  // The claim's reply tells of the mail and asks for the stage list again, which redraws the
  // tab in place and asks for the selected stage's missions again.
  ASSERT_TRUE(RunUntilReceived("ArcadeInfo", infos + 1));
  ASSERT_TRUE(RunUntilReceived("ArcadeMissionList", missionLists + 1));
  EXPECT_EQ(Sent("ArcadeMissionList", "ArcadeMissionID"), "1000");
  EXPECT_EQ(Toasts(), std::vector<std::string>{Utf8(ClientMsg(u"receiveMail"))});
  EXPECT_EQ(arcade()->m_curSelected, 0);
  // Every reply handled and the tab redrawn before the next tap.
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(2);
  // Selecting stage 2 asks for its missions.
  TapObj(arcade()->m_rows[1]->sceneObject());
  ASSERT_TRUE(RunUntilReceived("ArcadeMissionList", missionLists + 2));
  EXPECT_EQ(Sent("ArcadeMissionList", "ArcadeMissionID"), "1001");
  EXPECT_EQ(arcade()->m_iSelectedItem, 1001);
}

}  // namespace
}  // namespace kvt::test
