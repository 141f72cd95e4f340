// The association dialogs against the local game server: opening over a blocker and closing,
// the name checks, the rename fund, the emblem address and its preview download, the donation
// tiers, the level-up, upgrade and buff costs, and the role hand-over with its confirmation.
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "club/DownloadTextureEmblem.h"
#include "engine/text/Text.h"
#include "engine/ui/InputRouter.h"
#include "modes/ModesFixture.h"
#include "social/KVTSocialRegistry.h"
#include "social/association/KVTCtrlPopupAssosiationAdjust.h"
#include "social/association/KVTCtrlPopupAssosiationChangeEmblem.h"
#include "social/association/KVTCtrlPopupAssosiationChangeName.h"
#include "social/association/KVTCtrlPopupAssosiationDonation.h"
#include "social/association/KVTCtrlPopupAssosiationFound.h"
#include "social/association/KVTCtrlPopupAssosiationInvite.h"
#include "social/association/KVTCtrlPopupAssosiationLevelUp.h"
#include "social/association/KVTCtrlPopupAssosiationMandate.h"
#include "social/association/KVTCtrlPopupAssosiationUpgrade.h"
#include "support/TestPictureServer.h"

namespace kvt::test {
namespace {

using engine::text::Format;
namespace ui = engine::ui;

// The tests reach a dialog through its slot, drive it by taps on its children, and judge it by its
// labels, its blocker and what the server received. Values that would depend on the game's own
// data are pinned by replacing a table before the dialog is opened.
class AssociationDialogs : public ModesFixture {
 protected:
  void SetUp() override {
    kvt::social::Register();
    Ready(50, 50, 30);
  }

  template <class T>
  T* dialog(eCtrl slot) {
    // The dialog is looked up at each call and nothing is kept, so the rows of lambdas in the
    // tests can be built before their dialogs are opened.
    return cm()->GetCtrl<T>(slot);
  }
  KVTCtrlPopupAssosiationFound* found() { return dialog<KVTCtrlPopupAssosiationFound>(eCtrl::PopupAssoFound); }
  KVTCtrlPopupAssosiationChangeName* rename() {
    return dialog<KVTCtrlPopupAssosiationChangeName>(eCtrl::PopupAssoChangeName);
  }
  KVTCtrlPopupAssosiationChangeEmblem* emblem() {
    return dialog<KVTCtrlPopupAssosiationChangeEmblem>(eCtrl::PopupAssoChangeEmblem);
  }
  KVTCtrlPopupAssosiationInvite* invite() { return dialog<KVTCtrlPopupAssosiationInvite>(eCtrl::PopupAssoInvite); }
  KVTCtrlPopupAssosiationDonation* donation() {
    return dialog<KVTCtrlPopupAssosiationDonation>(eCtrl::PopupAssoDonation);
  }
  KVTCtrlPopupAssosiationLevelUp* levelUp() { return dialog<KVTCtrlPopupAssosiationLevelUp>(eCtrl::PopupAssoLevelUp); }
  KVTCtrlPopupAssosiationUpgrade* upgrade() { return dialog<KVTCtrlPopupAssosiationUpgrade>(eCtrl::PopupAssoUpgrade); }
  KVTCtrlPopupAssosiationAdjust* adjust() { return dialog<KVTCtrlPopupAssosiationAdjust>(eCtrl::PopupAssoAdjust); }
  KVTCtrlPopupAssosiationMandate* mandate() { return dialog<KVTCtrlPopupAssosiationMandate>(eCtrl::PopupAssoMandate); }

