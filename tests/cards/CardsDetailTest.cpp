// The detail popup on the card screen: rename, lock, sale, training state and countdown, the
// grade and level texts, and the refresh after a reply waiting for the next opening.
#include "CardsFixture.h"
#include "cards/KVTDetailSlotDialog.h"
#include "club/KVTCtrlAbiltySlider.h"
#include "club/KVTCtrlField.h"
#include "engine/World.h"
#include "shell/KVTListCompanions.h"

namespace kvt::test {
namespace {

// Stands in for a slot dialog: records each opening and shows itself.
class FakeSlotDialog : public KVTCtrl, public KVTDetailSlotDialog {
 public:
  // Openings are only appended and never cleared, so the tests compare running totals, and the
  // last entry is the newest opening.
  std::vector<Opening> openings;
  void OpenFromDetail(const Opening& opening) override {
    openings.push_back(opening);
    // Showing itself matters as much as the record: the refresh after a reply opens again only a
    // dialog that is active, so a hidden fake would not be picked.
    sceneObject()->SetActive(true);
  }
};

// Helpers for driving the popup through its scene paths and reading what it shows. The cases start
// from a login, open a screen, and then either tap real buttons or send the popup the click
// message directly.
class CardsDetailTest : public CardsFixture {
 protected:
  // Paths start at the popup's root object: the page's parts lie under "Detail/", while "btnExit"
  // and "collider" sit directly below the root.
  engine::SceneObject* Part(const std::string& path) { return detail()->sceneObject()->Find(path); }
  std::string Label(engine::Ref<engine::ui::TextLabel>& label) { return Utf8(label->text); }
  void TapDetail(const std::string& path) { TapObj(Part(path)); }
  // Logs in with the cards, the first one's columns replaced as given (column, value).
  void LoginPatched(const std::vector<CardRow>& cards, const std::vector<std::pair<int, int>>& columns) {
    nlohmann::json reply = nlohmann::json::parse(Roster(WithSquad(cards)));
    // Row 0 is the first card given. The values go in as strings, although the callers pass them
    // as integers.
    for (const auto& [column, value] : columns) reply["PlayerList"][0][column] = std::to_string(value);
    LoginWithReply(reply.dump());
  }
  // k is the ability's index: 0 attack, 1 defense, 5 technique, 7 goalkeeping in the cases below.
  KVTCtrlAbiltySlider* Gauge(int k) { return detail()->m_ctrlSliderAbility[static_cast<size_t>(k)].Get(); }
  std::string Text(const engine::Ref<engine::ui::TextLabel>& label) { return Utf8(label->text); }
  // A fake dialog put into that slot of the control manager.
  FakeSlotDialog* PutDialog(eCtrl slot) {
    // Filled inside the Build callback, which captures it by reference, and used right after Build
    // returns.
    FakeSlotDialog* dialog = nullptr;
    tw.world().Build([&] {
      dialog = tw->CreateObject("Fake", cm()->sceneObject())->AddComponent<FakeSlotDialog>();
    });
    // Hidden at first, so that an active fake means that the popup has opened it.
    dialog->sceneObject()->SetActive(false);
    // The popup finds its slot dialogs through this list, so whatever was in the slot is replaced
    // for the rest of the test.
    cm()->m_ctrlList[static_cast<size_t>(slot)] = dialog;
    return dialog;
  }
  std::string LastSound() {
    const auto& played = tw->audio().InterfaceSounds();
    // An empty history gives an empty string, since back() on an empty list would be undefined.
    return played.empty() ? std::string{} : played.back().clip;
  }
};

// Zero gives no text at all, a gain gets a plus sign, and a loss keeps its own minus. Both
// non-empty forms have one decimal and end in "[-]".
TEST(DetailBonus, TextsByValue) {
  EXPECT_EQ(engine::text::ToUtf8(KVTCtrlPopupDetail::BonusText(0.0f)), "");
  EXPECT_EQ(engine::text::ToUtf8(KVTCtrlPopupDetail::BonusText(3.5f)), "+3.5[-]");
  EXPECT_EQ(engine::text::ToUtf8(KVTCtrlPopupDetail::BonusText(-2.0f)), "-2.0[-]");
}

TEST(DetailBonus, GaugeMaximum) {
  using A = std::array<float, 8>;
  struct Case {
    A base, bonus;
    int maximum;
  } cases[] = {
      {{-1, -2, -3, -4, -5, -6, -7, -8}, {}, 15},               // all totals below 0
      {{10, 20, 0, 0, 0, 0, 0, 0}, {3.5f, -2, 0, 0, 0, 0, 0, 0}, 33},  // largest total 18
      {{17.9f, 0, 0, 0, 0, 0, 0, 0}, {}, 32},                    // integer part
      {{10, 0, 0, 0, 0, 0, 0, 0}, {9.5f, 0, 0, 0, 0, 0, 0, 0}, 34},    // base + bonus
  };
  // The expected maximum also serves as the failure message; the four values differ, so it
  // identifies the case.
  for (const Case& c : cases) EXPECT_EQ(KVTCtrlPopupDetail::AbilityMaximum(c.base, c.bonus), c.maximum) << c.maximum;
}

// A camp that raises attack and lowers technique (row 1008): the gauges, their bonus texts and
// colours, and the socket pips of the empty slots (open socket 0 shows empty pips, -1 none).
TEST_F(CardsDetailTest, AbilityGaugesWithTheSlotBonuses) {
  // Base abilities start at column 40, so gauge 0 reads column 40 and gauge 5 column 45. The
  // camps' socket columns are four apart (61, 65, 69) and the equipment's six apart (21, 27, 33).
  LoginPatched({{2601, 1000, 3, 0, 10, 30, 1, 0, 10102, 1}},
               {{40, 10}, {45, 20}, {58, 1008}, {59, 3}, {60, 2}, {61, 1}, {65, -1}, {69, 0},  // camps 1 (used), 2, 3
                {21, -1}, {27, 0}, {33, 0}});                                                 // equipment sockets
  OpenCards();
  // Opening the card screen already fills the popup with the first card, so no tap is needed.
  ASSERT_EQ(detail()->PlayerID(), 2601);
  // Attack 10 + 3 + 0.5 x socket 1; technique 20 - 2; the maximum is 18 + 15.
  struct Row {
    int k;
    const char* value;
    const char* bonus;
    // Whether the third label's object is shown, which is expected only where there is a bonus.
    bool third;
    // Slider positions as fractions of the common maximum 33. The base bar ends at the lower of
    // the two values and the change bar at the higher, so the gap between them is the bonus.
    // Attack goes from 10 to 13.5, drawn as 13; technique falls from 20 to 18, so there 18 is the
    // base bar.
    float base, change;
  } rows[] = {
      {0, "10.0", "+3.5[-]", true, 10.0f / 33, 13.0f / 33},
      {5, "20.0", "-2.0[-]", true, 18.0f / 33, 20.0f / 33},
      {1, "0.0", "", false, 0, 0},
      {2, "0.0", "", false, 0, 0},
  };
  for (const Row& r : rows) {
    KVTCtrlAbiltySlider* gauge = Gauge(r.k);
    EXPECT_EQ(Text(gauge->m_lblContent1), r.value) << r.k;
    EXPECT_EQ(Text(gauge->m_lblContent2), r.bonus) << r.k;
    EXPECT_EQ(gauge->m_lblContent3->sceneObject()->IsActive(), r.third) << r.k;
    EXPECT_NEAR(gauge->m_sliderBase->value(), r.base, 1e-4) << r.k;
    // Without a bonus the change slider's value is left unchecked.
    if (r.third) {
      EXPECT_NEAR(gauge->m_sliderChange->value(), r.change, 1e-4) << r.k;
    }
  }
  // The colour is read from the image on the third label's object, not from the label itself. The
  // two channels checked per gauge are enough to tell a gain from a loss.
  const auto colour = [&](int k) { return Gauge(k)->m_lblContent3->sceneObject()->GetComponent<engine::ui::SheetImage>()->color; };
  EXPECT_FLOAT_EQ(colour(0).r, 0.7f);
  EXPECT_FLOAT_EQ(colour(0).b, 0.0f);
  EXPECT_FLOAT_EQ(colour(5).g, 0.58f);
  EXPECT_FLOAT_EQ(colour(5).b, 1.0f);
  // A whole row is switched through the gauge's parent, so the check looks there and not at the
  // gauge.
  EXPECT_TRUE(Gauge(1)->sceneObject()->parent()->IsActive()) << "defense row for a field player";
  EXPECT_FALSE(Gauge(7)->sceneObject()->parent()->IsActive()) << "no goalkeeping row";

  // Pips: shown pips (of grade B's 2) and filled pips per slot.
  const auto pips = [](KVTCtrlProgressIcon* icon) {
    // A hidden icon is reported apart from an empty one: "hidden" means no pips are drawn, "2/0"
    // means two places with none filled.
    if (!icon->sceneObject()->IsActive()) return std::string("hidden");
    int back = 0, fill = 0;
    // Each active flag adds 0 or 1, so the sums count the visible pips.
    for (auto& b : icon->m_sprProgressBack) back += b->sceneObject()->IsActive();
    for (auto& f : icon->m_sprProgress) fill += f->sceneObject()->IsActive();
    return std::to_string(back) + "/" + std::to_string(fill);
  };
  // This camp has a socket value of 1, yet its icon is hidden, because the pips are only for empty
  // slots.
  EXPECT_EQ(pips(detail()->m_ctrlTrainingSokectIcon[0].Get()), "hidden") << "a used camp slot";
  EXPECT_EQ(pips(detail()->m_ctrlTrainingSokectIcon[1].Get()), "hidden") << "socket -1";
  EXPECT_EQ(pips(detail()->m_ctrlTrainingSokectIcon[2].Get()), "2/0") << "socket 0";
  // Equipment follows the same rule as the camps: socket -1 hides the icon and socket 0 shows
  // empty pips.
  EXPECT_EQ(pips(detail()->m_ctrlItemSokectIcon[0].Get()), "hidden");
  EXPECT_EQ(pips(detail()->m_ctrlItemSokectIcon[1].Get()), "2/0");
  // String row ("item", 0): the upper wear slot's name.
  ASSERT_FALSE(dm()->GetString(u"item", 0).empty());
  EXPECT_EQ(Text(detail()->m_lblItemSlotName[0]), "[929292]" + Utf8(dm()->GetString(u"item", 0)) + "[-]");
}

TEST_F(CardsDetailTest, GoalkeeperShowsGoalkeepingAndNoTactics) {
  // The tenth value of a card row is the position: 0 makes this card a goalkeeper, while the field
  // players in these tests have 1.
  Login({{2651, 1000, 3, 0, 10, 30, 1, 0, 10101, 0}});
  OpenCards();
  ASSERT_EQ(detail()->PlayerID(), 2651);
  EXPECT_FALSE(Gauge(1)->sceneObject()->parent()->IsActive());
  EXPECT_TRUE(Gauge(7)->sceneObject()->parent()->IsActive());
  EXPECT_FALSE(detail()->m_btnTactics->isEnabled());
}

TEST_F(CardsDetailTest, ProfileAndHistory) {
  std::vector<std::pair<int, int>> history;
  // Each history column holds its own number, so a label's text names the columns it was built
  // from.
  for (int column = 70; column <= 81; ++column) history.push_back({column, column});
  LoginPatched({{2701, 1000, 3, 0, 10, 30, 1, 0, 10102, 1}}, history);
  OpenCards();
  // The player table's row 10102.
  EXPECT_EQ(Text(detail()->m_lblHeight), "188 cm");
  EXPECT_EQ(Text(detail()->m_lblWeight), "94 kg");
  EXPECT_EQ(Text(detail()->m_lblNo), "No.13");
  EXPECT_EQ(Text(detail()->m_lblAge), "22");
  // Season first, total second: league goals, assists, matches, then the world ranking's.
  const char* expected[] = {"74/71", "75/72", "73/70", "80/77", "81/78", "79/76"};
  // "74/71" therefore means season goals from column 74 and total goals from column 71. In all six
  // labels the season column lies three after its total.
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(Text(detail()->m_lblHistory[i]), expected[i]) << i;
  EXPECT_FALSE(detail()->m_objHistory->IsActive());
  detail()->sceneObject()->Send("OnClickCard", {}, false);
  EXPECT_TRUE(detail()->m_objHistory->IsActive());
  detail()->sceneObject()->Send("OnClickCard", {}, false);
  EXPECT_FALSE(detail()->m_objHistory->IsActive());
  // A third toggle leaves the history open, so the opening that follows has something to hide.
  detail()->sceneObject()->Send("OnClickCard", {}, false);
  detail()->SetDetailData(CardOf(2701), 0);
  EXPECT_FALSE(detail()->m_objHistory->IsActive()) << "every opening hides the history";
}

// The slot taps reach the slot dialogs through their control slots, with the card, the index
// and the opener; a missing dialog does nothing.
TEST_F(CardsDetailTest, SlotTapsOpenTheSlotDialogs) {
  // The second card differs in its second value, 999 in place of 1000, which makes it the card in
  // a camp that is refused at the end.
  Login({{2801}, {2802, 999}});
  OpenCards();
  ASSERT_EQ(detail()->PlayerID(), 2801);
  TapDetail("Detail/FieldSkill/Grid/1");  // no dialog yet, and the background does nothing
  FakeSlotDialog* skill = PutDialog(eCtrl::PopupSkillDesc);
  FakeSlotDialog* camps = PutDialog(eCtrl::PopupTraining);
  TapDetail("Detail/FieldSkill/Grid/1");
  EXPECT_TRUE(skill->openings.empty()) << "the skill slot's background opens nothing";
  // The message goes straight to the popup with the slot index, in place of a tap on the icon
  // inside the slot.
  detail()->sceneObject()->Send("OnClickSkillItem", 1, false);
  ASSERT_EQ(skill->openings.size(), 1u);
  EXPECT_EQ(skill->openings[0].playerID, 2801);
  EXPECT_EQ(skill->openings[0].index, 1);
  EXPECT_EQ(skill->openings[0].opener, detail()->sceneObject());
  // The popup keeps the tapped index, and the details opened again after a reply must use the same
  // one.
  EXPECT_EQ(detail()->m_iSelectedSocketIndex, 1);

  FakeSlotDialog* trade = PutDialog(eCtrl::PopupTrade);
  TapDetail("Detail/btnTrade");
  ASSERT_EQ(trade->openings.size(), 1u);
  // The trade dialog gets the popup's own card object, not the card in the list.
  EXPECT_EQ(trade->openings[0].card, detail()->m_fpCardDetail.Get());

  TapDetail("Detail/FieldTraining/Grid/2");
  ASSERT_EQ(camps->openings.size(), 1u) << "a reserve card chooses a camp";
  EXPECT_EQ(camps->openings[0].index, 2);
  camps->sceneObject()->SetActive(false);

  KVTCardManager::m_bChangedLineup = true;
  trace.clear();
  TapDetail("Detail/FieldTraining/Grid/0");
  // The flag is static and would outlive this test. It is reset before the next assertion, which
  // could leave the test early, and before the camp card's tap, which has to be refused for its
  // own reason.
  KVTCardManager::m_bChangedLineup = false;
  ASSERT_FALSE(dm()->GetClientMessage(80).empty()) << "string row (clientMsg, 80)";
  EXPECT_TRUE(Toasted(Msg(80))) << "an unsaved lineup";
  detail()->SetDetailData(CardOf(2802), 0);
  trace.clear();
  TapDetail("Detail/FieldTraining/Grid/0");
  EXPECT_TRUE(Toasted(Msg(u"onlyReserve"))) << "a card in a camp";
  // Neither refused tap reached the dialog: the count is still the one from the reserve card.
  EXPECT_EQ(camps->openings.size(), 1u);
}

// After a reply the refresh routine plays its sound, toasts, and opens again the slot dialog
// that is shown (skill details before equipment details before training details).
TEST_F(CardsDetailTest, RefreshByReplyKind) {
  Login({{2901}});
  OpenCards();
  FakeSlotDialog* skill = PutDialog(eCtrl::PopupSkillDesc);
  FakeSlotDialog* item = PutDialog(eCtrl::PopupItemDesc);
  // Leaves the equipment dialog shown at index 2, so each refresh in the loop has a dialog to open
  // again.
  detail()->sceneObject()->Send("OnClickEquipItem", 2, false);
  ASSERT_EQ(item->openings.size(), 1u);
  struct Case {
    eKVTMessage kind;
    // For SocketEnhance 0 is success and 1 is failure, and the sound and toast follow from it.
    int param;
    std::string sound;
    // An empty sound or toast means that none may appear, not that it goes unchecked.
    std::string toast;
  } cases[] = {
      {eKVTMessage::ChangePlayerSkill, -1, "SE_Success", Msg(u"complete")},
      {eKVTMessage::SocketExpansion, -1, "SE_Success", Msg(u"complete")},
      {eKVTMessage::SocketEnhance, 0, "SE_Success", "toast: " + Utf8(dm()->GetString(u"label", u"socketEnchanceSuccess"))},
      {eKVTMessage::SocketEnhance, 1, "SE_Fail", "toast: " + Utf8(dm()->GetString(u"label", u"socketEnchanceFailed"))},
      {eKVTMessage::SocketRemove, -1, "", "toast: " + Utf8(engine::text::Format(dm()->GetClientMessage(u"delete"), dm()->GetString(u"label", u"socket")))},
      {eKVTMessage::PlayerUpgradeEquipment, 0, "", ""},
  };
  // Starts at 1, from the tap above, and grows by one per case, so the six cases end at 7.
  size_t reopened = item->openings.size();
  for (const Case& c : cases) {
    const size_t sounds = tw->audio().InterfaceSounds().size();
    // A new sound is detected by the history growing, which needs room left below its limit.
    ASSERT_LT(sounds, engine::AudioLibrary::kHistory);
    trace.clear();
    // The order matters: the routine starts and gets two frames to reach its wait, the opening
    // releases it, and two more frames let it play, toast and open the dialog.
    ws()->StartRoutine(detail()->OnUpdatePopupData(c.kind, c.param), "R");
    tw.RunFrames(2);
    detail()->SetDetailData(CardOf(2901), 0);
    tw.RunFrames(2);
    EXPECT_EQ(tw->audio().InterfaceSounds().size(), sounds + (c.sound.empty() ? 0 : 1)) << static_cast<int>(c.kind);
    if (!c.sound.empty()) {
      EXPECT_EQ(LastSound(), c.sound) << static_cast<int>(c.kind);
    }
    EXPECT_EQ(Toasts(), c.toast.empty() ? 0 : 1) << static_cast<int>(c.kind);
    if (!c.toast.empty()) {
      EXPECT_TRUE(Toasted(c.toast)) << c.toast;
    }
    ASSERT_EQ(item->openings.size(), ++reopened) << "the shown equipment details open again";
    EXPECT_EQ(item->openings.back().index, 2);
  }
  ASSERT_TRUE(RunUntilReceived("MissionTutorialClear", 1));
  // Now both dialogs are shown. The refresh may open just one, so the skill count goes from 1 to 2
  // and the equipment count stays.
  detail()->sceneObject()->Send("OnClickSkillItem", 0, false);
  ws()->StartRoutine(detail()->OnUpdatePopupData(eKVTMessage::SocketExpansion, -1), "R");
  tw.RunFrames(1);
  detail()->SetDetailData(CardOf(2901), 0);
  tw.RunFrames(2);
  EXPECT_EQ(skill->openings.size(), 2u) << "the skill details come first";
  EXPECT_EQ(item->openings.size(), reopened);
}

// A refused lock: the club data is read again and the popup shows the server's lock.
TEST_F(CardsDetailTest, RefusedLockShowsTheServersLock) {
  Login({{3001}});
  OpenCards();
  // The 1 in the envelope is the refusal. Both answers are set up before the tap, so the refused
  // lock and the read that follows it find them ready.
  server.AnswerJson("LockPlayerCard", TestGameServer::Envelope(*TestGameServer::CodeOf("LockPlayerCard"), 1));
  server.AnswerJson("MyClubData", ClubDataReply(server, WithSquad({{3001}})));  // still unlocked
  const size_t reads = server.Count("MyClubData");
  TapDetail("Detail/btnLock");
  // The popup changes its lock before the server has answered, so a refusal has something to take
  // back.
  EXPECT_EQ(detail()->m_iLock, 1) << "shown at once";
  ASSERT_TRUE(RunUntilReceived("MyClubData", reads + 1));
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(3);
  EXPECT_EQ(detail()->m_iLock, 0);
  // Button 0 locks and button 1 unlocks; exactly one of them shows, following m_iLock.
  EXPECT_TRUE(detail()->m_btnLock[0]->IsActive());
  EXPECT_FALSE(detail()->m_btnLock[1]->IsActive());
}

// From the squad screen the popup opens in kind 1 with its exit, which hides it.
TEST_F(CardsDetailTest, SquadScreenOpensTheDetail) {
  Login({{3101}});
  OpenSquad();
  // The first tap only selects the card as the squad screen's source player; the selected card's
  // own detail button then opens the popup.
  TapObj(ListCard(3101)->sceneObject());
  ASSERT_EQ(KVTPanelSquad::m_srcPlayer.Get(), ListCard(3101));
  TapObj(ListCard(3101)->m_btnDetail.Get());
  ASSERT_TRUE(detail()->IsShown());
  EXPECT_EQ(detail()->PlayerID(), 3101);
  EXPECT_EQ(detail()->m_panelKind, 1);
  EXPECT_TRUE(detail()->m_btnExit->IsActive());
  EXPECT_FALSE(detail()->m_btnTrade->sceneObject()->IsActive()) << "trade only on the card screen";
  TapDetail("btnExit");
  EXPECT_FALSE(detail()->IsShown());
}

TEST_F(CardsDetailTest, OpeningShowsGradeLevelAndLock) {
  // The first card is at the top in both respects, grade S and level 30 of 30. The second is grade
  // D with 480 of the 500 EXP it needs, and the 1 in its eighth value locks it.
  Login({{2001, 1000, 5, 0, 30, 30}, {2002, 1000, 1, 0, 10, 30, 1, 1, 0, 1, 480}});
  OpenCards();
  ASSERT_EQ(detail()->PlayerID(), 2001);
  EXPECT_EQ(Label(detail()->m_lblGradeExp), "MAX") << "grade S needs nothing";
  EXPECT_FLOAT_EQ(detail()->m_ctrlSliderGrade->value(), 1.0f);
  EXPECT_EQ(Label(detail()->m_lblLevel), "30/30");
  EXPECT_EQ(Label(detail()->m_lblLevelExp), "MAX");
  EXPECT_FALSE(detail()->m_btnExit->IsActive()) << "no exit on the card screen";
  EXPECT_TRUE(detail()->m_btnLock[0]->IsActive());
  EXPECT_FALSE(detail()->m_btnLock[1]->IsActive());
  TapCard(2002);
  EXPECT_EQ(Label(detail()->m_lblGradeExp), "480/500");
  EXPECT_TRUE(detail()->m_btnLock[1]->IsActive()) << "a locked card shows the unlock button";
  ASSERT_TRUE(RunUntilReceived("MissionTutorialClear", 1));
  ASSERT_TRUE(RunUntilIdle());
  // The popup has opened for two cards by now. Waiting until idle gives a second request time to
  // show up before the count is taken.
  EXPECT_EQ(server.Count("MissionTutorialClear"), 1u) << "mission 5009 once per run";
}

TEST_F(CardsDetailTest, RenameSendsTheCheckedNameOnly) {
  Login({{2101}});
  OpenCards();
  const size_t before = server.Count("ChangePlayerName");
  // One name for each rule: a space at the start, two spaces in a row, and a forbidden character.
  for (const char16_t* bad : {u" Leading", u"Two  spaces", u"Bad<char"}) {
    detail()->m_inpName->SetValue(bad);
    TapDetail("Detail/btnNameChange");
  }
  tw.RunFrames(3);
  // The count is compared after a few frames, so a request sent with a delay would be noticed too.
  EXPECT_EQ(server.Count("ChangePlayerName"), before);
  detail()->m_inpName->SetValue(u"Nova");
  TapDetail("Detail/btnNameChange");
  ASSERT_TRUE(RunUntilReceived("ChangePlayerName", before + 1));
  const auto sent = server.Received("ChangePlayerName").back();
  EXPECT_EQ(Sent(sent, "PlayerID"), "2101");
  EXPECT_EQ(Sent(sent, "ChangePlayerName"), "Nova");
}

TEST_F(CardsDetailTest, LockThenSellAtOnceIsRefused) {
  Login({{2201}});
  OpenCards();
  TapDetail("Detail/btnLock");
  ASSERT_TRUE(RunUntilReceived("LockPlayerCard", 1));
  EXPECT_EQ(Sent(server.Received("LockPlayerCard").back(), "Locking"), "1");
  trace.clear();
  TapDetail("Detail/btnSell");
  tw.RunFrames(3);
  EXPECT_FALSE(cm()->IsActivePopup()) << "the new lock refuses the sale before the server's refresh";
}

TEST_F(CardsDetailTest, SaleAsksThenSells) {
  Login({{2301, 1000, 4}, {2302, 1000, 3}});
  OpenCards();
  TapDetail("Detail/btnSell");
  ASSERT_TRUE(cm()->IsActivePopup());
  // The confirmation is answered directly. The handle tells the popup which of its questions was
  // accepted.
  detail()->OnPopupOK(KVTCtrlPopupDetail::kSellHandle);
  ASSERT_TRUE(RunUntilReceived("SellPlayerCard", 1));
  EXPECT_EQ(Sent(server.Received("SellPlayerCard").back(), "PlayerID"), "2301");
}

TEST_F(CardsDetailTest, DetachIntoAFullStorageSendsNothing) {
  Login({{2401}});
  OpenCards();
  // The login's club record: storage count and capacity.
  ASSERT_GE(club()->GetClubCabinetCount(), 0);
  // Sets the stored count equal to the capacity, which makes the storage full. The club record
  // holds its fields as text, hence the conversion.
  club()->m_cMyClubInfo.SetText(static_cast<int32_t>(eKVTMSGClubInfo::CabinetCount), engine::text::FromUtf8(std::to_string(club()->GetClubCabinetMaxCount())));
  trace.clear();
  detail()->sceneObject()->Send("OnClickEquipDetach", 1, false);
  tw.RunFrames(3);
  EXPECT_EQ(server.Count("DetachEquipment"), 0u);
  // The refusal is still announced, with a single toast.
  EXPECT_EQ(Toasts(), 1);
}

TEST_F(CardsDetailTest, CountdownText) {
  // 3661 seconds are 1 hour, 1 minute and 1 second. Hours are not padded, minutes and seconds take
  // two digits, and a negative time counts as 0.
  EXPECT_EQ(Utf8(KVTCtrlPopupDetail::CountdownText(3661)), "<1:01:01>");
  EXPECT_EQ(Utf8(KVTCtrlPopupDetail::CountdownText(59)), "<0:00:59>");
  EXPECT_EQ(Utf8(KVTCtrlPopupDetail::CountdownText(-5)), "<0:00:00>");
}

// Several refresh routines wait for the next opening, which releases all of them.
TEST_F(CardsDetailTest, RefreshWaitsForTheNextOpening) {
  Login({{2501}});
  OpenCards();
  engine::SceneObject* host = ws()->sceneObject();
  auto* hostComp = ws();
  // The routines run on the server component, not on the popup, and both are waiting when the
  // opening comes.
  hostComp->StartRoutine(detail()->OnUpdatePopupData(eKVTMessage::SocketExpansion, -1), "A");
  hostComp->StartRoutine(detail()->OnUpdatePopupData(eKVTMessage::SocketEnhance, 1), "B");
  (void)host;
  trace.clear();
  tw.RunFrames(5);
  EXPECT_EQ(Toasts(), 0) << "nothing before the popup is redrawn";
  // One opening must release both routines: the toast of the socket expansion and that of the
  // failed enhancement are each expected.
  detail()->SetDetailData(CardOf(2501), 0);
  tw.RunFrames(3);
  EXPECT_TRUE(Toasted(Msg(u"complete")));
  EXPECT_TRUE(Toasted("toast: " + Utf8(dm()->GetString(u"label", u"socketEnchanceFailed"))));
}

}  // namespace
}  // namespace kvt::test

