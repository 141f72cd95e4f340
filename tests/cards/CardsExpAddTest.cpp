// Experience transfer: the level walk, the totals of fed EXP cards and the maximum level.
#include "CardsFixture.h"

namespace kvt::test {
namespace {

using ExpAdd = KVTCtrlPopupExpAdd;

TEST(ExpAddWalk, LevelsReachedAndEXPLeft) {
  // need(L + 1) = 300, need(L + 2) = 1000; the target at level 10 holds 250.
  auto need = [](int level) { return level == 11 ? 300 : 1000; };
  struct Case {
    int level, max, exp;
    int next, remain;
  } cases[] = {
      {10, 30, 250 + 100, 11, 50},
      {10, 30, 250 + 40, 10, 290},
      {10, 11, 250 + 5000, 11, 4950},  // the maximum keeps the rest
      {31, 30, 500, 31, 500},          // above the maximum: the walk ends at once
      {30, 30, 500, 30, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << "/" << c.max << " " << c.exp);
    int next = 0, remain = 0;
    ExpAdd::CalcExpectedLevel(need, c.level, c.max, c.exp, next, remain);
    EXPECT_EQ(next, c.next);
    EXPECT_EQ(remain, c.remain);
  }
  // An EXP or joker card needs nothing per level: its walk reaches the maximum at once.
  int next = 0, remain = 0;
  ExpAdd::CalcExpectedLevel(11, 1, 30, 0, next, remain);
  EXPECT_EQ(next, 30);
}

class CardsExpAddTest : public CardsFixture {
 protected:
  ExpAdd* expAdd() { return screen()->m_ctrlPopupExpAdd.Get(); }
  std::string Text(engine::Ref<engine::ui::TextLabel>& l) { return Utf8(l->text); }
};

TEST_F(CardsExpAddTest, FedCardsAddAndRemoveExactly) {
  // PlayerLevel rows 2-4 (normal card): 92, 147, 208.
  Login({{4001, 1000, 3, 0, 1, 30}, {4002, 1001, 2, 0, 1, 1, 11}, {4003, 1001, 6, 0, 1, 1, 11}});
  OpenCards();
  TapCard(4001);
  EnterMode("btnTransferExp");
  ASSERT_EQ(screen()->GetCurMode(), 5);
  EXPECT_FALSE(expAdd()->m_btnApply->isEnabled());
  TapCard(4002);
  EXPECT_EQ(expAdd()->m_AddedExp, 200);
  EXPECT_EQ(expAdd()->m_AddedSP, 500);
  // 200 covers level 2 (92), not level 3 (147): level 2 with 108 of 147.
  EXPECT_EQ(Text(expAdd()->m_lblCurExp), "Lv.2 (EXP 108/147)");
  EXPECT_TRUE(expAdd()->m_btnApply->isEnabled());
  TapCard(4003);
  EXPECT_EQ(expAdd()->m_AddedExp, 2200);
  EXPECT_EQ(expAdd()->m_AddedSP, 100500);
  TapObj(expAdd()->m_slots.Cards().front()->sceneObject());
  EXPECT_EQ(expAdd()->m_AddedExp, 2000);
  EXPECT_EQ(expAdd()->m_AddedSP, 100000);
  EXPECT_EQ(expAdd()->m_slots.Ids(), (std::vector<int>{4003}));
}

TEST_F(CardsExpAddTest, AtTheMaximumTheNextCardIsRefused) {
  // Level 29 of 30: row 30 needs 3900 for a normal card; two SS EXP cards give 4000.
  Login({{4101, 1000, 3, 0, 29, 30}, {4102, 1001, 6, 0, 1, 1, 11}, {4103, 1001, 6, 0, 1, 1, 11}, {4104, 1001, 1, 0, 1, 1, 11}});
  OpenCards();
  TapCard(4101);
  EnterMode("btnTransferExp");
  TapCard(4102);
  EXPECT_FALSE(expAdd()->m_bIsMax);
  TapCard(4103);
  EXPECT_TRUE(expAdd()->m_bIsMax);
  EXPECT_EQ(Text(expAdd()->m_lblCurExp), "Lv.30 (MAX)");
  trace.clear();
  TapCard(4104);
  EXPECT_EQ(expAdd()->m_slots.Ids(), (std::vector<int>{4102, 4103}));
  EXPECT_EQ(trace, (std::vector<std::string>{"toast: " + Utf8(dm()->GetString(u"serverMsg", u"2"))}));
  EXPECT_TRUE(CardOf(4104)->sceneObject()->IsActive());
}

TEST_F(CardsExpAddTest, TransferIsSentInSlotOrder) {
  Login({{4201, 1000, 3, 0, 1, 30}, {4202, 1001, 1, 0, 1, 1, 11}, {4203, 1001, 2, 0, 1, 1, 11}});
  OpenCards();
  TapCard(4201);
  EnterMode("btnTransferExp");
  TapCard(4203);
  TapCard(4202);
  server.AnswerJson("ExpTransfer", TestGameServer::Envelope(*TestGameServer::CodeOf("ExpTransfer"), 0, 0,
                                                            "{\"PlayerList\":" + CardsFixtureRows({{4201, 1000, 3, 0, 3, 30}}).dump() + "}"));
  trace.clear();
  expAdd()->OnPopupOK(0);
  ASSERT_TRUE(RunUntilReceived("ExpTransfer", 1));
  const ServerRequest sent = server.Received("ExpTransfer").back();
  EXPECT_EQ(Sent(sent, "TargetPlayerID"), "4201");
  EXPECT_EQ(Sent(sent, "ExpTransferCount"), "2");
  EXPECT_EQ(Sent(sent, "ExpTransferPlayerID0"), "4203");
  EXPECT_EQ(Sent(sent, "ExpTransferPlayerID1"), "4202");
  ASSERT_TRUE(RunUntil([&] { return expAdd()->m_slots.Ids().empty(); }));
  EXPECT_TRUE(expAdd()->bWait);
  EXPECT_EQ(expAdd()->m_AddedSP, 0);
}

}  // namespace
}  // namespace kvt::test