  // Taps a child of the dialog as a user does; false when the tap is refused (a disabled button).
  bool TapIn(KVTCtrl* d, const std::string& child) {
    // A missing child fails the test with its name and then returns false, so the tap is not tried
    // on a null object. A caller that expects a refused tap still sees the failure reported here.
    engine::SceneObject* obj = d->sceneObject()->Find(child);
    EXPECT_NE(obj, nullptr) << child;
    if (!obj || !ui::InputRouter::Tap(obj)) return false;
    // The frames and the second of game time let the tap take effect and the dialog finish closing
    // before the caller checks it. A refused tap returns earlier and spends no time.
    tw.RunFrames(2);
    tw.RunSeconds(1.0f);
    return true;
  }
  // An unset reference counts as disabled, so a button that was never bound fails the checks for
  // an enabled one instead of crashing them.
  static bool Enabled(const engine::Ref<ui::ImageSwapButton>& b) { return b.Get() && b->isEnabled(); }
  static std::string Field(const engine::Ref<ui::TextField>& f) { return engine::text::ToUtf8(f->value()); }
  std::u16string Str(std::u16string_view category, std::u16string_view key) { return dm()->GetString(category, key); }
  std::u16string Label(std::u16string_view key) { return Str(u"label", key); }
  // Sets a game table (with its header line) and reads it again.
  void SetTable(const std::string& name, const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) text += row + "\n";
    tw->assets().SetText(name, std::move(text));
    // The dialogs take their costs from tables already read, so the new text counts only after
    // this call. SetTable must therefore come before the SetPopup that is to show the values.
    dm()->ReadAssociationTables();
  }
  // What the server received, once the client is idle.
  size_t Sent(const char* kind) {
    // Waiting for idle matters most where nothing may be sent: without it a request still on its
    // way would be missed. The count covers the whole test so far, so loops compare it with a
    // running total or with a count taken before the tap.
    EXPECT_TRUE(RunUntilIdle());
    return server.Count(kind);
  }
  std::string Sent(const std::string& kind, const std::string& field) {
    EXPECT_TRUE(RunUntilIdle());
    // The base class is named because the overloads here hide its own; an unqualified call would
    // come back to this method without end. The value is that of the latest request of the kind,
    // as the loops over different inputs rely on.
    return ModesFixture::Sent(kind, field);
  }
};

// ---- common shape ----

TEST_F(AssociationDialogs, EachDialogOpensOverABlockerAndExitTakesBothAway) {
  struct Row {
    eCtrl slot;
    std::function<void()> open;
  };
  const std::vector<Row> rows = {
      {eCtrl::PopupAssoFound, [&] { found()->SetPopup(); }},
      {eCtrl::PopupAssoChangeName, [&] { rename()->SetPopup(500); }},
      {eCtrl::PopupAssoChangeEmblem, [&] { emblem()->SetPopup(u"host/a.png"); }},
      {eCtrl::PopupAssoInvite, [&] { invite()->SetPopup(); }},
      {eCtrl::PopupAssoDonation, [&] { donation()->SetPopup(); }},
      {eCtrl::PopupAssoLevelUp, [&] { levelUp()->SetPopup(1, 5000); }},
      {eCtrl::PopupAssoUpgrade, [&] { upgrade()->SetPopup(1, 1, 5000); }},
      {eCtrl::PopupAssoAdjust, [&] { adjust()->SetPopup(1, 1, 50000, 12); }},
      {eCtrl::PopupAssoMandate, [&] { mandate()->SetPopup(77, u"Member FC"); }},
  };
  // The login may have left blockers of its own, so the checks compare with this count and not
  // with zero: one more while a dialog is open, the same again after its exit.
  const size_t others = cm()->m_mapCollider.Count();  // blockers of what login opened
  for (const Row& r : rows) {
    KVTCtrl* d = cm()->GetCtrl(r.slot);
    ASSERT_NE(d, nullptr) << static_cast<int>(r.slot);
    // Checked before opening, so that a dialog left open by an earlier row or by the login cannot
    // pass as opened by this one.
    EXPECT_FALSE(cm()->IsShown(r.slot));
    r.open();
    tw.RunFrame();
    EXPECT_TRUE(cm()->IsShown(r.slot)) << d->sceneObject()->name();
    EXPECT_EQ(cm()->m_mapCollider.Count(), others + 1) << d->sceneObject()->name();
    EXPECT_TRUE(TapIn(d, "btnExit"));
    EXPECT_FALSE(cm()->IsShown(r.slot)) << d->sceneObject()->name();
    EXPECT_EQ(cm()->m_mapCollider.Count(), others) << d->sceneObject()->name();
  }
}

TEST_F(AssociationDialogs, HidingEmptiesTheTextFieldsAndOpeningStartsEmpty) {
  struct Row {
    const char* name;
    std::function<void()> open;
    std::function<engine::Ref<ui::TextField>&()> field;
    std::function<void()> close;
  };
  // The field lambdas return auto& so that they hand out the dialog's own reference member and not
  // a copy of it. They are called again after closing and reopening, and so read what the dialog
  // holds at that moment.
  const std::vector<Row> rows = {
      {"found", [&] { found()->SetPopup(); }, [&]() -> auto& { return found()->m_inpClubName; },
       [&] { found()->OnClickExit(); }},
      {"rename", [&] { rename()->SetPopup(100); }, [&]() -> auto& { return rename()->m_inpClubName; },
       [&] { rename()->OnClickExit(); }},
      {"invite", [&] { invite()->SetPopup(); }, [&]() -> auto& { return invite()->m_inpClubName; },
       [&] { invite()->OnClickExit(); }},
      {"emblem", [&] { emblem()->SetPopup(u"host/a.png"); }, [&]() -> auto& { return emblem()->m_inpAddress; },
       [&] { emblem()->OnClickExit(); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    r.open();
    r.field()->SetValue(u"Typed Name");
    r.close();
    tw.RunFrame();
    EXPECT_EQ(Field(r.field()), "");
    r.field()->SetValue(u"Left Over");  // a value put in while hidden is gone at the next opening
    // The emblem dialog is left out because it does not open empty: SetPopup puts the address it
    // is given into the field. The other three must drop the leftover text when they open.
    if (std::string(r.name) != "emblem") {
      r.open();
      EXPECT_EQ(Field(r.field()), "");
      r.close();
    }
  }
}

// ---- the name checks ----

TEST_F(AssociationDialogs, ANameSendsItsRequestAndCloses) {
  struct Row {
    const char* kind;
    const char* field;
    std::function<KVTCtrl*()> open;
    std::function<engine::Ref<ui::TextField>&()> input;
  };
  // Each row pairs a dialog with the request it sends and the field that carries the name. Rename
  // opens with a fund of 100, the least that enables its button, so the tap on apply is accepted.
  const std::vector<Row> rows = {
      {"AssociationFound", "AssociationName", [&] { found()->SetPopup(); return found(); },
       [&]() -> auto& { return found()->m_inpClubName; }},
      {"AssociationNameChange", "ChangeAssociationName", [&] { rename()->SetPopup(100); return rename(); },
       [&]() -> auto& { return rename()->m_inpClubName; }},
      {"AssociationInvite", "InviteClubName", [&] { invite()->SetPopup(); return invite(); },
       [&]() -> auto& { return invite()->m_inpClubName; }},
  };
  const size_t others = cm()->m_mapCollider.Count();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.kind);
    KVTCtrl* d = r.open();
    r.input()->Insert(u"Blue Lions");
    EXPECT_TRUE(TapIn(d, "btnApply"));
    EXPECT_EQ(Sent(r.kind), 1u);
    EXPECT_EQ(Sent(r.kind, r.field), "Blue Lions");
    // A good name closes the dialog and takes its blocker away without a tap on exit. A blocker
    // left behind would also spoil the count for the next row.
    EXPECT_FALSE(d->sceneObject()->IsActive());
    EXPECT_EQ(cm()->m_mapCollider.Count(), others);
  }
}

TEST_F(AssociationDialogs, ANameFailingTheRulesOrHoldingAFilteredWordStaysAndNothingIsSent) {
  // The filter list is replaced by a single word, so what is masked does not depend on the game's
  // own list. "badboys" holds "bad" and becomes the mask followed by "boys".
  dm()->m_listFilter = std::vector<std::u16string>{u"bad"};
  const std::u16string mask = u"(*\uFF40\u0434\u00B4)";
  const std::string message1 = Utf8(dm()->GetClientMessage(1));
  const std::string message16 = Utf8(dm()->GetClientMessage(16));
  struct Name {
    std::u16string typed;
    std::u16string shown;  // the field afterwards
    std::string toast;     // "" none
  };
  // Two messages are told apart: filtered words and forbidden characters give message 1, misplaced
  // spaces give message 16. Only the filtered word changes the field; the other names stay as
  // typed, so the user can correct them.
  const std::vector<Name> names = {
      {u"badboys", mask + u"boys", message1},  // masked, client message 1
      {u"a+b", u"a+b", message1},              // a character names may not hold
      {u"{club}", u"{club}", message1},
      {u" Lions", u" Lions", message16},  // a leading space
      {u"Lions ", u"Lions ", message16},  // a trailing space
      {u"Blue  Lions", u"Blue  Lions", message16},  // a doubled space
      {u"", u"", ""},                        // empty: refused without a message
  };
  struct Dialog {
    const char* kind;
    std::function<KVTCtrl*()> open;
    std::function<engine::Ref<ui::TextField>&()> input;
  };
  const std::vector<Dialog> dialogs = {
      {"AssociationFound", [&] { found()->SetPopup(); return found(); }, [&]() -> auto& { return found()->m_inpClubName; }},
      {"AssociationNameChange", [&] { rename()->SetPopup(1000); return rename(); },
       [&]() -> auto& { return rename()->m_inpClubName; }},
      {"AssociationInvite", [&] { invite()->SetPopup(); return invite(); },
       [&]() -> auto& { return invite()->m_inpClubName; }},
  };
  for (const Dialog& d : dialogs) {
    for (const Name& n : names) {
      SCOPED_TRACE(std::string(d.kind) + " '" + Utf8(n.typed) + "'");
      // Cleared for each name, because the check below compares the full list of toasts and would
      // otherwise find those of earlier names.
      trace.clear();
      KVTCtrl* popup = d.open();
      d.input()->SetValue(n.typed);
      // The tap is accepted even for a bad name: the button stays enabled and the name is checked
      // when apply is tapped. The refusal shows in the open dialog and in the count of requests,
      // which stays at zero throughout.
      EXPECT_TRUE(TapIn(popup, "btnApply"));
      EXPECT_EQ(Field(d.input()), Utf8(n.shown));
      EXPECT_EQ(Toasts(), n.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{n.toast});
      EXPECT_TRUE(popup->sceneObject()->IsActive());  // stays open for correction
      EXPECT_EQ(Sent(d.kind), 0u);
      EXPECT_TRUE(TapIn(popup, "btnExit"));
    }
  }
}

TEST_F(AssociationDialogs, RenameNeedsAFundOfAHundred) {
  // The limit is inclusive: 99 is refused and 100 is enough. Poor and sufficient funds alternate,
  // so a button state carried over from the previous opening would be caught in both directions.
  const std::vector<std::pair<int, bool>> cases = {{99, false}, {100, true}, {0, false}, {101, true}};
  size_t sent = 0;
  for (const auto& [fund, enabled] : cases) {
    SCOPED_TRACE(fund);
    rename()->SetPopup(fund);
    rename()->m_inpClubName->Insert(u"New Name");
    EXPECT_EQ(Enabled(rename()->m_btnApply), enabled);
    EXPECT_EQ(TapIn(rename(), "btnApply"), enabled);
    if (enabled) ++sent;
    EXPECT_EQ(Sent("AssociationNameChange"), sent);
    // Needed after a refused tap, which leaves the dialog open. After an accepted one the dialog
    // has already closed, and the call must do no harm.
    rename()->OnClickExit();
  }
}

// ---- the emblem ----

TEST_F(AssociationDialogs, OnlyALeadingSchemeIsTakenOffTheAddressBeforePreviewAndApply) {
  struct Case {
    std::u16string typed;
    std::string sent;
  };
  const std::vector<Case> cases = {
      {u"https://host/a.png", "host/a.png"},
      {u"http://host/a.png", "host/a.png"},
      {u"host/a.png", "host/a.png"},
      {u"see http://x", "see http://x"},  // a scheme inside the text is kept
      {u"host/https://a.png", "host/https://a.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.typed));
    emblem()->SetPopup(c.typed);  // opening previews the current address
    EXPECT_EQ(Field(emblem()->m_inpAddress), c.sent);
    EXPECT_EQ(Utf8(emblem()->m_sprPicture->url), "http://" + c.sent);

    // The typed form is put back before the preview and again before apply, because each action
    // writes the shortened address into the field. Without that, apply would be tested on an
    // address already stripped.
    emblem()->m_inpAddress->SetValue(c.typed);
    EXPECT_TRUE(TapIn(emblem(), "btnPreview"));
    EXPECT_EQ(Field(emblem()->m_inpAddress), c.sent);
    EXPECT_EQ(Utf8(emblem()->m_sprPicture->url), "http://" + c.sent);

    emblem()->m_inpAddress->SetValue(c.typed);
    // Counted after opening and previewing, so the single request expected next can come from
    // apply alone.
    const size_t before = Sent("AssociationEmblemChange");
    EXPECT_TRUE(TapIn(emblem(), "btnApply"));
    EXPECT_EQ(Sent("AssociationEmblemChange"), before + 1);
    EXPECT_EQ(Sent("AssociationEmblemChange", "ChangeAssociationEmblem"), c.sent);
    EXPECT_FALSE(cm()->IsShown(eCtrl::PopupAssoChangeEmblem));
  }
}

// The download settings are static and outlive a test, so they are set to their defaults before
// loopback is allowed and again in the destructor. Tests that run later in the same process then
// start from the defaults.
class AssociationEmblemPreview : public AssociationDialogs {
 protected:
  TestPictureServer pictures;

  AssociationEmblemPreview() {
    DownloadTextureEmblem::m_settings = KVTPictureSettings{};
    DownloadTextureEmblem::m_settings.allowLoopback = true;  // the local picture server stands for a public host
  }
  ~AssociationEmblemPreview() override { DownloadTextureEmblem::m_settings = KVTPictureSettings{}; }

  // Given without a scheme, the form the dialog keeps in its field. The port is asked of the
  // running picture server and not fixed.
  std::string Host() const { return "127.0.0.1:" + std::to_string(pictures.Port()); }
  // Opens the dialog on `address` and waits for its preview download.
  void Preview(const std::string& address) {
    emblem()->SetPopup(engine::text::FromUtf8(address));
    // The wait ends when no download is active. For a refused address none is started, so it ends
    // without any traffic; the two frames afterwards let a finished picture reach the sprite.
    EXPECT_TRUE(RunUntil([&] { return !tw->http().Active(); }));
    tw.RunFrames(2);
  }
};

TEST_F(AssociationEmblemPreview, ThePreviewFetchesAnOrdinaryHostAndRefusesUnsafeAddresses) {
  pictures.Serve("/a.png", TestPictureServer::MakePng(32, 32));
  Preview(Host() + "/a.png");
  EXPECT_EQ(pictures.Count(), 1u);
  ASSERT_TRUE(emblem()->m_sprPicture->mTex);
  EXPECT_EQ(emblem()->m_sprPicture->mTex->name, "http://" + Host() + "/a.png");
  // The picture server speaks plain HTTP, so this works only because the dialog takes the typed
  // https off and puts http in front. The count rising to 2 shows that the picture was fetched
  // again and not reused.
  Preview("https://" + Host() + "/a.png");  // typed with its scheme: the same picture
  EXPECT_EQ(pictures.Count(), 2u);
  EXPECT_TRUE(emblem()->m_sprPicture->mTex);

  struct Refused {
    const char* why;
    std::string address;
    bool loopback;  // this machine reachable
  };
  const std::vector<Refused> refused = {
      {"this machine", Host() + "/a.png", false},
      {"this machine by name", "localhost:" + std::to_string(pictures.Port()) + "/a.png", false},
      {"private network", "10.0.0.1/a.png", true},
      {"private network", "192.168.1.1/a.png", true},
      {"link-local", "169.254.169.254/latest", true},
      {"user information", "user@" + Host() + "/a.png", true},
      {"another scheme", "ftp://" + Host() + "/a.png", true},
      {"another scheme", "file:///etc/passwd", true},
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(std::string(r.why) + ": " + r.address);
    // The first two rows turn loopback off, so that setting is what refuses them. The others leave
    // it on, so their refusal must come from the address itself; the row with user information
    // would otherwise be refused for its loopback host already.
    DownloadTextureEmblem::m_settings.allowLoopback = r.loopback;
    Preview(r.address);
    // A refusal must also clear the sprite. The first row follows a successful preview, so a
    // texture still set would be the old picture shown for the new address.
    EXPECT_FALSE(emblem()->m_sprPicture->mTex);
    EXPECT_EQ(pictures.Count(), 2u);  // never fetched
  }
}

// ---- donation ----

TEST_F(AssociationDialogs, DonationTiersNeedMoreThanTheirThresholdAndSendTierLessOne) {
  struct Case {
    int sp, gp, tier;
    bool enabled;
  };
  // The limits are inclusive and each tier looks at one currency: tier 1 needs 10000 SP, tier 2
  // needs 50000 SP, tier 3 needs 100 GP. Plenty of the other currency does not help: 9999 SP with
  // 1000 GP fails tier 1, and 99999 SP with 99 GP fails tier 3.
  const std::vector<Case> cases = {
      {10000, 0, 1, true},  {9999, 1000, 1, false}, {50000, 0, 2, true}, {49999, 0, 2, false},
      {0, 100, 3, true},    {99999, 99, 3, false},
  };
  size_t sent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("tier " + std::to_string(c.tier) + " SP " + std::to_string(c.sp) + " GP " + std::to_string(c.gp));
    // The balances are written before SetPopup, so that the dialog opens with them and the tab
    // taps then judge the chosen tier against the same values.
    club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::SP, c.sp);
    club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::GP, c.gp);
    donation()->SetPopup();
    tw.RunFrame();
    // The dialog opens on tier 1, so its tab needs no tap; this also checks the state right after
    // opening.
    if (c.tier != 1) {
      EXPECT_TRUE(TapIn(donation(), "btnTab" + std::to_string(c.tier)));
    }
    EXPECT_EQ(donation()->m_iSelectIndex, c.tier);
    EXPECT_EQ(Enabled(donation()->m_btnDonate), c.enabled);
    EXPECT_EQ(TapIn(donation(), "btnDonate"), c.enabled);
    if (c.enabled) {
      ++sent;
      // Tiers count from 1 on the screen but from 0 in the request, so tier 3 is sent as "2".
      EXPECT_EQ(Sent("AssociationDonation", "AssociationDonationType"), std::to_string(c.tier - 1));
      EXPECT_FALSE(cm()->IsShown(eCtrl::PopupAssoDonation));
    }
    EXPECT_EQ(Sent("AssociationDonation"), sent);
    donation()->OnClickExit();
  }
}

