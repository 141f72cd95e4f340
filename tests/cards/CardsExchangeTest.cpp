// The exchange dialog: prices and buttons by lock count, the refresh countdown, the selected slot,
// the pending exchanged card, accepting, the trade chooser and bad candidate replies.
#include "CardsFixture.h"
#include "cards/growth/KVTCtrlPopupExchange.h"
#include "cards/growth/KVTCtrlPopupExchangeConfirm.h"
#include "cards/growth/KVTCtrlPopupTrade.h"
#include "club/KVTCtrlFieldItem.h"
#include "club/KVTPanelSquad.h"
#include "economy/events/KVTCtrlBuffDesc.h"
#include "economy/events/KVTCtrlPopupBuffDisplay.h"

namespace kvt::test {
namespace {

// One exchange state that the tests write down and InfoColumns turns into the server's record.
// Tests fill it by position, so the field order matters: {Locked(1), 1, 7002} is one locked slot,
// select 1 and pending card 7002. Select counts from 1 and 0 means no slot, while the dialog's
// selectedIndex counts from 0.
struct Candidates {
  std::vector<int> locks = std::vector<int>(8, 0);
  int select = 0;
  int pending = 0;
  int refresh = 60;
};

// The record is 19 string columns: eight pairs of candidate number and lock at 0 to 15, then
// select at 16, pending at 17 and refresh at 18. The candidates are 101 to 108, so slot 5 holds
// 105. The locks must have at least eight entries, because the loop indexes them unchecked.
nlohmann::json InfoColumns(const Candidates& c) {
  nlohmann::json cols = nlohmann::json::array();
  for (int k = 0; k < 8; ++k) {
    cols.push_back(std::to_string(101 + k));
    cols.push_back(std::to_string(c.locks[static_cast<size_t>(k)]));
  }
  cols.push_back(std::to_string(c.select));
  cols.push_back(std::to_string(c.pending));
  cols.push_back(std::to_string(c.refresh));
  return cols;
}

// Locks the first n of the eight slots, so Locked(2) gives 1,1,0,0,0,0,0,0. n must stay within 0
// to 8, since a larger one would write past the vector.
std::vector<int> Locked(int n) {
  std::vector<int> locks(8, 0);
  for (int k = 0; k < n; ++k) locks[static_cast<size_t>(k)] = 1;
  return locks;
}

class CardsExchangeTest : public CardsFixture {
 protected:
  KVTCtrlPopupExchange* exchange() { return screen()->m_ctrlPopupExchange.Get(); }
  KVTCtrlPopupTrade* trade() { return cm()->GetCtrl<KVTCtrlPopupTrade>(eCtrl::PopupTrade); }
  // The message code follows the kind, so the same record can answer the state request or, with a
  // nonzero result, stand as a refused spin.
  static std::string InfoReply(const std::string& kind, const Candidates& c, int result = 0) {
    return TestGameServer::Envelope(*TestGameServer::CodeOf(kind), result, 0,
                                    "{\"ExchangeInfo\":" + InfoColumns(c).dump() + "}");
  }
  // Hands the record straight to the dialog without the server, so request counts stay as they
  // were and a test can check the new state at once.
  void Receive(const Candidates& c) {
    nlohmann::json reply;
    reply["ExchangeInfo"] = InfoColumns(c);
    exchange()->OnReciveExchange(CExchangeInfo(reply));
  }
  // Logs in with the cards (GP 500) and enters the exchange mode for the target.
  void Enter(const std::vector<CardRow>& cards, int target, const Candidates& first = {}) {
    // The squad is added because a roster without a full one triggers the automatic squad, which
    // would move the reserve cards under test.
    nlohmann::json reply = nlohmann::json::parse(Roster(WithSquad(cards)));
    // Column 18 is GP. It has to be a string like the other columns; Roster has already put the SP
    // in column 19.
    reply["ClubInfo"][18] = "500";
    LoginWithReply(reply.dump());
    // The answer has to be in place before SetMode(4), because entering the mode is what sends the
    // request.
    server.AnswerJson("ExchangeInfo", InfoReply("ExchangeInfo", first));
    OpenCards();
    TapCard(target);
    screen()->SetMode(4);
    // A failed ASSERT leaves only this helper, not the calling test. The idle wait and the two
    // frames after it give the dialog time to take the reply before a test reads it.
    ASSERT_TRUE(RunUntilReceived("ExchangeInfo", 1));
    ASSERT_TRUE(RunUntilIdle());
    tw.RunFrames(2);
  }
  engine::SceneObject* Slot(int n) { return exchange()->sceneObject()->Find("SlotField/Grid/Slot" + std::to_string(n)); }
  // In these tests sprEnable marks the selected locked slot and sprDisable a locked slot that is
  // not selected.
  bool Cover(int n, const char* sprite) { return Slot(n)->Find(std::string("Cover/") + sprite)->IsActive(); }
  // Label i goes with exchange button i: 0 for the first spin, 1 for spinning again once a slot is
  // locked.
  std::string Price(int i) { return Utf8(exchange()->m_lblPrice[static_cast<size_t>(i)]->text); }
};

// Grade B target: the price by lock count and which buttons the state offers.
TEST_F(CardsExchangeTest, PriceAndButtonsByLockCount) {
  Enter({{7001, 1000, 3}}, 7001);
  // With no lock the first-spin button shows and shuffling is open. From one lock on, the other
  // button replaces it and confirming opens. With all eight locked nothing is left to spin, so the
  // price is 0 and both spin buttons are off.
  struct Case {
    int locks;
    std::string price;
    bool firstShown, againShown, spins, confirm, shuffle;
  } cases[] = {
      {0, "60", true, false, true, false, true},  {1, "50", false, true, true, true, false},
      {4, "20", false, true, true, true, false},  {7, "20", false, true, true, true, false},
      {8, "0", false, true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locks);
    // Select stays 0 when nothing is locked; otherwise slot 1 is the selected one.
    Receive({Locked(c.locks), c.locks > 0 ? 1 : 0});
    KVTCtrlPopupExchange* d = exchange();
    EXPECT_EQ(d->lockCount, c.locks);
    EXPECT_EQ(Price(0), c.price);
    EXPECT_EQ(Price(1), c.price);
    EXPECT_EQ(d->m_btnExchange[0]->sceneObject()->IsActive(), c.firstShown);
    EXPECT_EQ(d->m_btnExchange[1]->sceneObject()->IsActive(), c.againShown);
    EXPECT_EQ(d->m_btnExchange[0]->isEnabled(), c.spins);
    EXPECT_EQ(d->m_btnExchange[1]->isEnabled(), c.spins);
    EXPECT_EQ(d->m_btnConfirm->isEnabled(), c.confirm);
    EXPECT_EQ(d->m_btnShuffle->isEnabled(), c.shuffle);
  }
}

// Prices exist for grades 1 to 6 with 0 to 7 locks. Anything outside, such as grade 7, eight locks
// or -1 locks, gives 0 instead of reading past the table.
TEST(ExchangePrice, TableEdges) {
  struct Case {
    int grade, locks, price;
  } cases[] = {{1, 0, 5}, {1, 7, 1}, {3, 0, 60}, {3, 1, 50}, {6, 3, 350}, {0, 0, 0}, {7, 0, 0}, {3, 8, 0}, {3, -1, 0}};
  for (const Case& c : cases) EXPECT_EQ(KVTCtrlPopupExchange::Price(c.grade, c.locks), c.price) << c.grade << "/" << c.locks;
}

TEST_F(CardsExchangeTest, ZeroRefreshTimeAsksAgainOneSecondLater) {
  Candidates first;
  first.refresh = 0;
  Enter({{7001, 1000, 3}}, 7001, first);
  // Counted after Enter, so the request sent on entering the mode is not taken for the repeated
  // one.
  const size_t before = server.Count("ExchangeInfo");
  tw.RunSeconds(0.6f);
  EXPECT_EQ(server.Count("ExchangeInfo"), before);
  // With the 0.6 seconds already run, the repeat has to come between 0.6 and 1.6 seconds after the
  // count was taken.
  ASSERT_TRUE(RunUntil([&] { return server.Count("ExchangeInfo") == before + 1; }, 1.0));
  EXPECT_EQ(Utf8(exchange()->m_lblCoolTime->text), "00" + Utf8(dm()->GetString(u"time", u"min")) + " 00" + Utf8(dm()->GetString(u"time", u"sec")));
}

TEST_F(CardsExchangeTest, SelectedLockedSlotIsEnlargedAndItsCoverSwitchesBeforeTheSpin) {
  Enter({{7001, 1000, 3}}, 7001);
  Receive({{1, 1, 0, 0, 0, 0, 0, 0}, 1});
  EXPECT_FLOAT_EQ(Slot(1)->transform().localScale.x, 1.2f);
  EXPECT_TRUE(Cover(1, "sprEnable"));
  EXPECT_FALSE(Cover(1, "sprDisable"));
  EXPECT_FLOAT_EQ(Slot(2)->transform().localScale.x, 1.0f);
  EXPECT_TRUE(Cover(2, "sprDisable"));
  EXPECT_FALSE(Cover(3, "sprDisable"));
  // Calls the spin itself, past the confirmation. The cover checks follow with no frame in
  // between, so the switch must happen inside this call and not on the reply.
  exchange()->OnExchange();
  EXPECT_FALSE(Cover(1, "sprEnable"));
  EXPECT_TRUE(Cover(1, "sprDisable"));
  ASSERT_TRUE(RunUntilReceived("Exchange", 1));
  EXPECT_EQ(Sent(server.Received("Exchange").back(), "PlayerID"), "7001");
  // With locked slots the spin-again button is the shown one, and it must stay off while the spin
  // is under way.
  EXPECT_FALSE(exchange()->m_btnExchange[1]->isEnabled());
}

// The candidates are client-made cards of the target's grade from the Player rows.
TEST_F(CardsExchangeTest, CandidateCards) {
  Enter({{7001, 1000, 3}}, 7001);
  // The license is grade * 10000 + candidate number: 3 * 10000 + 101 = 30101. The first argument
  // becomes the card's ID.
  const CPlayer c = KVTCtrlPopupExchange::Candidate(4, 101, 3);
  EXPECT_EQ(c.GetInt(eKVTMSGPlayer::ID), 4);
  EXPECT_EQ(c.GetInt(eKVTMSGPlayer::License), 30101);
  EXPECT_EQ(c.GetInt(eKVTMSGPlayer::Grade), 3);
  EXPECT_EQ(c.GetInt(eKVTMSGPlayer::Level), 1);
  EXPECT_EQ(c.GetInt(eKVTMSGPlayer::Formation), 1000);
  EXPECT_EQ(Utf8(c.GetText(eKVTMSGPlayer::PrivateTactics)), "332522345233121321");
  EXPECT_EQ(c.GetText(eKVTMSGPlayer::Name), dm()->GetString(u"player", 101));
  const KVTCtrlFieldItem* item = Slot(5)->GetComponent<KVTCtrlFieldItem>();
  ASSERT_NE(item->GetCard(), nullptr);
  // Slot 5 holds candidate 105, which at grade 3 makes 30105.
  EXPECT_EQ(item->GetCard()->GetLicense(), 30105);
}

TEST_F(CardsExchangeTest, PendingCardBecomesTheTargetOnce) {
  Candidates first{Locked(1), 1, 7002};
  Enter({{7001, 1000, 3}, {7002, 1000, 3}}, 7001, first);
  EXPECT_EQ(exchange()->m_fpCardDetail->GetID(), 7002);
  EXPECT_EQ(TargetID(), 7002);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), Msg(63)), 1);
  // The same pending ID comes again, but 7002 is already the target, so the toast count must stay
  // at 1.
  Receive(first);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), Msg(63)), 1) << "later replies do not switch again";
}

