// The mailbox against the local game server: the rows' texts, the count, receiving by kind with
// its refusals and questions, association mails, receive-all, deleting and the list order.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cards/growth/KVTCtrlPopupCardGet.h"
#include "economy/equipment/KVTCtrlPopupEquipGet.h"
#include "engine/text/Text.h"
#include "server/ServerFixture.h"
#include "social/KVTSocialRegistry.h"
#include "social/mail/KVTCtrlItemMail.h"
#include "social/mail/KVTPanelMail.h"

namespace kvt::test {
namespace {

namespace text = engine::text;

// Item rows of the kinds the mailbox tells apart (the shipped table has no consumable types).
constexpr int kCard = 10001, kEquip = 201, kMP = 9101, kCP = 9102, kPotion = 9103, kBox = 9104, kAssoc = 9105;
constexpr int kSkipCard = 2012, kSkipEquip = 1112;  // ids whose acquisition effect may be skipped

// One row of a MailList reply. The defaults make a single item from "GM" with an hour left, so a
// test writes only the leading fields it cares about: {2, kPotion} is enough for a plain
// consumable mail.
struct Mail {
  int id;
  int item;
  int count = 1;
  std::string title = "";
  int param = 0;
  int remain = 3600;
  std::string sender = "GM";
};

// Opens the mail panel on a scripted list and reads back what the panel shows, which popups and
// toasts it raised and which requests reached the server. Server counts run on through a test, so
// checks inside loops compare with a count taken just before the action.
class Mailbox : public ServerFixture {
 protected:
  // The social registration comes before the login, so the reply routes of the mail panel are in
  // place when requests start. Both stores are set to 10 of 20, which leaves room for cards and
  // equipment unless a test says otherwise. Clearing the trace comes last, so popups and toasts
  // from the login are not counted.
  void SetUp() override {
    kvt::social::Register();
    server.AnswerCatalogue();
    Login();
    AddItem(kMP, 21, u"MP", u"mp_refill");
    AddItem(kCP, 22, u"CP", u"cp_refill");
    AddItem(kPotion, 23, u"potion", u"sp_small");
    AddItem(kBox, 28, u"box", u"package_starter");
    AddItem(kAssoc, 0, u"Association_Mail", u"gp");
    AddItem(kSkipCard, 1, u"card", u"gp");
    AddItem(kSkipEquip, 2, u"equip", u"gp");
    // The order is a static member and outlives the fixture, so it is reset here and again in
    // TearDown; a test that flips it cannot change the next one's first request.
    KVTDataManager::m_iMailListOrder = 0;
    club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::PlayerCardCount, 10);
    club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::PlayerCardMaxCount, 20);
    club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::CabinetCount, 10);
    club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::CabinetMaxCount, 20);
    trace.clear();
  }
  void TearDown() override {
    // Takes out exactly the ids SetUp added. kCard and kEquip are not listed because the fixture
    // does not add them.
    for (int id : {kMP, kCP, kPotion, kBox, kAssoc, kSkipCard, kSkipEquip}) dm()->m_mapItem.Remove(id);
    KVTDataManager::m_iMailListOrder = 0;
  }
  // The name is a key of the "item" string table, not the text itself: a mail of kPotion shows
  // whatever Str(u"item", u"sp_small") returns.
  void AddItem(int id, int type, const std::u16string& kind, const std::u16string& name) {
    sDataItem row;
    row.iID = id;
    row.iType = type;
    row.szKeyType = kind;
    row.szKeyName = name;
    row.szKeyDes1 = u"_empty";
    dm()->m_mapItem.Set(id, row);
  }
  // Builds each mail as eight strings whose position carries the meaning, so the order here must
  // match what the panel reads. The numbers are sent as text too: {2, kPotion} becomes "2", "1",
  // "GM", "", "9103", "1", "0", "3600".
  static std::string ListReply(const std::vector<Mail>& mails) {
    nlohmann::json rows = nlohmann::json::array();
    for (const Mail& m : mails)
      rows.push_back({std::to_string(m.id), "1", m.sender, m.title, std::to_string(m.item), std::to_string(m.count),
                      std::to_string(m.param), std::to_string(m.remain)});
    return TestGameServer::Envelope(46000000, 0, 0, nlohmann::json({{"MailList", rows}}).dump());
  }
  KVTPanelMail* mail() { return pm()->GetPanel<KVTPanelMail>(eKVTPanel::Mail); }
  // Sets the reply first, then enters the panel and waits until the request count has grown, since
  // an idle check alone could pass before the request is out. The assertions leave only this
  // helper, not the calling test. The trace is cleared at the end, so later popup and toast checks
  // see just what the test itself caused. A test that opens several lists goes to the home panel
  // in between, so that the mail panel is entered anew.
  void Open(const std::vector<Mail>& mails) {
    server.AnswerJson("MailList", ListReply(mails));
    const size_t before = server.Count("MailList");
    pm()->SetCurPanel(eKVTPanel::Mail);
    ASSERT_TRUE(RunUntil([&] { return server.Count("MailList") > before; }));
    ASSERT_TRUE(RunUntilIdle());
    tw.RunFrames(3);
    trace.clear();
  }
  // Returns null when the list holds no row of that id, which is how the tests tell that a
  // received mail has left the list.
  KVTCtrlItemMail* Row(int id) {
    engine::SceneObject* row = mail()->m_ctrlView->GetListItem(id);
    return row ? row->GetComponent<KVTCtrlItemMail>() : nullptr;
  }
  // Collects one integer field from the requests of a kind, in the order they arrived. With from
  // set to an earlier count, only newer requests are read. A request that lacks the field makes
  // the conversion throw, so it fails the test instead of being passed over.
  std::vector<int> Ids(const char* kind, const char* field, size_t from = 0) {
    std::vector<int> out;
    const auto all = server.Received(kind);
    for (size_t i = from; i < all.size(); ++i) {
      const auto& r = all[i];
      out.push_back(nlohmann::json::parse(r.data.value_or("{}"))[field].get<int>());
    }
    return out;
  }
  std::u16string Str(std::u16string_view c, std::u16string_view k) { return dm()->GetString(c, k); }
};