TEST_F(AssociationDialogs, DonationShowsWhatEachTierBringsAndOpensOnTierOne) {
  club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::SP, 0);
  donation()->SetPopup();
  donation()->OnClickType(3);
  donation()->OnClickExit();
  donation()->SetPopup();  // the tier chosen before is not kept
  EXPECT_EQ(donation()->m_iSelectIndex, 1);
  EXPECT_FALSE(Enabled(donation()->m_btnDonate));
  const std::u16string contribute = Label(u"contribute");
  const std::u16string item = Str(u"item", u"AutoMatch");
  // The labels are indexed from 0, so tier 1 is entry 0. The amounts are 10, 50 and 200 points of
  // contribution, with 5, 25 and 100 items.
  EXPECT_EQ(donation()->m_lblContribute[0]->text, u"> " + contribute + u" \u25B210, " + item + u" x5");
  EXPECT_EQ(donation()->m_lblContribute[1]->text, u"> " + contribute + u" \u25B250, " + item + u" x25");
  EXPECT_EQ(donation()->m_lblContribute[2]->text, u"> " + contribute + u" \u25B2200, " + item + u" x100");
  // The expected texts above are built from this same string, so an empty name would match an
  // equally empty one in the labels. This check rules that out.
  EXPECT_FALSE(item.empty());

  donation()->m_iSelectIndex = 0;  // no tier: nothing is sent
  // Called directly because the button is disabled at 0 SP and would refuse a tap. Tier 0 would
  // become -1 in the request, so the handler must stop before sending and leave the dialog open.
  donation()->OnClickDonation();
  EXPECT_EQ(Sent("AssociationDonation"), 0u);
  EXPECT_TRUE(cm()->IsShown(eCtrl::PopupAssoDonation));
}

