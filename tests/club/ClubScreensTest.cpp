// The club screens over the local game server: club creation (name check, pages, starter deck,
// the tutorial answer), the club-manage screen's tabs, the information tab and the rename popup,
// the facility rows with their countdown and upgrade dialog, and the level-up popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/KVTCardManager.h"
#include "club/KVTClubHooks.h"
#include "club/KVTCtrlCard.h"
#include "club/KVTCtrlItemClubSocial.h"
#include "club/KVTCtrlMyInfo.h"
#include "club/KVTCtrlPopupChangeClubName.h"
#include "club/KVTCtrlPopupLevelup.h"
#include "club/KVTCtrlPopupSocialDesc.h"
#include "club/KVTPanelClub.h"
#include "club/KVTPanelCreateClub.h"
#include "data/KVTFile.h"
#include "data/KVTGlobal.h"
#include "engine/ui/HitBox.h"
#include "engine/ui/ToggleSwitch.h"
#include "server/KVTAccountRequests.h"
#include "server/ServerFixture.h"

namespace kvt::test {
namespace {

using engine::text::ToUtf8;

// Id put into each record made by Club(); the level-up test uses kClubID + 1 as a different club.
constexpr int kClubID = 1234;

// Club level rows of these tests: {level, stamina, condition cool-down, exp, facility limit}.
const sDataClubLevel kLevels[] = {
    {1, 30, 600, 150, 6}, {9, 40, 560, 3000, 12}, {10, 41, 556, 3600, 12}, {11, 42, 552, 4200, 14}};
// Facility rows: {level, proceeds, price, seconds}.
const sDataSocial kSocialRows[] = {{0, 0, 0, 0}, {1, 750, 1000, 720}, {2, 1000, 2000, 840}, {3, 1250, 12500, 3725}};

// Fixture for the club screens. A test stores a record with Hold, opens a panel with Show, calls
// the click handlers directly and then compares the widgets and what the local server received.
// Server counts and the trace add up over a test, so the tests take a count before a step or clear
// the trace.
class ClubScreens : public ServerFixture {
 protected:
  ClubScreens() {
    kvt::server::RegisterAccountRoutes();
    // Both tables are emptied before the small ones go in, so a level missing from them really has
    // no row. Tests depend on this: club level 50 and facility level 4 must not be found.
    dm()->m_mapClubLevel.Clear();
    for (const sDataClubLevel& row : kLevels) dm()->m_mapClubLevel.Set(row.iLevel, row);
    dm()->m_mapSocial.Clear();
    for (const sDataSocial& row : kSocialRows) dm()->m_mapSocial.Set(row.iLevel, row);
  }

