// The home screen's side list and reward box as the events and buffs folder fills them: event
// rows with their item and period, buff icons with their countdown and notice, the items in use
// and the reward box after a rewarded advertisement.
#include "EconomyFixture.h"
#include "club/KVTCardManager.h"
#include "economy/events/KVTCtrlBuffDesc.h"
#include "economy/events/KVTCtrlEventBuff.h"
#include "economy/events/KVTCtrlPopupEventBox.h"
#include "modes/KVTCtrlPopupDailyCheck.h"
#include "modes/KVTPanelHome.h"

namespace kvt::test {
namespace {

using engine::text::Format;
using nlohmann::json;

// Fills the home screen's side list and checks its rows through their child widgets. The data
// comes in by three ways: events set directly on the club, buffs answered by the server when the
// home screen is entered, and item times stored in the club info and counted from the card
// manager's last update. Tests whose data is read on entry set it before ShowHome, while those
// that push data into the open list call ShowHome first. The reward box is reached by sending the
// advertisement request directly.
class HomeSideListTest : public EconomyFixture {
 protected:
  void SetUp() override { Login({}); }
  KVTPanelHome* home() { return pm()->GetPanel<KVTPanelHome>(eKVTPanel::Home); }
  KVTCtrlHomeListItem* side() { return home()->m_ctrlHomeItemList.Get(); }
  // Shown anew from another screen: its entry requests answered, the daily check-in closed.
  void ShowHome() {
    // Leaving for another panel first makes the return a real change of panel, so the home
    // screen's entry code and its requests run again.
    pm()->SetCurPanel(eKVTPanel::Match);
    tw.RunFrames(3);
    // Set before the home screen is entered, so that its entry code already finds no daily reward.
    club()->m_nDailyReward = 0;
    pm()->SetCurPanel(eKVTPanel::Home);
    tw.RunFrames(3);
    ASSERT_EQ(pm()->GetCurPanel(), eKVTPanel::Home);
    ASSERT_TRUE(RunUntilIdle());
    tw.RunFrames(2);
    // An open check-in popup would stay over the home screen. It is closed only if it exists and
    // is shown.
    if (auto* daily = cm()->GetCtrl<KVTCtrlPopupDailyCheck>(eCtrl::PopupDailyCheck); daily && daily->IsShown()) daily->OnClickExit();
  }
  std::string LabelOf(engine::SceneObject* row, const char* name) {
    engine::SceneObject* part = row ? row->FindChild(name) : nullptr;
    auto* label = part ? part->GetComponent<engine::ui::TextLabel>() : nullptr;
    return label ? Utf8(label->text) : "<none>";
  }
  // Works like LabelOf, for the sprite name of the row's icon.
  std::string SpriteOf(engine::SceneObject* row) {
    engine::SceneObject* part = row ? row->FindChild("sprIcon") : nullptr;
    auto* sprite = part ? part->GetComponent<engine::ui::SheetImage>() : nullptr;
    return sprite ? sprite->spriteName : "<none>";
  }
  // ("label", "period") and ": " before the time left.
  std::string Period(const std::u16string& left) { return Text(u"label", u"period") + ": " + Utf8(left); }
  // Slot 0 shows the AddExp item and slot 1 the QuickView item; slot 2 stays hidden in these
  // tests.
  engine::SceneObject* UsingItem(int i) { return side()->m_ctrlUsingItem[static_cast<size_t>(i)].Get(); }
};

TEST_F(HomeSideListTest, EventRowsShowTheirItemAndPeriod) {
  ShowHome();
  // Event 10 (the event ball) runs; event 40011 has ended.
  club()->SetEventInfo(CEventList(json{{"EventList", json::array({
      json{"10", "1", "2026-12-01 10:00", "2026-12-31 23:59", "2027-01-07 23:59", "3", "120", "0"},
      json{"40011", "2", "2026-11-01 10:00", "2026-11-30 23:59", "2026-12-07 23:59", "0", "0", "0"},
  })}}));
  // Rows are found by event id. No frame runs in between, so SetEventInfo has to build the rows
  // within the call.
  engine::SceneObject* ball = side()->m_ctrlLongView->GetListItem(10);
  ASSERT_NE(ball, nullptr);
  EXPECT_TRUE(ball->IsActive());
  EXPECT_EQ(LabelOf(ball, "lblName"), Text(u"item", u"event_ball"));
  EXPECT_EQ(LabelOf(ball, "lblPeriod"), "2026-12-01 10:00 ~ 12-31 23:59");
  EXPECT_EQ(SpriteOf(ball), "Icon_Item_event_ball");
  engine::SceneObject* ended = side()->m_ctrlLongView->GetListItem(40011);
  ASSERT_NE(ended, nullptr);
  // The ended event has a row too, filled in but inactive, which is why its name can still be read
  // below.
  EXPECT_FALSE(ended->IsActive()) << "only running events are shown";
  EXPECT_EQ(LabelOf(ended, "lblName"), Text(u"item", u"slot_extent"));
}

TEST_F(HomeSideListTest, BuffIconsCountDownAndShowTheirNotice) {
  // The server grants EquipUpgrade for 90 s and ClubEXP for 2 h 5 min.
  server.AnswerJson("BuffEventList", Reply("BuffEventList", {{"BuffEventInfoList", json::array({json{"6", "90", "0"}, json{"1", "7530", "0"}})}}));
  // Taken before the home screen is entered, since buffs may have been asked for earlier; the wait
  // is for one request more.
  const size_t asked = server.Count("BuffEventList");
  ShowHome();
  ASSERT_TRUE(RunUntilReceived("BuffEventList", asked + 1));
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(2);
  engine::SceneObject* upgrade = side()->m_ctrlSmallView->GetListItem(6);
  engine::SceneObject* exp = side()->m_ctrlSmallView->GetListItem(1);
  ASSERT_NE(upgrade, nullptr);
  ASSERT_NE(exp, nullptr);
  EXPECT_TRUE(upgrade->IsActive());
  EXPECT_EQ(SpriteOf(upgrade), "Icon_Item_BuffEvent6");
  EXPECT_EQ(SpriteOf(exp), "Icon_Item_BuffEvent1");
  // A tap shows the icon's own notice: its title and the time left.
  TapObj(exp);
  // The notice is a child of the icon itself, so each icon opens its own.
  auto* notice = exp->FindChild("BuffDesc")->GetComponent<KVTCtrlBuffDesc>();
  EXPECT_TRUE(notice->IsShown());
  EXPECT_EQ(Utf8(notice->m_lblTitle->text), Text(u"buffEvent", u"1"));
  // 7530 seconds are 2 h 5 min 30 s, and the text drops the seconds. The spare 30 seconds also
  // cover the time spent since the reply, so the minute does not tip over to 4.
  EXPECT_EQ(Utf8(notice->m_lblDesc->text), Period(Format(dm()->GetString(u"remainTime", u"hour"), 2, 5)));
  // The 90 s buff ends; the other still runs.
  tw.RunSeconds(90.0f, 0.25f);
  // More than 90 seconds have now passed since the reply, so the first buff has run out, while the
  // second still has a little over two hours.
  tw.RunFrames(2);
  EXPECT_FALSE(upgrade->IsActive());
  EXPECT_TRUE(exp->IsActive());

  // The association buff of the training centre (building 2) at level 4, 10 minutes left.
  club()->cAssociationBuildingInfo = CAssociationBuildingInfo(
      json{{"AssociationBuildingInfo", json::array({"1", "0", "0", "0", "0", "4", "600", "0", "0", "0", "0", "0", "0"})}});
  // Reads the building info from the club, so the assignment above has to come first.
  home()->SetAssosiationBuffInfoList();
  // An association buff is listed under 10000 plus its building number, which keeps it apart from
  // event buffs such as 1 and 6. Building 2 therefore becomes 10002, while its sprite uses the
  // plain number.
  engine::SceneObject* centre = side()->m_ctrlSmallView->GetListItem(10002);
  ASSERT_NE(centre, nullptr);
  EXPECT_TRUE(centre->IsActive());
  EXPECT_EQ(SpriteOf(centre), "Icon_Buff2");
  auto* buff = centre->GetComponent<KVTCtrlEventBuff>();
  EXPECT_EQ(buff->m_iBuffType, 10002);
  EXPECT_EQ(buff->m_iBuffLevel, 4);
  EXPECT_EQ(side()->m_ctrlSmallView->GetListItem(10001), nullptr) << "a building without a running buff has no icon";
}

TEST_F(HomeSideListTest, ItemsInUseCountFromTheLastRefresh) {
  using S = eKVTMSGClubInfo;
  // The seconds are those left at the last refresh, and refreshedAgo is how long ago that was. In
  // the second case 60 - 100 is below zero, so the first item is hidden, and 7400 - 100 = 7300
  // seconds shows as 2 h 1 min. In the first case the quick item has 100 seconds but item id 0, so
  // it is hidden as well.
  struct Case {
    const char* what;
    int expItem, expSeconds, quickItem, quickSeconds;
    float refreshedAgo;
    bool expShown, quickShown;
    std::string expName, expLeft, quickLeft;
  } cases[] = {
      {"an item for 2 h 5 min", 10, 7530, 0, 100, 0, true, false, Text(u"item", u"event_ball"),
       Period(Format(dm()->GetString(u"remainTime", u"hour"), 2, 5)), ""},
      {"past since the last refresh", 10, 60, 40011, 7400, 100, false, true, "", "",
       Period(Format(dm()->GetString(u"remainTime", u"hour"), 2, 1))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case writes all four item fields, so nothing carries over from the case before.
    SetClub(S::AddExpItem, c.expItem);
    SetClub(S::AddExpCool, c.expSeconds);
    SetClub(S::QuickViewItem, c.quickItem);
    SetClub(S::QuickViewCool, c.quickSeconds);
    // A subscription runs too; it has no item row.
    SetClub(S::SubscriptionDay, 5);
    SetClub(S::SubscriptionCool, 3000);
    // Worked out from the current clock just before the screen is shown. The few frames that
    // follow fit into the spare seconds of both cases, 30 and 40, and leave the minutes unchanged.
    KVTCardManager::m_fLastUpdateTime = static_cast<float>(tw->time().time) - c.refreshedAgo;
    ShowHome();
    EXPECT_EQ(UsingItem(0)->IsActive(), c.expShown);
    EXPECT_EQ(UsingItem(1)->IsActive(), c.quickShown);
    EXPECT_FALSE(UsingItem(2)->IsActive());
    if (c.expShown) {
      EXPECT_EQ(LabelOf(UsingItem(0), "lblName"), c.expName);
      EXPECT_EQ(LabelOf(UsingItem(0), "lblDesc"), c.expLeft);
    }
    if (c.quickShown) {
      EXPECT_EQ(LabelOf(UsingItem(1), "lblName"), Text(u"item", u"slot_extent"));
      EXPECT_EQ(LabelOf(UsingItem(1), "lblDesc"), c.quickLeft);
    }
  }
}

TEST_F(HomeSideListTest, RewardBoxOpensAfterTheAdvertisementReward) {
  ShowHome();
  server.AnswerJson("AdvertisementReward",
                    Reply("AdvertisementReward", {{"ReceiveItemList", json::array({json{"2", "0", "0", "0", "0", "0", "0", "100", "0"}})}}));
  // Entering the home screen may already have asked for this list, so only a rise above this count
  // shows that the reward caused a new request.
  const size_t lists = server.Count("AdvertisementList");
  // Sent directly, without playing an advertisement. The reply's received item is what opens the
  // box.
  ws()->RequestWebServerAdvertisementReward(1);
  ASSERT_TRUE(RunUntilReceived("AdvertisementReward", 1));
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(2);
  auto* box = cm()->GetCtrl<KVTCtrlPopupEventBox>(eCtrl::PopupEventBox3D);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->IsShown());
  EXPECT_GT(server.Count("AdvertisementList"), lists);
}

}  // namespace
}  // namespace kvt::test