// ---- level-up ----

TEST_F(AssociationDialogs, LevelUpChargesTheCurrentLevelsRow) {
  // Two rows with different costs show which one is used: going from level 3 to 4 costs the 7300
  // of row 3, not the 9100 of row 4. The pair of funds then tests that cost from just below and
  // exactly at it.
  SetTable("AssociationLevel", {"Level\tLevelUpContribution\tLimitMember", "3\t7300\t16", "4\t9100\t18"});
  const std::vector<std::pair<int, bool>> funds = {{7299, false}, {7300, true}};
  for (const auto& [fund, enabled] : funds) {
    SCOPED_TRACE(fund);
    levelUp()->SetPopup(3, fund);
    EXPECT_EQ(levelUp()->m_lblLabel[0]->text, u"[030303]Lv.[-]3 \u25B6 [030303]Lv.[-]4");
    EXPECT_EQ(levelUp()->m_lblLabel[1]->text, Format(Label(u"levelBenefit")));
    EXPECT_EQ(levelUp()->m_lblLabel[2]->text, Format(Label(u"levelInfo"), 7300));
    EXPECT_EQ(Enabled(levelUp()->m_btnApply), enabled);
    EXPECT_EQ(TapIn(levelUp(), "btnApply"), enabled);
    levelUp()->OnClickExit();
  }
  EXPECT_EQ(Sent("AssociationLevelUp"), 1u);
}