TEST_F(Mailbox, TheCountReadsOverEightyAndReceiveAllNeedsARow) {
  struct Row {
    int mails;
    std::u16string label;
    bool getAll;
  };
  // The two ends of the range: a full list of 80 enables the receive-all button, an empty one
  // disables it, and the label keeps 80 as its second number in both.
  for (const Row& r : std::vector<Row>{{80, u"80/80", true}, {0, u"0/80", false}}) {
    std::vector<Mail> mails;
    for (int i = 0; i < r.mails; ++i) mails.push_back({1000 + i, kPotion});
    pm()->SetCurPanel(eKVTPanel::Home);
    tw.RunFrames(3);
    Open(mails);
    EXPECT_EQ(mail()->m_lblCount->text, r.label);
    EXPECT_EQ(mail()->m_btnGetAll->isEnabled(), r.getAll);
  }
}

TEST_F(Mailbox, RowsShowTheirItemTextAndRemainingTime) {
  struct Case {
    Mail m;
    std::u16string item;
    std::u16string limit;
    int category;
  };
  const std::u16string potion = Str(u"item", u"sp_small");
  // An empty item or limit means that label is not checked for the row. A count of 1 adds nothing
  // to the name, while 1500 puts "1,500 " before it. 90060 seconds are 1 day, 1 hour and 1 minute,
  // yet the day text takes only two values, 1 and 1; 3600 seconds give 1 and 0 in the hour text;
  // 59 seconds round down to 0 minutes. The card is in category 1, the other items in 2.
  const std::vector<Case> rows = {
      {{1, kPotion, 1}, potion, u"", 2},
      {{2, kPotion, 1500}, u"1,500 " + potion, u"", 2},
      {{3, kPotion, 1, "", 0, 86400 + 3600 + 60}, potion, text::Format(Str(u"remainTime", u"day"), int64_t{1}, int64_t{1}), 2},
      {{4, kPotion, 1, "", 0, 3600}, potion, text::Format(Str(u"remainTime", u"hour"), int64_t{1}, int64_t{0}), 2},
      {{5, kPotion, 1, "", 0, 59}, potion, u"0" + Str(u"time", u"min"), 2},
      {{6, kCard}, u"", u"", 1},
      {{7, kMP}, Str(u"item", u"mp_refill"), u"", 2},
  };
  std::vector<Mail> mails;
  for (const Case& r : rows) mails.push_back(r.m);
  Open(mails);
  for (const Case& r : rows) {
    SCOPED_TRACE(r.m.id);
    KVTCtrlItemMail* row = Row(r.m.id);
    ASSERT_NE(row, nullptr);
    if (!r.item.empty()) {
      EXPECT_EQ(row->m_lblContent1->text, r.item);
    }
    if (!r.limit.empty()) {
      EXPECT_EQ(row->m_lblLimit->text, r.limit);
    }
    EXPECT_EQ(row->GetCategory(), r.category);
    EXPECT_EQ(row->m_lblContent2->text, u"GM");
    EXPECT_EQ(row->m_lblDash->text, u"[999999]-[-]");
  }
}