  // A club record of the test club: level, SP and the three facilities' {level, cool, success}.
  CClubInfo Club(int level, int sp = 0, std::array<std::array<int, 3>, 3> socials = {}) {
    // Facility columns lie in a row from SocialSponser on, three to a facility, so field c of
    // facility k is at offset 3 * k + c; the second facility's cool-down (k = 1, c = 1) is at
    // offset 4. Facilities left out are zero.
    CClubInfo info;
    info.SetInt(eKVTMSGClubInfo::ID, kClubID);
    info.SetText(eKVTMSGClubInfo::Name, u"Test FC");
    info.SetInt(eKVTMSGClubInfo::Level, level);
    info.SetInt(eKVTMSGClubInfo::SP, sp);
    for (int k = 0; k < 3; ++k)
      for (int c = 0; c < 3; ++c)
        info.SetInt(static_cast<int>(eKVTMSGClubInfo::SocialSponser) + 3 * k + c, socials[static_cast<size_t>(k)][static_cast<size_t>(c)]);
    return info;
  }
  void Hold(const CClubInfo& info) { club()->ReplaceMyClub(info); }
  void Show(eKVTPanel panel) {
    // The frames after the switch let the panel open and fill its widgets before a test reads
    // them.
    pm()->SetCurPanel(panel);
    tw.RunFrames(3);
  }
  KVTPanelCreateClub* create() { return pm()->GetPanel<KVTPanelCreateClub>(eKVTPanel::CreateClub); }
  KVTPanelClub* clubScreen() { return pm()->GetPanel<KVTPanelClub>(eKVTPanel::ClubManage); }
  KVTCtrlMyInfo* info() { return clubScreen()->m_ctrlMyInfo.Get(); }
  // The decrypted data of the last request of that kind ("" when none).
  std::string LastData(const std::string& kind) {
    // No request gives a marker text, a request without data gives an empty one, so a failed
    // comparison shows which of the two happened.
    const std::vector<ServerRequest> got = server.Received(kind);
    return got.empty() ? std::string("<none>") : got.back().data.value_or("");
  }
  std::string ClientMessage(const char16_t* key) { return Utf8(dm()->GetClientMessage(key)); }
  std::string ClientMessage(int n) { return Utf8(dm()->GetClientMessage(n)); }
};

// ---------------------------------------------------------------- club creation

TEST_F(ClubScreens, NameCheckOutcomes) {
  server.AddClubName("Taken FC", 77);
  struct Case {
    const char16_t* typed;
    size_t requests;        // DuplicateClubName requests it sends
    bool nextEnabled;       // afterwards
    const char* input;      // the input afterwards
    int toast;              // client message shown, -1 for none
  };
  // The first four names are stopped on the client and cost no request; the last two reach the
  // server, and its answer decides about Next. The free name has to stay last, since the code
  // after the loop starts from an enabled Next.
  const Case cases[] = {
      {u"", 0, false, "", -1},                    // empty: fails without a message
      {u" Lead", 0, false, " Lead", 16},          // a leading space
      {u"Two  Spaces", 0, false, "Two  Spaces", 16},
      {u"fool FC", 0, false, "(*｀д´) FC", 1},     // masked by the word filter, not sent
      {u"Taken FC", 1, false, "Taken FC", -1},    // taken: Next stays disabled
      {u"Free FC", 1, true, "Free FC", -1},
  };
  Show(eKVTPanel::CreateClub);
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.typed));
    trace.clear();
    // Passing through x makes the name a change in each case, also for the empty first one, so
    // Next must be disabled by the typing and not be left over from the row before.
    create()->m_inpClubName->SetValue(u"x");
    create()->m_inpClubName->SetValue(c.typed);
    EXPECT_FALSE(create()->m_btnNext->isEnabled());
    // The server's count runs on over the cases, so the difference is compared.
    const size_t before = server.Count("DuplicateClubName");
    create()->OnClickCheckDuplicate();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(server.Count("DuplicateClubName") - before, c.requests);
    EXPECT_EQ(create()->m_btnNext->isEnabled(), c.nextEnabled);
    // The check button is the reverse of Next: a name can be checked again until it has passed.
    EXPECT_EQ(create()->m_btnComfirmName->isEnabled(), !c.nextEnabled);
    EXPECT_EQ(Utf8(create()->m_inpClubName->value()), c.input);
    if (c.toast >= 0) {
      EXPECT_EQ(Toasts(), std::vector<std::string>{ClientMessage(c.toast)});
    }
  }
  // Typing after a successful check disables Next until the new name is checked.
  create()->m_inpClubName->Insert(u"!");
  EXPECT_FALSE(create()->m_btnNext->isEnabled());
  EXPECT_TRUE(create()->m_btnComfirmName->isEnabled());
}

TEST_F(ClubScreens, PagesRunFromNameToTutorialQuestion) {
  Show(eKVTPanel::CreateClub);
  KVTPanelCreateClub* s = create();
  auto shown = [&] {
    std::vector<bool> out;
    for (auto& page : s->m_trmPage) out.push_back(page->IsActive());
    return out;
  };
  // The mark is read from the toggle group rather than from the screen, and a group with no toggle
  // on gives "none" instead of a null access.
  auto mark = [] {
    engine::ui::ToggleSwitch* on = engine::ui::ToggleSwitch::FindOnInGroup(KVTPanelCreateClub::kPageIndicator);
    return on ? on->sceneObject()->name() : std::string("none");
  };
  struct Step {
    std::vector<bool> pages;
    bool nextShown;
    const char* mark;
  };
  // Four pages share three marks, so the last page keeps btnTab3. Next is hidden from the third
  // page on; the loop calls its handler directly and can still move on.
  const Step steps[] = {
      {{true, false, false, false}, true, "btnTab1"},
      {{false, true, false, false}, true, "btnTab2"},
      {{false, false, true, false}, false, "btnTab3"},
      {{false, false, false, true}, false, "btnTab3"},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    if (i > 0) s->OnClickNext();
    EXPECT_EQ(s->m_curPage, static_cast<int>(i));
    EXPECT_EQ(shown(), steps[i].pages);
    EXPECT_EQ(s->m_btnNext->sceneObject()->IsActive(), steps[i].nextShown);
    EXPECT_EQ(mark(), steps[i].mark);
  }
  s->OnClickNext();  // past the last page: stays
  EXPECT_EQ(s->m_curPage, 3);
  // Paging leaves deck set 1 chosen without a call to OnClickSet.
  EXPECT_EQ(s->m_nStarterDeckSet, 1);
}

