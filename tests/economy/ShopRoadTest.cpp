// A user's road through the shop and the inventory over the local test server: the home
// screen's shop button, ten cards in GP, an equipment item, match points taken from the
// mailbox, the free card, the VIP table, the shop jump of an SP shortage, then the club
// screen's inventory with an event exchange, the ranking, an ended event's reward and the
// item tab.
#include "EconomyFixture.h"
#include "cards/growth/KVTCtrlPopupCardGet.h"
#include "club/KVTPanelClub.h"
#include "economy/equipment/KVTCtrlPopupEquipGet.h"
#include "economy/events/KVTCtrlInventory.h"
#include "economy/events/KVTCtrlPopupEvent.h"
#include "economy/events/KVTCtrlPopupEventBox.h"
#include "economy/events/KVTCtrlPopupEventMyRank.h"
#include "economy/shop/KVTCtrlPopupShopDesc.h"
#include "economy/shop/KVTCtrlPopupVIP.h"
#include "economy/shop/KVTPanelShop.h"

namespace kvt::test {
namespace {

// Plays the screens through taps on scene objects found by path, so the node names in the strings
// are part of what is tested. Replies are registered on the test server before the tap that needs
// them, and counts of received requests show which step sent what.
class ShopRoadTest : public EconomyFixture {
 protected:
  // Ends with a slash because callers append the path of a child button.
  static constexpr const char* kHome = "ScreenRoot/KVTPanelManager/PanelHome/";
  KVTPanelShop* shop() { return pm()->GetPanel<KVTPanelShop>(eKVTPanel::Shop); }
  KVTCtrlPopupShopDesc* desc() { return cm()->GetCtrl<KVTCtrlPopupShopDesc>(eCtrl::PopupShopDesc); }
  KVTCtrlPopupCardGet* cardGet() { return cm()->GetCtrl<KVTCtrlPopupCardGet>(eCtrl::PopupCardGet); }
  KVTCtrlPopupEquipGet* equipGet() { return cm()->GetCtrl<KVTCtrlPopupEquipGet>(eCtrl::PopupEquipGet); }
  KVTCtrlPopupEvent* eventDialog() { return cm()->GetCtrl<KVTCtrlPopupEvent>(eCtrl::PopupEvent); }
  KVTCtrlPopupEventBox* box() { return cm()->GetCtrl<KVTCtrlPopupEventBox>(eCtrl::PopupEventBox3D); }
  // The club screen holds its inventory through a more general reference, so the cast gives null
  // if another type is attached there.
  KVTCtrlInventory* inventory() {
    return dynamic_cast<KVTCtrlInventory*>(pm()->GetPanel<KVTPanelClub>(eKVTPanel::ClubManage)->m_ctrlInven.Get());
  }
  // Waits up to 15 seconds until no request is under way and no received message is pending, then
  // runs four frames so the screens can act on the result. Call it between steps, or a late reply
  // may land in the next one. A failed ASSERT in this void helper leaves the helper only; the test
  // itself runs on.
  void Settle() {
    ASSERT_TRUE(RunUntil([&] { return KVTWebServer::IsValidRequest() && !ws()->m_bRevMessage; }, 15));
    tw.RunFrames(4);
  }
  // Takes the zero-based tab index, while the buttons are numbered from 1: Tab(4) taps btnTab5.
  void Tab(int tab) { TapObj(shop()->sceneObject()->Find("trmTab/btnTab" + std::to_string(tab + 1))); }
  // Rows in the grid are named by item id, so a row is found whatever its position.
  void TapRow(int id) { TapObj(shop()->sceneObject()->Find("ShopView/View/Grid/" + std::to_string(id) + "/btnPurchase")); }
  void TapDesc(const std::string& path) { TapObj(desc()->sceneObject()->Find(path)); }
  // Closes a card presentation once its hint shows; false when it never does.
  bool CloseCardOnHint() {
    // The tap is sent once the hint is active. The result is returned rather than asserted here so
    // that the caller can stop the test.
    if (!RunUntil([&] { return cardGet()->m_trmSkipText->IsActive(); })) return false;
    TapObj(cardGet()->sceneObject());
    return true;
  }
  // Makes n card rows with consecutive ids and a last value cycling through 1, 2 and 3:
  // Bought(8001, 10) gives 8001 to 8010 with 1, 2, 3, 1 and so on. Distinct ids let the test check
  // the order of the presentations.
  static std::vector<CardRow> Bought(int from, int n) {
    std::vector<CardRow> out;
    for (int i = 0; i < n; ++i) out.push_back({from + i, 1000, 1 + i % 3});
    return out;
  }
};

TEST_F(ShopRoadTest, ShopPurchasesThenTheInventory) {
  // The login reply is built as JSON so that single positions of ClubInfo can be replaced. The
  // values are strings, as in the other rows the server sends. 18 cards of 100 leave room for the
  // ten bought below, and 5000 GP cover their 600.
  nlohmann::json login = nlohmann::json::parse(Roster(WithSquad({})));
  login["ClubInfo"][12] = "18";       // PlayerCardCount
  login["ClubInfo"][13] = "20";       // CabinetCount
  login["ClubInfo"][16] = "100";      // PlayerCardMaxCount
  login["ClubInfo"][17] = "100";      // CabinetMaxCount
  login["ClubInfo"][18] = "5000";     // GP
  login["ClubInfo"][22] = "1000";     // VIP points: level 3
  login["ClubInfo"][25] = "10";       // MatchPoint
  LoginWithReply(login.dump());
  // A later club read returns the same figures as the login, with only the message code exchanged.
  // Purchases therefore don't change the balance or points here, and the match points are still 10
  // when that step needs them.
  nlohmann::json clubData = login;
  clubData["Message"] = *TestGameServer::CodeOf("MyClubData");
  server.AnswerJson("MyClubData", clubData.dump());
  // Each row holds the id first, the currency and price at positions 3 and 4, and the limit and
  // number bought at 6 and 7. The free card has a limit of 1 with none bought.
  server.AnswerJson("ShopList", Reply("ShopList", {{"ShopList", StringRows({{"10002", "1", "1", "GP", "100", "0", "0", "0"},
                                                                            {"10004", "1", "1", "FREE", "0", "0", "1", "0"},
                                                                            {"50001", "1", "5", "GP", "100", "0", "0", "0"},
                                                                            {"40001", "0", "4", "GP", "30", "0", "0", "0"}})},
                                                   {"ShopBuyCoolList", nlohmann::json::array()}}));

  // The home screen's shop button.
  ASSERT_EQ(pm()->GetCurPanel(), eKVTPanel::Home);
  tw.RunFrames(2);
  ASSERT_TRUE(tw.Tap(std::string(kHome) + "ContextMenu/btnShop"));
  ASSERT_TRUE(RunUntilReceived("ShopList", 1));
  Settle();
  ASSERT_EQ(pm()->GetCurPanel(), eKVTPanel::Shop);
  // The label contains a colour tag that is closed before the number. 1000 VIP points from the
  // login make level 3.
  EXPECT_EQ(Label(shop()->m_lblVIPLevel), "VIP [030303]Lv.[-]3");

  // Ten cards paid in GP: the discounted total, then ten presentations closed one by one.
  TapRow(10002);
  ASSERT_TRUE(desc()->IsShown());
  // The third count button stands for ten, as the discounted 600 in the next check shows.
  TapDesc("ItemCount/btnTab3");
  EXPECT_EQ(Label(desc()->m_lblPrice), "600 " + Text(u"item", u"GP"));
  server.AnswerJson("BuyPlayerCard", Reply("BuyPlayerCard", {{"PlayerList", CardsFixtureRows(Bought(8001, 10))}}));
  // Earlier steps may already have read the club data, so the count is taken just before buying to
  // recognise the read that follows the purchase.
  const size_t clubReads = server.Count("MyClubData");
  TapDesc("btnBuy");
  ASSERT_TRUE(RunUntilReceived("BuyPlayerCard", 1));
  EXPECT_EQ(LastSent("BuyPlayerCard", "ItemID"), "10002");
  EXPECT_EQ(LastSent("BuyPlayerCard", "ItemCount"), "10");
  ASSERT_TRUE(RunUntil([&] { return cardGet()->IsShown(); }));
  // On success the dialog gives way to the card presentation.
  EXPECT_FALSE(desc()->IsShown());
  // A purchase makes the client read the club data again.
  ASSERT_TRUE(RunUntilReceived("MyClubData", clubReads + 1));
  std::vector<int> shown;
  // The limit of 12 keeps the loop finite. If the presentation did not close after the tenth card,
  // the list would grow past ten and the comparison below would fail instead of the test hanging.
  while (cardGet()->IsShown() && shown.size() < 12) {
    ASSERT_TRUE(RunUntil([&] { return cardGet()->m_trmSkipText->IsActive(); }, 20));
    // The id is read before the tap, because the tap moves on to the next card or closes the
    // presentation.
    shown.push_back(cardGet()->m_player.GetInt(eKVTMSGPlayer::ID));
    TapObj(cardGet()->sceneObject());
  }
  // The cards appear in the order of the reply, none skipped or shown twice.
  EXPECT_EQ(shown, (std::vector<int>{8001, 8002, 8003, 8004, 8005, 8006, 8007, 8008, 8009, 8010}));
  Settle();

  // An equipment item: BuyEquipment and the acquisition reveal.
  Tab(4);
  // The row can be tapped because its tab was selected first; it belongs to the fifth tab, not to
  // the cards shown at the start.
  TapRow(50001);
  server.AnswerJson("BuyEquipment", Reply("BuyEquipment", {{"CabinetList", CabinetRows({{9001, 2, 1, 2, 3}})}}));
  TapDesc("btnBuy");
  ASSERT_TRUE(RunUntilReceived("BuyEquipment", 1));
  EXPECT_EQ(LastSent("BuyEquipment", "ItemID"), "50001");
  // The count was 10 in the previous purchase. A newly opened dialog starts at 1 again, so nothing
  // carries over.
  EXPECT_EQ(LastSent("BuyEquipment", "ItemCount"), "1");
  ASSERT_TRUE(RunUntil([&] { return equipGet()->IsShown(); }));
  // The reveal is tapped after its hint appears, with up to 20 seconds for the animation.
  ASSERT_TRUE(RunUntil([&] { return equipGet()->m_trmSkipText->IsActive(); }, 20));
  EXPECT_EQ(equipGet()->m_cabinet.GetInt(eKVTMSGCabinet::ID), 9001);
  TapObj(equipGet()->sceneObject());
  EXPECT_FALSE(equipGet()->IsShown());
  Settle();

  // Match points with 10 left: the toast, "ImmediatelyUse", OK, the mail list, the first mail.
  trace.clear();
  Tab(3);
  TapRow(40001);
  // The list is what the purchase reply delivers; the points themselves are then fetched from the
  // mailbox in a separate request.
  server.AnswerJson("BuyETC", Reply("BuyETC", {{"ReceiveItemList", StringRows({{"5", "0", "0", "0", "0", "0", "0", "10", "0"}})}}));
  // Position 4 holds the kind of item, and 5 marks match points. The first mail, 777, has that
  // kind and is the one to be taken; 778 has another kind and must be left alone.
  server.AnswerJson("MailList", Reply("MailList", {{"MailList", StringRows({{"777", "1234", "GM", "shop", "5", "10", "0", "0"},
                                                                           {"778", "1234", "GM", "shop", "2", "10", "0", "0"}})}}));
  TapDesc("btnBuy");
  ASSERT_TRUE(RunUntilReceived("BuyETC", 1));
  EXPECT_EQ(LastSent("BuyETC", "ItemID"), "40001");
  // The club has 10 match points, the highest value at which the shop still offers to use the
  // bought ones at once.
  ASSERT_TRUE(RunUntil([&] { return cm()->IsActivePopup(); }));
  EXPECT_TRUE(Toasted("toast: " + Utf8(engine::text::Format(dm()->GetClientMessage(u"purchase"), dm()->GetString(u"item", u"mp_pack")))));
  // This one tap starts a chain: the mail list is requested, and its reply makes the shop receive
  // the first mail with no further input.
  TapObj(cm()->sceneObject()->Find("PopupMsg/btnOK"));
  ASSERT_TRUE(RunUntilReceived("MailList", 1));
  EXPECT_EQ(LastSent("MailList", "Reverse"), "0");
  ASSERT_TRUE(RunUntilReceived("ReceiveMail", 1));
  EXPECT_EQ(LastSent("ReceiveMail", "MailID"), "777");
  Settle();

  // The free card: no dialog, the catalogue again.
  const size_t lists = server.Count("ShopList");
  // Registered before the tap because the free card is bought at once, without a Buy button in
  // between.
  server.AnswerJson("BuyPlayerCard", Reply("BuyPlayerCard", {{"PlayerList", CardsFixtureRows(Bought(8101, 1))}}));
  Tab(0);
  TapRow(10004);
  EXPECT_FALSE(desc()->IsShown());
  // The second BuyPlayerCard of this test; the first was the purchase of ten.
  ASSERT_TRUE(RunUntilReceived("BuyPlayerCard", 2));
  EXPECT_EQ(LastSent("BuyPlayerCard", "ItemID"), "10004");
  EXPECT_EQ(LastSent("BuyPlayerCard", "ItemCount"), "1");
  // The catalogue is asked for again after the free card, which has a limit of 1.
  ASSERT_TRUE(RunUntilReceived("ShopList", lists + 1));
  // The presentation must be closed here, or it would stay on top of the shop for the taps that
  // follow.
  ASSERT_TRUE(CloseCardOnHint());
  Settle();

  // The VIP table at the club's level.
  TapObj(shop()->sceneObject()->Find("VIP/btnVIP"));
  auto* vip = cm()->GetCtrl<KVTCtrlPopupVIP>(eCtrl::PopupVIP);
  ASSERT_TRUE(vip->IsShown());
  // The table marks the row it selected in target; null would mean that no row matched the club's
  // level.
  ASSERT_NE(vip->target.Get(), nullptr);
  EXPECT_EQ(vip->target->GetComponent<KVTCtrlItemVIP>()->m_iLevel, 3);
  TapObj(vip->sceneObject()->Find("btnExit"));

  // On the card screen, short of SP: OK on "notEnoughSP" opens the shop at tab 2.
  OpenCards();
  // The question is raised with handle 102 and no receiver object, so no screen is named to handle
  // OK, and the handle has to be enough to lead to the shop.
  cm()->ActivePopup(102, nullptr, ePopupType::Confirm, dm()->GetPopupMessage(u"notEnoughSP"));
  // One frame lets the question appear before its button is tapped.
  tw.RunFrame();
  TapObj(cm()->sceneObject()->Find("PopupMsg/btnOK"));
  tw.RunFrames(3);
  EXPECT_EQ(pm()->GetCurPanel(), eKVTPanel::Shop);
  EXPECT_EQ(shop()->m_iCurCategory, 2);
  Settle();

  // The club screen's inventory tab: the events.
  const nlohmann::json events = StringRows({{"10", "2", "2026-11-01", "2026-11-30", "2026-12-07", "0", "40", "0"},
                                            {"10", "1", "2026-12-01", "2026-12-31", "2027-01-07", "25", "12", "0"}});
  nlohmann::json running = events;
  running.erase(0);
  server.AnswerJson("EventItemList", Reply("EventItemList", {{"EventList", running}}));
  // The road goes back to the home screen because the club screen is entered through a button
  // there.
  pm()->SetCurPanel(eKVTPanel::Home);
  tw.RunFrames(4);
  ASSERT_TRUE(tw.Tap(std::string(kHome) + "Menu/btnClubInfo"));
  tw.RunFrames(4);
  ASSERT_EQ(pm()->GetCurPanel(), eKVTPanel::ClubManage);
  TapObj(pm()->GetPanel<KVTPanelClub>(eKVTPanel::ClubManage)->sceneObject()->Find("trmTab/btnTab3"));
  ASSERT_TRUE(RunUntilReceived("EventItemList", 1));
  Settle();
  // This list is kept for the rest of the test. Its entries are looked up by event id again after
  // a refresh, since the earlier entry may no longer show the current state.
  KVTCtrlList* view = inventory()->m_ctrlEventView.Get();
  ASSERT_NE(view->GetListItem(10), nullptr);
  TapObj(view->GetListItem(10)->Find("btnDetail"));
  ASSERT_TRUE(eventDialog()->IsShown());
  tw.RunFrames(2);
  // An exchange of 10 items and its reward box, closed after its hint.
  server.AnswerJson("EventItemExchange",
                    Reply("EventItemExchange", {{"EventList", StringRows({{"10", "1", "2026-12-01", "2026-12-31", "2027-01-07", "15", "12", "0"}})},
                                                {"ReceiveItemList", StringRows({{"2", "0", "0", "0", "0", "0", "0", "3000", "0"}})}}));
  // The reply above carries the event with 15 instead of 25 at position 5, which is the ten items
  // spent by this exchange.
  TapObj(eventDialog()->sceneObject()->Find("btnExchange1"));
  ASSERT_TRUE(RunUntilReceived("EventItemExchange", 1));
  EXPECT_EQ(LastSent("EventItemExchange", "EventID"), "10");
  // Exchange types count from 0 while the buttons count from 1.
  EXPECT_EQ(LastSent("EventItemExchange", "ExchangeType"), "0");
  ASSERT_TRUE(RunUntil([&] { return box()->IsShown(); }));
  TapObj(box()->sceneObject());
  EXPECT_TRUE(box()->IsShown()) << "not before its hint";
  // The reward box ignores a tap until its hint is up; a little over two seconds is enough for it.
  tw.RunSeconds(2.1f);
  TapObj(box()->sceneObject());
  EXPECT_FALSE(box()->IsShown());
  // The ranking.
  server.AnswerJson("EventItemRankList", Reply("EventItemRankList", {{"EventRankerList", StringRows({{"1", "40", "1234", "Mine", "KR", "5", "0"}})}}));
  TapObj(eventDialog()->sceneObject()->Find("btnMyRank"));
  ASSERT_TRUE(RunUntilReceived("EventItemRankList", 1));
  // The ranking is requested for the event whose dialog is open.
  EXPECT_EQ(LastSent("EventItemRankList", "EventID"), "10");
  auto* ranking = cm()->GetCtrl<KVTCtrlPopupEventMyRank>(eCtrl::PopupEventMyRank);
  ASSERT_TRUE(RunUntil([&] { return ranking->IsShown(); }));
  // The ranking lies over the event dialog, so it is closed first.
  TapObj(ranking->sceneObject()->Find("btnExit"));
  TapObj(eventDialog()->sceneObject()->Find("btnExit"));
  Settle();

  // An ended event's ranking reward: EventItemRankReward, EventItemList again, "receiveMail".
  nlohmann::json ended = events;
  // Erasing index 1 removes the running row and leaves the ended one.
  ended.erase(1);
  server.AnswerJson("EventItemList", Reply("EventItemList", {{"EventList", ended}}));
  // Choosing the first inventory tab asks for the events again, which is how the ended state
  // reaches the list.
  inventory()->OnClickInvenTab(0);
  ASSERT_TRUE(RunUntilReceived("EventItemList", 2));
  Settle();
  TapObj(view->GetListItem(10)->Find("btnDetail"));
  tw.RunFrames(2);
  // For the ended event the reward can be claimed.
  ASSERT_TRUE(eventDialog()->m_btnGetReward->isEnabled());
  server.AnswerJson("EventItemRankReward", Reply("EventItemRankReward", nlohmann::json::object()));
  trace.clear();
  TapObj(eventDialog()->sceneObject()->Find("btnGetReward"));
  // The button is disabled by the tap itself, before any reply, so a second tap cannot send the
  // claim twice.
  EXPECT_FALSE(eventDialog()->m_btnGetReward->isEnabled());
  ASSERT_TRUE(RunUntilReceived("EventItemRankReward", 1));
  // A successful claim makes the client fetch the events a third time, after the first visit and
  // the tab click.
  ASSERT_TRUE(RunUntilReceived("EventItemList", 3));
  Settle();
  EXPECT_TRUE(Toasted(Msg(u"receiveMail")));
  TapObj(eventDialog()->sceneObject()->Find("btnExit"));

  // The item tab.
  server.AnswerJson("InventoryItemList", Reply("InventoryItemList", {{"InventoryList", StringRows({{"101", "2", "0"}, {"103", "5", "20"}})}}));
  // The count is relative, so an earlier read of the item list would not satisfy the wait.
  const size_t inventoryReads = server.Count("InventoryItemList");
  TapObj(inventory()->sceneObject()->Find("btnInvenTab2"));
  ASSERT_TRUE(RunUntilReceived("InventoryItemList", inventoryReads + 1));
  // The list as a whole is requested with id 0, not with the id of one item.
  EXPECT_EQ(LastSent("InventoryItemList", "InventoryItemID"), "0");
  Settle();
  // Rows of the item list are keyed by inventory item id; 103 is the second one in the reply.
  EXPECT_NE(inventory()->m_ctrlItemView->GetListItem(103), nullptr);
}

}  // namespace
}  // namespace kvt::test
