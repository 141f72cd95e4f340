// The status bar, the tip popup, the home menus and the level plate, driven through the shell's
// game scene: club records replaced as replies replace them, frames, taps.
#include <string>
#include <utility>
#include <vector>

#include "engine/text/Text.h"
#include "shell/KVTCtrlContextMenu.h"
#include "shell/KVTCtrlPopupTip.h"
#include "shell/KVTCtrlStateBar.h"
#include "shell/ShellFixture.h"

namespace kvt::test {
namespace {

using C = eKVTMSGClubInfo;
using P = eKVTPanel;

std::string U8(const std::u16string& s) { return engine::text::ToUtf8(s); }

class StatusBar : public ShellFixture {
 protected:
  static constexpr const char* kBar = "ScreenRoot/KVTCtrlManager/StateBar/";

  // Replaces the held club record with one holding these columns (the others empty).
  void SetClub(std::initializer_list<std::pair<C, int>> columns, std::u16string name = u"Test Club") {
    CClubInfo club;
    club.SetText(static_cast<int32_t>(C::Name), std::move(name));
    for (auto [column, value] : columns) club.SetInt(static_cast<int32_t>(column), value);
    KVTClubManager::inst()->ReplaceMyClub(std::move(club));
  }
  KVTCtrlStateBar* bar() { return cm()->GetCtrl<KVTCtrlStateBar>(eCtrl::StateBar); }
  std::string Label(const std::string& item, const std::string& label) {
    return U8(tw.ReadLabel(std::string(kBar) + item + "/" + label));
  }
  bool LabelShown(const std::string& item, const std::string& label) {
    return tw.Find(std::string(kBar) + item + "/" + label)->IsShown();
  }
  // Runs frames until `label` stops changing for a second; returns every text it showed,
  // the first included.
  std::vector<std::string> Watch(const std::string& item, const std::string& label, int maxFrames = 600) {
    std::vector<std::string> shown{Label(item, label)};
    int still = 0;
    for (int i = 0; i < maxFrames && still < 60; ++i) {
      tw.RunFrame();
      std::string now = Label(item, label);
      if (now != shown.back()) {
        shown.push_back(std::move(now));
        still = 0;
      } else {
        ++still;
      }
    }
    return shown;
  }
  // The home screen with the bar shown and refreshed once.
  void ShowHome() {
    Enter(P::Home);
    tw.RunFrames(2);
    ASSERT_TRUE(Shown(eCtrl::StateBar));
  }
};

TEST_F(StatusBar, FirstShowSetsEveryNumberAtOnce) {
  SetClub({{C::GP, 12345}, {C::SP, 1000000}, {C::TP, 7}, {C::MatchPoint, 30}, {C::ConditionPoint, 1500}});
  tw.RunFrame();
  ShowHome();
  EXPECT_EQ(Label("itemGP", "lblGPoint"), "12,345");
  EXPECT_EQ(Label("itemSP", "lblSPoint"), "1,000,000");
  EXPECT_EQ(Label("itemTP", "lblTPoint"), "7");
  EXPECT_EQ(Label("itemMP", "lblMPoint"), "30");
  EXPECT_EQ(Label("itemCP", "lblCPoint"), "1500");  // points are not grouped
  EXPECT_EQ(Label("itemCP", "lblCPointMax"), "100");
  EXPECT_EQ(Label("itemMP", "lblMPointMax"), "0");  // no club-level row for the level
}

TEST_F(StatusBar, CurrencyCountsByATenthOfTheGapThenByOnes) {
  SetClub({{C::GP, 100}});
  tw.RunFrame();
  ShowHome();
  ASSERT_EQ(Label("itemGP", "lblGPoint"), "100");

  SetClub({{C::GP, 1100}});
  const std::vector<std::string> shown = Watch("itemGP", "lblGPoint");
  const std::vector<std::string> start{"100", "200", "290", "371", "443", "508", "567", "620", "668", "711"};
  ASSERT_GE(shown.size(), start.size());
  EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 10), start);
  ASSERT_EQ(shown.back(), "1,100");
  // The last ten steps are single units: 1,091 ... 1,100.
  const std::vector<std::string> tail(shown.end() - 10, shown.end());
  EXPECT_EQ(tail.front(), "1,091");
  EXPECT_EQ(tail[8], "1,099");
}