namespace kvt::test {
namespace {

// Kind 2 (the in-match squad popup) shows the tactics page alone; a goalkeeper closes the popup.
TEST_F(CardsDetailTest, LiveKindShowsTacticsOnlyAndClosesForAGoalkeeper) {
  Login({{3301, 1000, 3, 0, 10, 30, 1, 0, 0, 1}, {3302, 1000, 3, 0, 10, 30, 1, 0, 0, 0}});
  OpenSquad();
  detail()->SetDetailData(ListCard(3301), 2);
  ASSERT_TRUE(detail()->IsShown());
  EXPECT_TRUE(detail()->m_IsLivePanel);
  EXPECT_TRUE(detail()->m_ctrlTactics->IsActive());
  EXPECT_FALSE(detail()->m_ctrlDetail->IsActive());
  EXPECT_TRUE(detail()->m_btnApply->IsActive());
  EXPECT_TRUE(Part("collider")->IsActive());
  // The popup is still open for the field player here, so this opening has to close it rather than
  // merely fail to show it.
  detail()->SetDetailData(ListCard(3302), 2);
  EXPECT_FALSE(detail()->IsShown()) << "no private tactics for a goalkeeper";
  // Going from kind 2 to kind 1 must undo every switch of the live layout: the page, the apply
  // button and the collider.
  detail()->SetDetailData(ListCard(3301), 1);
  EXPECT_TRUE(detail()->m_ctrlDetail->IsActive());
  EXPECT_FALSE(detail()->m_btnApply->IsActive());
  EXPECT_FALSE(Part("collider")->IsActive());
}

}  // namespace
}  // namespace kvt::test