TEST_F(ClubScreens, StarterDeckShowsAtMostSixAceCardsAndDropsThemWhenHidden) {
  const std::vector<sDataStarter> shipped = dm()->GetStarterAceCard();
  // Stops here when no ace is shipped, because the licence index below is taken modulo the size of
  // this list.
  ASSERT_FALSE(shipped.empty());
  for (int extra = 0; extra < 6; ++extra)  // eight or more ace cards in all
    dm()->m_mapStarter.Set(900 + extra, sDataStarter{900 + extra, 1, shipped[static_cast<size_t>(extra) % shipped.size()].iLicense, 1, 30});
  ASSERT_GT(dm()->GetStarterAceCard().size(), 6u);
  // The card manager's object is put into the world and given a frame before the screen opens, so
  // it is ready when the deck page makes its cards.
  tw.world().Build([&] { tw->CreateObject(KVTCardManager::kTypeName)->AddComponent<KVTCardManager>(); });
  tw.RunFrame();
  Show(eKVTPanel::CreateClub);
  create()->OnClickNext();
  tw.RunFrame();
  // Read again after the extra rows went in, so that position k of the list matches anchor k.
  const std::vector<sDataStarter> aces = dm()->GetStarterAceCard();
  for (size_t k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    engine::SceneObject* anchor = create()->m_trmCardPos[k].Get();
    ASSERT_EQ(anchor->children().size(), 1u);
    const engine::SceneObject* card = anchor->children().front().get();
    EXPECT_EQ(card->name(), "100000");
    EXPECT_TRUE(card->IsActive());
    EXPECT_FLOAT_EQ(card->transform().localScale.x, 0.7f);
    EXPECT_FLOAT_EQ(card->transform().localScale.y, 0.7f);
    EXPECT_FLOAT_EQ(card->transform().localScale.z, 1.0f);
    // A detail card of the ace, which no touch reaches.
    const KVTCtrlCard* preview = card->GetComponent<KVTCtrlCard>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetDisCardType(), eDisplayCardType::Detail);
    EXPECT_EQ(preview->GetLicense(), aces[k].iLicense);
    // The grade follows from the licence by integer division: a licence of 50001 would give 5.
    EXPECT_EQ(preview->GetGrade(), aces[k].iLicense / 10000);
    EXPECT_EQ(preview->GetName(), KVTGlobal::GetRealPlayerCardName(u"", aces[k].iLicense));
    ASSERT_NE(preview->m_lblName.Get(), nullptr);
    EXPECT_EQ(preview->m_lblName->text, KVTGlobal::GetRealPlayerCardName(u"", aces[k].iLicense));
    ASSERT_NE(card->GetComponent<engine::ui::HitBox>(), nullptr);
    EXPECT_FALSE(card->GetComponent<engine::ui::HitBox>()->enabled());
  }
  // Leaving the panel must remove the previews; cards left behind would still hang on their
  // anchors at the next visit, where one child per anchor is expected.
  pm()->SetCurPanel(eKVTPanel::Home);
  tw.RunFrames(3);
  for (auto& anchor : create()->m_trmCardPos) EXPECT_TRUE(anchor->children().empty());
}