// ---- building upgrade ----

TEST_F(AssociationDialogs, UpgradeChargesTheNextLevelsRowAndShowsItsBenefit) {
  // Unlike the level-up, an upgrade is priced by the level it leads to: from level 4 the row is 5.
  // The building picks the column, one less than its number, so building 3 reads Param2 and costs
  // 530. Row 4 holds quite different numbers, so reading it would show.
  SetTable("AssociationBuildingLevel", {"Level\tParam0\tParam1\tParam2\tParam3\tParam4",
                                        "4\t41\t42\t43\t44\t45", "5\t510\t520\t530\t540\t550"});
  struct Case {
    int building, fund;
    bool enabled;
    int cost;
    float benefit;  // 5 x the building's step
  };
  // The benefit is that of the next level. Building 1 gains 0.5 a level, so level 5 shows 2.5;
  // building 3 gains 500, so it shows 2500.
  const std::vector<Case> cases = {
      {1, 510, true, 510, 2.5f},    {1, 509, false, 510, 2.5f}, {2, 520, true, 520, 5.0f},
      {3, 529, false, 530, 2500.f}, {4, 540, true, 540, 50.0f}, {5, 550, true, 550, 5.0f},
  };
  size_t sent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("building " + std::to_string(c.building) + " fund " + std::to_string(c.fund));
    upgrade()->SetPopup(c.building, 4, c.fund);
    const std::u16string n = engine::text::FromAscii(std::to_string(c.building));
    EXPECT_EQ(upgrade()->m_lblTitie->text, Label(u"assBuff" + n));
    EXPECT_EQ(upgrade()->m_lblLabel[0]->text, u"[030303]Lv.[-]4 \u25B6 [030303]Lv.[-]5");
    EXPECT_EQ(upgrade()->m_lblLabel[1]->text, Format(Label(u"assBuff" + n + u"Benefit"), c.benefit));
    EXPECT_EQ(upgrade()->m_lblLabel[2]->text, Format(Label(u"levelInfo"), c.cost));
    EXPECT_EQ(Enabled(upgrade()->m_btnApply), c.enabled);
    EXPECT_EQ(TapIn(upgrade(), "btnApply"), c.enabled);
    if (c.enabled) {
      ++sent;
      EXPECT_EQ(Sent("AssociationBuildingUpgrade", "BuildingType"), std::to_string(c.building));
    }
    upgrade()->OnClickExit();
  }
  EXPECT_EQ(Sent("AssociationBuildingUpgrade"), sent);
  upgrade()->SetPopup(1, 4, 0);
  // The checks above format their expectation from the same label text the dialog uses, so they
  // cannot notice a wrong pattern. This one looks for the finished number as the user sees it.
  EXPECT_NE(upgrade()->m_lblLabel[1]->text.find(u"+2.5%"), std::u16string::npos);
}

