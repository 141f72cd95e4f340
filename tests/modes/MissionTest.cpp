// The mission screen: one mission per achievement chain, rows refilled in place after a claim,
// claim marks and the Mission alarm, the claim kinds, the row texts; and the daily check-in.
#include <gtest/gtest.h>

#include <algorithm>

#include "club/KVTClubHooks.h"
#include "modes/KVTCtrlPopupDailyCheck.h"
#include "modes/KVTPanelMission.h"
#include "modes/ModesFixture.h"
#include "shell/KVTReplyList.h"

namespace kvt::test {
namespace {

using json = nlohmann::json;
using Tab = KVTPanelMission::eTab;

// Feeds mission lists straight to the screen and reads back the rows and marks they produce. A
// test of the lists calls Open, then ShowTab, then SetMissionList, and runs a frame before it
// looks at rows. The helpers below take it for granted that the screen exists.
class Missions : public ModesFixture {
 protected:
  Missions() {
    // Records the enum value plus one, so an expected 10 means the enumerator whose value is 9.
    // The lambda holds a pointer to this fixture while the hook is static, so the destructor has
    // to empty it.
    KVTClubHooks::OnAchievement = [this](eKVTGPGSAchievement e) { achievements.push_back(static_cast<int>(e) + 1); };
  }
  ~Missions() override { KVTClubHooks::OnAchievement = {}; }

  KVTPanelMission* screen() { return pm()->GetPanel<KVTPanelMission>(eKVTPanel::Mission); }
  // Logged in, on the mission screen, its entry reply handled.
  void Open() {
    Ready(50, 50);
    club()->bInitAlarm = true;
    pm()->SetCurPanel(eKVTPanel::Mission);
    tw.RunFrames(3);
    // ASSERT needs a void function, and a failure here leaves only Open, not the test that called
    // it.
    ASSERT_TRUE(RunUntilIdle());
    server.AnswerCatalogue();
    // Drops whatever login and entry raised, so a test sees only the achievements it caused.
    achievements.clear();
  }
  // Writes every number as text: {{2005, 10, 2002}} becomes [["2005","10","2002"]]. Starting from
  // json::array makes an empty list an empty array and not null.
  static json Rows(const std::vector<std::vector<int>>& rows) {
    json out = json::array();
    for (const auto& r : rows) {
      json row = json::array();
      for (int v : r) row.push_back(std::to_string(v));
      out.push_back(row);
    }
    return out;
  }
  // A daily or tutorial row holds the mission id, the count reached, and 1 once the reward is
  // claimed.
  static CMissionDailyList Daily(const std::vector<std::vector<int>>& rows) { return CMissionDailyList(json{{"MissionDailyList", Rows(rows)}}); }
  // An achievement row stands for a whole chain: the id of its last mission, the count reached,
  // and the id of the last mission claimed, or 0 for none.
  static CMissionList Achieve(const std::vector<std::vector<int>>& rows) { return CMissionList(json{{"MissionList", Rows(rows)}}); }
  static CMissionTutorialList Tutorial(const std::vector<std::vector<int>>& rows) {
    return CMissionTutorialList(json{{"MissionTutorialList", Rows(rows)}});
  }
  // Sets the field directly because OnClickTab also sends a request. It has to come before
  // SetMissionList, which fills rows only from a list that belongs to the current tab.
  void ShowTab(Tab tab) { screen()->m_eCurTab = tab; }