TEST_F(Mailbox, ReceivingChecksStoresAndPoints) {
  struct Row {
    const char* what;
    int item;
    eKVTMSGClubInfo column;
    int value;
    bool sent;
    std::string popup;  // look and handle of the question, when one opens
  };
  // Pairs of values on both sides of a limit. A store refuses at count 20 of 20 and accepts a card
  // at 19. Match points ask from 10 and condition points from 40, so 9 and 39 go straight out. The
  // handle tells the two kinds of question apart: 103 for a full store, -1 for points.
  const std::vector<Row> rows = {
      {"card full", kCard, eKVTMSGClubInfo::PlayerCardCount, 20, false, "Confirm handle 103"},
      {"card below", kCard, eKVTMSGClubInfo::PlayerCardCount, 19, true, ""},
      {"equip full", kEquip, eKVTMSGClubInfo::CabinetCount, 20, false, "Confirm handle 103"},
      {"MP 9", kMP, eKVTMSGClubInfo::MatchPoint, 9, true, ""},
      {"MP 10", kMP, eKVTMSGClubInfo::MatchPoint, 10, false, "Confirm handle -1"},
      {"CP 39", kCP, eKVTMSGClubInfo::ConditionPoint, 39, true, ""},
      {"CP 40", kCP, eKVTMSGClubInfo::ConditionPoint, 40, false, "Confirm handle -1"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    pm()->SetCurPanel(eKVTPanel::Home);
    tw.RunFrames(3);
    Open({{1, r.item}});
    // Written after Open and before the tap, so this is the value the receive check finds.
    club()->m_cMyClubInfo.SetInt(r.column, r.value);
    const size_t before = server.Count("ReceiveMail");
    EXPECT_EQ(mail()->OnClickMailGet(1), r.sent);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(server.Count("ReceiveMail"), before + (r.sent ? 1u : 0u));
    if (r.popup.empty()) {
      EXPECT_TRUE(Popups().empty());
    } else {
      ASSERT_EQ(Popups().size(), 1u);
      // Searching from position 0 only makes this a "starts with" test. The colon closes the
      // handle, so that -1 would not also match -10.
      EXPECT_EQ(Popups()[0].rfind(r.popup + ":", 0), 0u) << Popups()[0];
    }
  }
  // OK on the question receives the mail.
  const size_t before = server.Count("ReceiveMail");
  // The table's last row, CP 40, has left its question open with handle -1, so this answer belongs
  // to that question and needs no new tap. The count above is taken first, so only the receipt
  // sent by the answer is compared.
  mail()->OnPopupOK(-1);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(Ids("ReceiveMail", "MailID", before), std::vector<int>{1});
}

TEST_F(Mailbox, AssociationMailsAskByTitleAndOnlyAnInvitationJoins) {
  struct Row {
    std::string title;
    std::string look;
    bool joins;
  };
  for (const Row& r : std::vector<Row>{{"160", "Mail_OKCancel", true}, {"161", "Mail_OK", false}, {"162", "Mail_OK", false}}) {
    SCOPED_TRACE(r.title);
    pm()->SetCurPanel(eKVTPanel::Home);
    tw.RunFrames(3);
    // The title selects the question and the parameter 777 is the association id that the join
    // request must carry.
    Open({{5, kAssoc, 1, r.title, 777}});
    const size_t joins = server.Count("AssociationJoin"), deletes = server.Count("DeleteMail");
    // False because the tap only asks. The handle is the mail's own id here, 5, unlike the -1 of
    // the point questions, and the answer below has to pass the same number.
    EXPECT_FALSE(mail()->OnClickMailGet(5));
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(Popups()[0].rfind(r.look + " handle 5:", 0), 0u) << Popups()[0];
    mail()->OnPopupOK(5);
    ASSERT_TRUE(RunUntilIdle());
    // Both lists start at the counts taken above, so each row sees only its own requests.
    // Accepting removes the mail in all three cases; the join goes out for title 160 alone.
    EXPECT_EQ(Ids("AssociationJoin", "JoinAssociationID", joins), r.joins ? std::vector<int>{777} : std::vector<int>{});
    EXPECT_EQ(Ids("DeleteMail", "MailID", deletes), std::vector<int>{5});
  }
}

// The delete question and the invitation are both answered with 5, so the handle cannot tell them
// apart. If the cancel left the delete pending, the later OK would be taken for it and no join
// would be sent.
TEST_F(Mailbox, ACancelledDeleteLetsALaterInvitationJoin) {
  Open({{5, kAssoc, 1, "160", 777}});
  mail()->OnClickMailDel(5);
  mail()->OnPopupCancel(5);
  mail()->OnClickMailGet(5);
  mail()->OnPopupOK(5);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(Ids("AssociationJoin", "JoinAssociationID"), std::vector<int>{777});
}

TEST_F(Mailbox, ReceiveAllTakesTheConsumablesOneAfterAnother) {
  Open({{1, kCard}, {2, kPotion}, {3, kPotion}, {4, kEquip, 1, "", 0}});
  mail()->OnClickGetAll();
  // Waits for the second receipt as well as the unlocked controls, so the run cannot be taken for
  // finished before both potions have been asked for.
  ASSERT_TRUE(RunUntil([&] { return !mail()->m_bLockControls && server.Count("ReceiveMail") >= 2; }));
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(3);
  EXPECT_EQ(Ids("ReceiveMail", "MailID"), (std::vector<int>{2, 3}));
  // Card and equipment mails stay in the list, since receive-all picks only the consumables.
  EXPECT_NE(Row(1), nullptr);
  EXPECT_NE(Row(4), nullptr);
  EXPECT_EQ(Row(2), nullptr);
}

TEST_F(Mailbox, ReceiveAllPassesOverAConsumableThatAsks) {
  // 30 is above the limit of 10 at which match points ask, so mail 1 cannot be received without an
  // answer. The run must step over it and still take mail 2, without waiting for the question.
  club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::MatchPoint, 30);
  Open({{1, kMP}, {2, kPotion}});
  mail()->OnClickGetAll();
  ASSERT_TRUE(RunUntil([&] { return !mail()->m_bLockControls; }));
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(Ids("ReceiveMail", "MailID"), std::vector<int>{2});
  EXPECT_EQ(Popups().size(), 1u);  // asked once, not on every frame
}