TEST_F(AssociationDialogs, UpgradeWithoutABuildingOrANextRowStaysDisabledAndShowsNoCost) {
  SetTable("AssociationBuildingLevel", {"Level\tParam0\tParam1\tParam2\tParam3\tParam4", "5\t510\t520\t530\t540\t550"});
  struct Case {
    int building, level;
  };
  // Buildings run from 1 to 5, so 0, 6 and -1 have no column. Levels 5 and 30 would need rows 6
  // and 31, which the table lacks. The fund of a million makes sure that the button is not
  // disabled for lack of money.
  const std::vector<Case> cases = {{0, 4}, {6, 4}, {-1, 4}, {2, 5}, {2, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE("building " + std::to_string(c.building) + " level " + std::to_string(c.level));
    upgrade()->SetPopup(c.building, c.level, 1000000);
    EXPECT_FALSE(Enabled(upgrade()->m_btnApply));
    EXPECT_EQ(upgrade()->m_lblLabel[2]->text, u"");
    EXPECT_FALSE(TapIn(upgrade(), "btnApply"));
    upgrade()->OnClickExit();
  }
  EXPECT_EQ(Sent("AssociationBuildingUpgrade"), 0u);
}

// ---- building buff ----

TEST_F(AssociationDialogs, BuffCostsTheMemberCountsRowAndChecksTheDayCostWhateverTheChoice) {
  // The row is chosen by the member count and the column by the building less one: 12 members and
  // building 3 give 1230. The rows for 11 and 13 hold tiny costs, so a neighbouring row would show
  // in the labels.
  SetTable("AssociationBuildingBuffFund", {"ClubCount\tParam0\tParam1\tParam2\tParam3\tParam4",
                                           "11\t1\t2\t3\t4\t5", "12\t1210\t1220\t1230\t1240\t1250",
                                           "13\t9\t9\t9\t9\t9"});
  struct Case {
    int building, fund, choice;  // choice 0: 24 h, 1: 48 h
    bool enabled;
    int cost;
    std::string hours;  // the BuildingBuffHourType sent
  };
  // The button compares the fund with the 24 h cost even when 48 h is chosen. In the last row
  // building 5 costs 1250, so 48 h is shown as 2500, yet a fund of 2499 still leaves the button
  // enabled.
  const std::vector<Case> cases = {
      {3, 1230, 1, true, 1230, "4"},   // covers the day cost, not twice it: 48 h still allowed
      {3, 1230, 0, true, 1230, "2"},
      {3, 1229, 0, false, 1230, ""},
      {1, 1210, 1, true, 1210, "4"},
      {5, 2499, 1, true, 1250, "4"},
  };
  size_t sent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("building " + std::to_string(c.building) + " fund " + std::to_string(c.fund) + " choice " +
                 std::to_string(c.choice));
    adjust()->SetPopup(c.building, 3, c.fund, 12);
    tw.RunFrame();
    EXPECT_EQ(adjust()->m_iSelectIndex, 0);
    if (c.choice == 1) {
      EXPECT_TRUE(TapIn(adjust(), "btnTab2"));
    }
    EXPECT_EQ(adjust()->m_iSelectIndex, c.choice);
    EXPECT_EQ(adjust()->m_lblOption[0]->text, Format(Label(u"assAdjust"), 24));
    EXPECT_EQ(adjust()->m_lblOption[1]->text, Format(Label(u"assAdjust"), 48));
    EXPECT_EQ(adjust()->m_lblNeeded[0]->text, Format(Label(u"assNeeded"), 12, c.cost));
    // The second option is priced at twice the first: 1230 for 24 h is shown as 2460 for 48 h. The
    // label shows this sum whether or not the fund covers it.
    EXPECT_EQ(adjust()->m_lblNeeded[1]->text, Format(Label(u"assNeeded"), 12, c.cost * 2));
    EXPECT_EQ(Enabled(adjust()->m_btnApply), c.enabled);
    EXPECT_EQ(TapIn(adjust(), "btnApply"), c.enabled);
    if (c.enabled) {
      ++sent;
      EXPECT_EQ(Sent("AssociationBuildingBuff", "BuildingType"), std::to_string(c.building));
      EXPECT_EQ(Sent("AssociationBuildingBuff", "BuildingBuffHourType"), c.hours);
      EXPECT_FALSE(cm()->IsShown(eCtrl::PopupAssoAdjust));
    }
    adjust()->OnClickExit();
  }
  EXPECT_EQ(Sent("AssociationBuildingBuff"), sent);
}