// Two tries come first that must send nothing: a name without a deck, then deck 2 without a name.
// That deck choice stays in force, which is why both later requests carry DeckSet 2.
TEST_F(ClubScreens, TheTutorialAnswerIsWrittenThenTheClubIsCreated) {
  KVTWebServer::SetAccount(u"guest-1");
  Show(eKVTPanel::CreateClub);
  KVTPanelCreateClub* s = create();
  // Nothing is sent without a deck or without a name.
  s->m_inpClubName->SetValue(u"Road FC");
  s->OnClickCreateClub();
  s->OnClickSet(2);
  s->m_inpClubName->SetValue(u"");
  s->OnClickCreateClub();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(server.Count("CreateClub"), 0u);

  struct Case {
    bool tutorial;
    const char* file;
  };
  const Case cases[] = {{true, "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"}, {false, "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tutorial);
    server.Answer("CreateClub", ServerReply::Json(TestGameServer::Envelope(KVTMessageTable::Code(eKVTMessage::CreateClub), 1)));
    // Filled with the opposite of the expected file, so the zeros or ones found in it must come
    // from the answer just given.
    KVTTutorialManager::inst()->StageClear.fill(c.tutorial ? 1 : 0);
    s->m_inpClubName->SetValue(u"Road FC");
    const size_t before = server.Count("CreateClub");
    if (c.tutorial) s->OnClickCheckOK(); else s->OnClickCheckNO();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(ToUtf8(KVTFile::Read(u"Tutorial.inl").value_or(u"<missing>")), c.file);
    ASSERT_EQ(server.Count("CreateClub"), before + 1);
    const ServerRequest sent = server.Received("CreateClub").back();
    EXPECT_EQ(sent.Field("ClubName"), "Road FC");
    EXPECT_EQ(sent.Field("DeckSet"), "2");
  }
}

// ---------------------------------------------------------------- the club-manage screen

TEST_F(ClubScreens, GuidedEntryOpensItsTabAndKeepsItForLaterVisits) {
  Hold(Club(1));
  auto onTab = [] {
    engine::ui::ToggleSwitch* on = engine::ui::ToggleSwitch::FindOnInGroup(KVTPanelClub::kTabGroup);
    return on ? on->sceneObject()->name() : std::string("none");
  };
  Show(eKVTPanel::ClubManage);
  EXPECT_EQ(clubScreen()->m_iCurrentMainTab, 0);
  EXPECT_TRUE(clubScreen()->m_ctrlMyInfo->sceneObject()->IsActive());
  EXPECT_TRUE(clubScreen()->m_helpRoot->IsActive());

  Show(eKVTPanel::Home);
  // Called from Home, this both switches to the club screen and picks tab 2. Tabs count from 0, so
  // the toggle that goes on is btnTab3.
  clubScreen()->SetGuideEnter(2);
  EXPECT_EQ(pm()->GetCurPanel(), eKVTPanel::ClubManage);
  tw.RunFrames(3);
  EXPECT_EQ(clubScreen()->m_iCurrentMainTab, 2);
  EXPECT_EQ(onTab(), "btnTab3");
  EXPECT_TRUE(clubScreen()->m_ctrlInven->sceneObject()->IsActive());
  EXPECT_FALSE(clubScreen()->m_ctrlMyInfo->sceneObject()->IsActive());
  // The help root was shown with the information tab and goes away with it.
  EXPECT_FALSE(clubScreen()->m_helpRoot->IsActive());

  // A refreshed club record keeps the tab; a later visit opens the guided tab again.
  clubScreen()->OnClickTab(1);
  Hold(Club(2));
  tw.RunFrames(3);
  EXPECT_EQ(clubScreen()->m_iCurrentMainTab, 1);
  Show(eKVTPanel::Home);
  Show(eKVTPanel::ClubManage);
  EXPECT_EQ(clubScreen()->m_iCurrentMainTab, 2);
  EXPECT_EQ(onTab(), "btnTab3");
}

TEST_F(ClubScreens, InformationTabShowsTheHeldClub) {
  // Level 9 matters for the bar: its row asks for 3000 exp, so 1500 gives 0.5.
  CClubInfo c = Club(9);
  c.SetText(eKVTMSGClubInfo::CreateTime, u"2026-12-01");
  c.SetInt(eKVTMSGClubInfo::HP, 12345);
  c.SetInt(eKVTMSGClubInfo::Exp, 1500);
  c.SetInt(eKVTMSGClubInfo::ChangeClubName, 1);
  c.SetText(eKVTMSGClubInfo::ClubIntroduce, u"Hello");
  Hold(c);
  Show(eKVTPanel::ClubManage);
  KVTCtrlMyInfo* tab = info();
  EXPECT_EQ(tab->m_lblClubName->text, u"Test FC");
  EXPECT_EQ(tab->m_lblCreateDay->text, u"2026-12-01");
  EXPECT_EQ(tab->m_lblHonorPoint->text, u"12,345 HP");
  EXPECT_EQ(tab->m_lblClubLevel->text, u"[030303]Lv.[-]9");
  EXPECT_EQ(tab->m_lblLevelExp->text, u"1500/3000");
  EXPECT_NEAR(tab->m_sldLevelExp->value(), 0.5f, 1e-4);
  EXPECT_EQ(tab->m_inpIntroduce->value(), u"Hello");
  EXPECT_TRUE(tab->m_trmChangeClubName->IsActive());
  // The 1 showed the rename button and -1 hides it; the frames let the open tab pick up the new
  // record.
  c.SetInt(eKVTMSGClubInfo::ChangeClubName, -1);
  Hold(c);
  tw.RunFrames(3);
  EXPECT_FALSE(tab->m_trmChangeClubName->IsActive());
}

TEST_F(ClubScreens, IntroductionIsSentShapedAndReportsItsMission) {
  Login();
  Hold(Club(1));
  Show(eKVTPanel::ClubManage);
  struct Case {
    const char16_t* text;
    bool sent;
  };
  // Braces are refused on the client, while an empty text is a valid introduction and is sent.
  const Case cases[] = {{u"Hello all", true}, {u"no {braces}", false}, {u"", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    const size_t before = server.Count("ClubIntroduce");
    info()->m_inpIntroduce->SetValue(c.text);
    info()->OnClickClubIntroduce();
    ASSERT_TRUE(RunUntilIdle());
    ASSERT_EQ(server.Count("ClubIntroduce"), before + (c.sent ? 1 : 0));
    if (c.sent) {
      EXPECT_EQ(LastData("ClubIntroduce"), "{\"ClubIntroduce\":\"" + ToUtf8(c.text) + "\"}");
    }
  }
  // Two introductions went out, yet the mission is reported a single time.
  EXPECT_EQ(server.Count("MissionTutorialClear"), 1u);  // once per run
  EXPECT_EQ(LastData("MissionTutorialClear"), "{\"MissionTutorialClearID\":5001}");
}

TEST_F(ClubScreens, RenamePopupSendsOnlyACleanName) {
  Login();
  auto* popup = cm()->GetCtrl<KVTCtrlPopupChangeClubName>(eCtrl::PopupChangeClubName);
  ASSERT_NE(popup, nullptr);
  popup->SetPopup();
  tw.RunFrame();
  EXPECT_TRUE(cm()->IsShown(eCtrl::PopupChangeClubName));
  // The word filter writes its mask back into the input and stops the request, so the user sees
  // the masked name along with the toast.
  popup->m_inpClubName->SetValue(u"fool town");
  trace.clear();
  popup->OnClickApply();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(server.Count("ChangeClubName"), 0u);
  EXPECT_EQ(Utf8(popup->m_inpClubName->value()), "(*｀д´) town");
  EXPECT_EQ(Toasts(), std::vector<std::string>{ClientMessage(1)});

  // The reply reaches the popup through its receiver: the save toast, and the popup closes.
  popup->m_inpClubName->SetValue(u"New Town");
  trace.clear();
  popup->OnClickApply();
  ASSERT_TRUE(RunUntilIdle());
  // One more frame after the reply lets the close take effect before the popup's state is read.
  tw.RunFrame();
  EXPECT_EQ(LastData("ChangeClubName"), "{\"ChangeClubName\":\"New Town\"}");
  EXPECT_EQ(Toasts(), std::vector<std::string>{ClientMessage(u"save")});
  EXPECT_FALSE(cm()->IsShown(eCtrl::PopupChangeClubName));
  EXPECT_EQ(popup->m_inpClubName->value(), u"");
}

// ---------------------------------------------------------------- facilities

TEST_F(ClubScreens, FacilityRowStates) {
  struct Case {
    const char* what;
    int clubLevel, level, cool, success;
    const char16_t* levelText;
    bool upgradeShown, upgradeEnabled, completeShown, completeEnabled, waitingShown;
    int proceeds;
  };
  // The level limit comes from the club level's row: club level 1 allows 6, so facility level 6 is
  // the maximum, whereas club level 50 has no row and falls back to 100. A running cool-down hides
  // Upgrade and shows a disabled Complete; success 1 without a cool-down enables Complete. A
  // facility level without a row, such as 6, has proceeds of 0.
  const Case cases[] = {
      {"idle", 1, 2, 0, 0, u"[030303]Lv.[-]2", true, true, false, false, false, 1000},
      {"at the limit", 1, 6, 0, 0, u"[030303]Lv.[-]6(MAX)", true, false, false, false, false, 0},
      {"club level without a row: limit 100", 50, 6, 0, 0, u"[030303]Lv.[-]6", true, true, false, false, false, 0},
      {"level 0", 1, 0, 0, 0, u"[030303]Lv.[-]0", true, true, false, false, false, 0},
      {"upgrading", 1, 1, 3725, 0, u"[030303]Lv.[-]1", false, true, true, false, true, 750},
      {"waiting for completion", 1, 3, 0, 1, u"[030303]Lv.[-]3", false, true, true, true, false, 1250},
  };
  Show(eKVTPanel::ClubManage);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Hold(Club(c.clubLevel, 0, {{{c.level, c.cool, c.success}, {}, {}}}));
    tw.RunFrames(2);
    KVTCtrlItemClubSocial* row = info()->GetSocialRow(eKVTClubSocial::Sponser);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_lblLevel->text, c.levelText);
    EXPECT_EQ(row->m_btnUpgrade->sceneObject()->IsActive(), c.upgradeShown);
    // Enabled stays true while a cool-down hides the button, so visibility and enabling are
    // compared apart.
    EXPECT_EQ(row->m_btnUpgrade->isEnabled(), c.upgradeEnabled);
    EXPECT_EQ(row->m_btnUpgradeComplete->sceneObject()->IsActive(), c.completeShown);
    if (c.completeShown) {
      EXPECT_EQ(row->m_btnUpgradeComplete->isEnabled(), c.completeEnabled);
    }
    EXPECT_EQ(row->m_lblUpgradeWaiting->sceneObject()->IsActive(), c.waitingShown);
    EXPECT_EQ(row->m_lblAddmoney->text, engine::text::Format(dm()->GetString(u"social", u"proceeds"), c.proceeds));
    row->m_fSocialCool = 0;  // ends a countdown before the next case
    tw.RunFrame();
  }
}