TEST_F(Mailbox, ACardMailOpensTheRevealAndTheRowGoes) {
  Open({{1, kCard}});
  // The third value, 12345, is above 0, which makes the received item a card and so selects the
  // card reveal.
  server.AnswerJson("ReceiveMail",
                    TestGameServer::Envelope(47000000, 0, 0,
                                             R"({"ReceiveItemList":[["0","1","12345","3","0","0","0","1","0"]]})"));
  ASSERT_TRUE(mail()->OnClickMailGet(1));
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(2);
  EXPECT_TRUE(cm()->IsShown(eCtrl::PopupCardGet));
  EXPECT_EQ(Row(1), nullptr);
  // State 0 means that no receipt is pending; while it is set to anything else the panel still
  // counts on a reply.
  EXPECT_EQ(mail()->m_Msg.state, 0);
}

TEST_F(Mailbox, AReplyWithoutItemsToastsAndKeepsNothingPending) {
  Open({{2, kPotion}});
  // The reply succeeds but its data has no ReceiveItemList. The receipt must still be closed, with
  // a single toast.
  server.AnswerJson("ReceiveMail", TestGameServer::Envelope(47000000, 0, 0, "{}"));
  ASSERT_TRUE(mail()->OnClickMailGet(2));
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(mail()->m_Msg.state, 0);
  EXPECT_EQ(Toasts().size(), 1u);
}

