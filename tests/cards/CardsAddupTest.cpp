// Grade-up by feeding: totals, the preview, the fed slots and the Addup request and reply.
#include "CardsFixture.h"
#include "cards/KVTBoastLine.h"

namespace kvt::test {
namespace {

using Addup = KVTCtrlPopupAddup;

TEST(AddupTotals, FedCardsAndBuff) {
  // A B card at level 10: 15 + 9 = 24 EXP and 50 x 10 = 500 SP; the buff adds ceil(2.4) = 3.
  EXPECT_EQ(Addup::Totals({{3, 10}}, false).exp, 24);
  EXPECT_EQ(Addup::Totals({{3, 10}}, false).sp, 500);
  EXPECT_EQ(Addup::Totals({{3, 10}}, true).exp, 27);
  EXPECT_EQ(Addup::Totals({}, true).exp, 0);
  EXPECT_EQ(Addup::Totals({}, true).sp, 0);
  // D level 1 (5) and A level 30 (20 + 29): 54 EXP, 50 + 1500 SP.
  EXPECT_EQ(Addup::Totals({{1, 1}, {4, 30}}, false).exp, 54);
  EXPECT_EQ(Addup::Totals({{1, 1}, {4, 30}}, false).sp, 1550);
}

TEST(AddupPreview, GradeStepsAndRemainder) {
  struct Case {
    int grade, exp, added;
    int next, rem;
  } cases[] = {
      {1, 480, 20, 1, 500},    // exactly the requirement stays at D, 500 of 500
      {1, 480, 21, 2, 0},      // one more: C, 0 of 1500
      {1, 0, 1200, 3, 199},    // two steps of 500: B, 199
      {1, 100000, 0, 6, -1},   // never past SS
      {5, 300, 50, 5, -1},     // an S target cannot grow: itself
      {0, 0, 10, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.grade << " " << c.exp << " +" << c.added);
    const Addup::sPreview p = Addup::Preview(c.grade, c.exp, c.added);
    EXPECT_EQ(p.next, c.next);
    if (c.rem >= 0) {
      EXPECT_EQ(p.rem, c.rem);
    }
  }
}

TEST(BoastLine, FieldsWithCommasAndBackslashesReadBackWhole) {
  const std::u16string line = kvt::cards::MakeBoastLine(2, {u"A,B\\C", u"S", u"10001"});
  EXPECT_EQ(engine::text::ToUtf8(line), "type2,A\\,B\\\\C,S,10001");
  EXPECT_EQ(kvt::cards::SplitBoastLine(line), (std::vector<std::u16string>{u"type2", u"A,B\\C", u"S", u"10001"}));
}

class CardsAddupTest : public CardsFixture {
 protected:
  Addup* addup() { return screen()->m_ctrlPopupAddup.Get(); }
  std::string Text(engine::Ref<engine::ui::TextLabel>& l) { return Utf8(l->text); }
  std::string AddupReply(const std::vector<CardRow>& cards) {
    return TestGameServer::Envelope(*TestGameServer::CodeOf("Addup"), 0, 0,
                                    "{\"PlayerList\":" + CardsFixtureRows(cards).dump() + "}");
  }
};

TEST_F(CardsAddupTest, PreviewFollowsTheFedCards) {
  Login({{3001, 1000, 1, 0, 10, 30, 1, 0, 0, 1, 480}, {3002, 1000, 1, 0, 16}, {3003, 1000, 1, 0, 17}});
  OpenCards();
  TapCard(3001);
  EnterMode("btnAddup");
  EXPECT_FALSE(addup()->m_btnApply->isEnabled()) << "nothing fed";
  EXPECT_EQ(Text(addup()->m_lblPrice), "0");
  TapCard(3002);  // D level 16: 5 + 15 = 20
  EXPECT_EQ(Text(addup()->m_lblGradeNext), "D");
  EXPECT_EQ(Text(addup()->m_lblGradeExp), "EXP 500/500");
  EXPECT_EQ(Text(addup()->m_lblExpUp), "+20");
  EXPECT_TRUE(addup()->m_btnApply->isEnabled());
  EXPECT_EQ(Text(addup()->m_lblPrice), "800");
  // Taking it out and feeding a level 17 card instead: 21.
  TapObj(addup()->m_slots.Cards().front()->sceneObject());
  EXPECT_EQ(Text(addup()->m_lblExpUp), "-20");
  EXPECT_TRUE(CardOf(3002)->sceneObject()->IsActive());
  TapCard(3003);
  EXPECT_EQ(Text(addup()->m_lblGradeNext), "C");
  EXPECT_EQ(Text(addup()->m_lblGradeExp), "EXP 0/1500");
}

// The user road of a grade-up: two cards fed, the warning for the A card, the request in slot
// order, the reply's toast, boast and missions.
TEST_F(CardsAddupTest, GradeUpToSIsSentAndAnnounced) {
  const std::vector<CardRow> before = {{3101, 1000, 4, 0, 10, 30, 1, 0, 31101, 1, 4990}, {3102, 1000, 2, 0, 5}, {3103, 1000, 4, 0, 1}};
  Login(before);
  OpenCards();
  TapCard(3101);
  EnterMode("btnAddup");
  TapCard(3102);
  EXPECT_FALSE(cm()->IsActivePopup());
  TapCard(3103);
  EXPECT_TRUE(cm()->IsActivePopup()) << "an A card warns";
  EXPECT_EQ(addup()->m_slots.Ids(), (std::vector<int>{3102, 3103}));
  // The club has the SP (the login's club record).
  ASSERT_GE(club()->GetSP(), addup()->m_AddedSP);
  addup()->OnClickApply();
  server.AnswerJson("Addup", AddupReply({{3101, 1000, 5, 0, 10, 30, 1, 0, 31101}}));
  server.AnswerJson("MyClubData", ClubDataReply(server, WithSquad({{3101, 1000, 5, 0, 10, 30, 1, 0, 31101}})));
  trace.clear();
  const size_t clubReads = server.Count("MyClubData");
  addup()->OnPopupOK(0);
  ASSERT_TRUE(RunUntilReceived("Addup", 1));
  const ServerRequest sent = server.Received("Addup").back();
  EXPECT_EQ(Sent(sent, "TargetPlayerID"), "3101");
  EXPECT_EQ(Sent(sent, "AddupCount"), "2");
  EXPECT_EQ(Sent(sent, "AddupPlayerID0"), "3102");
  EXPECT_EQ(Sent(sent, "AddupPlayerID1"), "3103");
  EXPECT_EQ(Sent(sent, "AddupPlayerID2"), "");
  ASSERT_TRUE(RunUntilReceived("SendChat", 1));
  ASSERT_TRUE(RunUntilReceived("MyClubData", clubReads + 1));
  const ServerRequest chat = server.Received("SendChat").back();
  EXPECT_EQ(Sent(chat, "ChannelID"), "0");
  EXPECT_EQ(Sent(chat, "ChatType"), "20");
  EXPECT_EQ(Sent(chat, "ChatMsg"), Utf8(kvt::cards::MakeBoastLine(2, {club()->GetClubName(), u"S", u"31101"})));
  EXPECT_TRUE(Toasted(Msg(u"complete")));
  EXPECT_TRUE(addup()->m_slots.Ids().empty());
  ASSERT_TRUE(RunUntil([&] { return server.Count("MissionTutorialClear") >= 2; }));
  bool addupMission = false;
  for (const auto& r : server.Received("MissionTutorialClear")) addupMission |= Sent(r, "MissionTutorialClearID") == "5012";
  EXPECT_TRUE(addupMission);
}

// A grade-up whose reply was lost keeps the slots; the next player list, without the cards the
// server took, drops them from the slots.
TEST_F(CardsAddupTest, LostReplyKeepsSlotsUntilTheCardsAreGone) {
  Login({{3201, 1000, 2}, {3202, 1000, 1}, {3203, 1000, 1}});
  OpenCards();
  TapCard(3201);
  EnterMode("btnAddup");
  TapCard(3202);
  TapCard(3203);
  server.Answer("Addup", ServerReply::Fail());
  addup()->OnPopupOK(0);
  ASSERT_TRUE(RunUntilReceived("Addup", 1));
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(5);
  EXPECT_EQ(addup()->m_slots.Ids(), (std::vector<int>{3202, 3203}));
  server.AnswerJson("MyClubData", ClubDataReply(server, WithSquad({{3201, 1000, 3}, {3203, 1000, 1}})));
  const size_t reads = server.Count("MyClubData");
  ws()->RequestWebServerMyClubData();
  ASSERT_TRUE(RunUntilReceived("MyClubData", reads + 1));
  ASSERT_TRUE(RunUntil([&] { return addup()->m_slots.Ids().size() == 1; }));
  EXPECT_EQ(addup()->m_slots.Ids(), (std::vector<int>{3203}));
}

TEST_F(CardsAddupTest, EmptyReplyChangesNoDialog) {
  Login({{3301, 1000, 2}, {3302, 1000, 1}});
  OpenCards();
  TapCard(3301);
  EnterMode("btnAddup");
  TapCard(3302);
  server.AnswerJson("Addup", TestGameServer::Envelope(*TestGameServer::CodeOf("Addup"), 0, 0, "{\"PlayerList\":[]}"));
  trace.clear();
  addup()->OnPopupOK(0);
  ASSERT_TRUE(RunUntilReceived("Addup", 1));
  tw.RunFrames(10);
  EXPECT_EQ(addup()->m_slots.Ids(), (std::vector<int>{3302}));
  EXPECT_FALSE(Toasted(Msg(u"complete")));
}

}  // namespace
}  // namespace kvt::test
