// The skill, socket and training dialogs of the detail popup: socket prices and effect texts,
// the skill type and lines, the skill change, the camp list, immediate prices and the details.
#include <functional>

#include "CardsFixture.h"
#include "cards/slots/KVTCtrlPopupSkillDesc.h"
#include "cards/slots/KVTCtrlPopupSocketInfo.h"
#include "cards/slots/KVTCtrlPopupTraining.h"
#include "economy/events/KVTCtrlBuffDesc.h"
#include "economy/events/KVTCtrlPopupBuffDisplay.h"
#include "economy/shop/KVTCtrlPopupPriceGP.h"
#include "shell/KVTCtrlList.h"

namespace kvt::test {
namespace {

using kvt::cards::eKVTSocketType;
using C = eKVTMSGPlayer;

// Drives the dialogs directly on a logged-in card screen. A test calls Open, writes skill, camp or
// socket values into the club's record of a card, opens a dialog with the detail popup as its
// opener, and then checks labels and buttons or calls a handler and inspects the request the
// server received. The dialogs read the record when they are opened, so values have to be written
// before SetPopup. Running camps also depend on the static KVTCardManager::m_fLastUpdateTime, and
// purchases on the club's GP.
class CardsSlotDialogsTest : public CardsFixture {
 protected:
  KVTCtrlPopupSocketInfo* socket() { return cm()->GetCtrl<KVTCtrlPopupSocketInfo>(eCtrl::PopupSocketInfo); }
  KVTCtrlPopupSkillDesc* skill() { return cm()->GetCtrl<KVTCtrlPopupSkillDesc>(eCtrl::PopupSkillDesc); }
  KVTCtrlPopupTraining* camps() { return cm()->GetCtrl<KVTCtrlPopupTraining>(eCtrl::PopupTraining); }
  KVTCtrlPopupTrainingDesc* trainingDesc() { return cm()->GetCtrl<KVTCtrlPopupTrainingDesc>(eCtrl::PopupTrainingDesc); }
  // Hands out the club's own record, not a copy: what a test sets here is what a dialog shows when
  // it is next opened for that id.
  std::shared_ptr<CPlayer> Record(int id) { return club()->GetPlayerbyPlayerID(id); }
  // Logs in with the given cards plus a squad and opens the card screen. The GP balance is patched
  // into column 18 of ClubInfo as a string before the login, so the client reads it like any other
  // server value.
  void Open(const std::vector<CardRow>& cards, int gp = 100) {
    nlohmann::json reply = nlohmann::json::parse(Roster(WithSquad(cards)));
    reply["ClubInfo"][18] = std::to_string(gp);
    LoginWithReply(reply.dump());
    OpenCards();
  }
  // Replaces the whole inventory with one stack of item 101, the socket item. With count 0 the
  // entry is still there, so that case tests an empty stack rather than a missing item.
  void HoldSocketItems(int count) {
    CInventory item;
    item.SetInt(eKVTMSGInventory::InventoryItemID, 101);
    item.SetInt(eKVTMSGInventory::InventoryItemCount, count);
    club()->m_listInven = std::vector<CInventory>{item};
  }
  std::string Text(const char16_t* category, const char16_t* key) { return Utf8(dm()->GetString(category, key)); }
};

// The price goes by the current level (0 costs 30,000, 1 costs 70,000, 4 costs 200,000), while the
// grade sets the highest level: grade 3 stops at 2, grade 5 at 5. Grades outside the range, such
// as 7 and -1, read MAX with the button disabled even at level 0.
TEST_F(CardsSlotDialogsTest, SocketDialogPriceByGradeAndLevel) {
  Open({{9001, 1000, 3}});
  struct Case {
    int grade, level;
    std::string cost;
    bool enabled;
  } cases[] = {
      {3, 2, "MAX", false}, {3, 1, "70,000SP", true}, {3, 0, "30,000SP", true}, {5, 4, "200,000SP", true},
      {5, 5, "MAX", false}, {6, 6, "MAX", false},      {7, 0, "MAX", false},     {-1, 0, "MAX", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.grade << "/" << c.level);
    // The arguments are socket type, card id, grade, level, slot index and card type. Grade and
    // level come from the caller, so the cases can go beyond what card 9001, a grade 3 card,
    // really has.
    socket()->SetSocketInfo(eKVTSocketType::Skill, 9001, c.grade, c.level, 0, 1);
    EXPECT_TRUE(socket()->IsShown());
    EXPECT_EQ(Utf8(socket()->m_lblCost->text), c.cost);
    EXPECT_EQ(socket()->m_btnSocketEnhance->isEnabled(), c.enabled);
  }
  EXPECT_EQ(KVTCtrlPopupSocketInfo::EnhancePrice(6), 0) << "no level past the price table";
}

// The bonus is level times factor: at level 3 a hero card (type 2) gets 3 x 1.0 = 3.0 and the
// others 3 x 0.5 = 1.5. Text and factor are chosen separately, as types 11 and 12 use the hero
// wording with the lower factor.
TEST_F(CardsSlotDialogsTest, SocketEffectTextByCardType) {
  Open({{9001, 1000, 3}});
  struct Case {
    int cardType;
    const char16_t* key;
    float factor, bonus;
  } cases[] = {
      {2, u"socketEffects_Hero", 1.0f, 3.0f},
      {1, u"socketEffects", 0.5f, 1.5f},
      {11, u"socketEffects_Hero", 0.5f, 1.5f},
      {12, u"socketEffects_Hero", 0.5f, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cardType);
    socket()->SetSocketInfo(eKVTSocketType::Item, 9001, 5, 3, 0, c.cardType);
    EXPECT_EQ(Utf8(socket()->m_lblEffects->text), Utf8(engine::text::Format(dm()->GetString(u"label", c.key), 3, c.factor, c.bonus)));
  }
}

// Both buttons end in OnPopupOK and are told apart by the handle. Enhancing keeps the dialog open
// for a further step, while removing closes it at once, before the server has answered.
TEST_F(CardsSlotDialogsTest, RemoveClosesEnhanceStaysOpen) {
  Open({{9001, 1000, 3}});
  socket()->SetSocketInfo(eKVTSocketType::Training, 9001, 3, 1, 2, 1);
  socket()->OnPopupOK(KVTCtrlPopupSocketInfo::kEnhanceHandle);
  EXPECT_TRUE(socket()->IsShown());
  ASSERT_TRUE(RunUntilReceived("SocketEnhance", 1));
  const ServerRequest enhance = server.Received("SocketEnhance").back();
  EXPECT_EQ(Sent(enhance, "PlayerID"), "9001");
  EXPECT_EQ(Sent(enhance, "SocketType"), "2");
  EXPECT_EQ(Sent(enhance, "SocketIndex"), "2");
  // Lets the enhance exchange finish, so that the removal starts with no request outstanding.
  RunUntilIdle();
  socket()->OnPopupOK(KVTCtrlPopupSocketInfo::kRemoveHandle);
  EXPECT_FALSE(socket()->IsShown());
  ASSERT_TRUE(RunUntilReceived("SocketRemove", 1));
}

TEST_F(CardsSlotDialogsTest, SkillTypeLinesAndPrice) {
  Open({{9001, 1000, 3}});
  auto r = Record(9001);
  r->SetInt(C::Skill1, 205);
  r->SetInt(C::SkillLevel1, 2);
  r->SetInt(C::SkillSocket1, -1);
  r->SetInt(C::Skill2, 999);  // no such skill: every value 0
  r->SetInt(C::SkillLevel2, 3);
  // The last argument is the slot counted from 0, so 0 reads Skill1, SkillLevel1 and SkillSocket1,
  // and 1 reads the fields ending in 2.
  skill()->SetPopup(detail()->sceneObject(), 9001, 0);
  EXPECT_EQ(Utf8(skill()->m_lblType->text), Text(u"skill", u"type2"));
  const std::string pass = Utf8(dm()->GetString(u"ability", 3));
  EXPECT_NE(Utf8(skill()->m_lblContent1->text).find(pass + " +6.0"), std::string::npos) << Utf8(skill()->m_lblContent1->text);
  EXPECT_EQ(Utf8(skill()->m_lblContent2->text), "10 GP");
  skill()->SetPopup(detail()->sceneObject(), 9001, 1);
  EXPECT_EQ(Utf8(skill()->m_lblContent1->text), "") << "a skill without values shows no lines";
}

// Socket value -1 means the slot has no socket yet, whereas 0 is an open socket at level 0. That
// is why three items don't bring up the button in the third case.
TEST_F(CardsSlotDialogsTest, ExpansionOnlyWithoutSocketAndWithTheItem) {
  Open({{9001, 1000, 3}});
  auto r = Record(9001);
  r->SetInt(C::Skill1, 101);
  struct Case {
    int socket, items;
    bool shown;
  } cases[] = {{-1, 1, true}, {-1, 0, false}, {0, 3, false}, {2, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.socket << "/" << c.items);
    r->SetInt(C::SkillSocket1, c.socket);
    HoldSocketItems(c.items);
    skill()->SetPopup(detail()->sceneObject(), 9001, 0);
    EXPECT_EQ(skill()->m_btnSocketExpantion->IsActive(), c.shown);
  }
  HoldSocketItems(2);
  skill()->OnPopupOK(KVTCtrlPopupSkillDesc::kExpansionHandle);
  ASSERT_TRUE(RunUntilReceived("SocketExpansion", 1));
  // Skill sockets are sent as type 1; training sockets go out as type 2.
  EXPECT_EQ(Sent(server.Received("SocketExpansion").back(), "SocketType"), "1");
}

// The limit is inclusive: 9 GP raises a popup and sends nothing, 10 GP sends the change.
// OnClickChange is the step behind the pay-GP confirmation and reads the balance on each call, so
// the new GP counts without the dialog being reopened.
TEST_F(CardsSlotDialogsTest, SkillChangeNeedsTenGP) {
  Open({{9001, 1000, 3}}, 9);
  Record(9001)->SetInt(C::Skill3, 101);
  skill()->SetPopup(detail()->sceneObject(), 9001, 2);
  skill()->sceneObject()->Send("OnClickChange", {}, false);
  tw.RunFrames(3);
  EXPECT_EQ(server.Count("ChangePlayerSkill"), 0u);
  EXPECT_TRUE(cm()->IsActivePopup());
  club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::GP, 10);
  skill()->sceneObject()->Send("OnClickChange", {}, false);
  ASSERT_TRUE(RunUntilReceived("ChangePlayerSkill", 1));
  const ServerRequest sent = server.Received("ChangePlayerSkill").back();
  EXPECT_EQ(Sent(sent, "PlayerID"), "9001");
  // The slot is sent counted from 0, so Skill3 goes out as 2.
  EXPECT_EQ(Sent(sent, "ChangeSkillSlot"), "2");
}

// The detail popup's refresh opens the skill dialog again, which refreshes the socket dialog.
TEST_F(CardsSlotDialogsTest, RefreshReopensTheDialogAndTheSocketDialog) {
  Open({{9001, 1000, 3}});
  auto r = Record(9001);
  r->SetInt(C::Skill1, 101);
  r->SetInt(C::SkillSocket1, 1);
  detail()->sceneObject()->Send("OnClickSkillItem", engine::CallArg(0), false);
  ASSERT_TRUE(skill()->IsShown());
  skill()->OnClickSocketInfo();
  // Socket level 1 on a grade 3 card. Raising the record to level 2 below reaches that grade's
  // limit, which is why the refreshed dialog must read MAX.
  EXPECT_EQ(Utf8(socket()->m_lblCost->text), "70,000SP");
  r->SetInt(C::SkillSocket1, 2);
  // The refresh runs as a routine over several frames. The frames before the flag is cleared let
  // it start, and those after it let it go on to reopen the dialogs, so the new price is checked
  // only at the end.
  detail()->StartRoutine(detail()->OnUpdatePopupData(eKVTMessage::SocketEnhance, 0), "OnUpdatePopupData");
  tw.RunFrames(2);
  detail()->m_bIsUpdating = false;  // the card redrawn
  tw.RunFrames(2);
  EXPECT_EQ(Utf8(socket()->m_lblCost->text), "MAX");
  skill()->OnClickExit();
  EXPECT_FALSE(socket()->IsShown()) << "the socket dialog closes with its opener";
}

// ---------------------------------------------------------------- training

TEST_F(CardsSlotDialogsTest, CampListLeavesOutTheOtherSlotsCamps) {
  Open({{9001, 1000, 3}});
  auto r = Record(9001);
  r->SetInt(C::TrainingCamp1, 1002);
  r->SetInt(C::TrainingCamp2, 1005);
  struct Case {
    int slot;
    bool has1002, has1005;
  } cases[] = {{0, true, false}, {1, false, true}, {2, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    camps()->SetPopup(detail()->sceneObject(), 9001, c.slot);
    tw.RunFrames(2);
    const KVTCtrlList* list = camps()->m_ctrlView.Get();
    EXPECT_EQ(list->GetListItem(1002) != nullptr, c.has1002);
    EXPECT_EQ(list->GetListItem(1005) != nullptr, c.has1005);
    EXPECT_NE(list->GetListItem(1000), nullptr);
    EXPECT_FALSE(camps()->m_btnStart->isEnabled()) << "enabled only by a row tap";
    camps()->OnClickExit();
  }
}

TEST_F(CardsSlotDialogsTest, StartSendsTheCampAndSlot) {
  Open({{9001, 1000, 3}});
  camps()->SetPopup(detail()->sceneObject(), 9001, 1);
  tw.RunFrames(2);
  // Without a chosen row the handler returns with the dialog still open. The same call after the
  // row tap closes it and sends the request.
  camps()->OnPopupOK(0);  // no camp chosen: nothing
  EXPECT_TRUE(camps()->IsShown());
  TapObj(camps()->m_ctrlView->GetListItem(1003));
  EXPECT_EQ(camps()->m_iSelectedNation, 1003);
  EXPECT_TRUE(camps()->m_btnStart->isEnabled());
  // Apply only asks for confirmation; the OnPopupOK call that follows stands for the user's yes.
  camps()->OnClickApply();
  EXPECT_TRUE(cm()->IsActivePopup());
  camps()->OnPopupOK(0);
  EXPECT_FALSE(camps()->IsShown());
  ASSERT_TRUE(RunUntilReceived("TrainingCamp", 1));
  const ServerRequest sent = server.Received("TrainingCamp").back();
  EXPECT_EQ(Sent(sent, "PlayerID"), "9001");
  EXPECT_EQ(Sent(sent, "TrainingCamp"), "1003");
  EXPECT_EQ(Sent(sent, "TrainingCampSlot"), "1");
}

// The price goes by whole hours left, in steps: 59 minutes is 0 hours and costs 6, one hour costs
// 9, and 4 hours up to a second short of 6 cost 24. From 24 hours on the result is 0, meaning no
// offer rather than a free one. A negative rest is priced like less than an hour.
TEST(TrainingImmediatePrice, ByWholeHoursLeft) {
  struct Case {
    int seconds, gp;
  } cases[] = {{59 * 60, 6}, {3600, 9}, {14400, 24}, {6 * 3600 - 1, 24}, {23 * 3600 + 59 * 60, 49}, {86400, 0}, {-5, 6}};
  for (const Case& c : cases) EXPECT_EQ(KVTCtrlPopupTrainingDesc::ImmediateGP(c.seconds), c.gp) << c.seconds;
}

TEST_F(CardsSlotDialogsTest, RunningSlotPriceIsComputedAgainAtBuy) {
  Open({{9001, 999, 3}}, 20);
  auto r = Record(9001);
  r->SetInt(C::TrainingCamp1, 1004);
  const double now = tw->time().time;
  // The time left is this value less the seconds since m_fLastUpdateTime. The 600 s above four
  // hours keep the few frames run here from slipping into the three-hour price.
  r->SetInt(C::TrainingCampCool, 4 * 3600 + 600);
  KVTCardManager::m_fLastUpdateTime = static_cast<float>(now);
  // The last argument is the card's position: 999 for a card in the training camp, 1000 for one in
  // reserve.
  trainingDesc()->SetPopup(detail()->sceneObject(), 9001, 0, 999);
  EXPECT_EQ(Utf8(trainingDesc()->m_lblContent2->text), "24 GP");
  EXPECT_EQ(Utf8(trainingDesc()->m_lblContent1->text), Text(u"player", u"training") + "...");
  EXPECT_TRUE(trainingDesc()->m_btnImmediately->IsActive());
  EXPECT_FALSE(trainingDesc()->m_btnReTraining->IsActive());
  trainingDesc()->OnPopupImmediately();
  tw.RunFrames(3);
  EXPECT_EQ(server.Count("TrainingCampEarlyComplete"), 0u) << "20 GP is short of 24";
  trainingDesc()->SetPopup(detail()->sceneObject(), 9001, 0, 999);
  // Moving the last update back an hour leaves 3 h 10 min. The dialog was opened before this at 24
  // GP, more than the 20 held, so the request can go out only if the handler works out the price
  // afresh.
  KVTCardManager::m_fLastUpdateTime = static_cast<float>(now - 3600);  // a whole hour has passed
  trainingDesc()->OnPopupImmediately();
  ASSERT_TRUE(RunUntilReceived("TrainingCampEarlyComplete", 1));
  EXPECT_EQ(Sent(server.Received("TrainingCampEarlyComplete").back(), "PlayerID"), "9001");
}

TEST_F(CardsSlotDialogsTest, DaylongCampOffersNoImmediateCompletion) {
  Open({{9001, 999, 3}}, 100);
  auto r = Record(9001);
  r->SetInt(C::TrainingCamp1, 1004);
  // The extra 30 s keep the rest at or above 24 hours while the frames run, where the price is 0
  // and no immediate completion is offered.
  r->SetInt(C::TrainingCampCool, 24 * 3600 + 30);
  KVTCardManager::m_fLastUpdateTime = static_cast<float>(tw->time().time);
  trainingDesc()->SetPopup(detail()->sceneObject(), 9001, 0, 999);
  EXPECT_EQ(Utf8(trainingDesc()->m_lblContent2->text), "");
  EXPECT_FALSE(trainingDesc()->m_btnImmediately->GetComponent<engine::ui::ImageSwapButton>()->isEnabled());
  // Called past the disabled button: the handler itself must refuse too, although 100 GP are at
  // hand.
  trainingDesc()->OnPopupImmediately();
  tw.RunFrames(3);
  EXPECT_EQ(server.Count("TrainingCampEarlyComplete"), 0u);
}

TEST_F(CardsSlotDialogsTest, DoneSlotShowsItsEffectAndReTraining) {
  Open({{9001, 1000, 3}}, 100);
  auto r = Record(9001);
  r->SetInt(C::TrainingCamp2, 1000);  // raises ability 3 (dribble), lowers 2 (defense)
  // The Ad field holds the raise and the Pn field the fall: 4 becomes +4.0 and 2 becomes -2.0.
  r->SetInt(C::TrainingCampAd2, 4);
  r->SetInt(C::TrainingCampPn2, 2);
  r->SetInt(C::TrainingCampSocket2, -1);
  trainingDesc()->SetPopup(detail()->sceneObject(), 9001, 1, 1000);
  const std::string lines = Utf8(trainingDesc()->m_lblContent1->text);
  // The ability texts are keyed from 0, so abilities 2 and 3 are found under 1 and 2. The lines
  // follow the order of the abilities, which puts the fall before the raise here.
  EXPECT_EQ(lines, Utf8(dm()->GetString(u"ability", 1)) + " -2.0\n" + Utf8(dm()->GetString(u"ability", 2)) + " +4.0");
  EXPECT_EQ(Utf8(trainingDesc()->m_lblContent2Title->text), Text(u"label", u"retrainingCost"));
  EXPECT_EQ(Utf8(trainingDesc()->m_lblContent2->text), "30 GP");
  EXPECT_TRUE(trainingDesc()->m_btnReTraining->IsActive());
  trainingDesc()->OnPopupReTraining();
  EXPECT_FALSE(trainingDesc()->IsShown());
  EXPECT_TRUE(camps()->IsShown()) << "re-training opens the camp choice of the slot";
  EXPECT_EQ(camps()->m_slot, 1);
}

// ---------------------------------------------------------------- the pay-GP confirmation

// Each slot dialog's GP operation opens the confirmation with its cost and the balance before
// and after; Buy sends the dialog's request, or is disabled when the GP falls short.
TEST_F(CardsSlotDialogsTest, PayGPConfirmationShowsTheCostAndBuySendsTheRequest) {
  // 25 GP covers the skill change (10, leaving 15) and the completion (24, leaving 1) but not the
  // re-training (30, shown as -5 in red). Two cards are needed because 9001 is still in camp while
  // 9002 has a finished slot.
  Open({{9001, 999, 3}, {9002, 1000, 3}}, 25);
  auto r = Record(9001);
  r->SetInt(C::Skill2, 101);
  r->SetInt(C::TrainingCamp1, 1004);
  r->SetInt(C::TrainingCampCool, 4 * 3600 + 600);  // in camp, 4 whole hours left
  Record(9002)->SetInt(C::TrainingCamp2, 1000);    // a done slot: its raise and fall
  Record(9002)->SetInt(C::TrainingCampAd2, 4);
  Record(9002)->SetInt(C::TrainingCampPn2, 2);
  KVTCardManager::m_fLastUpdateTime = static_cast<float>(tw->time().time);
  auto* confirm = cm()->GetCtrl<KVTCtrlPopupPriceGP>(eCtrl::PopupPriceGP);
  ASSERT_NE(confirm, nullptr);
  const std::string gp = Text(u"item", u"GP");
  struct Case {
    const char* what;
    // Opens the dialog and returns the button to tap, so the lookup happens after SetPopup has
    // filled the dialog.
    std::function<engine::SceneObject*()> open;  // the dialog, its GP button tapped
    std::string price, balance;
    bool buy;
    // The request awaited after Buy, with one field and its value; left empty where Buy is
    // disabled and nothing is sent.
    std::string request, field, value;
  } cases[] = {
      {"skill change",
       [&] {
         skill()->SetPopup(detail()->sceneObject(), 9001, 1);
         return skill()->sceneObject()->Find("btnSkillReset");
       },
       "10 GP", "25 " + gp + "\n[ffffff]15[-] " + gp, true, "ChangePlayerSkill", "ChangeSkillSlot", "1"},
      {"immediate completion",
       [&] {
         trainingDesc()->SetPopup(detail()->sceneObject(), 9001, 0, 999);
         return trainingDesc()->m_btnImmediately.Get();
       },
       "24 GP", "25 " + gp + "\n[ffffff]1[-] " + gp, true, "TrainingCampEarlyComplete", "PlayerID", "9001"},
      {"re-training", 
       [&] {
         trainingDesc()->SetPopup(detail()->sceneObject(), 9002, 1, 1000);
         return trainingDesc()->m_btnReTraining.Get();
       },
       "30 GP", "25 " + gp + "\n[ff0000]-5[-] " + gp, false, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TapObj(c.open());
    ASSERT_TRUE(confirm->IsShown());
    EXPECT_EQ(Utf8(confirm->m_lblPriceGP->text), c.price);
    // The balance before the purchase is 25 in each case, so the expected texts count on the
    // replies to earlier purchases leaving the club's GP unchanged.
    EXPECT_EQ(Utf8(confirm->m_lblContent2->text), c.balance);
    EXPECT_EQ(confirm->m_btnBuy->isEnabled(), c.buy);
    if (c.buy) {
      TapObj(confirm->m_btnBuy->sceneObject());
      EXPECT_FALSE(confirm->IsShown());
      ASSERT_TRUE(RunUntilReceived(c.request, 1));
      EXPECT_EQ(Sent(server.Received(c.request).back(), c.field), c.value);
      // The reply has to be handled before the next case opens its dialog, or a late refresh could
      // fall into it.
      ASSERT_TRUE(RunUntilIdle());
    } else {
      confirm->OnClickExit();
    }
    // A dialog may or may not have closed during the purchase, so each is closed only if it still
    // shows.
    if (skill()->IsShown()) skill()->OnClickExit();
    if (trainingDesc()->IsShown()) trainingDesc()->OnClickExit();
    tw.RunFrames(2);
  }
}

// With the SocketEnhance buff running, the skill dialog and the training details of a slot with
// an open socket raise its notice (kind 8, 0.5 s) on the hidden buff overlay when they open.
TEST_F(CardsSlotDialogsTest, OpeningASocketedSlotRaisesTheSocketEnhanceNotice) {
  Open({{9001, 1000, 3}});
  auto r = Record(9001);
  r->SetInt(C::Skill1, 101);
  r->SetInt(C::SkillSocket1, 1);
  r->SetInt(C::TrainingCamp1, 1000);
  r->SetInt(C::TrainingCampSocket1, 2);
  CBuffEventInfo buff;
  buff.SetInt(eKVTMSGBuffEventInfo::BuffEventID, 8);
  buff.SetInt(eKVTMSGBuffEventInfo::BuffEventCool, 3600);
  CBuffEventInfoList buffs;
  buffs.cBuffEventInfo.push_back(buff);
  // The count is kept beside the vector and has to be set by hand to match it.
  buffs.nCount = 1;
  club()->m_cBuffList = buffs;
  auto* overlay = cm()->GetCtrl<KVTCtrlPopupBuffDisplay>(eCtrl::PopupBuffDisplay);
  ASSERT_NE(overlay, nullptr);
  const struct {
    const char* what;
    std::function<void()> open, close;
  } cases[] = {
      {"skill dialog", [&] { skill()->SetPopup(detail()->sceneObject(), 9001, 0); }, [&] { skill()->OnClickExit(); }},
      {"training details", [&] { trainingDesc()->SetPopup(detail()->sceneObject(), 9001, 0, 1000); },
       [&] { trainingDesc()->OnClickExit(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // An overlay still visible from the case before would let the next one pass without raising a
    // notice of its own.
    tw.RunSeconds(4.0f);  // any earlier notice over, the overlay hidden again
    ASSERT_FALSE(overlay->sceneObject()->IsActive());
    c.open();
    // No frame is run by the test between opening and this check, so the notice must be raised
    // within SetPopup itself.
    KVTCtrlBuffDesc* notice = overlay->GetNotice(8);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(overlay->sceneObject()->IsActive());
    EXPECT_TRUE(notice->sceneObject()->IsActive());
    // The tolerance allows for one frame already taken off the 0.5 s, plus a little for float
    // rounding.
    EXPECT_NEAR(notice->m_delayTime, 0.5f, kFrame + 1e-4f);  // its first step may have run
    c.close();
  }
}

}  // namespace
}  // namespace kvt::test