TEST_F(Mailbox, FlippingTheOrderAsksAgainAndWritesTheOptions) {
  Open({});
  const size_t before = server.Count("MailList");
  mail()->OnClickListOrder();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(KVTDataManager::m_iMailListOrder, 1);
  EXPECT_TRUE(mail()->m_btnOrder[1]->IsActive());
  EXPECT_FALSE(mail()->m_btnOrder[0]->IsActive());
  mail()->OnClickListOrder();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(KVTDataManager::m_iMailListOrder, 0);
  // Each flip sends the order that now holds, not the one before it: from 0 the first tap asks
  // with 1 and the second with 0. The list request made by Open lies before the starting index and
  // is left out.
  EXPECT_EQ(Ids("MailList", "Reverse", before), (std::vector<int>{1, 0}));
}

// Another club's name cannot restyle its row: the name shows whole, in the sender colour.
TEST_F(Mailbox, ASendersMarkupIsShownAsTypedInTheRow) {
  const engine::Color orange = engine::Color32{255, 96, 43, 255}.ToColor();
  const std::vector<std::string> names = {"[ff0000]x", "[-]tail", "Plain FC"};
  std::vector<Mail> mails;
  for (size_t i = 0; i < names.size(); ++i) mails.push_back({static_cast<int>(20 + i), kPotion, 1, "", 0, 3600, names[i]});
  Open(mails);
  for (const Mail& m : mails) {
    SCOPED_TRACE(m.sender);
    KVTCtrlItemMail* row = Row(m.id);
    ASSERT_NE(row, nullptr);
    const auto runs = row->m_lblContent2->coloredRuns();
    // One run in one colour shows that no tag was read. If "[ff0000]x" were parsed, the run would
    // hold only "x" and be red.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(text::ToUtf8(runs[0].text), m.sender);
    EXPECT_EQ(runs[0].color, orange);
  }
}

// A received card (licence above 0) or equipment item (licence 0) opens its reveal with the
// row's skip flag: only the listed item ids may skip the effect.
TEST_F(Mailbox, ARevealGetsTheRowsSkipFlag) {
  // Cases with the same reveal share the same reply row and differ only in the mail's item id, so
  // a difference in the flag can come only from the mail.
  struct Case {
    const char* what;
    int item;
    const char* received;  // ReceiveItemList row
    bool card;             // the card reveal, else the equipment reveal
    bool skip;
  };
  const char* card = R"(["0","1","12345","3","0","0","0","1","0"])";
  const char* equip = R"(["0","1","0","3","2","2","1","1","0"])";
  const std::vector<Case> rows = {
      {"card", kCard, card, true, false},
      {"card 2012", kSkipCard, card, true, true},
      {"equipment", kEquip, equip, false, false},
      {"equipment 1112", kSkipEquip, equip, false, true},
  };
  for (const Case& r : rows) {
    SCOPED_TRACE(r.what);
    // A reveal left open by the previous row would fail the check that only the expected one is
    // shown, so both are closed first.
    cm()->SetShown(eCtrl::PopupCardGet, false);
    cm()->SetShown(eCtrl::PopupEquipGet, false);
    pm()->SetCurPanel(eKVTPanel::Home);
    tw.RunFrames(3);
    Open({{7, r.item}});
    server.AnswerJson("ReceiveMail", TestGameServer::Envelope(47000000, 0, 0,
                                                              std::string(R"({"ReceiveItemList":[)") + r.received + "]}"));
    ASSERT_TRUE(mail()->OnClickMailGet(7));
    ASSERT_TRUE(RunUntilIdle());
    tw.RunFrame();
    auto* cardReveal = cm()->GetCtrl<KVTCtrlPopupCardGet>(eCtrl::PopupCardGet);
    auto* equipReveal = cm()->GetCtrl<KVTCtrlPopupEquipGet>(eCtrl::PopupEquipGet);
    ASSERT_NE(cardReveal, nullptr);
    ASSERT_NE(equipReveal, nullptr);
    EXPECT_EQ(cm()->IsShown(eCtrl::PopupCardGet), r.card);
    EXPECT_EQ(cm()->IsShown(eCtrl::PopupEquipGet), !r.card);
    EXPECT_EQ((r.card ? cardReveal->bSkipEffect : equipReveal->bSkipEffect), r.skip);
    EXPECT_EQ(Row(7), nullptr);
  }
}

