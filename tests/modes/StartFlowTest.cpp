// The start flow every mode shares: the auto-play check and its number pad, the cost checks
// with their popups, and the opponent search popup.
#include <gtest/gtest.h>

#include "modes/KVTCtrlPopupCheckMacro.h"
#include "modes/KVTMatchStartFlow.h"
#include "modes/KVTPopupFindOpponent.h"
#include "modes/ModesFixture.h"

namespace kvt::test {
namespace {

class StartFlow : public ModesFixture {
 protected:
  // One start at game-clock second `t`.
  bool StartAt(double t) {
    tw->time().time = t;
    return dm()->CheckingMacro();
  }
  KVTCtrlPopupCheckMacro* pad() { return cm()->GetCtrl<KVTCtrlPopupCheckMacro>(eCtrl::PopupCheckMacro); }
  KVTPopupFindOpponent* search() { return cm()->GetCtrl<KVTPopupFindOpponent>(eCtrl::PopupFindOpponent); }
};

TEST_F(StartFlow, RegularIntervalsOpenThePad) {
  struct Case {
    std::vector<double> starts;
    bool suspicious;  // after the last start
  } cases[] = {
      {{0, 30, 60}, false},              // [30, 30]: count 2
      {{0, 30, 60, 90}, true},           // [30, 30, 30]: count 6
      {{0, 20, 40, 85, 130}, true},      // [20, 20, 45, 45]: count 4
      {{0, 20, 40, 85}, false},          // [20, 20, 45]: count 2
      {{10.9, 40.2, 70.7, 100.1}, true}, // truncated to 10, 40, 70, 100
      {{5}, false},
      {{5, 9}, false},
  };
  for (const Case& c : cases) {
    dm()->m_listRecordStartTime.reset();
    bool last = false;
    for (double t : c.starts) last = StartAt(t);
    EXPECT_EQ(last, c.suspicious) << c.starts.size() << " starts from " << c.starts.front();
    EXPECT_EQ(KVTDataManager::m_bMacroChecking, c.suspicious);
  }
}

TEST_F(StartFlow, TheRecordKeepsTenStarts) {
  dm()->m_listRecordStartTime.reset();
  // Two intervals of 30, then nine starts at distinct intervals: the record drops the old ones.
  double t = 0;
  for (double step : {0.0, 30.0, 30.0, 101.0, 203.0, 307.0, 411.0, 517.0, 619.0, 723.0, 829.0, 937.0}) {
    t += step;
    StartAt(t);
  }
  EXPECT_EQ(dm()->m_listRecordStartTime->size(), 10u);
  EXPECT_EQ(dm()->m_listRecordStartTime->front(), 60);  // twelve starts: the third is the oldest kept
  // Another 30 matches no interval still held (the two old 30s are gone): count 0.
  EXPECT_FALSE(StartAt(t + 30));
}

TEST_F(StartFlow, TheNumberPadWantsTheShownNumber) {
  ASSERT_NE(pad(), nullptr);
  for (uint32_t seed = 0; seed < 200; ++seed) {
    engine::Random::Seed(seed);
    pad()->SetPopup();
    ASSERT_GE(pad()->m_iRandNumber, 10);
    ASSERT_LE(pad()->m_iRandNumber, 98);
    EXPECT_EQ(Utf8(pad()->m_lblText->text), std::to_string(pad()->m_iRandNumber));
  }
  for (double t : {0.0, 30.0, 60.0, 90.0}) StartAt(t);
  ASSERT_TRUE(KVTDataManager::m_bMacroChecking);
  pad()->SetPopup();
  pad()->m_iRandNumber = 50;
  // "0" then "5" reads 5: wrong, the input empties and the pad stays.
  pad()->OnClickNumberPad(0);
  EXPECT_EQ(Utf8(pad()->m_lblInput->text), "0");
  pad()->OnClickNumberPad(5);
  EXPECT_EQ(Utf8(pad()->m_lblInput->text), "");
  EXPECT_TRUE(pad()->sceneObject()->IsShown());
  EXPECT_TRUE(KVTDataManager::m_bMacroChecking);
  // Any number of wrong tries; -1 empties.
  for (int i = 0; i < 5; ++i) {
    pad()->OnClickNumberPad(4);
    pad()->OnClickNumberPad(9);
  }
  pad()->OnClickNumberPad(5);
  pad()->OnClickNumberPad(-1);
  EXPECT_EQ(Utf8(pad()->m_lblInput->text), "");
  EXPECT_TRUE(KVTDataManager::m_bMacroChecking);
  pad()->OnClickNumberPad(5);
  pad()->OnClickNumberPad(0);
  EXPECT_FALSE(KVTDataManager::m_bMacroChecking);
  EXPECT_FALSE(pad()->sceneObject()->IsShown());
  EXPECT_TRUE(dm()->m_listRecordStartTime->empty());
  // The record is cleared: the next start is never suspicious.
  EXPECT_FALSE(StartAt(120));
}

TEST_F(StartFlow, CostChecksOverEveryMode) {
  Ready(0, 0);
  engine::SceneObject* receiver = pm()->GetPanel(eKVTPanel::Match)->sceneObject();
  struct Case {
    eStartMode mode;
    int mpCost, cpShown, mpMin, cpMin;  // worked from the cost table of each mode
  } modes[] = {
      {eStartMode::AMatch, 10, 10, 10, 10},
      {eStartMode::World, 10, 10, 10, 10},
      {eStartMode::Talvo, 10, 10, 10, 10},
      {eStartMode::Infinity, 7, 10, 7, 10},  // condition above 9
      {eStartMode::Arcade, 5, 5, 5, 5},      // condition above 4; the tab adds to the match points
  };
  for (const Case& m : modes) {
    const KVTMatchStartFlow::sCost& cost = KVTMatchStartFlow::Cost(m.mode);
    EXPECT_EQ(cost.matchPoint, m.mpCost);
    EXPECT_EQ(cost.conditionShown, m.cpShown);
    EXPECT_EQ(cost.conditionMin, m.cpMin);
    struct Points {
      int mp, cp;
      int popup;  // -1: the opponent may be asked
    } points[] = {{m.mpMin, m.cpMin, -1},      {m.mpMin - 1, 100, 103}, {m.mpMin - 1, 0, 103},
                  {m.mpMin, m.cpMin - 1, 2},   {100, 100, -1}};
    for (const Points& p : points) {
      SetPoints(p.mp, p.cp);
      trace.clear();
      const bool go = KVTMatchStartFlow::CheckPoints(receiver, cost.matchPoint, cost.conditionMin);
      EXPECT_EQ(go, p.popup == -1) << static_cast<int>(m.mode) << " mp " << p.mp << " cp " << p.cp;
      std::vector<std::string> expected;
      if (p.popup == 103) expected.push_back(Popup(103, PopupMsg(u"notEnoughMP")));
      if (p.popup == 2) expected.push_back(Popup(2, PopupMsg(u"notEnoughCP")));
      EXPECT_EQ(Popups(), expected);
    }
  }
  trace.clear();
  KVTMatchStartFlow::OpenConfirm(receiver, 7, 10);
  EXPECT_EQ(Popups(), std::vector<std::string>{Popup(0, engine::text::Format(PopupMsg(u"startMatch"), 7, 10))});
}

TEST_F(StartFlow, TheShortMatchPointsOKLeadsToTheShop) {
  Ready(0, 50);
  KVTMatchStartFlow::CheckPoints(nullptr, 10, 10);
  tw.RunFrame();
  TapOK();
  tw.RunFrames(3);
  EXPECT_EQ(pm()->GetCurPanel(), eKVTPanel::Shop);
}

TEST_F(StartFlow, TheSearchSendsOnceAfterOneSecondAndClosesOnTheReply) {
  Ready(50, 50);
  ASSERT_NE(search(), nullptr);
  server.Answer("InfinityMatchTeamInfo", ServerReply::Json(TestGameServer::Envelope(
                                             KVTMessageTable::Code(eKVTMessage::InfinityMatchTeamInfo), 7, 0)));
  search()->StartFindGame(eKVTMatchType::Infinity, 23);
  EXPECT_EQ(Utf8(search()->m_lblFindCount->text), "0");
  tw.RunSeconds(0.9f);
  EXPECT_EQ(server.Count("InfinityMatchTeamInfo"), 0u);
  tw.RunSeconds(0.2f);
  EXPECT_EQ(Utf8(search()->m_lblFindCount->text), "1");
  ASSERT_TRUE(RunUntilReceived("InfinityMatchTeamInfo", 1));
  EXPECT_EQ(Sent("InfinityMatchTeamInfo", "AreaID"), "23");
  // A refused reply closes the popup too; the request went out once.
  ASSERT_TRUE(RunUntil([&] { return !search()->sceneObject()->IsShown(); }));
  EXPECT_EQ(server.Count("InfinityMatchTeamInfo"), 1u);
  EXPECT_EQ(server.Count("LeagueMatchTeamSearch"), 0u);
}

}  // namespace
}  // namespace kvt::test