TEST_F(AssociationDialogs, BuffShowsTheCurrentLevelsBenefit) {
  struct Case {
    int building, level;
    float benefit;  // level x the building's step
  };
  // Here the current level counts, not the next one as in the upgrade dialog: building 1 at level
  // 3 shows 3 x 0.5 = 1.5. Level 0 gives a benefit of zero and still shows its label.
  const std::vector<Case> cases = {{1, 3, 1.5f}, {2, 3, 3.0f}, {3, 2, 1000.0f}, {4, 7, 70.0f}, {5, 0, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE("building " + std::to_string(c.building));
    adjust()->SetPopup(c.building, c.level, 0, 12);
    const std::u16string n = engine::text::FromAscii(std::to_string(c.building));
    EXPECT_EQ(adjust()->m_lblTitie->text, Label(u"assBuff" + n));
    EXPECT_EQ(adjust()->m_lblBenefit->text, Format(Label(u"assBuff" + n + u"Benefit"), c.benefit));
    adjust()->OnClickExit();
  }
}

TEST_F(AssociationDialogs, BuffWithoutABuildingOrAMemberCountRowStaysDisabledAndShowsNoCost) {
  SetTable("AssociationBuildingBuffFund", {"ClubCount\tParam0\tParam1\tParam2\tParam3\tParam4",
                                           "12\t1210\t1220\t1230\t1240\t1250"});
  struct Case {
    int building, members;
  };
  // Buildings 0 and 6 lie outside the five columns, and 13 and 0 members have no row in a table
  // that holds only 12. Both cost labels must stay empty, so that a missing price does not appear
  // as zero.
  const std::vector<Case> cases = {{0, 12}, {6, 12}, {2, 13}, {2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("building " + std::to_string(c.building) + " members " + std::to_string(c.members));
    adjust()->SetPopup(c.building, 1, 1000000, c.members);
    EXPECT_FALSE(Enabled(adjust()->m_btnApply));
    EXPECT_EQ(adjust()->m_lblNeeded[0]->text, u"");
    EXPECT_EQ(adjust()->m_lblNeeded[1]->text, u"");
    EXPECT_FALSE(TapIn(adjust(), "btnApply"));
    adjust()->OnClickExit();
  }
  EXPECT_EQ(Sent("AssociationBuildingBuff"), 0u);
}

// ---- role hand-over ----

TEST_F(AssociationDialogs, HandOverAsksFirstCancelKeepsTheDialogAndOkSendsTheChosenRole) {
  struct Case {
    int role;          // 1 sub-leader, 2 leader
    bool ok;           // the confirmation's answer
    const char* kind;  // the request sent on OK
  };
  // The cancelled cases come first on purpose: the total checked at the end of the loop is 0 for
  // them, then 1 after the sub-leader is confirmed and 2 after the leader. Another order would
  // need other totals.
  const std::vector<Case> cases = {
      {1, false, "AssociationSubLeaderChange"},
      {2, false, "AssociationLeaderChange"},
      {1, true, "AssociationSubLeaderChange"},
      {2, true, "AssociationLeaderChange"},
  };
  const size_t others = cm()->m_mapCollider.Count();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.role) + (c.ok ? " ok" : " cancel"));
    trace.clear();
    const size_t before = Sent(c.kind);
    mandate()->SetPopup(4321, u"Member FC");
    tw.RunFrame();
    // The sub-leader is chosen at each opening, including the one that follows a round in which
    // the leader was picked.
    EXPECT_EQ(mandate()->m_iSelectIndex, 1);
    if (c.role == 2) {
      EXPECT_TRUE(TapIn(mandate(), "btnTab2"));
    }
    EXPECT_EQ(mandate()->m_iSelectIndex, c.role);
    EXPECT_TRUE(TapIn(mandate(), "btnApply"));
    const std::u16string role = Label(c.role == 2 ? u"leader" : u"subLeader");
    // Apply sends nothing by itself; it raises a single confirmation naming the member and the
    // chosen role. The trace was cleared at the start of the round, so an extra popup would fail
    // the comparison.
    EXPECT_EQ(Popups(), std::vector<std::string>{Popup(c.role, Format(PopupMsg(u"assosiationMandate"), u"Member FC", role))});
    if (c.ok) {
      TapOK();
      EXPECT_EQ(Sent(c.kind), before + 1);
      EXPECT_EQ(Sent(c.kind, "ChangeClubID"), "4321");
      EXPECT_FALSE(cm()->IsShown(eCtrl::PopupAssoMandate));
      EXPECT_EQ(cm()->m_mapCollider.Count(), others);
    } else {
      TapCancel();
      // Cancelling closes the confirmation but not the dialog behind it, so the user can choose
      // again. It is closed by hand here to give the next case a fresh opening.
      EXPECT_TRUE(cm()->IsShown(eCtrl::PopupAssoMandate));
      mandate()->OnClickExit();
    }
    // Both kinds are added up, so a request sent for the wrong role is caught as well as one sent
    // after a cancel.
    EXPECT_EQ(Sent("AssociationSubLeaderChange") + Sent("AssociationLeaderChange"), c.ok ? (c.role == 1 ? 1u : 2u) : 0u);
  }
}

}  // namespace
}  // namespace kvt::test