TEST_F(CardsExchangeTest, PendingCardOutsideTheClubLeavesTheTarget) {
  // No card 7999 is in the roster, so there is nothing to switch to and the toast must not appear
  // either.
  Candidates first{Locked(1), 1, 7999};
  Enter({{7001, 1000, 3}}, 7001, first);
  EXPECT_EQ(exchange()->m_fpCardDetail->GetID(), 7001);
  EXPECT_FALSE(Toasted(Msg(63)));
}

TEST_F(CardsExchangeTest, BadCandidateReplies) {
  Enter({{7001, 1000, 3}}, 7001);
  // A select outside 1 to 8 becomes index -1, and select 3 becomes index 2. A lock counts only
  // when it is exactly 1, so {2, -1, 1} is one lock.
  struct Case {
    const char* what;
    std::vector<int> locks;
    int select;
    int lockCount, selected;
  } cases[] = {
      {"select past the slots", {1, 0, 0, 0, 0, 0, 0, 0}, 9, 1, -1},
      {"negative select", {1, 0, 0, 0, 0, 0, 0, 0}, -3, 1, -1},
      {"locks other than 0 and 1", {2, -1, 1, 0, 0, 0, 0, 0}, 3, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Receive({c.locks, c.select});
    EXPECT_EQ(exchange()->lockCount, c.lockCount);
    EXPECT_EQ(exchange()->selectedIndex, c.selected);
    // For selected -1 the comparison is n == 0, which no slot meets, so all eight must be back at
    // normal size. This also proves that the enlargement from an earlier case is undone.
    for (int n = 1; n <= 8; ++n) EXPECT_FLOAT_EQ(Slot(n)->transform().localScale.x, n == c.selected + 1 ? 1.2f : 1.0f) << n;
  }
  // A reply whose record is short changes nothing.
  Receive({Locked(2), 2});
  nlohmann::json shortCols = InfoColumns({});
  // Keeps 10 of the 19 columns: five slot pairs, with select, pending and refresh gone.
  shortCols.erase(shortCols.begin() + 10, shortCols.end());
  server.AnswerJson("ExchangeInfo", TestGameServer::Envelope(*TestGameServer::CodeOf("ExchangeInfo"), 0, 0,
                                                             "{\"ExchangeInfo\":" + shortCols.dump() + "}"));
  const size_t before = server.Count("ExchangeInfo");
  // Goes through the server this time, because Receive would skip the handling of the reply that
  // has to reject the short record.
  ws()->RequestWebServerExchangeInfo();
  ASSERT_TRUE(RunUntilReceived("ExchangeInfo", before + 1));
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(2);
  // The short record holds no locks, so a dialog that had taken it would show 0 here instead of
  // the 2 set before.
  EXPECT_EQ(exchange()->lockCount, 2);
}

TEST_F(CardsExchangeTest, GradeZeroTargetHasNoPriceAndNoSpin) {
  Enter({{7001, 1000, 0}}, 7001);
  EXPECT_EQ(Price(0), "0");
  EXPECT_FALSE(exchange()->m_btnExchange[0]->isEnabled());
}

TEST_F(CardsExchangeTest, RefusedSpinAsksTheStateAgain) {
  Enter({{7001, 1000, 3}}, 7001);
  // The refusal carries result 3 and a record with no locks, so the first-spin button is the one
  // to watch below.
  server.AnswerJson("Exchange", InfoReply("Exchange", {}, 3));
  const size_t before = server.Count("ExchangeInfo");
  exchange()->OnExchange();
  ASSERT_TRUE(RunUntilReceived("Exchange", 1));
  EXPECT_FALSE(exchange()->m_btnExchange[0]->isEnabled());
  // The state is asked for again only after the spin wait, so the limit is that wait plus one
  // second of margin.
  ASSERT_TRUE(RunUntil([&] { return server.Count("ExchangeInfo") > before; }, KVTCtrlPopupExchange::kSpinWait + 1));
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(2);
  // The fresh state reply is what turns the button back on; without it the dialog would stay
  // blocked after a refusal.
  EXPECT_TRUE(exchange()->m_btnExchange[0]->isEnabled());
}

TEST_F(CardsExchangeTest, ShortOfGPSendsNothing) {
  Enter({{7001, 1000, 6}}, 7001);  // SS: 500 GP with no lock, the club has 500
  // One GP below the price of 500. The amount is changed in the client's club data, so the dialog
  // has to stop the spin itself.
  club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::GP, 499);
  exchange()->OnExchange();
  tw.RunFrames(3);
  EXPECT_EQ(server.Count("Exchange"), 0u);
  EXPECT_TRUE(cm()->IsActivePopup());
}

