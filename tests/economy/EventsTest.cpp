// The item-collection event dialog, the inventory rows, the reward box and the received-item
// view.
#include "EconomyFixture.h"
#include "club/KVTPanelClub.h"
#include "economy/events/KVTCtrlEventItemInfo.h"
#include "economy/events/KVTCtrlInventory.h"
#include "economy/events/KVTCtrlPopupEvent.h"
#include "economy/events/KVTCtrlPopupEventBox.h"
#include "economy/events/KVTCtrlPopupEventMyRank.h"
#include "economy/events/KVTCtrlRewardItem.h"
#include "engine/Renderer.h"

namespace kvt::test {
namespace {

// Drives the event dialog, the inventory, the reward box and the received-item view against canned
// server replies. A test either writes the club's event list straight away through Events and
// OpenDialog, or answers EventItemList and opens the club screen's inventory, which asks for it.
// An answer has to be set before the action that sends its request. After that a test waits for
// the request, lets the traffic go idle and runs a few frames before it reads labels, buttons and
// rows.
constexpr int kEventItem = 10;  // the event's item id

// One event as the server lists it. The fields stand in the order of the row's columns, and the
// tests set them by designated initializers, which must also follow this order. Flag 0 hides the
// event in the inventory, 1 shows it as in progress and 2 as ended.
struct EventRow {
  int id = kEventItem;
  int flag = 1;
  std::string start = "2026-12-01 00:00", end = "2026-12-31 23:59", exchange = "2027-01-07 23:59";
  int use = 0, rank = 0, reward = 0;
};

// The rows are positional and every number travels as a string, so a new field has to go in at the
// column where CEventList reads it.
nlohmann::json EventRows(const std::vector<EventRow>& rows) {
  nlohmann::json out = nlohmann::json::array();
  for (const EventRow& e : rows)
    out.push_back({std::to_string(e.id), std::to_string(e.flag), e.start, e.end, e.exchange, std::to_string(e.use),
                   std::to_string(e.rank), std::to_string(e.reward)});
  return out;
}

class EventsTest : public EconomyFixture {
 protected:
  KVTCtrlPopupEvent* dialog() { return cm()->GetCtrl<KVTCtrlPopupEvent>(eCtrl::PopupEvent); }
  KVTCtrlPopupEventBox* box() { return cm()->GetCtrl<KVTCtrlPopupEventBox>(eCtrl::PopupEventBox3D); }
  KVTCtrlPopupEventMyRank* ranking() { return cm()->GetCtrl<KVTCtrlPopupEventMyRank>(eCtrl::PopupEventMyRank); }
  KVTPanelClub* clubScreen() { return pm()->GetPanel<KVTPanelClub>(eKVTPanel::ClubManage); }
  KVTCtrlInventory* inventory() { return dynamic_cast<KVTCtrlInventory*>(clubScreen()->m_ctrlInven.Get()); }
  // Replaces the club's event list without a request, but through the CEventList parser, so the
  // rows pass the same reading as a server reply.
  void Events(const std::vector<EventRow>& rows) { club()->m_listEvent = CEventList(nlohmann::json{{"EventList", EventRows(rows)}}).cEvent; }
  // The dates shown in the dialog are given to SetPopup separately and do not come from the start,
  // end and exchange of the row. Changing those fields in a case therefore does not change the
  // titles.
  void OpenDialog(const EventRow& e) {
    Events({e});
    dialog()->SetPopup(e.id, u"2026-12-01", u"2026-12-31", u"2027-01-07");
    tw.RunFrames(2);
  }
  std::string Exchangeable(int n) { return Utf8(engine::text::Format(dm()->GetString(u"event", u"enableExcahge"), n)); }
  // Opening the inventory tab sends EventItemList at once, so callers set that answer first.
  void OpenInventory() {
    OpenScreen<KVTPanelClub>(eKVTPanel::ClubManage);
    clubScreen()->OnClickTab(2);
    tw.RunFrames(2);
  }
  // The shown rows of a list as "name" in child order.
  static std::vector<std::string> ShownRows(const KVTCtrlList* list) {
    std::vector<std::string> out;
    // Hidden rows are skipped, and so are children named "remove". What is left also checks the
    // order of the rows, not just which ones are there.
    for (int i = 0; i < list->GetChildCount(); ++i)
      if (engine::SceneObject* row = list->GetChild(i); row && row->IsActive() && row->name() != "remove") out.push_back(row->name());
    return out;
  }
  // Builds the item through the list parser from a nine-column row. The id is column 0, the count
  // column 7 and the param column 8. One row goes in, so front() has an element to return.
  static CReceiveItem Received(int id, int count, int param) {
    nlohmann::json row = nlohmann::json::array({std::to_string(id), "0", "0", "0", "0", "0", "0", std::to_string(count), std::to_string(param)});
    return CReceiveItemList(nlohmann::json{{"ReceiveItemList", nlohmann::json::array({row})}}).cReceiveItem.front();
  }
};

// The first exchange takes 10 collected items and the second 100, with the remainder dropped. So 9
// gives 0 and 0, 10 gives 1 and 0, and 250 gives 25 and 2. A button is enabled only when its own
// count is above zero.
TEST_F(EventsTest, ExchangeCountsByIntegerDivision) {
  Login({});
  struct Case {
    int use, random, gp100;
  } cases[] = {{9, 0, 0}, {10, 1, 0}, {250, 25, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.use);
    OpenDialog({.use = c.use});
    EXPECT_EQ(Label(dialog()->m_lblCount[0]), Exchangeable(c.random));
    EXPECT_EQ(Label(dialog()->m_lblCount[1]), Exchangeable(c.gp100));
    EXPECT_EQ(dialog()->m_btnExchange[0]->isEnabled(), c.random > 0);
    EXPECT_EQ(dialog()->m_btnExchange[1]->isEnabled(), c.gp100 > 0);
  }
}

// The first case meets all three conditions. Each later case breaks just one of them: the event
// still runs, the reward is already taken, or there are no points.
TEST_F(EventsTest, RankRewardButtonOnlyForAnEndedUntakenEventWithPoints) {
  Login({});
  struct Case {
    int flag, reward, rank;
    bool enabled;
  } cases[] = {{2, 0, 5, true}, {1, 0, 5, false}, {2, 1, 5, false}, {2, 0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.flag << " " << c.reward << " " << c.rank);
    OpenDialog({.flag = c.flag, .rank = c.rank, .reward = c.reward});
    EXPECT_EQ(dialog()->m_btnGetReward->isEnabled(), c.enabled);
  }
  dialog()->OnClickGetReward();
  EXPECT_FALSE(dialog()->m_btnGetReward->isEnabled()) << "disabled by its own press";
  ASSERT_TRUE(RunUntilReceived("EventItemRankReward", 1));
  EXPECT_EQ(LastSent("EventItemRankReward", "EventID"), std::to_string(kEventItem));
}

TEST_F(EventsTest, DialogTextsDropTheFirstFiveCharactersOfTheEndDates) {
  Login({});
  // One event with all defaults. Its id is the one passed to SetPopup below.
  Events({{}});
  dialog()->SetPopup(kEventItem, u"2026-12-01", u"2026-12-31", u"2027-01-07");
  tw.RunFrame();
  const std::string name = Text(u"item", dm()->GetItem(kEventItem).szKeyName);
  // The start date keeps its year while "2026-12-31" loses "2026-" and shows as "12-31".
  EXPECT_EQ(Label(dialog()->m_lblTitle), name + " (2026-12-01 ~ 12-31)");
  EXPECT_NE(Label(dialog()->m_lblContentTitle2).find("01-07"), std::string::npos);
  // The exchange date is cut too, so the month and day must be there and the year must not.
  EXPECT_EQ(Label(dialog()->m_lblContentTitle2).find("2027"), std::string::npos);
  // A date of five characters or fewer shows empty after the cut.
  dialog()->SetPopup(kEventItem, u"12-01", u"12-31", u"1-07");
  // "12-31" has exactly five characters, so nothing is left after the tilde. The start date is not
  // cut and stays whole.
  EXPECT_EQ(Label(dialog()->m_lblTitle), name + " (12-01 ~ )");
  // The ranking rewards: one row per event reward row, keys 0, 1, 2 ...
  EXPECT_EQ(ShownRows(dialog()->m_ctrlView.Get()).size(), dm()->m_mapEvent.Count());
}

TEST_F(EventsTest, RewardRowsStopAtTheFirstMissingKey) {
  Login({});
  // This has to come before SetPopup, which builds the reward rows. They are read by counting keys
  // up from 0, so the gap at 2 ends the list after 0 and 1 whatever keys follow.
  dm()->m_mapEvent.Remove(2);
  Events({{}});
  dialog()->SetPopup(kEventItem, u"2026-12-01", u"2026-12-31", u"2027-01-07");
  EXPECT_EQ(ShownRows(dialog()->m_ctrlView.Get()), (std::vector<std::string>{"0", "1"}));
}

TEST_F(EventsTest, InventoryEventRowsByFlagLastEventFirst) {
  Login({});
  // The reply lists 10, 11, 12 and the view shows them in reverse. Each row carries only the
  // values its own checks need.
  server.AnswerJson("EventItemList", Reply("EventItemList", {{"EventList", EventRows({{.id = 10, .flag = 0},
                                                                                     {.id = 11, .flag = 1, .use = 1234},
                                                                                     {.id = 12, .flag = 2, .rank = 7}})}}));
  OpenInventory();
  ASSERT_TRUE(RunUntilReceived("EventItemList", 1));
  RunUntilIdle();
  tw.RunFrames(2);
  const KVTCtrlList* view = inventory()->m_ctrlEventView.Get();
  EXPECT_EQ(ShownRows(view), (std::vector<std::string>{"12", "11"})) << "flag 0 hidden";
  auto row = [&](const char* name) { return view->GetListItem(name)->GetComponent<KVTCtrlEventItemInfo>(); };
  // rfind with position 0 can match only at the start, so this tests that the name begins with the
  // state in brackets.
  EXPECT_EQ(Label(row("11")->m_lblItemName).rfind("(" + Text(u"eventState", u"progress") + ") ", 0), 0u);
  EXPECT_EQ(Label(row("12")->m_lblItemName).rfind("(" + Text(u"eventState", u"end") + ") ", 0), 0u);
  EXPECT_EQ(Label(row("11")->m_lblCount), "1,234");
  EXPECT_EQ(Label(row("12")->m_lblTotal), "7P");
  // The same five-character cut as in the dialog applies to the end date here, and its time of day
  // stays.
  EXPECT_EQ(Label(row("11")->m_lblItemDesc), "2026-12-01 00:00 ~ 12-31 23:59");
  // The event with flag 0 still gets a row; it is only inactive, which is why ShownRows leaves it
  // out.
  ASSERT_NE(view->GetListItem("10"), nullptr);
}

TEST_F(EventsTest, InventoryItemRowsSkipCountZeroAndShowNoMaximumForLimitZero) {
  Login({});
  // The inventory opens on the event tab and asks for this list first, so it needs an answer even
  // though only the item tab is checked.
  server.AnswerJson("EventItemList", Reply("EventItemList", {{"EventList", EventRows({{}})}}));
  // The columns are id, count and limit. Item 101 shows "3/10", item 102 has none left and gets no
  // visible row, and item 103 has limit 0 and shows its count alone.
  server.AnswerJson("InventoryItemList", Reply("InventoryItemList", {{"InventoryList", StringRows({{"101", "3", "10"},
                                                                                                   {"102", "0", "5"},
                                                                                                   {"103", "1500", "0"}})}}));
  OpenInventory();
  inventory()->OnClickInvenTab(1);
  ASSERT_TRUE(RunUntilReceived("InventoryItemList", 1));
  RunUntilIdle();
  tw.RunFrames(2);
  EXPECT_EQ(LastSent("InventoryItemList", "InventoryItemID"), "0");
  const KVTCtrlList* view = inventory()->m_ctrlItemView.Get();
  EXPECT_EQ(ShownRows(view), (std::vector<std::string>{"101", "103"}));
  const std::string ea = Text(u"item", u"EA");
  EXPECT_EQ(Label(view->GetListItem("101")->GetComponent<KVTCtrlEventItemInfo>()->m_lblCount), "3/10 " + ea);
  EXPECT_EQ(Label(view->GetListItem("103")->GetComponent<KVTCtrlEventItemInfo>()->m_lblCount), "1,500 " + ea);
}

TEST_F(EventsTest, ReceivedItemViewForAMatchRewardAndAnEventReward) {
  Login({});
  // With no text behind the key, a match reward falls back to the param of the received row, here
  // 500, as "+500 SP". An event reward leaves that line empty either way. The change must be made
  // before SetReceiveItem reads the item.
  dm()->m_mapItem.Find(1)->szKeyDes1 = u"no_such_desc";  // an "_empty" description
  KVTCtrlRewardItem* view = box()->m_ctrlRewardItem.Get();
  const std::string name = Text(u"item", dm()->GetItem(1).szKeyName);
  // The name gets a count in front only when there is more than one, so 1 shows the bare name and
  // 1200 shows "1,200 " before it.
  struct Case {
    eKVTReceiveItemType type;
    int count;
    std::string name, count_line;
  } cases[] = {
      {eKVTReceiveItemType::eMatchReward, 1, name, "[ffba00]+500 SP[-]"},
      {eKVTReceiveItemType::eEventReward, 1, name, ""},
      {eKVTReceiveItemType::eEventReward, 1200, "1,200 " + name, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count_line);
    view->SetReceiveItem(c.type, Received(1, c.count, 500));
    EXPECT_EQ(Label(view->m_lblName), c.name);
    EXPECT_EQ(Label(view->m_lblCount), c.count_line);
  }
  // An item with a description shows it in orange; an unknown id empties the view.
  view->SetReceiveItem(eKVTReceiveItemType::eMatchReward, Received(2, 1, 500));
  // Item 2 has a description, so that text wins and the param 500 does not appear.
  EXPECT_EQ(Label(view->m_lblCount), "[ffba00]" + Text(u"item", dm()->GetItem(2).szKeyDes1) + "[-]");
  EXPECT_EQ(view->m_sprIcon->spriteName, "Icon_Item_SP");
  // The view was just filled with item 2, so this also proves that the old name and icon are
  // cleared and not left standing.
  view->SetReceiveItem(eKVTReceiveItemType::eMatchReward, Received(99999, 1, 500));
  EXPECT_EQ(Label(view->m_lblName), "");
  EXPECT_EQ(view->m_sprIcon->spriteName, "");
}

TEST_F(EventsTest, PreviewMaterialsByItemType) {
  Login({});
  KVTCtrlRewardItem* view = box()->m_ctrlRewardItem.Get();
  std::vector<std::shared_ptr<engine::Material>> materials;
  for (int i = 0; i < 4; ++i) materials.push_back(std::make_shared<engine::Material>("m" + std::to_string(i)));
  auto* renderer = view->sceneObject()->children().front()->GetComponent<engine::Renderer>();
  // Type 2 comes last on purpose: it leaves m0 on the renderer, which the check after the loop
  // relies on.
  const std::pair<int, std::string> cases[] = {{26, "m3"}, {11, "m2"}, {1, "m1"}, {2, "m0"}};
  for (const auto& [type, material] : cases) {
    view->SetPreviewItem(type, materials);
    EXPECT_EQ(renderer->material->name, material) << type;
  }
  // With three materials left there is no index 3 for type 26. The call must leave the renderer as
  // it is, so m0 from the last case stays.
  materials.pop_back();
  view->SetPreviewItem(26, materials);
  EXPECT_EQ(renderer->material->name, "m0") << "fewer than four materials change nothing";
}

TEST_F(EventsTest, RewardBoxClosesOnlyAfterItsHint) {
  Login({});
  box()->SetPopup(Received(2, 1, 0));
  EXPECT_TRUE(Muted());
  // Presses exit on every frame for 1.95 seconds, and none of these presses may close the box or
  // be remembered for later.
  for (float t = 0; t < 1.95f; t += kFrame) {
    box()->OnClickExit();
    tw.RunFrame();
    ASSERT_TRUE(box()->IsShown()) << t;
  }
  // Takes the box just past two seconds after opening, when the hint appears and exit starts to
  // work.
  tw.RunSeconds(0.1f);
  EXPECT_TRUE(box()->m_trmSkipText->IsActive());
  EXPECT_TRUE(box()->m_trmContent->IsActive());
  box()->OnClickExit();
  EXPECT_FALSE(box()->IsShown());
  EXPECT_FALSE(Muted());
  box()->SetPopup(CReceiveItemList{});
  EXPECT_FALSE(box()->IsShown()) << "an empty list opens no box";
}

TEST_F(EventsTest, ExchangeSendsAndOpensTheBoxAndBadRepliesChangeNothing) {
  Login({});
  server.AnswerJson("EventItemList", Reply("EventItemList", {{"EventList", EventRows({{.use = 15}})}}));
  OpenInventory();
  ASSERT_TRUE(RunUntilReceived("EventItemList", 1));
  RunUntilIdle();
  tw.RunFrames(2);
  // Opens the dialog through the row's own button, so the event and its dates come from the list
  // reply.
  TapObj(inventory()->m_ctrlEventView->GetListItem(kEventItem)->Find("btnDetail"));
  ASSERT_TRUE(dialog()->IsShown());
  EXPECT_EQ(Label(dialog()->m_lblCount[0]), Exchangeable(1));
  // A reply without received items changes nothing and opens no box.
  server.AnswerJson("EventItemExchange", Reply("EventItemExchange", {{"EventList", EventRows({{.use = 5}})}}));
  // With 15 collected, 15 / 100 is 0, so this press sends nothing. The request count of 1 below
  // confirms that only the press for type 0 went out.
  dialog()->OnClickExchange(1);  // 100 needed: nothing sent
  dialog()->OnClickExchange(0);
  ASSERT_TRUE(RunUntilReceived("EventItemExchange", 1));
  RunUntilIdle();
  tw.RunFrames(3);
  EXPECT_EQ(LastSent("EventItemExchange", "EventID"), std::to_string(kEventItem));
  EXPECT_EQ(LastSent("EventItemExchange", "ExchangeType"), "0");
  EXPECT_EQ(server.Count("EventItemExchange"), 1u);
  EXPECT_FALSE(box()->IsShown());
  // The reply carried a use count of 5, but without received items it is dropped whole and the
  // club keeps 15.
  EXPECT_EQ(club()->m_listEvent->front().GetInt(eKVTMSGEvent::EventUseCount), 15);
  // A full reply: the new event list is read and the box reveals the first item.
  server.AnswerJson("EventItemExchange",
                    Reply("EventItemExchange", {{"EventList", EventRows({{.use = 5}})},
                                                {"ReceiveItemList", StringRows({{"2", "0", "0", "0", "0", "0", "0", "1000", "0"}})}}));
  // The same exchange can be made again because the rejected reply left 15 in the club's list.
  dialog()->OnClickExchange(0);
  ASSERT_TRUE(RunUntil([&] { return box()->IsShown(); }));
  tw.RunFrames(2);
  // The new count of 5 is below 10, so no exchange remains and the button goes off.
  EXPECT_EQ(Label(dialog()->m_lblCount[0]), Exchangeable(0));
  EXPECT_FALSE(dialog()->m_btnExchange[0]->isEnabled());
  // Exit is ignored until the two-second hint, so the box needs this time before it can be closed.
  tw.RunSeconds(2.1f);
  box()->OnClickExit();
  EXPECT_FALSE(box()->IsShown());
  dialog()->OnClickExit();
  // Short dates and flags outside 0..2.
  server.AnswerJson("EventItemList", Reply("EventItemList", {{"EventList", EventRows({{.flag = 7, .start = "", .end = "1", .exchange = ""},
                                                                                     {.id = 11, .flag = -1, .end = "12345"}})}}));
  // Choosing the event tab again sends a second EventItemList, which is what the wait for 2
  // counts.
  inventory()->OnClickInvenTab(0);
  ASSERT_TRUE(RunUntilReceived("EventItemList", 2));
  RunUntilIdle();
  tw.RunFrames(2);
  const KVTCtrlList* view = inventory()->m_ctrlEventView.Get();
  // Only flag 0 hides a row; 7 and -1 are both shown, again with the last event first.
  EXPECT_EQ(ShownRows(view), (std::vector<std::string>{"11", "10"}));
  // An end date of "1" is shorter than the cut and comes out empty, as does the empty start, so
  // only the separator is left.
  EXPECT_EQ(Label(view->GetListItem("10")->GetComponent<KVTCtrlEventItemInfo>()->m_lblItemDesc), " ~ ");
}

TEST_F(EventsTest, RankingAndRankRewardReplies) {
  Login({});
  // Ended, with points and not yet taken: the state in which the rank reward can be claimed.
  OpenDialog({.flag = 2, .rank = 5});
  server.AnswerJson("EventItemRankList", Reply("EventItemRankList", {{"EventRankerList", StringRows({{"1", "900", "77", "Rival", "KR", "9", "0"},
                                                                                                    {"2", "800", "1234", "Mine", "KR", "5", "0"}})}}));
  dialog()->OnClickMyRank();
  ASSERT_TRUE(RunUntilReceived("EventItemRankList", 1));
  ASSERT_TRUE(RunUntil([&] { return ranking()->IsShown(); }));
  // Each ranking row is named by the first column of its reply row, the rank.
  EXPECT_EQ(ShownRows(ranking()->m_ctrlView.Get()), (std::vector<std::string>{"1", "2"}));
  ranking()->OnClickExit();
  server.AnswerJson("EventItemRankReward", Reply("EventItemRankReward", nlohmann::json::object()));
  // Counted before the press, because a successful claim makes the client ask for the event list
  // again and the wait needs one more than this.
  const size_t lists = server.Count("EventItemList");
  dialog()->OnClickGetReward();
  ASSERT_TRUE(RunUntilReceived("EventItemList", lists + 1));
  RunUntilIdle();
  EXPECT_TRUE(Toasted(Msg(u"receiveMail")));
}

}  // namespace
}  // namespace kvt::test
