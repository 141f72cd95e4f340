// The card screen: growth buttons by target, taps per growth mode, visible cards per mode and the
// selection after a sale.
#include <algorithm>

#include "CardsFixture.h"
#include "data/sDataSquadItem.h"

namespace kvt::test {
namespace {

using Mode = KVTPanelPlayer::eMode;

class CardsScreenTest : public CardsFixture {
 protected:
  // Selects the card in the list's radio group and routes it, as the card's tap does; also for
  // a card the mode hides.
  void Route(int id) {
    KVTCtrlCard* card = CardOf(id);
    ASSERT_NE(card, nullptr) << id;
    screen()->GetCardGroup()->kSelected(card->sceneObject());
    screen()->OnClickCard();
  }
  void MarkInPreset(int id) {
    sDataSquadItem preset;
    preset.m_mPlayer.Set(id, 5);
    engine::OrderedMap<int, sDataSquadItem> presets;
    presets.Set(1, preset);
    dm()->m_lisSquadList = presets;
  }
};

// Addup, Enhance, Combine, TransferExp for the tapped target.
TEST_F(CardsScreenTest, GrowthButtonsFollowTheTarget) {
  Login({{2001, 1001, 3, 0, 1, 1, 11}, {2002, 1002, 3, 0, 1, 1, 12}, {2003, 999, 3, 1},
         {2004, 1000, 3, 1},           {2005, 1000, 3, 1},            {2006, 1000, 5, 1},
         {2007, 1000, 3, 3, 10, 30, 2}, {2008, 1000, 3, 29, 10, 30, 2}, {2009, 1000, 3, 30, 10, 30, 2},
         {2010, 1000, 3, 1, 30, 30}});
  MarkInPreset(2005);
  OpenCards();
  struct Case {
    int id;
    eCardSortPos filter;
    std::vector<bool> expected;
  } cases[] = {
      {2001, eCardSortPos::OnlyEXP, {false, false, false, false}},
      {2002, eCardSortPos::OnlyJoker, {false, false, true, false}},
      {2003, eCardSortPos::All, {false, true, false, true}},
      {2004, eCardSortPos::All, {true, true, true, true}},
      {2005, eCardSortPos::All, {true, true, false, true}},
      {2006, eCardSortPos::All, {false, true, true, true}},
      {2007, eCardSortPos::All, {false, true, false, true}},
      {2008, eCardSortPos::All, {false, true, false, true}},
      {2009, eCardSortPos::All, {false, false, false, true}},
      {2010, eCardSortPos::All, {true, true, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Filter(c.filter);
    TapCard(c.id);
    EXPECT_EQ(TargetID(), c.id);
    EXPECT_EQ(Buttons(), c.expected);
  }
}

TEST_F(CardsScreenTest, BaseTapShowsTheDetailOfReserveCardsOnly) {
  Login({{2001, 1000, 4}, {2002, 1001, 3, 0, 1, 1, 11}});
  OpenCards();
  EXPECT_EQ(TargetID(), 2001) << "the first card is chosen on opening";
  ASSERT_NE(detail(), nullptr);
  EXPECT_TRUE(detail()->IsShown());
  EXPECT_EQ(detail()->PlayerID(), 2001);
  Filter(eCardSortPos::OnlyEXP);
  TapCard(2002);
  EXPECT_EQ(TargetID(), 2002);
  EXPECT_FALSE(detail()->IsShown());
}

TEST_F(CardsScreenTest, VisibleCardsPerMode) {
  const int L = 777;
  Login({{3001, 1000, 3, 0, 10, 30, 1, 0, L},  // the target
         {3002, 1000, 3, 0, 10, 30, 1, 0, L},  // its twin
         {3003, 1000, 3},                      // same grade, another license
         {3004, 1000, 2},                      // another grade and license
         {3005, 1000, 3, 0, 10, 30, 2, 0, L},  // hero of its license
         {3006, 1001, 3, 0, 1, 1, 11},         // EXP card
         {3007, 1002, 3, 0, 1, 1, 12},         // joker of its grade
         {3008, 1002, 2, 0, 1, 1, 12}});       // joker of another grade
  OpenCards();
  TapCard(3001);
  ASSERT_EQ(TargetID(), 3001);
  auto shownIn = [&](const std::string& button) {
    EnterMode(button);
    std::vector<int> shown = Shown();
    std::sort(shown.begin(), shown.end());
    screen()->OnClickExit();
    tw.RunFrames(3);
    return shown;
  };
  EXPECT_EQ(shownIn("btnAddup"), (std::vector<int>{3002, 3003, 3004, 3007, 3008}));
  EXPECT_EQ(shownIn("btnEnhance"), (std::vector<int>{3002, 3007}));
  EXPECT_EQ(shownIn("btnCombine"), (std::vector<int>{3002, 3003, 3007}));
  EXPECT_EQ(shownIn("btnTransferExp"), (std::vector<int>{3006}));
  EXPECT_EQ(screen()->GetCurMode(), 0);
  // Exchange: every card hidden, the empty-list notice beside the dialog.
  screen()->SetMode(4);
  tw.RunFrames(3);
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(screen()->m_objCardZero->IsActive());
}

TEST_F(CardsScreenTest, TapsPerGrowthMode) {
  const int L = 777;
  std::vector<CardRow> roster = WithSquad({{4001, 1000, 3, 0, 10, 30, 1, 0, L},  // the target
         {4002, 999, 3, 0, 10, 30, 1, 1, L},   // training camp, locked
         {4003, 1000, 3, 0, 10, 30, 1, 1, L},  // locked twin
         {4004, 1000, 3},                      // another license
         {4005, 1002, 3, 0, 1, 1, 12},         // joker of the target's grade, another license
         {4006, 1000, 2, 0, 10, 30, 1, 0, L},  // another grade
         {4007, 1000, 3, 0, 10, 30, 1, 0, L}});  // a twin held by a preset lineup
  // A squad card of the target's grade and license, locked.
  CardRow& squadCard = *std::find_if(roster.begin(), roster.end(), [](const CardRow& r) { return r.slot == 12; });
  squadCard = {4008, 12, 3, 0, 10, 30, 1, 1, L, 2};
  LoginExactly(roster);
  MarkInPreset(4007);
  OpenCards();
  TapCard(4001);
  EnterMode("btnEnhance");
  ASSERT_EQ(screen()->GetCurMode(), static_cast<int>(Mode::Enhance));
  KVTCtrlPopupEnhance* enhance = screen()->m_ctrlPopupEnhance.Get();
  struct Case {
    int id;
    std::string toast;  // "" none
  };
  const Case enhanceTaps[] = {
      {4002, Msg(u"onlyReserve")}, {4003, Msg(69)},
      {4004, Msg(u"impossible")},  {4007, ""},
  };
  for (const Case& c : enhanceTaps) {
    SCOPED_TRACE(c.id);
    trace.clear();
    Route(c.id);
    EXPECT_EQ(enhance->SourceID(), 0);
    if (c.toast.empty())
      EXPECT_EQ(Toasts(), 0);
    else
      EXPECT_EQ(trace, (std::vector<std::string>{c.toast}));
  }
  trace.clear();
  Route(4005);
  EXPECT_EQ(enhance->SourceID(), 4005) << "a joker of the target's grade serves whatever its license";
  EXPECT_FALSE(CardOf(4005)->sceneObject()->IsActive());
  EXPECT_EQ(Toasts(), 0);

  screen()->OnClickExit();
  tw.RunFrames(3);
  EnterMode("btnCombine");
  trace.clear();
  Route(4006);
  EXPECT_EQ(trace, (std::vector<std::string>{Msg(u"impossible")}));
  EXPECT_EQ(screen()->m_ctrlPopupCombine->SourceID(), 0);

  screen()->OnClickExit();
  tw.RunFrames(3);
  EnterMode("btnAddup");
  trace.clear();
  Route(4008);  // hidden in this mode; a squad card is refused before its lock is looked at
  EXPECT_EQ(trace, (std::vector<std::string>{Msg(u"onlyReserve")}));
  trace.clear();
  TapCard(4007);
  EXPECT_EQ(Toasts(), 0);
  EXPECT_TRUE(screen()->m_ctrlPopupAddup->m_slots.Ids().empty());
  TapCard(4004);
  EXPECT_EQ(screen()->m_ctrlPopupAddup->m_slots.Ids(), (std::vector<int>{4004}));
  EXPECT_FALSE(CardOf(4004)->sceneObject()->IsActive());
  // Back returns the fed card to the list.
  tw.PressBack();
  tw.RunFrames(4);
  EXPECT_EQ(screen()->GetCurMode(), 0);
  EXPECT_TRUE(screen()->m_ctrlPopupAddup->m_slots.Ids().empty());
  EXPECT_TRUE(CardOf(4004)->sceneObject()->IsActive());
}

TEST_F(CardsScreenTest, LockedTargetRefusesCombine) {
  Login({{5001, 1000, 3, 0, 10, 30, 1, 1}});
  OpenCards();
  trace.clear();
  screen()->SetMode(static_cast<int>(Mode::Combine));
  EXPECT_EQ(screen()->GetCurMode(), 0);
  EXPECT_EQ(trace, (std::vector<std::string>{Msg(69)}));
}

TEST_F(CardsScreenTest, GrowthModeWithoutTargetStaysInBase) {
  LoginExactly({});
  OpenCards();
  EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, false, false}));
  EXPECT_TRUE(screen()->m_objCardZero->IsActive());
  EXPECT_EQ(TargetID(), 0);
  screen()->sceneObject()->Send("SetMode", 1, false);
  tw.RunFrames(2);
  EXPECT_EQ(screen()->GetCurMode(), 0);
  EXPECT_FALSE(screen()->OnClickExit()) << "the back button may leave the screen";
}

// After a sale the card before the sold one is chosen, or the first card when the sold one
// stood first or second.
TEST_F(CardsScreenTest, SaleChoosesTheCardBefore) {
  const std::vector<CardRow> roster = {{6001, 1000, 6}, {6002, 1000, 5}, {6003, 1000, 4}, {6004, 1000, 3}, {6005, 1000, 2}, {6006, 1000, 1}};
  struct Case {
    int sold;
    int chosen;
  } cases[] = {{6001, 6002}, {6002, 6001}, {6005, 6004}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sold);
    Login(roster);
    OpenCards();
    Filter(eCardSortPos::Reserve);
    TapCard(c.sold);
    std::vector<CardRow> rest;
    for (const CardRow& r : roster)
      if (r.id != c.sold) rest.push_back(r);
    rest = WithSquad(rest);
    server.AnswerJson("SellPlayerCard", TestGameServer::Envelope(*TestGameServer::CodeOf("SellPlayerCard")));
    server.AnswerJson("MyClubData", ClubDataReply(server, rest));
    const size_t before = server.Count("MyClubData");
    screen()->OnSellCurrentPlayer();
    ASSERT_TRUE(RunUntilReceived("MyClubData", before + 1));
    ASSERT_TRUE(RunUntil([&] { return club()->m_cMyPlayerList.cPlayer.size() == rest.size(); }));
    tw.RunFrames(4);
    const auto sold = server.Received("SellPlayerCard");
    ASSERT_FALSE(sold.empty());
    EXPECT_EQ(Sent(sold.back(), "PlayerID"), std::to_string(c.sold));
    EXPECT_EQ(TargetID(), c.chosen);
    EXPECT_EQ(detail()->PlayerID(), c.chosen);
  }
}