TEST_F(CardsExchangeTest, ConfirmationShowsTheShortfallInRed) {
  Enter({{7001, 1000, 6}}, 7001);
  club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::GP, 450);
  // Opens the confirmation instead of spinning. Its text gives the GP owned and then the
  // shortfall: 450 - 500 = -50.
  exchange()->OnClickExchange();
  auto* confirm = cm()->GetCtrl<KVTCtrlPopupExchangeConfirm>(eCtrl::PopupExchangeConfirm);
  ASSERT_TRUE(confirm->IsShown());
  const std::string unit = Utf8(dm()->GetString(u"item", u"GP"));
  EXPECT_EQ(Utf8(confirm->m_lblContent2->text), "450 " + unit + "\n[ff0000]-50 " + unit);
  EXPECT_EQ(Utf8(confirm->m_lblPrice->text), "500 GP");
  EXPECT_EQ(Utf8(confirm->m_lblDesc->text), Utf8(engine::text::Format(dm()->GetString(u"exchange", u"desc"), 8)));
}

TEST_F(CardsExchangeTest, AcceptReturnsToBaseWithTheNewCard) {
  Enter({{7001, 1000, 3}, {7002, 1000, 3}}, 7001, {Locked(1), 1, 7002});
  server.AnswerJson("ExchangeConfirmation", TestGameServer::Envelope(*TestGameServer::CodeOf("ExchangeConfirmation")));
  const size_t before = server.Count("ExchangeInfo");
  // The mode, target and lock count are checked right after this call with no frame run, so the
  // dialog resets before the server has answered. The confirmation and a new state request are
  // awaited afterwards.
  exchange()->OnPopupOK(0);
  EXPECT_EQ(screen()->GetCurMode(), 0);
  EXPECT_EQ(TargetID(), 7002);
  EXPECT_EQ(exchange()->lockCount, 0);
  ASSERT_TRUE(RunUntilReceived("ExchangeConfirmation", 1));
  ASSERT_TRUE(RunUntil([&] { return server.Count("ExchangeInfo") > before; }));
}

