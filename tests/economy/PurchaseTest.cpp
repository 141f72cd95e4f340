// The purchase dialog (totals, balance lines, the checks that disable Buy, the reply by kind)
// and the pay-GP confirmation.
#include "EconomyFixture.h"
#include "economy/shop/KVTCtrlPopupPriceGP.h"
#include "economy/shop/KVTCtrlPopupShopDesc.h"
#include "economy/shop/KVTPanelShop.h"

namespace kvt::test {
namespace {

using Desc = KVTCtrlPopupShopDesc;

// Discount cases for the static Total, which needs no login or dialog. Cards and equipment paid in
// GP cost 20% less at the counts 2, 3 and 5 and 40% less at 10: 5 x 100 = 500 becomes 400, and 10
// x 100 = 1000 becomes 600. The same cards paid in SP, and the kinds expcard and MP, stay at the
// full product. The row 3 x 333 pins the rounding: 999 less 20% is 799.2 and the expected total is
// 800, so rounding to the nearest whole number would fail.
TEST(PurchaseTotal, BulkDiscountOnlyForCardsAndEquipmentPaidInGP) {
  struct Case {
    std::u16string kind, pay;
    int count, price, total;
  } cases[] = {
      {u"card", u"GP", 10, 100, 600},  {u"card", u"GP", 5, 100, 400},   {u"card", u"GP", 1, 100, 100},
      {u"card", u"GP", 2, 100, 160},   {u"card", u"SP", 10, 100, 1000}, {u"card", u"SP", 5, 100, 500},
      {u"equip", u"GP", 10, 100, 600}, {u"equip", u"GP", 3, 333, 800},  {u"expcard", u"GP", 10, 100, 1000},
      {u"MP", u"GP", 10, 30, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " x " << c.price);
    EXPECT_EQ(Desc::Total(c.kind, c.pay, c.count, c.price), c.total);
  }
}

// Drives the purchase dialog by calling its click handlers and reads the result from its labels
// and buttons. The tests log in first and then set single club fields with SetClub, so each one
// decides the balance, capacity and flags the dialog sees.
class PurchaseTest : public EconomyFixture {
 protected:
  Desc* desc() { return cm()->GetCtrl<Desc>(eCtrl::PopupShopDesc); }
  KVTCtrlPopupPriceGP* priceGP() { return cm()->GetCtrl<KVTCtrlPopupPriceGP>(eCtrl::PopupPriceGP); }
  KVTPanelShop* shop() { return pm()->GetPanel<KVTPanelShop>(eKVTPanel::Shop); }
  // Opens the dialog directly, with the shop's scene object as its opener. No catalogue entry is
  // needed, so tests can combine ids, prices and currencies freely. Passing false for enabled
  // stands for a bought-out item.
  void Open(int id, const std::u16string& pay, int price, bool enabled = true) {
    desc()->SetPopup(shop()->sceneObject(), id, pay, price, 1, enabled);
  }
  // Reads the button's state without pressing it; purchases go through OnClickBuy.
  bool Buy() { return desc()->m_btnBuy->isEnabled(); }
  // Builds the line for the balance left after paying. The colour tag wraps the number alone and
  // the currency text follows it: 4400 in white gives "[ffffff]4,400[-] " and then the item
  // table's name for the currency.
  std::string After(const std::string& colour, int value, const std::u16string& pay) {
    return "[" + colour + "]" + Utf8(engine::text::Format(u"{0:n0}", value)) + "[-] " + Text(u"item", pay);
  }
  // Leaves 80 free places for cards and for equipment, so that even ten items fit and the capacity
  // checks cannot be what disables Buy.
  void Roomy() {
    SetClub(eKVTMSGClubInfo::PlayerCardCount, 20);
    SetClub(eKVTMSGClubInfo::PlayerCardMaxCount, 100);
    SetClub(eKVTMSGClubInfo::CabinetCount, 20);
    SetClub(eKVTMSGClubInfo::CabinetMaxCount, 100);
  }
};

TEST_F(PurchaseTest, TenCardsInGPShowTheDiscountedTotalAndBothBalances) {
  Login({});
  Roomy();
  SetClub(eKVTMSGClubInfo::GP, 5000);
  // The price passed is for one item; the total depends on the count chosen next.
  Open(10002, u"GP", 100);
  EXPECT_TRUE(desc()->m_trmItemCount->IsActive());
  // The argument is the count itself, not a button index. Ten at 100 are 1000, less 40% makes 600.
  desc()->OnClickItemCount(10);
  EXPECT_EQ(Label(desc()->m_lblPrice), "600 " + Text(u"item", u"GP"));
  // The VIP points follow the discounted total, 600, and not the undiscounted 1000.
  EXPECT_EQ(Label(desc()->m_lblVIPPoint), Utf8(engine::text::Format(dm()->GetString(u"shop", u"getvippoint"), 600)));
  // Two lines in one label: the balance now, then the balance after paying, 5000 - 600 = 4400. The
  // label checked next holds their captions in the same order.
  EXPECT_EQ(Label(desc()->m_lblContent2), "5,000 " + Text(u"item", u"GP") + "\n" + After("ffffff", 4400, u"GP"));
  EXPECT_EQ(Label(desc()->m_lblContent1), Text(u"shop", u"beforemoney") + "\n" + Text(u"shop", u"postmoney"));
  EXPECT_TRUE(Buy());
  // A balance exactly the total: Buy stays enabled, 0 in white; one less: red and disabled.
  SetClub(eKVTMSGClubInfo::GP, 600);
  // The balance changed while the dialog was open, so the count is chosen again to make the dialog
  // recompute its lines and the Buy button.
  desc()->OnClickItemCount(10);
  EXPECT_TRUE(Buy());
  EXPECT_NE(Label(desc()->m_lblContent2).find(After("ffffff", 0, u"GP")), std::string::npos);
  // 599 - 600 = -1: the shortage is shown as a negative number in red, not cut off at 0.
  SetClub(eKVTMSGClubInfo::GP, 599);
  desc()->OnClickItemCount(10);
  EXPECT_FALSE(Buy());
  EXPECT_NE(Label(desc()->m_lblContent2).find(After("ff0000", -1, u"GP")), std::string::npos);
}

TEST_F(PurchaseTest, FreeItemShowsItsPayTextAndNoBalanceOrCount) {
  Login({});
  Roomy();
  Open(10004, u"FREE", 0);
  // The currency text replaces the number, so a price of "0" must not appear.
  EXPECT_EQ(Label(desc()->m_lblPrice), Text(u"item", u"FREE"));
  EXPECT_EQ(Label(desc()->m_lblContent1), "");
  EXPECT_EQ(Label(desc()->m_lblContent2), "");
  EXPECT_FALSE(desc()->m_trmItemCount->IsActive());
  EXPECT_TRUE(Buy());
}

TEST_F(PurchaseTest, ChecksThatDisableBuy) {
  Login({});
  Roomy();
  SetClub(eKVTMSGClubInfo::GP, 100000);
  // Club rename: flag -1 prices it at 3 and compares 3 with the balance; flag 1 disables Buy.
  SetClub(eKVTMSGClubInfo::ChangeClubName, -1);
  SetClub(eKVTMSGClubInfo::GP, 3);
  // The caller passes 300 but the flag replaces it with 3. With a balance of 3, Buy can be enabled
  // only if the replaced price is the one compared.
  Open(40013, u"GP", 300);
  EXPECT_EQ(Label(desc()->m_lblPrice), "3 " + Text(u"item", u"GP"));
  EXPECT_TRUE(Buy());
  SetClub(eKVTMSGClubInfo::ChangeClubName, 1);
  // The balance is raised again so that the flag alone, not a shortage of GP, accounts for the
  // disabled button.
  SetClub(eKVTMSGClubInfo::GP, 100000);
  Open(40013, u"GP", 300);
  EXPECT_FALSE(Buy());
  // Card slot expansion with all 14 bought: disabled, the description filled with 0.
  SetClub(eKVTMSGClubInfo::ExpansionPlayerCardCount, 14);
  Open(40011, u"GP", 100);
  EXPECT_FALSE(Buy());
  EXPECT_EQ(Label(desc()->m_lblDesc), Utf8(engine::text::Format(dm()->GetString(u"shopitem", u"40011"), 0)));
  // Five bought leaves 3 in the text, so this expansion ends at 8, whereas the card slots end at
  // 14. Each expansion has its own limit and its own counter.
  SetClub(eKVTMSGClubInfo::ExpansionCabinetCount, 5);
  Open(40012, u"GP", 100);
  EXPECT_TRUE(Buy());
  EXPECT_EQ(Label(desc()->m_lblDesc), Utf8(engine::text::Format(dm()->GetString(u"shopitem", u"40012"), 3)));
  // Capacity: the toast of the server's own refusal, and Buy disabled.
  SetClub(eKVTMSGClubInfo::PlayerCardCount, 95);
  // Clears earlier toasts so that the check below can match only what this step produces.
  trace.clear();
  Open(10002, u"GP", 100);
  // 95 cards plus 10 are 105, over the maximum of 100. One card would still fit, so the check has
  // to use the chosen count.
  desc()->OnClickItemCount(10);
  EXPECT_FALSE(Buy());
  EXPECT_TRUE(Toasted("toast: " + Utf8(dm()->GetServerErrorMessage(16000101))));
  // At 100 of 100 a single item already has no room, so opening the dialog is enough to disable
  // Buy.
  SetClub(eKVTMSGClubInfo::CabinetCount, 100);
  Open(50001, u"GP", 100);
  EXPECT_FALSE(Buy());
  EXPECT_TRUE(Toasted("toast: " + Utf8(dm()->GetServerErrorMessage(17000201))));
  // A bought-out item: disabled, with its line.
  Open(10020, u"GP", 50, false);
  // The balance of 100000 covers the price of 50, so the disabled state comes from the flag passed
  // to Open.
  EXPECT_FALSE(Buy());
  EXPECT_TRUE(desc()->m_lblDisable->sceneObject()->IsActive());
}

TEST_F(PurchaseTest, BuyByKindLeavesTheDialogOpen) {
  Login({});
  Roomy();
  SetClub(eKVTMSGClubInfo::GP, 100000);
  // The item id decides which request is sent. Three different card ids share BuyPlayerCard, and
  // 40001 and 40014 share BuyETC.
  const std::pair<int, std::string> cases[] = {{10002, "BuyPlayerCard"}, {10006, "BuyPlayerCard"}, {10005, "BuyPlayerCard"},
                                               {50001, "BuyEquipment"},  {10020, "BuySP"},        {40001, "BuyETC"},
                                               {40014, "BuyETC"}};
  for (const auto& [id, kind] : cases) {
    SCOPED_TRACE(id);
    // Each request is answered with a refusal, so no success handler closes the dialog and it can
    // be checked after the reply.
    server.Answer(kind, ServerReply::Json(TestGameServer::Envelope(*TestGameServer::CodeOf(kind), 1)));
    // BuyPlayerCard and BuyETC occur more than once in the table. Waiting for one more than the
    // count so far keeps an earlier request from satisfying the wait.
    const size_t before = server.Count(kind);
    Open(id, u"GP", 10);
    desc()->OnClickBuy();
    // Checked before the reply is handled: sending the request must not close the dialog by
    // itself.
    EXPECT_TRUE(desc()->IsShown());
    ASSERT_TRUE(RunUntilReceived(kind, before + 1));
    EXPECT_EQ(LastSent(kind, "ItemID"), std::to_string(id));
    RunUntilIdle();
    EXPECT_TRUE(desc()->IsShown()) << "a refused purchase leaves the dialog open";
  }
  Open(50001, u"GP", 10);
  desc()->OnClickItemCount(5);
  desc()->OnClickBuy();
  // The loop has already sent one BuyEquipment, so this purchase is the second.
  ASSERT_TRUE(RunUntilReceived("BuyEquipment", 2));
  EXPECT_EQ(LastSent("BuyEquipment", "ItemCount"), "5");
}

TEST_F(PurchaseTest, ReplyByKindAndTheImmediateUseOfConditionPoints) {
  Login({});
  // An empty catalogue is enough here, because the replies below are handed straight to
  // OnSuccessBuy. The shop must be open, as it is the opener that the follow-up question goes to.
  server.AnswerJson("ShopList", Reply("ShopList", {{"ShopList", nlohmann::json::array()}, {"ShopBuyCoolList", nlohmann::json::array()}}));
  OpenScreen<KVTPanelShop>(eKVTPanel::Shop);
  ASSERT_TRUE(RunUntilReceived("ShopList", 1));
  ASSERT_TRUE(RunUntilIdle());
  // SP: the toast and the close.
  trace.clear();
  Open(10020, u"GP", 50);
  // No purchase is sent. The id given to Open selects the reaction, and the argument stands in for
  // the parsed reply; SP needs no data, so it is empty.
  desc()->OnSuccessBuy(0, std::any());
  EXPECT_FALSE(desc()->IsShown());
  EXPECT_TRUE(Toasted("toast: " + Utf8(engine::text::Format(dm()->GetClientMessage(u"purchase"), dm()->GetString(u"item", u"sp_small")))));
  // Condition points with 40 left: the question with handle 1 to the shop screen.
  SetClub(eKVTMSGClubInfo::ConditionPoint, 40);
  Open(40002, u"GP", 30);
  // An empty receive list is enough, since the question depends on the club's points and not on
  // the list.
  desc()->OnSuccessBuy(0, std::any(CReceiveItemList{}));
  ASSERT_TRUE(cm()->IsActivePopup());
  // The handle tells the shop which kind of points the question was about; match points use 0.
  EXPECT_EQ(cm()->GetCtrl<KVTCtrlPopupMsg>(eCtrl::PopupMsg)->m_handle, 1);
  // An equipment list reveals; a trophy exchange opens the reward box; 40011 asks for the catalogue.
  Open(50001, u"GP", 100);
  // For this item the argument must hold an equipment list, whose one record feeds the reveal.
  desc()->OnSuccessBuy(0, std::any(Cabinets({{9101, 1, 0, 1, 1}})));
  EXPECT_TRUE(cm()->IsShown(eCtrl::PopupEquipGet));
  Open(60001, u"HP", 500);
  nlohmann::json items = {{"ReceiveItemList", StringRows({{"2", "0", "0", "0", "0", "0", "0", "1000", "0"}})}};
  desc()->OnSuccessBuy(0, std::any(CReceiveItemList(items)));
  EXPECT_TRUE(cm()->IsShown(eCtrl::PopupEventBox3D));
  // Opening the screen already asked for the catalogue, so the count is taken here to recognise
  // the request made by the expansion purchase.
  const size_t lists = server.Count("ShopList");
  Open(40011, u"GP", 100);
  desc()->OnSuccessBuy(0, std::any(CReceiveItemList{}));
  ASSERT_TRUE(RunUntilReceived("ShopList", lists + 1)) << testing::PrintToString(trace);
  // An id missing from the Item table only closes the dialog.
  Open(77777, u"GP", 1);
  desc()->OnSuccessBuy(0, std::any());
  EXPECT_FALSE(desc()->IsShown());
}

TEST_F(PurchaseTest, ACardReplyAfterTheDialogClosedGoesToTheShop) {
  Login({});
  Roomy();
  SetClub(eKVTMSGClubInfo::GP, 100000);
  // The catalogue has to contain 10002, because a purchase tap for an id outside it does nothing.
  server.AnswerJson("ShopList", TestGameServer::Envelope(*TestGameServer::CodeOf("ShopList"), 0, 0,
                                                         R"({"ShopList":[["10002","0","0","GP","300","0","0","0"]],"ShopBuyCoolList":[]})"));
  OpenScreen<KVTPanelShop>(eKVTPanel::Shop);
  RunUntilIdle();
  tw.RunFrames(2);
  // The reply is held back 0.3 seconds. That leaves time for the Buy and Exit calls below to run
  // first, so the card list arrives when the dialog is already closed.
  server.Answer("BuyPlayerCard", ServerReply::Json(Reply("BuyPlayerCard", {{"PlayerList", CardsFixtureRows({{8101, 1000, 1}})}}), 0.3));
  shop()->OnClickPurchase(10002);
  desc()->OnClickBuy();
  desc()->OnClickExit();
  // The reveal has to open although the dialog that sent the request is gone; otherwise the bought
  // card would not be presented.
  ASSERT_TRUE(RunUntil([&] { return cm()->IsShown(eCtrl::PopupCardGet); }));
}

TEST_F(PurchaseTest, PayGPConfirmation) {
  Login({});
  SetClub(eKVTMSGClubInfo::GP, 20);
  engine::SceneObject* opener = tw->CreateObject("Opener");
  // Stands in for a screen that opens the confirmation. Handle registers the method under a
  // message name, and the dialog reports back through that name, so it must match the last
  // argument of SetPopup. Each call is recorded so that their number and value can be checked.
  struct Opener : engine::Component {
    std::vector<bool> calls;
    Opener() { Handle("OnPopupReTraining", &Opener::Called); }
    void Called(bool b) { calls.push_back(b); }
  };
  auto* o = opener->AddComponent<Opener>();
  // With 20 GP against a price of 30 the balance would be -10, so Buy is disabled and the line is
  // red.
  priceGP()->SetPopup(opener, u"Title", u"Desc", 30, "OnPopupReTraining");
  EXPECT_FALSE(priceGP()->m_btnBuy->isEnabled());
  EXPECT_EQ(Label(priceGP()->m_lblContent2), "20 " + Text(u"item", u"GP") + "\n" + After("ff0000", -10, u"GP"));
  // The unit here is the fixed text "GP", whereas the balance lines take theirs from the item
  // table.
  EXPECT_EQ(Label(priceGP()->m_lblPriceGP), "30 GP");
  priceGP()->OnClickExit();
  EXPECT_TRUE(o->calls.empty()) << "Exit tells the opener nothing";
  // The same dialog is opened again at a price equal to the balance. The disabled button of the
  // first opening must not carry over, and a remaining 0 counts as enough.
  priceGP()->SetPopup(opener, u"Title", u"Desc", 20, "OnPopupReTraining");
  EXPECT_TRUE(priceGP()->m_btnBuy->isEnabled());
  EXPECT_NE(Label(priceGP()->m_lblContent2).find(After("ffffff", 0, u"GP")), std::string::npos);
  priceGP()->OnClickBuy();
  EXPECT_FALSE(priceGP()->IsShown());
  // Comparing the whole vector shows that confirming calls the opener exactly once, with true.
  EXPECT_EQ(o->calls, std::vector<bool>{true});
}

}  // namespace
}  // namespace kvt::test