TEST_F(StatusBar, CurrencyStepsWaitMoreThanThreeHundredthsOfASecond) {
  SetClub({{C::SP, 0}});
  tw.RunFrame();
  ShowHome();
  SetClub({{C::SP, 5}});
  tw.RunFrame();  // the refresh starts the count, which gathers this frame's 1/60 s
  // 20 ms frames: a step once more than 30 ms have gathered, then every second frame.
  std::vector<std::string> perFrame;
  for (int i = 0; i < 10; ++i) {
    tw.RunFrame(0.02f);
    perFrame.push_back(Label("itemSP", "lblSPoint"));
  }
  EXPECT_EQ(perFrame, (std::vector<std::string>{"0", "1", "1", "2", "2", "3", "3", "4", "4", "5"}));
}

TEST_F(StatusBar, PointsMoveOneUnitPerFrameAfterTheFirstTwoHundredths) {
  SetClub({{C::MatchPoint, 30}, {C::ConditionPoint, 20}});
  tw.RunFrame();
  ShowHome();
  SetClub({{C::MatchPoint, 25}, {C::ConditionPoint, 24}});
  tw.RunFrame();  // the refresh starts both counts; 1/60 s gathered
  std::vector<std::string> mp, cp;
  for (int i = 0; i < 7; ++i) {
    tw.RunFrame();
    mp.push_back(Label("itemMP", "lblMPoint"));
    cp.push_back(Label("itemCP", "lblCPoint"));
  }
  // Still 1/60 s at the first resumption after the refresh frame, then one unit every frame.
  EXPECT_EQ(mp, (std::vector<std::string>{"30", "29", "28", "27", "26", "25", "25"}));
  EXPECT_EQ(cp, (std::vector<std::string>{"20", "21", "22", "23", "24", "24", "24"}));
}

TEST_F(StatusBar, ChangeDuringACountRestartsFromTheShownValue) {
  SetClub({{C::GP, 100}});
  tw.RunFrame();
  ShowHome();
  SetClub({{C::GP, 1100}});
  tw.RunFrames(10);
  const std::string midway = Label("itemGP", "lblGPoint");
  ASSERT_NE(midway, "100");
  ASSERT_NE(midway, "1,100");

  SetClub({{C::GP, 50}});
  const std::vector<std::string> shown = Watch("itemGP", "lblGPoint");
  ASSERT_GE(shown.size(), 2u);
  EXPECT_LT(std::stoi(shown[1]), std::stoi(midway));  // heads down from where it was, no jump up first
  EXPECT_EQ(shown.back(), "50");
}

TEST_F(StatusBar, CountdownShowsMinutesAndSecondsDownToZero) {
  SetClub({{C::MatchPoint, 10}, {C::MatchPointCool, 90}, {C::ConditionPointCool, 0}});
  tw.RunFrame();
  Enter(P::Home);
  tw.RunFrame();  // the first refresh
  EXPECT_TRUE(LabelShown("itemMP", "lblMPCool"));
  EXPECT_FALSE(LabelShown("itemCP", "lblCPCool"));  // no countdown: no label
  EXPECT_EQ(Label("itemMP", "lblMPCool"), "1:30");

  // Seconds run since the previous row, and the label then.
  const std::pair<float, const char*> steps[] = {{0.5f, "1:30"}, {0.6f, "1:29"},  {28.0f, "1:01"}, {1.0f, "1:00"},
                                                 {50.0f, "0:10"}, {11.0f, "0:00"}, {2.0f, "0:00"}};
  for (auto [seconds, label] : steps) {
    tw.RunSeconds(seconds);
    EXPECT_EQ(Label("itemMP", "lblMPCool"), label) << "after " << seconds << " s more";
  }
  EXPECT_EQ(bar()->m_fMPSec, 0.0f);  // stays at 0:00 until a new club record comes
}

TEST_F(StatusBar, CountdownRunsOnlyWhileTheBarIsShown) {
  SetClub({{C::ConditionPointCool, 10}});
  tw.RunFrame();
  Enter(P::Home);
  tw.RunSeconds(3.5f);
  EXPECT_EQ(Label("itemCP", "lblCPCool"), "0:07");
  Enter(P::LivePrevious);  // no back button there: the bar hides
  ASSERT_FALSE(Shown(eCtrl::StateBar));
  const float left = bar()->m_fCPSec;
  tw.RunSeconds(5.0f);
  EXPECT_EQ(bar()->m_fCPSec, left);
}