TEST_F(Mailbox, ARewardBoxMailOpensTheBoxAndAsksTheListAgain) {
  Open({{5, kBox}});
  // The received row names 9103 and 23, the potion's id and type, so what the box holds differs
  // from the item of the mail itself.
  server.AnswerJson("ReceiveMail", TestGameServer::Envelope(47000000, 0, 0,
                                                            R"({"ReceiveItemList":[["9103","23","0","0","0","0","0","2","0"]]})"));
  const size_t lists = server.Count("MailList");
  ASSERT_TRUE(mail()->OnClickMailGet(5));
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(cm()->IsShown(eCtrl::PopupEventBox3D));
  // One more request than before the tap: the list is fetched again, and only once.
  EXPECT_EQ(server.Count("MailList"), lists + 1);
}

// A receipt may have reached the server, so a failed one is never posted again and its reply
// never comes: the row is free again, and the next try's reply is applied once.
TEST_F(Mailbox, ALostReceiptFreesTheRowForAnotherTry) {
  Open({{2, kPotion}, {3, kPotion}});
  server.Answer("ReceiveMail", ServerReply::Fail());
  ASSERT_TRUE(mail()->OnClickMailGet(2));
  // The failure arrives some frames later, so the wait is for the pending state to clear. Running
  // on until idle then gives a repeated post the time to show up in the count.
  ASSERT_TRUE(RunUntil([&] { return mail()->m_Msg.state == 0; }));
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(server.Count("ReceiveMail"), 1u);  // not posted again
  // The index goes back to -1 together with the state, so no row is left marked as the one being
  // received.
  EXPECT_EQ(mail()->m_Msg.idx, -1);
  ASSERT_NE(Row(2), nullptr);

  server.AnswerJson("ReceiveMail", TestGameServer::Envelope(47000000, 0, 0,
                                                            R"({"ReceiveItemList":[["9103","23","0","0","0","0","0","1","0"]]})"));
  // Drops any toast of the failed try, so the single toast expected below stands for the one reply
  // that was applied.
  trace.clear();
  ASSERT_TRUE(mail()->OnClickMailGet(2));
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(3);
  EXPECT_EQ(Ids("ReceiveMail", "MailID"), (std::vector<int>{2, 2}));
  EXPECT_EQ(Row(2), nullptr);
  EXPECT_NE(Row(3), nullptr);
  EXPECT_EQ(Toasts().size(), 1u);
  EXPECT_EQ(mail()->m_Msg.state, 0);
  // Nothing stays pending for a reply that is still to come.
  EXPECT_TRUE(mail()->OnClickMailGet(3));
  // Checked before any frame runs, while the request for mail 3 is still out, so the index names
  // the row that is waiting.
  EXPECT_EQ(mail()->m_Msg.idx, 3);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(Row(3), nullptr);
}

TEST_F(Mailbox, ReceiveAllMovesOnPastALostReceipt) {
  Open({{2, kPotion}, {3, kPotion}});
  // The replies are used in order: mail 2 gets the failure and mail 3 the item. If the lost
  // receipt were sent again, the ids would read 2, 2 and mail 2 would take the reply meant for
  // mail 3.
  server.AnswerSequence("ReceiveMail",
                        {ServerReply::Fail(),
                         ServerReply::Json(TestGameServer::Envelope(
                             47000000, 0, 0, R"({"ReceiveItemList":[["9103","23","0","0","0","0","0","1","0"]]})"))});
  mail()->OnClickGetAll();
  ASSERT_TRUE(RunUntil([&] { return !mail()->m_bLockControls; }));
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(Ids("ReceiveMail", "MailID"), (std::vector<int>{2, 3}));
  EXPECT_NE(Row(2), nullptr);
  EXPECT_EQ(Row(3), nullptr);
}

}  // namespace
}  // namespace kvt::test