TEST_F(ClubScreens, CountdownShowsHoursMinutesSecondsAndAsksForTheStateAtZero) {
  Login();
  Show(eKVTPanel::ClubManage);
  KVTCtrlItemClubSocial* row = info()->GetSocialRow(eKVTClubSocial::Stadium);
  ASSERT_NE(row, nullptr);
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds. After half a second 3724.5 are left, shown
  // as 1:02:04; taking off 60 leaves 3664.5, and another 3600 leaves 64.5, shown as 0:01:04.
  row->SetData(1, 3725, 0);
  const std::u16string upgrade = dm()->GetString(u"social", u"upgrade");
  EXPECT_EQ(row->m_lblUpgradeWaiting->text, upgrade + u"\n1:02:05");
  tw.RunFrame(0.5f);  // whole seconds left are truncated
  EXPECT_EQ(row->m_lblUpgradeWaiting->text, upgrade + u"\n1:02:04");
  tw.RunFrame(60.0f);
  EXPECT_EQ(row->m_lblUpgradeWaiting->text, upgrade + u"\n1:01:04");
  tw.RunFrame(3600.0f);
  EXPECT_EQ(row->m_lblUpgradeWaiting->text, upgrade + u"\n0:01:04");
  EXPECT_EQ(server.Count("MyClubState"), 0u);
  // Longer than the 64.5 seconds left: the rest stops at exactly 0 and does not turn negative.
  tw.RunFrame(65.0f);
  EXPECT_EQ(row->m_lblUpgradeWaiting->text, upgrade + u"\n0:00:00");
  EXPECT_EQ(row->m_fSocialCool, 0.0f);
  ASSERT_TRUE(RunUntilReceived("MyClubState", 1));
  ASSERT_TRUE(RunUntilIdle());
  // Further frames at zero would bring more requests if the row asked in each frame.
  tw.RunFrames(3);
  EXPECT_EQ(server.Count("MyClubState"), 1u);  // once: the row waits for the new record
}