TEST_F(StatusBar, EveryRefreshRestartsTheCountdownsFromTheRecord) {
  SetClub({{C::MatchPointCool, 100}});
  tw.RunFrame();
  Enter(P::Home);
  tw.RunSeconds(20.0f);
  ASSERT_EQ(Label("itemMP", "lblMPCool"), "1:20");
  KVTClubManager::inst()->m_cMyClubInfo.SetDirty();  // the same record again
  tw.RunFrames(2);
  EXPECT_EQ(Label("itemMP", "lblMPCool"), "1:40");
}

TEST_F(StatusBar, TappingAnItemOpensItsTip) {
  tw.RunFrame();
  ShowHome();
  KVTCtrlPopupTip* tips = cm()->GetCtrl<KVTCtrlPopupTip>(eCtrl::PopupTip);
  ASSERT_NE(tips, nullptr);
  ASSERT_FALSE(Shown(eCtrl::PopupTip));

  Tap(std::string(kBar) + "itemGP/icon");
  ASSERT_TRUE(Shown(eCtrl::PopupTip));
  const std::string root = std::string(kCtrlRoot) + "PopupTip/tipRoot/";
  EXPECT_TRUE(tw.Find(root + "3.GP")->IsShown());
  for (const char* other : {"1.MatchPoint", "2.ConditionPoint", "4.SP", "5.TP"}) EXPECT_FALSE(tw.Find(root + other)->IsShown()) << other;
  EXPECT_EQ(tips->selected.Get(), tw.Find(root + "3.GP"));

  Tap(std::string(kCtrlRoot) + "PopupTip/btnExit");
  EXPECT_FALSE(Shown(eCtrl::PopupTip));
  EXPECT_EQ(tips->selected.Get(), nullptr);

  // Another item, another tip; the earlier one stays hidden.
  Tap(std::string(kBar) + "itemMP/icon");
  EXPECT_TRUE(tw.Find(root + "1.MatchPoint")->IsShown());
  EXPECT_FALSE(tw.Find(root + "3.GP")->IsShown());
}

TEST_F(StatusBar, TipNumberWithoutATipShowsThePopupEmpty) {
  tw.RunFrame();
  ShowHome();
  bar()->OnClickPopupTip(99);
  tw.RunFrame();
  KVTCtrlPopupTip* tips = cm()->GetCtrl<KVTCtrlPopupTip>(eCtrl::PopupTip);
  EXPECT_TRUE(Shown(eCtrl::PopupTip));
  EXPECT_EQ(tips->selected.Get(), nullptr);
  EXPECT_EQ(tips->GetTipTransform(99), nullptr);
  for (const auto& tip : tw.Find(std::string(kCtrlRoot) + "PopupTip/tipRoot")->children()) EXPECT_FALSE(tip->IsShown());
  Tap(std::string(kCtrlRoot) + "PopupTip/btnExit");
  EXPECT_FALSE(Shown(eCtrl::PopupTip));
}

// A tip root with children named by hand: numbers before the first full stop, a child without
// a number left out.
TEST_F(StatusBar, TipsAreFiledByTheNumberBeforeTheFirstFullStop) {
  engine::SceneObject* obj = tw->CreateObject("Tips", nullptr, false);
  engine::SceneObject* root = tw->CreateObject("root", obj);
  for (const char* name : {"12.a.b", "7", "x.9", "40.Last"}) tw->CreateObject(name, root);
  auto* tips = obj->AddComponent<KVTCtrlPopupTip>();
  tips->m_trmTipRoot = root;
  LogCapture log;
  tips->SetPopup(7);
  EXPECT_EQ(tips->GetTipTransform(12), root->FindChild("12.a.b"));
  EXPECT_EQ(tips->GetTipTransform(40), root->FindChild("40.Last"));
  EXPECT_EQ(tips->GetTipTransform(9), nullptr);
  EXPECT_TRUE(log.Contains("x.9"));
  EXPECT_TRUE(root->FindChild("7")->IsShown());
  EXPECT_FALSE(root->FindChild("12.a.b")->IsShown());
}

