// Reinforcement and combination: the combine result rule, the requests and what follows them.
#include "CardsFixture.h"

namespace kvt::test {
namespace {

using Combine = KVTCtrlPopupCombine;
using R = Combine::eResult;

// In these rows a hero needs both cards at level grade * 10 and reinforce equal to grade, so A
// needs 40 and 4. One card short in either value loses it. Then the grade decides: S stays S,
// while the lower grades tried here move up one.
TEST(CombineResult, HeroBeforeGrade) {
  struct Case {
    int grade, rT, rS, lT, lS;
    R result;
  } cases[] = {
      {4, 4, 4, 40, 40, R::Hero},       // A, both at level 40 and reinforce 4
      {4, 4, 4, 40, 39, R::NextGrade},  // the second a level short
      {4, 4, 3, 40, 40, R::NextGrade},  // the second a reinforce short
      {5, 5, 5, 50, 50, R::Hero},       // S fully grown: hero before the grade test
      {5, 5, 4, 50, 50, R::SameGrade},  // S not fully grown: S only
      {1, 1, 1, 10, 10, R::Hero},       // two D at level 10 and reinforce 1
      {1, 0, 0, 5, 5, R::NextGrade},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.grade << " r" << c.rT << "/" << c.rS << " l" << c.lT << "/" << c.lS);
    // Output arguments the call requires; only the returned result is compared.
    bool maxLevel = false, maxReinforce = false;
    EXPECT_EQ(Combine::ResultOf(c.grade, c.rT, c.rS, c.lT, c.lS, maxLevel, maxReinforce), c.result);
  }
}

class CardsReinforceTest : public CardsFixture {
 protected:
  KVTCtrlPopupEnhance* enhance() { return screen()->m_ctrlPopupEnhance.Get(); }
  Combine* combine() { return screen()->m_ctrlPopupCombine.Get(); }
  std::string Reply(const std::string& kind, const std::vector<CardRow>& cards) {
    return TestGameServer::Envelope(*TestGameServer::CodeOf(kind), 0, 0,
                                    "{\"PlayerList\":" + CardsFixtureRows(cards).dump() + "}");
  }
};

TEST_F(CardsReinforceTest, CombinePreviewTexts) {
  // All three are A cards with reinforce 4. The first two are at level 40 and make a hero; 5003 at
  // level 39 is one level short.
  Login({{5001, 1000, 4, 4, 40, 50}, {5002, 1000, 4, 4, 40, 50}, {5003, 1000, 4, 4, 39, 50}});
  OpenCards();
  TapCard(5001);
  EnterMode("btnCombine");
  ASSERT_EQ(screen()->GetCurMode(), 3);
  TapCard(5002);
  EXPECT_EQ(Utf8(combine()->m_lblResult->text), Utf8(engine::text::Format(dm()->GetString(u"combine", u"hero"), u"A")));
  EXPECT_FALSE(cm()->IsActivePopup()) << "no caution for fully grown cards";
  // Tapping another card replaces the second one. The result drops from hero to the next grade, A
  // to S, and since the reinforcement would be lost without a hero the caution opens.
  TapCard(5003);
  EXPECT_EQ(Utf8(combine()->m_lblResult->text),
            Utf8(engine::text::Format(dm()->GetString(u"combine", u"normal2"), u"A", u"S")));
  EXPECT_TRUE(cm()->IsActivePopup()) << "a reinforced card that is not fully grown warns";
  EXPECT_TRUE(CardOf(5002)->sceneObject()->IsActive()) << "the card chosen before is back in the list";
}

TEST_F(CardsReinforceTest, ReinforceIsSentAndTheDialogStaysForTheNextStep) {
  // One license for all three cards makes them copies of the same player; by default the fixture
  // would give each card its own.
  const int L = 888;
  Login({{5101, 1000, 3, 0, 10, 30, 1, 0, L}, {5102, 1000, 3, 0, 10, 30, 1, 0, L}, {5103, 1000, 3, 0, 10, 30, 1, 0, L}});
  OpenCards();
  TapCard(5101);
  EnterMode("btnEnhance");
  TapCard(5102);
  EXPECT_EQ(enhance()->SourceID(), 5102);
  EXPECT_TRUE(enhance()->m_btnApply->isEnabled());
  server.AnswerJson("Enhance", Reply("Enhance", {{5101, 1000, 3, 1, 10, 30, 1, 0, L}}));
  // The club read after the reply must no longer list 5102, which was spent, and must show 5101
  // with reinforce 1. 5103 remains as material for the next step. The squad is repeated so that
  // this read does not trigger the automatic squad.
  server.AnswerJson("MyClubData", ClubDataReply(server, WithSquad({{5101, 1000, 3, 1, 10, 30, 1, 0, L}, {5103, 1000, 3, 0, 10, 30, 1, 0, L}})));
  // Clears earlier toasts so that the completion message found below belongs to this
  // reinforcement.
  trace.clear();
  enhance()->OnPopupOK(0);
  ASSERT_TRUE(RunUntilReceived("Enhance", 1));
  const ServerRequest sent = server.Received("Enhance").back();
  EXPECT_EQ(Sent(sent, "TargetPlayerID"), "5101");
  EXPECT_EQ(Sent(sent, "EnhancePlayerID"), "5102");
  ASSERT_TRUE(RunUntil([&] { return Toasted(Msg(u"complete")); }));
  EXPECT_EQ(screen()->GetCurMode(), 2) << "grade 3 with reinforce 1: another step is open";
  EXPECT_TRUE(enhance()->m_bReady);
}

TEST_F(CardsReinforceTest, CombineMakesTheNewCardTheTarget) {
  Login({{5201, 1000, 2, 0, 10, 30}, {5202, 1000, 2, 0, 10, 30}});
  OpenCards();
  TapCard(5201);
  EnterMode("btnCombine");
  TapCard(5202);
  // Two C cards give one B card with a new ID. The club data set next lists 5299 and neither of
  // the two spent cards.
  server.AnswerJson("Combine", Reply("Combine", {{5299, 1000, 3}}));
  server.AnswerJson("MyClubData", ClubDataReply(server, WithSquad({{5299, 1000, 3}})));
  combine()->OnPopupOK(0);
  ASSERT_TRUE(RunUntilReceived("Combine", 1));
  const ServerRequest sent = server.Received("Combine").back();
  EXPECT_EQ(Sent(sent, "PlayerID1"), "5201");
  EXPECT_EQ(Sent(sent, "PlayerID2"), "5202");
  // Waits for the mode, the target and the list card together, because they need not change in the
  // same frame.
  ASSERT_TRUE(RunUntil([&] { return screen()->GetCurMode() == 0 && TargetID() == 5299 && CardOf(5299); }));
  // A few more frames, then the target is checked again, so a late list update that moved it would
  // be caught.
  tw.RunFrames(3);
  EXPECT_EQ(TargetID(), 5299);
  EXPECT_EQ(detail()->PlayerID(), 5299);
}

// A target that left the club list ends the choice: no preview, no request.
TEST_F(CardsReinforceTest, GoneTargetSendsNothing) {
  Login({{5301, 1000, 2}, {5302, 1000, 2}});
  OpenCards();
  TapCard(5301);
  EnterMode("btnCombine");
  // Removes the target from the client's club list alone, so the screen still shows its old state.
  // The index must be valid, which holds because 5301 was logged in above.
  club()->m_cMyPlayerList.cPlayer.erase(club()->m_cMyPlayerList.cPlayer.begin() + club()->GetPlayerIndexbyPlayerID(5301));
  TapCard(5302);
  EXPECT_EQ(combine()->SourceID(), 0);
  // Confirms although no second card was taken (SourceID is 0), to show that the dialog itself
  // holds back the request. The three frames give a wrong one time to go out.
  combine()->OnPopupOK(0);
  tw.RunFrames(3);
  EXPECT_EQ(server.Count("Combine"), 0u);
}

}  // namespace
}  // namespace kvt::test