TEST_F(ClubScreens, UpgradeDialogShowsTheNextLevelAndChecksTheSP) {
  Login();
  struct Case {
    int level, sp;
    int proceedsNow, proceedsNext;  // of rows L and L + 1
    const char16_t* price;
    const char16_t* duration;
    bool sent;
  };
  // Price and duration come from row L + 1, proceeds from both rows. At level 0 that is 1,000 SP
  // and 720 seconds, or 0:12:00. At level 2 the 12499 SP are one short of 12500, so nothing is
  // sent. Level 3 has no next row, so price and time are 0 and the request goes out even with 0
  // SP.
  const Case cases[] = {
      {0, 1000, 0, 750, u"1,000 SP", u"0:12:00", true},      // SP exactly the price
      {2, 12499, 1000, 1250, u"12,500 SP", u"1:02:05", false},
      {3, 0, 1250, 0, u"0 SP", u"0:00:00", true},            // no row for level 4
  };
  auto* popup = cm()->GetCtrl<KVTCtrlPopupSocialDesc>(eCtrl::PopupSocialDesc);
  ASSERT_NE(popup, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // The second facility is filled and kind 2 is opened: the kinds passed to the dialog count
    // from 1, the array from 0.
    Hold(Club(1, c.sp, {{{}, {c.level, 0, 0}, {}}}));
    trace.clear();
    popup->SetPopup(nullptr, 2);
    tw.RunFrame();
    EXPECT_TRUE(cm()->IsShown(eCtrl::PopupSocialDesc));
    const std::u16string fmt = dm()->GetString(u"social", u"proceeds");
    EXPECT_EQ(popup->m_lblContent1->text, engine::text::Format(fmt, c.proceedsNow));
    EXPECT_EQ(popup->m_lblContent2->text, engine::text::Format(fmt, c.proceedsNext));
    EXPECT_EQ(popup->m_lblContent3->text, c.price);
    EXPECT_EQ(popup->m_lblContent4->text, c.duration);
    const size_t before = server.Count("UpgradeSocial");
    popup->OnClickUpgrade();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(server.Count("UpgradeSocial"), before + (c.sent ? 1 : 0));
    if (c.sent) {
      EXPECT_EQ(LastData("UpgradeSocial"), "{\"SocialType\":2}");
      EXPECT_FALSE(cm()->IsShown(eCtrl::PopupSocialDesc));
    } else {
      // A refusal opens a second popup and leaves the dialog up, so the test has to close it
      // before the next row opens it again.
      EXPECT_EQ(Popups(), std::vector<std::string>{"Confirm handle 102: " + Utf8(dm()->GetPopupMessage(u"notEnoughSP"))});
      EXPECT_TRUE(cm()->IsShown(eCtrl::PopupSocialDesc));
      popup->OnClickExit();
    }
  }
}