class HomeMenus : public StatusBar {
 protected:
  static constexpr const char* kHome = "ScreenRoot/KVTPanelManager/PanelHome/";
};

TEST_F(HomeMenus, ButtonsMoveToTheirScreens) {
  const std::pair<const char*, P> cases[] = {
      {"ContextMenu/btnShop", P::Shop},       {"ContextMenu/btnMail", P::Mail},
      {"ContextMenu/btnCabinet", P::Cabinet}, {"ContextMenu/btnMission", P::Mission},
      {"ContextMenu/btnFriend", P::Friend},   {"ContextMenu/btnOption", P::Option},
      {"ContextMenu/btnAssosiation", P::Assosiation},
      {"Menu/btnSquad", P::Squad},            {"Menu/btnMatch", P::Match},
      {"Menu/btnManagement", P::Player},      {"Menu/btnClubInfo", P::ClubManage}};
  tw.RunFrame();
  for (auto [button, panel] : cases) {
    SCOPED_TRACE(button);
    Enter(P::Home);
    Tap(std::string(kHome) + button);
    tw.RunFrame();
    EXPECT_EQ(pm()->GetCurPanel(), panel);
  }
  // The club button enters the club screen through its guided entry on tab 0, a shortcut on its tab.
  EXPECT_EQ(screen(P::ClubManage)->calls, (std::vector<std::string>{"guide 0"}));
  Enter(P::Home);
  tw.Find(std::string(kHome) + "Menu")->Send("OnClickClubShotcut", 3);
  EXPECT_EQ(screen(P::ClubManage)->calls, (std::vector<std::string>{"guide 0", "guide 3"}));
}

TEST_F(HomeMenus, SideMenuHasFiveHiddenNewBadges) {
  auto* side = tw.Find(std::string(kHome) + "ContextMenu")->GetComponent<KVTCtrlContextMenu>();
  ASSERT_EQ(side->m_sprNewAlarm.size(), 5u);
  const char* owners[] = {"btnMail", "btnCabinet", "btnFriend", "btnMission", "btnShop"};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(side->m_sprNewAlarm[i]->sceneObject()->parent()->name(), owners[i]);
    EXPECT_FALSE(side->m_sprNewAlarm[i]->sceneObject()->IsActive());
  }
}

TEST_F(HomeMenus, LevelPlateShowsNameAndLevelWhenShownOnly) {
  SetClub({{C::Level, 7}}, u"Blue Harbour");
  tw.RunFrame();
  Enter(P::Home);
  tw.RunFrame();
  EXPECT_EQ(U8(tw.ReadLabel(std::string(kHome) + "Level/lblID")), "Blue Harbour");
  EXPECT_EQ(U8(tw.ReadLabel(std::string(kHome) + "Level/lblLv")), "[030303]Lv.[-]7");

  SetClub({{C::Level, 8}}, u"Blue Harbour");
  tw.RunFrames(3);
  EXPECT_EQ(U8(tw.ReadLabel(std::string(kHome) + "Level/lblLv")), "[030303]Lv.[-]7");  // still shown: not refreshed
  Enter(P::Shop);
  Enter(P::Home);
  tw.RunFrame();
  EXPECT_EQ(U8(tw.ReadLabel(std::string(kHome) + "Level/lblLv")), "[030303]Lv.[-]8");
}

TEST_F(HomeMenus, LevelPlateShowsTheClubEmblem) {
  SetClub({{C::Level, 7}, {C::TeamEmblem, 1020304}});
  tw.RunFrame();
  Enter(P::Home);
  tw.RunFrame();
  auto* emblem = tw.Find(std::string(kHome) + "Level/ctrlEmblem")->GetComponent<TestEmblem>();
  ASSERT_NE(emblem, nullptr);
  EXPECT_EQ(emblem->shown, std::vector<int>{1020304});

  SetClub({{C::Level, 7}, {C::TeamEmblem, 2030405}});
  Enter(P::Shop);
  Enter(P::Home);
  tw.RunFrame();
  EXPECT_EQ(emblem->shown, (std::vector<int>{1020304, 2030405}));
}

}  // namespace
}  // namespace kvt::test