  KVTCtrlList* view() { return screen()->m_ctrlView.Get(); }
  // Rows are looked up by mission id, and an id without a row gives null. RowText turns that into
  // a marker text, while ClaimShown and ClaimEnabled need the row to exist.
  engine::SceneObject* RowOf(int id) { return view()->GetListItem(id); }
  std::u16string RowText(int id, const char* label) {
    engine::SceneObject* row = RowOf(id);
    return row ? row->FindChild(label)->GetComponent<engine::ui::TextLabel>()->text : u"<no row>";
  }
  bool ClaimShown(int id) { return RowOf(id)->FindChild("btnReward")->IsActive(); }
  bool ClaimEnabled(int id) { return RowOf(id)->FindChild("btnReward")->GetComponent<engine::ui::ImageSwapButton>()->isEnabled(); }
  // Skips children that are inactive or named "remove", and sorts the names so that the result
  // does not depend on their order in the list.
  std::vector<std::string> ShownRows() {
    std::vector<std::string> out;
    for (int i = 0; i < view()->GetChildCount(); ++i) {
      engine::SceneObject* row = view()->GetChild(i);
      if (row && row->name() != "remove" && row->IsActive()) out.push_back(row->name());
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  bool Mark(Tab tab) { return screen()->m_tabIcon[static_cast<size_t>(tab)]->IsActive(); }

  std::vector<int> achievements;
};

TEST_F(Missions, AchievementChainShowsOneMission) {
  Open();
  ShowTab(Tab::Achieve);
  // With 2002 claimed the row is 2003, whose target is 30. Its claim button is shown at 10 of 30,
  // so shown means not yet claimed, not ready to claim. In the finished chain the count is not cut
  // to the target: 400 of 300.
  struct Case {
    int maxID, count, completeID;
    std::vector<std::string> rows;
    bool claimShown;
    std::u16string progress;
  } cases[] = {
      {2005, 10, 2002, {"2003"}, true, u"(10/30)"},   // the next mission of the chain
      {2005, 400, 2005, {"2005"}, false, u"(400/300)"},  // finished: its last mission, claimed
      {2005, 0, 0, {}, false, u"<no row>"},           // 2000 is not in the table: nothing shown
      {3005, 0, 0, {}, false, u"<no row>"},
  };
  // The cases share one screen, so the empty ones also prove that the row left by the case before
  // goes away.
  for (const Case& c : cases) {
    screen()->SetMissionList(KVTMakeReplyList(Achieve({{c.maxID, c.count, c.completeID}})));
    tw.RunFrame();
    EXPECT_EQ(ShownRows(), c.rows) << c.maxID << " " << c.completeID;
    if (c.rows.empty()) continue;
    const int id = std::stoi(c.rows.front());
    EXPECT_EQ(RowText(id, "lblDetail"), c.progress);
    EXPECT_EQ(ClaimShown(id), c.claimShown);
  }
}

TEST_F(Missions, ClaimedAchievementRowTakesTheNextMissionInPlace) {
  Open();
  ShowTab(Tab::Achieve);
  // A count of 40 lies between the targets of 2003 (30) and 2004 (100), so the same count allows
  // the first claim and then blocks the next.
  screen()->SetMissionList(KVTMakeReplyList(Achieve({{2005, 40, 2002}})));
  tw.RunFrame();
  engine::SceneObject* row = RowOf(2003);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(ClaimEnabled(2003));
  screen()->OnClickReward(2003);
  ASSERT_TRUE(RunUntilReceived("MissionComplete", 1));
  EXPECT_EQ(Sent("MissionComplete", "MissionCompleteID"), "2003");
  // Called by hand in place of the server's answer. It makes the next list update the existing
  // rows instead of building them anew.
  screen()->OnSuccessReward(0);
  EXPECT_EQ(Toasts().back(), Utf8(ClientMsg(u"receiveMail")));
  screen()->SetMissionList(KVTMakeReplyList(Achieve({{2005, 40, 2003}})));
  tw.RunFrame();
  // Compares object pointers: a rebuilt list could show the same text but would not keep the same
  // row object.
  EXPECT_EQ(RowOf(2004), row);  // the same row, renamed
  EXPECT_EQ(RowOf(2003), nullptr);
  EXPECT_EQ(RowText(2004, "lblDetail"), u"(40/100)");
  EXPECT_FALSE(ClaimEnabled(2004));
  EXPECT_TRUE(row->IsActive());
}

TEST_F(Missions, InPlaceAchievementUpdateWithoutItsRowChangesNothing) {
  Open();
  ShowTab(Tab::Achieve);
  screen()->SetMissionList(KVTMakeReplyList(Achieve({{2005, 10, 2002}})));
  tw.RunFrame();
  // Without this call the next list would replace the rows, as the chain cases above show, and
  // 2003 would vanish.
  screen()->OnSuccessReward(0);
  // Chain 3xxx has neither row 3003 nor 3002 on the list.
  screen()->SetMissionList(KVTMakeReplyList(Achieve({{3005, 12, 3002}})));
  tw.RunFrame();
  EXPECT_EQ(ShownRows(), std::vector<std::string>{"2003"});
  EXPECT_EQ(RowText(2003, "lblDetail"), u"(10/30)");
}

TEST_F(Missions, ClaimedDailyRowDisappearsAfterTheRefresh) {
  Open();
  ShowTab(Tab::Daily);
  screen()->SetMissionList(KVTMakeReplyList(Daily({{1001, 3, 0}, {1002, 0, 0}})));
  tw.RunFrame();
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"1001", "1002"}));
  EXPECT_TRUE(ClaimEnabled(1001));
  EXPECT_FALSE(ClaimEnabled(1002));
  screen()->OnClickReward(1001);
  ASSERT_TRUE(RunUntilReceived("MissionDailyComplete", 1));
  screen()->OnSuccessReward(0);
  // A claimed daily mission has no successor to take over its row, so a 1 in the third column
  // removes the row, and 1002 stays untouched.
  screen()->SetMissionList(KVTMakeReplyList(Daily({{1001, 3, 1}, {1002, 0, 0}})));
  tw.RunFrame();
  EXPECT_EQ(ShownRows(), std::vector<std::string>{"1002"});
}

TEST_F(Missions, ClaimKindFollowsTheMissionId) {
  Open();
  const struct {
    int id;
    const char* kind;
    const char* field;
  } cases[] = {{1001, "MissionDailyComplete", "MissionDailyCompleteID"},
               {2003, "MissionComplete", "MissionCompleteID"},
               {4001, "MissionComplete", "MissionCompleteID"},
               {5001, "MissionTutorialComplete", "MissionTutorialCompleteID"}};
  // The current tab is not changed between the claims, so the message kind can come only from the
  // id.
  for (const auto& c : cases) {
    ASSERT_TRUE(RunUntilIdle());
    // MissionComplete is sent twice in this table, for 2003 and 4001. Counting from here stops the
    // first request from passing for the second.
    const size_t before = server.Count(c.kind);
    screen()->OnClickReward(c.id);
    ASSERT_TRUE(RunUntilReceived(c.kind, before + 1)) << c.id;
    EXPECT_EQ(Sent(c.kind, c.field), std::to_string(c.id));
  }
}

TEST_F(Missions, TabOfMissionId) {
  // Tests both edges of each range: 2000 to 4999 is Achieve and 5000 to 5999 is Tutorial. Ids
  // outside them, 6000 and 12001 included, fall back to Daily.
  const std::pair<int, Tab> cases[] = {{1001, Tab::Daily}, {1999, Tab::Daily}, {2000, Tab::Achieve}, {4999, Tab::Achieve},
                                       {5000, Tab::Tutorial}, {5999, Tab::Tutorial}, {6000, Tab::Daily}, {12001, Tab::Daily}};
  for (const auto& [id, tab] : cases) EXPECT_EQ(KVTPanelMission::TabOf(id), tab) << id;
}

TEST_F(Missions, TutorialTabLocksWhenEveryMissionIsClaimed) {
  Open();
  ShowTab(Tab::Tutorial);
  // One unclaimed mission with its count reached is enough to keep the tab open and its mark lit.
  screen()->SetMissionList(KVTMakeReplyList(Tutorial({{5000, 1, 1}, {5001, 1, 0}})));
  tw.RunFrame();
  EXPECT_TRUE(screen()->m_tabTutorial->enable);
  EXPECT_TRUE(Mark(Tab::Tutorial));
  EXPECT_EQ(achievements, std::vector<int>{});
  screen()->SetMissionList(KVTMakeReplyList(Tutorial({{5000, 1, 1}, {5001, 1, 1}})));
  tw.RunFrame();
  EXPECT_FALSE(screen()->m_tabTutorial->enable);
  EXPECT_FALSE(Mark(Tab::Tutorial));
  // Comparing the whole vector also proves that the achievement was raised once and not again for
  // each claimed row.
  EXPECT_EQ(achievements, std::vector<int>{10});
}

TEST_F(Missions, MarksAndTheMissionAlarm) {
  Open();
  // A mark needs a reached target that is still unclaimed. With 2002 claimed, mission 2003 lights
  // Achieve at 30 but not at 29; daily 1001 lights at 3 but not once its third column is 1. Only
  // when all three marks are off is the alarm cleared.
  struct Case {
    std::vector<std::vector<int>> daily, achieve, tutorial;
    bool marks[3];
    bool alarmCleared;
  } cases[] = {
      {{{1001, 3, 0}}, {}, {}, {true, false, false}, false},       // daily target reached
      {{{1001, 2, 0}}, {{2005, 30, 2002}}, {}, {false, true, false}, false},
      {{{1001, 3, 1}}, {{2005, 29, 2002}}, {{5003, 1, 0}}, {false, false, true}, false},
      {{{1001, 3, 1}}, {{2005, 29, 2002}}, {{5003, 0, 0}}, {false, false, false}, true},
      {{}, {}, {}, {false, false, false}, true},
  };
  for (const Case& c : cases) {
    ShowTab(Tab::Daily);
    const size_t before = server.Count("UpdateMyClubAlarm");
    screen()->SetMissionListAll(Daily(c.daily), Achieve(c.achieve), Tutorial(c.tutorial));
    for (int t = 0; t < 3; ++t) EXPECT_EQ(Mark(static_cast<Tab>(t)), c.marks[t]) << t;
    // The absence of a request means something only after pending traffic has finished. The last
    // two cases both expect one, so it is sent again even if the marks were already off.
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(server.Count("UpdateMyClubAlarm") > before, c.alarmCleared);
    if (c.alarmCleared) {
      EXPECT_EQ(Sent("UpdateMyClubAlarm", "UpdateAlarmType"), "6");
    }
  }
}

TEST_F(Missions, ListOfAnotherTabLeavesTheRows) {
  Open();
  ShowTab(Tab::Daily);
  screen()->SetMissionList(KVTMakeReplyList(Daily({{1001, 1, 0}})));
  tw.RunFrame();
  screen()->SetMissionList(KVTMakeReplyList(Tutorial({{5007, 1, 0}})));
  tw.RunFrame();
  EXPECT_EQ(ShownRows(), std::vector<std::string>{"1001"});
}

TEST_F(Missions, EntryAsksTheThreeListsOnTheDailyTab) {
  Open();
  screen()->OnClickTab(1);
  ASSERT_TRUE(RunUntilReceived("MissionList", 1));
  EXPECT_EQ(screen()->m_eCurTab, Tab::Achieve);
  pm()->SetCurPanel(eKVTPanel::Home);
  tw.RunFrames(3);
  // Taken after leaving the screen, so that the request sent by Open cannot satisfy the wait
  // below.
  const size_t before = server.Count("MyMissionList");
  pm()->SetCurPanel(eKVTPanel::Mission);
  tw.RunFrames(3);
  ASSERT_TRUE(RunUntilReceived("MyMissionList", before + 1));
  EXPECT_EQ(screen()->m_eCurTab, Tab::Daily);
}

TEST_F(Missions, RowTexts) {
  Open();
  // Builds a bare row outside the list and sets only the two labels that the test reads.
  auto* row = cm()->sceneObject()->world().CreateObject("row")->AddComponent<KVTCtrlItemMission>();
  auto* title = cm()->sceneObject()->world().CreateObject("t", row->sceneObject())->AddComponent<engine::ui::TextLabel>();
  auto* reward = cm()->sceneObject()->world().CreateObject("r", row->sceneObject())->AddComponent<engine::ui::TextLabel>();
  row->m_lblTitle = title;
  row->m_lblReward = reward;
  const std::u16string sp = dm()->GetString(u"item", u"sp");
  sDataMission m{};
  m.iID = 1001;
  m.iReward = 2;
  m.iRewardCount = 3000;
  m.iCount = 3;
  m.szDesc1 = u"daily_match";
  row->SetData(m, 1, false);
  EXPECT_EQ(title->text, dm()->GetString(u"mission", u"daily_match"));
  EXPECT_EQ(reward->text, u"3000 " + sp);
  // A reward count of 1 shows the item name alone, where 3000 was put before the name. A second
  // description text is formatted into the title.
  m.iRewardCount = 1;
  m.szDesc2 = u"7";
  row->SetData(m, 1, false);
  EXPECT_EQ(title->text, engine::text::Format(dm()->GetString(u"mission", u"daily_match"), u"7"));
  EXPECT_EQ(reward->text, sp);
  m.iReward = 999999;  // no such item: the row stays as it was
  m.szDesc1 = u"daily_win";
  row->SetData(m, 1, false);
  EXPECT_EQ(reward->text, sp);
}

// ---------------------------------------------------------------- daily check-in

class DailyCheck : public ModesFixture {
 protected:
  KVTCtrlPopupDailyCheck* popup() { return cm()->GetCtrl<KVTCtrlPopupDailyCheck>(eCtrl::PopupDailyCheck); }
  // Days count from 1 and the array from 0, so day 5 is index 4. Day 0 would wrap round to a huge
  // index.
  KVTCtrlItemDaily* cell(int day) { return popup()->m_ctrlItemDaily[static_cast<size_t>(day - 1)].Get(); }
};

TEST_F(DailyCheck, CellsFollowTheDayRows) {
  Ready(50, 50);
  ASSERT_NE(popup(), nullptr);
  popup()->SetPopup(true, 5);
  EXPECT_TRUE(cm()->IsShown(eCtrl::PopupDailyCheck));
  // The shipped table has 28 days.
  for (int day = 1; day <= 31; ++day) EXPECT_EQ(cell(day)->sceneObject()->IsActive(), day <= 28) << day;
  // Days before the current one are checked. The current day, 5, carries the marker while its
  // reward is being given and the check mark otherwise; later days have neither.
  struct Case {
    bool reward;
    int day;
    float check;
    bool marker;
  } cases[] = {{true, 5, 0, true}, {false, 5, 1, false}, {true, 4, 1, false}, {true, 6, 0, false}, {false, 28, 0, false}};
  for (const Case& c : cases) {
    popup()->SetPopup(c.reward, 5);
    EXPECT_EQ(cell(c.day)->m_sprCheckMark->alpha(), c.check) << c.day << c.reward;
    EXPECT_EQ(cell(c.day)->m_sprReward->sceneObject()->IsActive(), c.marker) << c.day << c.reward;
  }
  EXPECT_EQ(cell(2)->m_lblDay->text, engine::text::Format(dm()->GetString(u"label", u"days"), 2));
  EXPECT_EQ(cell(2)->m_sprIcon->spriteName, "Icon_Item_MP");  // day 2: item 5, match points
  popup()->OnClickExit();
  EXPECT_FALSE(cm()->IsShown(eCtrl::PopupDailyCheck));
}

TEST_F(DailyCheck, NameShowsTheDescriptionForOneItem) {
  Ready(50, 50);
  const std::u16string name = dm()->GetString(u"item", u"sp");
  const std::u16string desc = dm()->GetString(u"item", u"sp_desc");
  sDataDaily d{};
  d.iID = 3;
  d.iReward = 2;
  d.iCount = 1;
  // Fills one cell directly, without SetPopup. A count of 1 leaves room for the description under
  // the name, while a count of 3 puts the number above the name instead.
  cell(3)->SetData(d, false, 1);
  EXPECT_EQ(cell(3)->m_lblName->text, name + u"\n(" + desc + u")");
  d.iCount = 3;
  cell(3)->SetData(d, false, 1);
  EXPECT_EQ(cell(3)->m_lblName->text, u"3\n" + name);
}

}  // namespace
}  // namespace kvt::test