TEST_F(ClubScreens, FacilityCompletionSendsTheKindAndItsMission) {
  Login();
  Show(eKVTPanel::ClubManage);
  info()->OnClickSocialUpgradeComplete(0);  // no facility: nothing, not even the squad's mission 5002
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(server.Count("UpgradeSocialComplete"), 0u);
  EXPECT_EQ(server.Count("MissionTutorialClear"), 0u);
  // The mission id moves with the kind: 2 reports 5004, so a kind of 0 let through would land on
  // 5002.
  info()->OnClickSocialUpgradeComplete(2);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(LastData("UpgradeSocialComplete"), "{\"SocialType\":2}");
  EXPECT_EQ(LastData("MissionTutorialClear"), "{\"MissionTutorialClearID\":5004}");
  // The row's buttons reach the tab: upgrade opens the dialog for that facility.
  info()->GetSocialRow(eKVTClubSocial::Staff)->OnClickUpgrade();
  tw.RunFrame();
  auto* popup = cm()->GetCtrl<KVTCtrlPopupSocialDesc>(eCtrl::PopupSocialDesc);
  EXPECT_TRUE(cm()->IsShown(eCtrl::PopupSocialDesc));
  // The dialog keeps both the facility and the object that opened it.
  EXPECT_EQ(popup->m_index, eKVTClubSocial::Staff);
  EXPECT_EQ(popup->m_parent.Get(), info()->sceneObject());
}