TEST_F(CardsScreenTest, SaleOfALockedTargetSendsNothing) {
  Login({{7001, 1000, 3, 0, 10, 30, 1, 1}});
  OpenCards();
  trace.clear();
  screen()->OnSellCurrentPlayer();
  tw.RunFrames(3);
  EXPECT_EQ(server.Count("SellPlayerCard"), 0u);
  EXPECT_EQ(trace, (std::vector<std::string>{Msg(69)}));
}

// Filters: "[{0}]ST[-]" with the colour first; the order entries with the text first.
TEST_F(CardsScreenTest, SortEntries) {
  Login({{8001}});
  OpenCards();
  KVTCardManager* cards = KVTCardManager::inst();
  cards->m_PositionColor = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}};
  cards->m_GradeExpColor = {0.2f, 0.4f, 0.6f, 1};
  screen()->OnSetSort();
  const auto& pos = screen()->m_listSortPosName;
  ASSERT_EQ(pos.size(), 9u);
  EXPECT_EQ(Utf8(pos[1]), "[FFFFFF]ST[-]");
  EXPECT_EQ(Utf8(pos[2]), "[0000FF]MF[-]");
  EXPECT_EQ(Utf8(pos[3]), "[00FF00]DF[-]");
  EXPECT_EQ(Utf8(pos[4]), "[FF0000]GK[-]");
  const auto& order = screen()->m_listSortTypeName;
  ASSERT_EQ(order.size(), 4u);
  EXPECT_EQ(Utf8(order[1]), "[336699]" + Utf8(dm()->GetString(u"label", u"grade")) + " ▼[-]");
}

}  // namespace
}  // namespace kvt::test