// Exchange is offered only on the card screen for a non-hero reserve card; release always.
TEST_F(CardsExchangeTest, TradeChooser) {
  // 7101 is a normal reserve card, 7102 a hero (card type 2) and 7103 a camp card (slot 999), so
  // the last two each break one condition.
  Login({{7101, 1000, 3}, {7102, 1000, 3, 0, 10, 30, 2}, {7103, 999, 3}});
  OpenCards();
  struct Case {
    int id;
    bool exchange;
  } cases[] = {{7101, true}, {7102, false}, {7103, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    trade()->SetPopup(CardOf(c.id));
    EXPECT_TRUE(trade()->IsShown());
    EXPECT_EQ(trade()->m_btnExchange->isEnabled(), c.exchange);
    EXPECT_NE(trade()->sceneObject()->FindChild("btnRelease"), nullptr);
    trade()->OnClickExit();
  }
  // Taken while the card screen is open. This card passed above, so the refusal below can come
  // only from the screen.
  KVTCtrlCard* reserve = CardOf(7101);
  OpenSquad();
  trade()->SetPopup(reserve);
  EXPECT_FALSE(trade()->m_btnExchange->isEnabled()) << "from the squad screen";
}

TEST_F(CardsExchangeTest, TradeExchangeEntersTheMode) {
  nlohmann::json reply = nlohmann::json::parse(Roster(WithSquad({{7201, 1000, 3}})));
  LoginWithReply(reply.dump());
  server.AnswerJson("ExchangeInfo", InfoReply("ExchangeInfo", {}));
  OpenCards();
  TapCard(7201);
  // Sends the message that the trade button would send, so the path from the detail popup to the
  // chooser is tested too.
  detail()->sceneObject()->Send("OnClickTrade", {}, false);
  ASSERT_TRUE(trade()->IsShown());
  trade()->OnClickExchange();
  EXPECT_FALSE(trade()->IsShown());
  EXPECT_EQ(screen()->GetCurMode(), 4);
  ASSERT_TRUE(RunUntilReceived("ExchangeInfo", 1));
}

// The exchanged card shown as the target starts the new-collectible check: the D row of its
// player (license 17002) is unregistered, so the buff overlay shows the notice.
TEST_F(CardsExchangeTest, PendingCardStartsTheNewCollectibleCheck) {
  // The fixture gives card 7002 the license 10000 + 7002 = 17002, and the list names that player
  // as 7002. The answer is set before login so that every read of the collection sees it.
  server.AnswerJson("CollectionInfo", TestGameServer::Envelope(*TestGameServer::CodeOf("CollectionInfo"), 0, 0,
                                                               "{\"CollectionList\":[[\"7002\",\"0\"]]}"));
  Candidates first{Locked(1), 1, 7002};
  Enter({{7001, 1000, 3}, {7002, 1000, 3}}, 7001, first);
  auto* overlay = cm()->GetCtrl<KVTCtrlPopupBuffDisplay>(eCtrl::PopupBuffDisplay);
  ASSERT_TRUE(RunUntil([&] {
    // The notice may not exist yet while the overlay is waiting, hence the null test before
    // IsShown.
    KVTCtrlBuffDesc* notice = overlay->GetNotice(KVTCtrlPopupBuffDisplay::kNewPlayerNotice);
    return notice && notice->IsShown();
  }, 20));
  // An exact total since the server started counting, so a change that adds or drops a collection
  // read anywhere on this path fails here.
  EXPECT_EQ(server.Count("CollectionInfo"), 4u);
}

}  // namespace
}  // namespace kvt::test