// ---------------------------------------------------------------- level-up

TEST_F(ClubScreens, LevelUpComparesTheHeldRecordWithTheNewOne) {
  struct Case {
    const char* what;
    int oldLevel, newLevel, oldCap, newCap;
    const char16_t* stamina;
    const char16_t* cooldown;  // with the seconds text around the arrow
    const char16_t* limit;     // none: the fourth line is hidden
  };
  // The unit is a localised text, so the rows carry {s} and the expected line is completed at run
  // time.
  const std::u16string sec = dm()->GetString(u"time", u"sec");
  // Old and new values are read from the two level rows, not added up step by step: from 9 to 11
  // the stamina goes from 40 to 42. Levels 9 and 10 share limit 12, which hides the fourth line;
  // level 12 has no row and shows 0.
  const Case cases[] = {
      {"skipped a level", 9, 11, 40, 44, u"40 ▶ 42", u"560{s} ▶ 552{s}", u"Lv.12 ▶ Lv.14"},
      {"same limit", 9, 10, 40, 42, u"40 ▶ 41", u"560{s} ▶ 556{s}", nullptr},
      {"new level without a row", 11, 12, 44, 46, u"42 ▶ 0", u"552{s} ▶ 0{s}", u"Lv.14 ▶ Lv.0"},
  };
  auto* popup = cm()->GetCtrl<KVTCtrlPopupLevelup>(eCtrl::PopupLevelup);
  ASSERT_NE(popup, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CClubInfo held = Club(c.oldLevel);
    held.SetInt(eKVTMSGClubInfo::PlayerCardMaxCount, c.oldCap);
    // The old side of the popup comes from the held record, so it must be stored before SetPopup.
    // Once next is stored as well, the old card limit is gone.
    Hold(held);
    CClubInfo next = Club(c.newLevel);
    next.SetInt(eKVTMSGClubInfo::PlayerCardMaxCount, c.newCap);
    popup->SetPopup(next);  // opened before the record is stored
    club()->ReplaceMyClub(next);
    tw.RunFrame();
    EXPECT_EQ(club()->GetClubLevel(), c.newLevel);
    ASSERT_TRUE(cm()->IsShown(eCtrl::PopupLevelup));
    EXPECT_EQ(popup->m_lblLevel->text, engine::text::ToString(int64_t{c.newLevel}));
    EXPECT_EQ(popup->m_lblContent1->text, engine::text::Format(u"{0} ▶ {1}", c.oldCap, c.newCap));
    EXPECT_EQ(popup->m_lblContent2->text, c.stamina);
    EXPECT_EQ(popup->m_lblContent3->text, engine::text::Replace(c.cooldown, u"{s}", sec));
    EXPECT_EQ(popup->m_objSubContent->IsActive(), c.limit != nullptr);
    if (c.limit) {
      EXPECT_EQ(popup->m_lblContent4->text, c.limit);
    }
    // Closed so that the next row proves its own opening.
    popup->OnClickExit();
    tw.RunFrame();
    EXPECT_FALSE(cm()->IsShown(eCtrl::PopupLevelup));
  }
  // Storing a club record never opens it on its own (the match result opens it): not the first
  // record of a run, an equal level, another club, nor a higher level.
  CClubInfo first = Club(3);
  // An empty record puts the held club back to the state before a first store. The stores then run
  // through level 3 twice, another club at 20, and the test club at 20 and 21; none may open the
  // popup.
  club()->m_cMyClubInfo = CClubInfo{};
  club()->ReplaceMyClub(first);
  club()->ReplaceMyClub(first);
  CClubInfo other = Club(20);
  other.SetInt(eKVTMSGClubInfo::ID, kClubID + 1);
  club()->ReplaceMyClub(other);
  club()->ReplaceMyClub(Club(20));
  club()->ReplaceMyClub(Club(21));
  tw.RunFrame();
  EXPECT_FALSE(cm()->IsShown(eCtrl::PopupLevelup));
}

}  // namespace
}  // namespace kvt::test
