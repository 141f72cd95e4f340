// Bad growth replies: an empty or short player list, and a reply that arrives after the card
// screen was left, change no dialog.
#include "CardsFixture.h"
#include "cards/growth/KVTCtrlPopupCardGet.h"

namespace kvt::test {
namespace {

constexpr int kLicense = 999;

class CardsRepliesTest : public CardsFixture {
 public:
  struct Growth {
    const char* button;
    const char* kind;
    int mode;
    const char* dialog;
    int fed;
  };

 protected:
  // Target 3501 with a twin 3502 and an EXP card 3503.
  static std::vector<CardRow> Cards() {
    return {{3501, 1000, 3, 0, 10, 30, 1, 0, kLicense}, {3502, 1000, 3, 0, 10, 30, 1, 0, kLicense}, {3503, 1001, 2, 0, 1, 1, 11}};
  }
  // Enters the growth mode for 3501, feeds its card and confirms, with that reply waiting.
  void Confirm(const Growth& g, ServerReply reply) {
    TapCard(3501);
    EnterMode(g.button);
    ASSERT_EQ(screen()->GetCurMode(), g.mode);
    TapCard(g.fed);
    server.Answer(g.kind, std::move(reply));
    trace.clear();
    screen()->sceneObject()->Find(g.dialog)->Send("OnPopupOK", 0);
  }
  std::vector<int> FedIds(const Growth& g) {
    if (g.mode == 1) return screen()->m_ctrlPopupAddup->m_slots.Ids();
    if (g.mode == 5) return screen()->m_ctrlPopupExpAdd->m_slots.Ids();
    return {g.fed};
  }
  bool Revealing() {
    auto* reveal = cm()->GetCtrl<KVTCtrlPopupCardGet>(eCtrl::PopupCardGet);
    return reveal && reveal->IsShown();
  }
  std::string Body(const Growth& g, const std::string& list) {
    return TestGameServer::Envelope(*TestGameServer::CodeOf(g.kind), 0, 0, "{\"PlayerList\":" + list + "}");
  }
};

constexpr CardsRepliesTest::Growth kGrowths[] = {
    {"btnAddup", "Addup", 1, "PopupAddup", 3502},
    {"btnTransferExp", "ExpTransfer", 5, "PopupExpAdd", 3503},
    {"btnEnhance", "Enhance", 2, "PopupEnhance", 3502},
    {"btnCombine", "Combine", 3, "PopupCombine", 3502},
};

// An empty list still reads the club data (the server has spent the cards); a short record ends
// the reply there. Neither changes the dialog.
TEST_F(CardsRepliesTest, EmptyOrShortListChangesNoDialog) {
  struct Bad {
    const char* what;
    std::string list;
    bool readsClub;
  } bads[] = {{"empty", "[]", true}, {"short", "[[\"3501\",\"1234\"]]", false}};
  for (const Growth& g : kGrowths)
    for (const Bad& b : bads) {
      SCOPED_TRACE(std::string(g.kind) + " " + b.what);
      Login(Cards());
      OpenCards();
      const size_t reads = server.Count("MyClubData");
      const size_t sent = server.Count(g.kind);
      Confirm(g, ServerReply::Json(Body(g, b.list)));
      ASSERT_TRUE(RunUntilReceived(g.kind, sent + 1));
      ASSERT_TRUE(RunUntilIdle());
      tw.RunFrames(5);
      EXPECT_EQ(server.Count("MyClubData") > reads, b.readsClub);
      EXPECT_EQ(screen()->GetCurMode(), g.mode);
      EXPECT_EQ(TargetID(), 3501);
      EXPECT_EQ(FedIds(g), std::vector<int>{g.fed});
      EXPECT_FALSE(Toasted(Msg(u"complete")));
      EXPECT_FALSE(Revealing());
      screen()->OnClickExit();
      tw.RunFrames(3);
    }
}

// The card screen was left before the reply came: no dialog takes it, the club is read.
TEST_F(CardsRepliesTest, ReplyAfterTheScreenWasLeftOnlyReadsTheClub) {
  for (const Growth& g : kGrowths) {
    SCOPED_TRACE(g.kind);
    Login(Cards());
    OpenCards();
    const size_t reads = server.Count("MyClubData");
    const size_t sent = server.Count(g.kind);
    Confirm(g, ServerReply::Json(Body(g, CardsFixtureRows({{3501, 1000, 4, 1, 11, 30, 1, 0, kLicense}}).dump()), 0.3));
    ASSERT_TRUE(RunUntilReceived(g.kind, sent + 1));
    OpenSquad();
    ASSERT_TRUE(RunUntilReceived("MyClubData", reads + 1));
    ASSERT_TRUE(RunUntilIdle());
    tw.RunFrames(5);
    EXPECT_FALSE(Toasted(Msg(u"complete")));
    EXPECT_FALSE(Revealing());
    EXPECT_EQ(server.Count("SendChat"), 0u);
    OpenCards();
  }
}

// A transfer whose reply was lost keeps its EXP cards until a player list without them.
TEST_F(CardsRepliesTest, LostTransferDropsTheCardsTheServerTook) {
  Login({{3601, 1000, 3, 0, 1, 30}, {3602, 1001, 2, 0, 1, 1, 11}, {3603, 1001, 1, 0, 1, 1, 11}});
  OpenCards();
  TapCard(3601);
  EnterMode("btnTransferExp");
  TapCard(3602);
  TapCard(3603);
  server.Answer("ExpTransfer", ServerReply::Fail());
  screen()->m_ctrlPopupExpAdd->OnPopupOK(0);
  ASSERT_TRUE(RunUntilReceived("ExpTransfer", 1));
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(5);
  auto* expAdd = screen()->m_ctrlPopupExpAdd.Get();
  EXPECT_EQ(expAdd->m_slots.Ids(), (std::vector<int>{3602, 3603}));
  server.AnswerJson("MyClubData", ClubDataReply(server, WithSquad({{3601, 1000, 3, 0, 2, 30}, {3603, 1001, 1, 0, 1, 1, 11}})));
  const size_t reads = server.Count("MyClubData");
  ws()->RequestWebServerMyClubData();
  ASSERT_TRUE(RunUntilReceived("MyClubData", reads + 1));
  ASSERT_TRUE(RunUntil([&] { return expAdd->m_slots.Ids().size() == 1; }));
  EXPECT_EQ(expAdd->m_slots.Ids(), (std::vector<int>{3603}));
}

}  // namespace
}  // namespace kvt::test