namespace kvt::test {
namespace {

// An unbound card, or one whose index is outside the club list, leaves the popup as it was.
TEST_F(CardsDetailTest, OpeningWithoutARecordChangesNothing) {
  Login({{3401, 1000, 4}, {3402}});
  OpenCards();
  ASSERT_EQ(detail()->PlayerID(), 3401) << "the first card, of grade A";
  // The grade text is kept along with the ID, so an opening that redraws the labels before it
  // gives up would be caught.
  const std::string grade = Text(detail()->m_lblGrade);
  detail()->SetDetailData(nullptr, 0);
  KVTCtrlCard* other = CardOf(3402);
  // A negative index would become a huge size in the cast below.
  ASSERT_GE(other->GetIndex(), 0);
  // Shrinking the list to the card's index leaves that index one past the end: with index 1, only
  // entry 0 remains. The card object itself stays alive and keeps its index.
  club()->m_cMyPlayerList.cPlayer.resize(static_cast<size_t>(other->GetIndex()));
  detail()->SetDetailData(other, 0);
  EXPECT_EQ(detail()->PlayerID(), 3401);
  EXPECT_EQ(Text(detail()->m_lblGrade), grade);
  EXPECT_TRUE(detail()->IsShown());
}

}  // namespace
}  // namespace kvt::test
