// A user's road through the card screen over the local test server: from the home screen's
// management button to a rename, a lock, a grade-up, a transfer, a reinforce, a combine and a sale.
#include <set>

#include "CardsFixture.h"
#include "cards/growth/KVTCtrlPopupCardGet.h"

namespace kvt::test {
namespace {

// Plays one long session in which each growth step works on the roster the step before it left
// behind. The local vector cards stands for the server's memory: a step that uses up cards first
// queues the operation's reply, then takes the used rows out of cards and hands the rest to
// NextList, so the list read afterwards no longer holds them. The request is set off after that,
// by a tap or a direct handler call, and the test waits for it, checks its fields and lets the
// screen settle. Steps can't be reordered or dropped without changing the rows later ones rely on.
class CardsRoadTest : public CardsFixture {
 protected:
  static constexpr const char* kHome = "ScreenRoot/KVTPanelManager/PanelHome/";
  // Wraps the rows as the PlayerList of an operation's reply. The kind must be one the test server
  // has a code for, because the result of CodeOf is dereferenced.
  std::string Reply(const std::string& kind, const std::vector<CardRow>& cards) {
    return TestGameServer::Envelope(*TestGameServer::CodeOf(kind), 0, 0,
                                    "{\"PlayerList\":" + CardsFixtureRows(cards).dump() + "}");
  }
  // The server's next player list.
  void NextList(const std::vector<CardRow>& cards) { server.AnswerJson("MyClubData", ClubDataReply(server, WithSquad(cards))); }
  void Confirm() { TapObj(cm()->sceneObject()->Find("PopupMsg/btnOK")); }
  // Lets outstanding exchanges finish, then gives the screen four frames to take in the result.
  // ASSERT_TRUE leaves only the function it stands in, so a timeout here is recorded as a failure
  // while the test body runs on.
  void Settle() {
    ASSERT_TRUE(RunUntilIdle());
    tw.RunFrames(4);
  }
};

TEST_F(CardsRoadTest, FromTheHomeScreenThroughEveryGrowth) {
  // The license shared by 7006 and 7007. Reinforcing needs a source of the target's license or a
  // joker of its grade, and once 7007 is used up no row with this license is left beside 7006.
  const int twin = 9900;
  std::vector<CardRow> cards = {
      {7001, 1000, 4, 0, 10, 30, 1, 0, 17001, 1, 4990},  // A reserve, nearly S
      {7002, 1000, 3},                                   // fed
      {7003, 1000, 4},                                   // fed, grade A: the warning
      {7004, 1000, 2, 0, 5, 30},                         // transfer target
      {7005, 1001, 1, 0, 1, 1, 11},                      // EXP card
      {7006, 1000, 2, 0, 10, 30, 1, 0, twin},            // reinforce target
      {7007, 1000, 2, 0, 10, 30, 1, 0, twin},            // its twin
      {7008, 1000, 1},                                   // combine target
      {7009, 1000, 1},                                   // combined with it
      {7010, 1000, 1},                                   // sold
  };
  Login(cards);
  ASSERT_EQ(pm()->GetCurPanel(), eKVTPanel::Home);
  tw.RunFrames(2);
  ASSERT_TRUE(tw.Tap(std::string(kHome) + "Menu/btnManagement"));
  ASSERT_TRUE(RunUntilReceived("InventoryItemList", 1));
  Settle();
  ASSERT_EQ(pm()->GetCurPanel(), eKVTPanel::Player);
  ASSERT_TRUE(detail()->IsShown());
  // 7003 has grade 4 as well, so this also fixes which of the two equal grades comes first.
  EXPECT_EQ(detail()->PlayerID(), 7001) << "grade order: the A cards first";

  // Rename and lock the first card.
  NextList(cards);
  detail()->m_inpName->SetValue(u"Nova");
  TapObj(detail()->sceneObject()->Find("Detail/btnNameChange"));
  ASSERT_TRUE(RunUntilReceived("ChangePlayerName", 1));
  // The request and the field that carries the new name have the same key.
  EXPECT_EQ(Sent(server.Received("ChangePlayerName").back(), "ChangePlayerName"), "Nova");
  Settle();
  TapObj(detail()->sceneObject()->Find("Detail/btnLock"));
  ASSERT_TRUE(RunUntilReceived("LockPlayerCard", 1));
  EXPECT_EQ(Sent(server.Received("LockPlayerCard").back(), "Locking"), "1");
  Settle();

  // Grade-up of 7001 with 7002 and 7003.
  TapCard(7001);
  EnterMode("btnAddup");
  ASSERT_EQ(screen()->GetCurMode(), 1);
  TapCard(7002);
  TapCard(7003);
  ASSERT_TRUE(cm()->IsActivePopup()) << "the A card warns";
  TapObj(cm()->sceneObject()->Find("PopupMsg/btnOK"));
  // Apply only raises a question. The request leaves with Confirm() below, so the reply and the
  // next list can still be queued in between.
  TapObj(screen()->m_ctrlPopupAddup->m_btnApply->sceneObject());
  server.AnswerJson("Addup", Reply("Addup", {{7001, 1000, 5, 0, 10, 30, 1, 0, 17001}}));
  // The end of the range is exclusive: this removes indexes 1 and 2, the fed cards 7002 and 7003,
  // and keeps 7001 at index 0 for the two edits that follow.
  cards.erase(cards.begin() + 1, cards.begin() + 3);
  cards[0].grade = 5;
  cards[0].exp = 0;
  NextList(cards);
  // Counted before the request goes out, so that reads + 1 below can only be met by a list read
  // that follows the grade-up.
  const size_t reads = server.Count("MyClubData");
  trace.clear();
  Confirm();
  ASSERT_TRUE(RunUntilReceived("Addup", 1));
  const ServerRequest addup = server.Received("Addup").back();
  EXPECT_EQ(Sent(addup, "TargetPlayerID"), "7001");
  EXPECT_EQ(Sent(addup, "AddupCount"), "2");
  EXPECT_EQ(Sent(addup, "AddupPlayerID0"), "7002");
  EXPECT_EQ(Sent(addup, "AddupPlayerID1"), "7003");
  ASSERT_TRUE(RunUntilReceived("SendChat", 1));
  const ServerRequest chat = server.Received("SendChat").back();
  EXPECT_EQ(Sent(chat, "ChannelID"), "0");
  EXPECT_EQ(Sent(chat, "ChatType"), "20");
  // rfind with start position 0 can match only at the very beginning, so this tests for a prefix.
  EXPECT_EQ(Sent(chat, "ChatMsg").rfind("type2,", 0), 0u);
  ASSERT_TRUE(RunUntilReceived("MyClubData", reads + 1));
  Settle();
  EXPECT_TRUE(Toasted(Msg(u"complete")));
  tw.PressBack();
  tw.RunFrames(4);
  ASSERT_EQ(screen()->GetCurMode(), 0);

  // Transfer of one EXP card into 7004.
  Filter(eCardSortPos::All);
  TapCard(7004);
  EnterMode("btnTransferExp");
  // The buttons lead to modes 1 (Addup), 2 (Enhance), 3 (Combine) and 5 (TransferExp); 4 is the
  // exchange, which this road doesn't visit.
  ASSERT_EQ(screen()->GetCurMode(), 5);
  TapCard(7005);
  server.AnswerJson("ExpTransfer", Reply("ExpTransfer", {{7004, 1000, 2, 0, 6, 30}}));
  // The row must still be in cards, since erase needs an iterator to an existing element.
  cards.erase(std::find_if(cards.begin(), cards.end(), [](const CardRow& r) { return r.id == 7005; }));
  NextList(cards);
  screen()->m_ctrlPopupExpAdd->OnPopupOK(0);
  ASSERT_TRUE(RunUntilReceived("ExpTransfer", 1));
  EXPECT_EQ(Sent(server.Received("ExpTransfer").back(), "ExpTransferCount"), "1");
  EXPECT_EQ(Sent(server.Received("ExpTransfer").back(), "ExpTransferPlayerID0"), "7005");
  Settle();
  tw.PressBack();
  tw.RunFrames(4);

  // Reinforce 7006 with its twin: the reinforce reveal, no new-card mission.
  TapCard(7006);
  EnterMode("btnEnhance");
  ASSERT_EQ(screen()->GetCurMode(), 2);
  TapCard(7007);
  server.AnswerJson("Enhance", Reply("Enhance", {{7006, 1000, 2, 1, 10, 30, 1, 0, twin}}));
  cards.erase(std::find_if(cards.begin(), cards.end(), [](const CardRow& r) { return r.id == 7007; }));
  NextList(cards);
  screen()->m_ctrlPopupEnhance->OnPopupOK(0);
  ASSERT_TRUE(RunUntilReceived("Enhance", 1));
  EXPECT_EQ(Sent(server.Received("Enhance").back(), "EnhancePlayerID"), "7007");
  Settle();
  auto* reveal = cm()->GetCtrl<KVTCtrlPopupCardGet>(eCtrl::PopupCardGet);
  ASSERT_TRUE(reveal->IsShown());
  EXPECT_EQ(reveal->m_eMode, 1);
  // The reveal ignores a tap until its close hint shows, so OnClickExit has to wait for it.
  ASSERT_TRUE(RunUntil([&] { return reveal->m_trmSkipText->IsActive(); }));
  reveal->OnClickExit();
  tw.RunFrames(2);
  EXPECT_FALSE(reveal->IsShown());
  // No other card could serve a further step: back in Base.
  ASSERT_EQ(screen()->GetCurMode(), 0);

  // Combine 7008 with 7009: the new card is revealed and becomes the target.
  Filter(eCardSortPos::All);
  TapCard(7008);
  EnterMode("btnCombine");
  ASSERT_EQ(screen()->GetCurMode(), 3);
  TapCard(7009);
  server.AnswerJson("Combine", Reply("Combine", {{7011, 1000, 2}}));
  cards.erase(std::remove_if(cards.begin(), cards.end(), [](const CardRow& r) { return r.id == 7008 || r.id == 7009; }), cards.end());
  cards.push_back({7011, 1000, 2});
  NextList(cards);
  screen()->m_ctrlPopupCombine->OnPopupOK(0);
  ASSERT_TRUE(RunUntilReceived("Combine", 1));
  EXPECT_EQ(Sent(server.Received("Combine").back(), "PlayerID1"), "7008");
  EXPECT_EQ(Sent(server.Received("Combine").back(), "PlayerID2"), "7009");
  Settle();
  ASSERT_TRUE(reveal->IsShown());
  // Mode 0 is the reveal of a new card; the reinforce above ran the same popup in mode 1.
  EXPECT_EQ(reveal->m_eMode, 0);
  ASSERT_TRUE(RunUntil([&] { return reveal->m_trmSkipText->IsActive(); }, 10.0));
  reveal->OnClickExit();
  tw.RunFrames(3);
  EXPECT_FALSE(reveal->IsShown());
  EXPECT_EQ(screen()->GetCurMode(), 0);
  EXPECT_EQ(TargetID(), 7011);

  // Sell 7010 from the popup.
  TapCard(7010);
  server.AnswerJson("SellPlayerCard", TestGameServer::Envelope(*TestGameServer::CodeOf("SellPlayerCard")));
  cards.erase(std::find_if(cards.begin(), cards.end(), [](const CardRow& r) { return r.id == 7010; }));
  NextList(cards);
  TapObj(detail()->sceneObject()->Find("Detail/btnSell"));
  Confirm();
  ASSERT_TRUE(RunUntilReceived("SellPlayerCard", 1));
  EXPECT_EQ(Sent(server.Received("SellPlayerCard").back(), "PlayerID"), "7010");
  Settle();
  EXPECT_NE(TargetID(), 7010);

  // A multiset keeps repeated ids, so count == 1 fails for a mission reported twice as well as for
  // one never reported.
  std::multiset<std::string> missions;
  for (const auto& r : server.Received("MissionTutorialClear")) missions.insert(Sent(r, "MissionTutorialClearID"));
  for (const char* id : {"5008", "5009", "5010", "5012"}) EXPECT_EQ(missions.count(id), 1u) << id;
}

}  // namespace
}  // namespace kvt::test
