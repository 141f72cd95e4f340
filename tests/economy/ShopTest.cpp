// The shop screen: the VIP level and bar, the catalogue rows (limits, cool-downs, event
// markers, tabs), the VIP table, the free card and the immediate use of bought points.
#include "EconomyFixture.h"
#include "economy/shop/KVTCtrlItemShop.h"
#include "economy/shop/KVTCtrlPopupShopDesc.h"
#include "economy/shop/KVTCtrlPopupVIP.h"
#include "economy/shop/KVTPanelShop.h"
#include "engine/ui/HitBox.h"
#include "shell/KVTCtrlPopupMsg.h"

namespace kvt::test {
namespace {

// A catalogue entry for the fake reply. The defaults let a test name just the id, as in {10002},
// and get an item at 100 GP without a purchase limit.
struct ShopRow {
  int id;
  std::string pay = "GP";
  int price = 100;
  int limit = 0, bought = 0;
};

// Turns entries into the string rows of the ShopList reply. {10003, "GP", 900, 2, 2} becomes
// "10003", "0", "0", "GP", "900", "0", "2", "2"; the positions filled with "0" are ones these
// tests don't vary. The column order must stay as the client parses it.
nlohmann::json ShopRows(const std::vector<ShopRow>& rows) {
  nlohmann::json out = nlohmann::json::array();
  for (const ShopRow& r : rows)
    out.push_back({std::to_string(r.id), "0", "0", r.pay, std::to_string(r.price), "0", std::to_string(r.limit), std::to_string(r.bought)});
  return out;
}

// Feeds the shop screen invented catalogues and reads its rows back. OpenShop must come first in a
// test, because the row helpers look into the list it fills; Refresh then replaces the catalogue
// while the screen stays open.
class ShopTest : public EconomyFixture {
 protected:
  KVTPanelShop* shop() { return pm()->GetPanel<KVTPanelShop>(eKVTPanel::Shop); }
  KVTCtrlPopupShopDesc* desc() { return cm()->GetCtrl<KVTCtrlPopupShopDesc>(eCtrl::PopupShopDesc); }
  KVTCtrlPopupVIP* vip() { return cm()->GetCtrl<KVTCtrlPopupVIP>(eCtrl::PopupVIP); }
  KVTCtrlPopupMsg* popup() { return cm()->GetCtrl<KVTCtrlPopupMsg>(eCtrl::PopupMsg); }
  // Cool-down records are pairs of item id and seconds, and may name ids that the catalogue lacks.
  // The event seconds are passed to Reply itself rather than placed in a list.
  static std::string ShopReply(const std::vector<ShopRow>& rows, const std::vector<std::vector<std::string>>& cools = {},
                               int eventSeconds = 0) {
    return Reply("ShopList", {{"ShopList", ShopRows(rows)}, {"ShopBuyCoolList", StringRows(cools)}}, eventSeconds);
  }
  // Opens the shop with that catalogue and waits for it.
  void OpenShop(const std::string& reply) {
    server.AnswerJson("ShopList", reply);
    // Counting beforehand makes the wait below refer to this opening and not to an earlier
    // request.
    const size_t before = server.Count("ShopList");
    OpenScreen<KVTPanelShop>(eKVTPanel::Shop);
    // A failure here ends this helper but not the calling test, as it is a void function.
    ASSERT_TRUE(RunUntilReceived("ShopList", before + 1));
    RunUntilIdle();
    tw.RunFrames(2);
  }
  void Refresh(const std::string& reply) {
    server.AnswerJson("ShopList", reply);
    const size_t before = server.Count("ShopList");
    // Requests the catalogue without reopening the screen, so existing rows meet the new data.
    // Tests rely on this to tell a refreshed row from a new one.
    ws()->RequestWebServerShopList();
    ASSERT_TRUE(RunUntilReceived("ShopList", before + 1));
    RunUntilIdle();
    tw.RunFrames(2);
  }
  // Gives null for an id without a row. Caption and Marker don't check for that, so use them for
  // ids known to be in the list.
  KVTCtrlItemShop* Row(int id) {
    engine::SceneObject* o = shop()->m_ctrlView->GetListItem(id);
    return o ? o->GetComponent<KVTCtrlItemShop>() : nullptr;
  }
  std::string Caption(int id) { return Utf8(Row(id)->m_btnPurchase->sceneObject()->Find("lblText")->GetComponent<engine::ui::TextLabel>()->text); }
  // The marker belongs to the item's visual, which is the first child under the attach point, and
  // not to the row itself.
  engine::SceneObject* Marker(int id) { return Row(id)->m_trmAttach->children().front()->Find("GPEvent"); }
};

TEST_F(ShopTest, VIPLevelLabelsAndBar) {
  Login({});
  OpenShop(ShopReply({}));
  // The shipped VIP rows: level 1 needs 100, level 2 500 ... level 24 1,000,000.
  struct Case {
    // The bar measures progress between two thresholds, not from zero: 300 points lie between 100
    // and 500, so (300 - 100) / (500 - 100) = 0.5. At exactly 500 the level is already 2, but the
    // text and the full bar still refer to the threshold just reached. Beyond the last threshold,
    // 1,100,000, the level stays 25 and the bar stays at 1 while the text shows the real points.
    int points, level;
    std::string exp;
    float bar;
  } cases[] = {
      {500, 2, "(500/500)", 1.0f},
      {0, 0, "(0/100)", 0.0f},
      {300, 1, "(300/500)", 0.5f},
      {1050000, 24, "(1050000/1100000)", 0.5f},
      {1100000, 25, "(1100000/1100000)", 1.0f},
      {2000000, 25, "(2000000/1100000)", 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    // Sets the points directly, so no login or reply is needed for each case.
    shop()->SetShopVIP(c.points);
    EXPECT_EQ(shop()->m_iShopVIPLevel, c.level);
    EXPECT_EQ(Label(shop()->m_lblVIPLevel), "VIP [030303]Lv.[-]" + std::to_string(c.level));
    EXPECT_EQ(Label(shop()->m_lblVIPLevelExp), c.exp);
    // The bar is a float quotient, hence the tolerance.
    EXPECT_NEAR(shop()->m_sliderVIP->value(), c.bar, 1e-4);
  }
  // A first row needing nothing: equal thresholds make a full bar, not a division by zero.
  dm()->m_mapVIP.Find(1)->iNeedGP = 0;
  // With the first threshold lowered to 0, no points at all already make level 1. This comes last
  // because it changes the loaded table, which would alter the cases above.
  shop()->SetShopVIP(0);
  EXPECT_EQ(shop()->m_iShopVIPLevel, 1);
  EXPECT_FLOAT_EQ(shop()->m_sliderVIP->value(), 1.0f);
}

TEST_F(ShopTest, VIPTableSelectsTheClubsLevel) {
  Login({});
  OpenShop(ShopReply({}));
  shop()->SetShopVIP(1000);  // level 3
  shop()->OnClickVIP();
  // The row is selected while frames run, so target is read after them.
  tw.RunFrames(2);
  ASSERT_TRUE(vip()->IsShown());
  ASSERT_NE(vip()->target.Get(), nullptr);
  // Positions count from 0 and levels from 1, so level 3 is in the row named "2".
  EXPECT_EQ(vip()->target->name(), "2") << "rows are named by position";
  EXPECT_EQ(vip()->target->GetComponent<KVTCtrlItemVIP>()->m_iLevel, 3);
  EXPECT_EQ(Label(vip()->target->GetComponent<KVTCtrlItemVIP>()->m_lblUsedGP), "1,000 GP");
  vip()->OnClickExit();
  vip()->SetPopup(0);  // a level no row has
  tw.RunFrames(2);
  // The selection of the previous opening has to be cleared, not kept, when no row matches.
  EXPECT_EQ(vip()->target.Get(), nullptr);
  // The missing match affects just the selection; the table still shows all its rows.
  EXPECT_EQ(vip()->m_ctrlView->GetVisibleChildCount(), static_cast<int>(dm()->GetShopVIPList().size()));
}

TEST_F(ShopTest, RowsLimitsCaptionsAndTheDialogOfABoughtOutItem) {
  Login({});
  // Four limit cases: no limit despite 7 bought, 2 of 2 bought, 1 of 3 bought, and a free item.
  OpenShop(ShopReply({{10002, "GP", 300, 0, 7}, {10003, "GP", 900, 2, 2}, {10001, "SP", 5000, 3, 1}, {10004, "FREE", 0}}));
  EXPECT_EQ(Caption(10002), Text(u"label", u"view")) << "a limit of 0 is never bought out";
  EXPECT_EQ(Caption(10003), Text(u"label", u"purchased"));
  EXPECT_EQ(Caption(10001), Text(u"label", u"view"));
  EXPECT_EQ(Label(Row(10002)->m_lblPrice), "300");
  // The icon's name is built from the translated currency text, so a change of that text also
  // needs a matching sprite.
  EXPECT_EQ(Row(10002)->m_sprPriceIcon->spriteName, "Icon_Item_" + Text(u"item", u"GP"));
  EXPECT_EQ(Label(Row(10004)->m_lblPrice), Text(u"item", u"FREE"));
  // A free item has no currency, so its sprite name is empty.
  EXPECT_EQ(Row(10004)->m_sprPriceIcon->spriteName, "");
  EXPECT_EQ(Label(Row(10002)->m_lblTitle), Text(u"item", u"card_premium"));
  SetClub(eKVTMSGClubInfo::GP, 100000);
  // Balance and card space are made ample so that the limit alone can disable Buy below.
  SetClub(eKVTMSGClubInfo::PlayerCardCount, 20);
  SetClub(eKVTMSGClubInfo::PlayerCardMaxCount, 100);
  // A bought-out row still opens the dialog; the limit shows up there as a disabled button and an
  // extra line.
  shop()->OnClickPurchase(10003);
  ASSERT_TRUE(desc()->IsShown());
  EXPECT_FALSE(desc()->m_btnBuy->isEnabled());
  EXPECT_TRUE(desc()->m_lblDisable->sceneObject()->IsActive());
  desc()->OnClickExit();
  shop()->OnClickPurchase(10002);
  // The same dialog is used again, so the disabled button and line of the previous item must both
  // be reset.
  EXPECT_TRUE(desc()->m_btnBuy->isEnabled());
  EXPECT_FALSE(desc()->m_lblDisable->sceneObject()->IsActive());
}

TEST_F(ShopTest, CoolDownsCountDownAndTheLastRecordWins) {
  Login({});
  // The records cover a cool-down of 0, two records for one item, and an id with no row, which
  // must be skipped. 10001 has no record at all.
  OpenShop(ShopReply({{10002}, {10003}, {10001}}, {{"10002", "0"}, {"10003", "100"}, {"10003", "3700"}, {"99999", "50"}}));
  EXPECT_EQ(Caption(10002), Text(u"label", u"view")) << "BuyCool 0 ends in the first step";
  EXPECT_EQ(Row(10002)->m_fBuyCoolTime, 0.0f);
  // A finished cool-down must restore the active look of the button as well as the caption.
  EXPECT_TRUE(Row(10002)->m_btnPurchase->sceneObject()->Find("sprActive")->IsActive());
  // 3700 seconds are 1 hour, 1 minute and 40 seconds. The seconds are left out of the comparison
  // because frames have already run since the reply.
  EXPECT_EQ(Caption(10003).substr(0, 5), "1:01:");  // 3,700 s, not 100 s
  // While the cool-down runs the button takes no taps.
  EXPECT_FALSE(Row(10003)->m_btnPurchase->sceneObject()->GetComponent<engine::ui::HitBox>()->enabled());
  EXPECT_FALSE(Row(10001)->m_bBuyCool);
  EXPECT_EQ(KVTCtrlItemShop::CoolText(3700), u"1:01:40");
  // 90061 = 25 x 3600 + 61. Hours go on past 24 instead of turning into days, and minutes and
  // seconds are padded to two digits.
  EXPECT_EQ(KVTCtrlItemShop::CoolText(90061), u"25:01:01");
}

TEST_F(ShopTest, EventBannersAndMarkersFollowTheEventSeconds) {
  Login({});
  // 5000 seconds are 1 hour and 23 minutes with 20 seconds over, which gives the 1 and 23 used for
  // the expected text.
  OpenShop(ShopReply({{10002}, {10010, "SP", 8000}}, {}, 5000));
  EXPECT_TRUE(shop()->bEventProgress);
  EXPECT_TRUE(shop()->m_trmEventBanner[0]->IsActive());
  EXPECT_TRUE(Marker(10002)->IsActive());
  const std::u16string left = engine::text::Format(dm()->GetString(u"remainTime", u"hour"), 1, 23);
  EXPECT_EQ(Label(shop()->m_lblEventCooltime), Utf8(dm()->GetString(u"label", u"period") + u": " + left));
  // An event time of 0 in a later reply must switch off everything the first reply switched on, in
  // rows that already exist.
  Refresh(ShopReply({{10002}, {10010, "SP", 8000}}, {}, 0));
  EXPECT_FALSE(shop()->bEventProgress);
  EXPECT_FALSE(shop()->m_trmEventBanner[1]->IsActive());
  EXPECT_FALSE(Marker(10002)->IsActive());
  EXPECT_FALSE(Marker(10010)->IsActive());
  // A short event ends by itself.
  Refresh(ShopReply({{10002}}, {}, 2));
  EXPECT_TRUE(shop()->bEventProgress);
  // No new reply comes in here, so the event can end only through the shop's own countdown of 2
  // seconds.
  tw.RunSeconds(2.2f);
  EXPECT_FALSE(shop()->bEventProgress);
  EXPECT_FALSE(shop()->m_trmEventBanner[0]->IsActive());
}

TEST_F(ShopTest, TabsBottomBarsAndTheHonourLine) {
  Login({});
  SetClub(eKVTMSGClubInfo::HP, 1234);
  // One item for each of three tabs: 10002 in tab 0, 60001 in tab 5 and 40001 in tab 3.
  OpenShop(ShopReply({{10002}, {60001, "HP", 500}, {40001}}));
  EXPECT_TRUE(Row(10002)->sceneObject()->IsActive());
  // Rows of other tabs exist from the start and are merely inactive, so Row finds them on every
  // tab.
  EXPECT_FALSE(Row(60001)->sceneObject()->IsActive());
  EXPECT_TRUE(shop()->m_BottomMenu[0]->IsActive());
  EXPECT_FALSE(shop()->m_BottomMenu[1]->IsActive());
  shop()->OnClickTab(5);
  tw.RunFrame();
  EXPECT_TRUE(Row(60001)->sceneObject()->IsActive());
  EXPECT_FALSE(Row(10002)->sceneObject()->IsActive());
  // The two bottom bars replace each other: the honour tab shows the second one, which holds the
  // honour points.
  EXPECT_FALSE(shop()->m_BottomMenu[0]->IsActive());
  EXPECT_TRUE(shop()->m_BottomMenu[1]->IsActive());
  EXPECT_EQ(Label(shop()->m_lblHonorPoint), Text(u"item", u"honerPoint") + " : 1,234 HP");
  shop()->OnClickTab(3);
  EXPECT_TRUE(Row(40001)->sceneObject()->IsActive());
  // The category is the index of the tab that shows the row.
  EXPECT_EQ(Row(40001)->GetCategory(), 3);
}

TEST_F(ShopTest, RowsAreMadeOnceAndUnknownIdsSkipped) {
  Login({});
  // 99999 appears in the catalogue and among the cool-downs, so both paths have to cope with an id
  // that gets no row.
  OpenShop(ShopReply({{10002, "GP", 300, 2, 0}, {99999}}, {{"99999", "60"}}));
  EXPECT_EQ(shop()->m_ctrlView->GetListItem(99999), nullptr);
  // The object's address is kept to tell a refreshed row from one that was destroyed and made
  // again.
  engine::SceneObject* first = Row(10002)->sceneObject();
  Refresh(ShopReply({{10002, "GP", 300, 2, 2}}));
  EXPECT_EQ(Row(10002)->sceneObject(), first) << "refreshed in place";
  // The bought count went from 0 to the limit of 2, so the kept row must take over the new data.
  EXPECT_EQ(Caption(10002), Text(u"label", u"purchased"));
  EXPECT_EQ(Row(10002)->m_trmAttach->children().size(), 1u) << "the visual is made once";
  Refresh(ShopReply({}));
  EXPECT_NE(Row(10002), nullptr) << "a row is never removed";
}

TEST_F(ShopTest, ClubRenameRowByFlag) {
  Login({});
  SetClub(eKVTMSGClubInfo::ChangeClubName, -1);
  OpenShop(ShopReply({{40013, "GP", 300}}));
  // The catalogue says 300, but flag -1 makes the row show 3, the same replacement the purchase
  // dialog applies.
  EXPECT_EQ(Label(Row(40013)->m_lblPrice), "3");
  EXPECT_TRUE(Row(40013)->m_btnPurchase->sceneObject()->IsActive());
  SetClub(eKVTMSGClubInfo::ChangeClubName, 1);
  Refresh(ShopReply({{40013, "GP", 300}}));
  // With flag 1 the button is hidden, not just disabled.
  EXPECT_FALSE(Row(40013)->m_btnPurchase->sceneObject()->IsActive());
}

TEST_F(ShopTest, FreeCardIsBoughtAtOnceAndAskedAgain) {
  Login({});
  OpenShop(ShopReply({{10004, "FREE", 0}}));
  server.AnswerJson("BuyPlayerCard", Reply("BuyPlayerCard", {{"PlayerList", CardsFixtureRows({{8001, 1000, 2}})}}));
  // Opening the shop has already requested the catalogue, so the later check counts from here.
  const size_t lists = server.Count("ShopList");
  // A free card skips the dialog and its Buy button; this call sends the request itself, with a
  // count of 1.
  shop()->OnClickPurchase(10004);
  EXPECT_FALSE(desc()->IsShown()) << "no dialog";
  ASSERT_TRUE(RunUntilReceived("BuyPlayerCard", 1));
  EXPECT_EQ(LastSent("BuyPlayerCard", "ItemID"), "10004");
  EXPECT_EQ(LastSent("BuyPlayerCard", "ItemCount"), "1");
  ASSERT_TRUE(RunUntil([&] { return cm()->IsShown(eCtrl::PopupCardGet); }));
  // The repeated request brings the new bought count for the item to the shop.
  ASSERT_TRUE(RunUntilReceived("ShopList", lists + 1));
  // A purchase tap for an id outside the catalogue sends nothing.
  shop()->OnClickPurchase(12345);
  EXPECT_FALSE(desc()->IsShown());
}

TEST_F(ShopTest, BoughtMatchPointsAreTakenFromTheMailbox) {
  Login({});
  OpenShop(ShopReply({{40001}}));
  struct Case {
    int points;
    bool asked;
  } cases[] = {{11, false}, {10, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    SetClub(eKVTMSGClubInfo::MatchPoint, c.points);
    trace.clear();
    shop()->OnClickPurchase(40001);
    // The tap before this opens the dialog for the item, and the reply is then handed over
    // directly instead of going through the server.
    desc()->OnSuccessBuy(0, std::any(CReceiveItemList{}));
    EXPECT_FALSE(desc()->IsShown());
    // The trace is cleared for each case, so one toast is expected whether or not the question
    // follows.
    EXPECT_EQ(Toasts(), 1);
    EXPECT_EQ(cm()->IsActivePopup(), c.asked);
  }
  // Handle 0 stands for match points, and the shop is recorded as the receiver, which is how OK
  // gets back to it.
  EXPECT_EQ(popup()->m_handle, 0);
  EXPECT_EQ(popup()->m_objRecive.Get(), shop()->sceneObject());
  // OK asks for the mail list; an empty list, then a list led by another kind, send nothing;
  // a match-points mail first is received.
  TapObj(cm()->sceneObject()->Find("PopupMsg/btnOK"));
  ASSERT_TRUE(RunUntilReceived("MailList", 1));
  EXPECT_EQ(LastSent("MailList", "Reverse"), "0");
  // OK also notes which kind of points is wanted; the mail list is compared with it when it
  // arrives.
  EXPECT_EQ(shop()->curReceivedItem, u"MP");
  RunUntilIdle();
  // Builds a list of two mails in which the kind of the first can be chosen. The second has a kind
  // that does not match, so the test depends on the first mail alone.
  const auto mails = [](int item) {
    return CMailList(nlohmann::json{{"MailList", StringRows({{"501", "1234", "GM", "t", std::to_string(item), "10", "0", "0"},
                                                              {"502", "1234", "GM", "t", "40001", "10", "0", "0"}})}});
  };
  shop()->SetMailList(CMailList{});
  shop()->SetMailList(mails(6));  // condition points
  RunUntilIdle();
  // Neither the empty list nor the one led by condition points may lead to a request.
  EXPECT_EQ(server.Count("ReceiveMail"), 0u);
  // Kind 5 in the first mail matches the "MP" noted earlier, so its id, 501, is the one received.
  shop()->SetMailList(mails(5));
  ASSERT_TRUE(RunUntilReceived("ReceiveMail", 1));
  EXPECT_EQ(LastSent("ReceiveMail", "MailID"), "501");
  // A handle the shop doesn't use for this question must leave the noted kind alone.
  shop()->OnPopupOK(7);
  EXPECT_EQ(shop()->curReceivedItem, u"MP") << "kept, never cleared";
}

TEST_F(ShopTest, EmptyPurchaseRepliesOpenNoReveal) {
  Login({});
  OpenShop(ShopReply({{10002}, {10010, "SP", 8000}}));
  // Both balances are ample, so Buy is not disabled by a shortage and the requests are really
  // sent.
  SetClub(eKVTMSGClubInfo::GP, 100000);
  SetClub(eKVTMSGClubInfo::SP, 100000);
  // These replies succeed but bring no records, so there is nothing a reveal could present.
  server.AnswerJson("BuyPlayerCard", Reply("BuyPlayerCard", {{"PlayerList", nlohmann::json::array()}}));
  server.AnswerJson("BuyEquipment", Reply("BuyEquipment", {{"CabinetList", nlohmann::json::array()}}));
  shop()->OnClickPurchase(10002);
  desc()->OnClickBuy();
  ASSERT_TRUE(RunUntilReceived("BuyPlayerCard", 1));
  // Ten frames give the reply time to be handled; checking at once could pass merely because
  // nothing had happened yet.
  tw.RunFrames(10);
  EXPECT_FALSE(cm()->IsShown(eCtrl::PopupCardGet));
  // This item is paid in SP and goes out as BuyEquipment, so the second reveal is covered as well.
  shop()->OnClickPurchase(10010);
  desc()->OnClickBuy();
  ASSERT_TRUE(RunUntilReceived("BuyEquipment", 1));
  tw.RunFrames(10);
  EXPECT_FALSE(cm()->IsShown(eCtrl::PopupEquipGet));
}

}  // namespace
}  // namespace kvt::test
