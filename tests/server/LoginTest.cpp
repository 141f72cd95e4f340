// The login screen over the local game server: the login file, the first start, the guest,
// messenger and account logins, and the account kinds' replies.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/KVTGlobal.h"
#include "platform/PlatformFixture.h"
#include "server/KVTAccountRequests.h"
#include "server/KVTClubNameReceiver.h"
#include "server/KVTCtrlPopupSignup.h"
#include "modes/KVTCtrlWebView.h"
#include "server/KVTPanelLogin.h"
#include "shell/KVTCtrlPopupLanguage.h"

namespace kvt::test {
namespace {

// The device ID as the platform sends it. kGuest is the same 32 hex digits with the dashes taken
// out, which is the account name the server receives, so the two constants must change together.
constexpr const char16_t* kUUID = u"0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";
constexpr const char* kGuest = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";

std::string U8(const std::u16string& s) { return engine::text::ToUtf8(s); }

// A club-creation screen that records the name-check answers.
class CreateClubRecorder : public KVTPanel, public KVTClubNameReceiver {
 public:
  // One entry per call, so comparing it with a one-element vector also shows that the screen was
  // told exactly once.
  std::vector<bool> answers;
  void OnDuplicateClubNameSuccess(bool available) override { answers.push_back(available); }
};

// Puts the login screen in front of the local game server. A test prepares the device, the
// accounts and the server's answers, calls ShowLogin() with the login file it wants, then runs
// frames until a panel, a request or the dialog appears. Platform answers arrive only when a test
// gives them, so a missing GiveUUID() or PomelAnswers() stands for a device or messenger that
// stays quiet.
class Login : public PlatformFixture {
 protected:
  // The account, the guest account and the guest's club ID are statics and would carry over from
  // the test before, so they are cleared before Start(). The club ID's empty value is -1, not 0: 0
  // is what the server reports for an account without a club.
  Login() {
    kvt::server::RegisterAccountRoutes();
    KVTPanelLogin::m_iLoginAnswers = 0;
    KVTClubManager::m_szGuestAccount.clear();
    KVTClubManager::m_iGuestClubID = -1;
    KVTWebServer::m_szAccount.clear();
    Start();
  }

  KVTPanelLogin* login() { return pm()->GetPanel<KVTPanelLogin>(eKVTPanel::Login); }
  bool DialogShown() { return login()->IsLoginDialogShown(); }
  void GiveUUID() { AnswerAndroid("AndroidUUID", kUUID); }

  // Shows the login screen as at the start of a run, with `line` as "Login.inl" (none: no file).
  void ShowLogin(std::optional<std::u16string> line) {
    // Cleared on each showing, so a test that wants the first-start behaviour has to set it after
    // ShowLogin().
    login()->bFirstLogin = false;
    const auto path = KVTFile::GetPathForDocumentsFile(u"Login.inl");
    // Removed even when a line follows, so that std::nullopt leaves no file from an earlier case
    // in the same test.
    std::filesystem::remove(path);
    if (line) KVTFile::Write(u"Login.inl", *line);
    pm()->SetCurPanel(eKVTPanel::Login);
    // Off for a frame and on again, so that a screen which is already current starts over too. The
    // loops that show one login file after another depend on it, and the file has to be in place
    // before this.
    login()->sceneObject()->SetActive(false);
    tw.RunFrame();
    login()->sceneObject()->SetActive(true);
    tw.RunFrame();
  }
  // A missing file and an empty one must stay distinct: an account deletion leaves "", not
  // "<missing>".
  std::string File() { return FileLine(u"Login.inl").value_or("<missing>"); }
  // Sums the automatic call and the one made by a tap, so a count of 0 rules out both.
  size_t PomelCalls() { return act->Count("PomelLogin") + act->Count("PomelClickLogin"); }
  // The ID is pasted into the JSON as it is, so it must not contain quotes or backslashes.
  void PomelAnswers(const std::string& userID) {
    AnswerPomel("PomelLogin", engine::text::FromUtf8("{\"Success\":\"0\",\"UserID\":\"" + userID + "\"}"));
  }
  // The panel alone is not enough: the request slot must also be free and the last reply handled,
  // or a test could read club data or the login file while a request is still under way.
  bool RunUntilPanel(eKVTPanel panel) {
    return RunUntil([&] { return pm()->GetCurPanel() == panel && KVTWebServer::IsValidRequest() && !ws()->m_bRevMessage; });
  }
  // Picks the toasts out of the shared trace; the prefix "toast: " is 7 characters long, hence
  // substr(7). The trace keeps growing, so tests that loop over cases clear it before each one.
  std::vector<std::string> Toasts() {
    std::vector<std::string> out;
    for (const std::string& line : trace)
      if (line.rfind("toast: ", 0) == 0) out.push_back(line.substr(7));
    return out;
  }
  std::string ServerText(int code) { return U8(dm()->GetServerErrorMessage(code)); }
};

// ---------------------------------------------------------------- the login file

struct FileCase {
  const char16_t* line;
  bool guest;            // logs in as a guest without a tap; else through the messenger
  const char* account;   // the account input afterwards
  const char* password;  // the password input afterwards
  const char* written;   // the file afterwards
};

// Only the lines starting with 21 log in as a guest; the others go to the messenger, even
// "0,dev,secret", which also fills the account and password inputs. "21,old,pw" keeps its account
// in the file but leaves both inputs empty. In both lines with a password, the file loses it and
// keeps the comma before it.
TEST_F(Login, EachLoginFileStartsTheLoginItNames) {
  const FileCase cases[] = {
      {u"21,,", true, "", "", "21,,"},
      {u"20,,", false, "", "", "20,,"},
      {u"2", false, "", "", "2"},
      {u"10", false, "", "", "10"},
      {u"30,,", false, "", "", "30,,"},
      {u"11", false, "", "", "11"},
      {u"0,dev,secret", false, "dev", "secret", "0,dev,"},  // a password of an older build goes
      {u"21,old,pw", true, "", "", "21,old,"},
  };
  GiveUUID();
  for (const FileCase& c : cases) {
    SCOPED_TRACE(U8(c.line));
    // The flag and both inputs are set back for each case, so that what is read afterwards comes
    // from this case's file.
    android()->SetGuestLogin(0);
    login()->m_inpAccount->SetValue(u"");
    login()->m_inpPassword->SetValue(u"");
    // The server and the messenger stub count over the whole loop, so each case compares with the
    // counts taken before it.
    const size_t guests = server.Count("GuestLogin");
    const size_t pomels = PomelCalls();
    server.AnswerJson("GuestLogin", TestGameServer::Envelope(903000000, 1));  // refused: stays here
    ShowLogin(std::u16string(c.line));
    // Waits for the post itself first: before the request has gone out, the client could already
    // look idle.
    if (c.guest) {
      ASSERT_TRUE(RunUntilReceived("GuestLogin", guests + 1));
    }
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(server.Count("GuestLogin") > guests, c.guest);
    EXPECT_EQ(PomelCalls() > pomels, !c.guest);
    EXPECT_EQ(U8(login()->m_inpAccount->value()), c.account);
    EXPECT_EQ(U8(login()->m_inpPassword->value()), c.password);
    EXPECT_EQ(File(), c.written);
  }
}

TEST_F(Login, AGuestLinkReadsAGuestFileAsAMessengerLogin) {
  GiveUUID();
  server.AddAccount(kGuest, "", 4321);
  // Set before ShowLogin(), because it changes how the login file is read: the same "21,," that
  // would start a guest login now starts a messenger login.
  login()->SetGusetChangeLogin(true);
  ShowLogin(u"21,,");
  EXPECT_EQ(server.Count("GuestLogin"), 0u);
  ASSERT_EQ(act->Count("PomelLogin"), 1u);
  PomelAnswers("pm-77");
  ASSERT_TRUE(RunUntilPanel(eKVTPanel::Home));
  // The link carries both names, and the server moves the guest's club 4321 to the messenger
  // account. at(0) throws if no link was sent, so the test fails there instead of reading past the
  // end.
  const ServerRequest link = server.Received("GuestChangePomelLogin").at(0);
  EXPECT_EQ(link.Field("PomelAccount"), "pm-77");
  EXPECT_EQ(link.Field("GuestAccount"), kGuest);
  EXPECT_EQ(server.ClubOf("pm-77"), 4321);
  EXPECT_FALSE(login()->m_bGuestChangeLogin);
  // The file has turned from a guest line into a messenger line, so the next start logs in through
  // the messenger.
  EXPECT_EQ(File(), "20,,");
}

// ---------------------------------------------------------------- the first start

TEST_F(Login, FirstStartInEnglishGoesStraightToTheDialog) {
  ShowLogin(std::nullopt);
  auto* language = cm()->GetCtrl<KVTCtrlPopupLanguage>(eCtrl::PopupLanguage);
  ASSERT_TRUE(cm()->IsShown(eCtrl::PopupLanguage));
  EXPECT_FALSE(DialogShown());
  language->OnClickLanguage(static_cast<int>(eDataString::ENG));
  language->OnClickApply();
  // A few frames for the language popup to close and the login screen to go on.
  tw.RunFrames(3);
  EXPECT_TRUE(DialogShown());
  EXPECT_FALSE(cm()->IsShown(eCtrl::PopupSignup));
  EXPECT_TRUE(login()->bFirstLogin);
  EXPECT_EQ(PomelCalls(), 0u);  // no login without a tap
  // Counts every kind: nothing at all may be posted before the user has chosen a login.
  EXPECT_EQ(server.Count(), 0u);
}

TEST_F(Login, FirstStartInKoreanAsksForBothTermsFirst) {
  ShowLogin(std::nullopt);
  auto* language = cm()->GetCtrl<KVTCtrlPopupLanguage>(eCtrl::PopupLanguage);
  language->OnClickLanguage(static_cast<int>(eDataString::KOR));
  language->OnClickApply();
  tw.RunFrames(3);
  auto* signup = cm()->GetCtrl<KVTCtrlPopupSignup>(eCtrl::PopupSignup);
  ASSERT_TRUE(cm()->IsShown(eCtrl::PopupSignup));
  EXPECT_FALSE(DialogShown());
  // The button follows both boxes in both directions: disabled with none or one checked, enabled
  // with two, and disabled again as soon as one is cleared.
  EXPECT_FALSE(signup->m_btnAgree->isEnabled());
  signup->m_chkButton[0]->Set(true);
  EXPECT_FALSE(signup->m_btnAgree->isEnabled());
  signup->m_chkButton[1]->Set(true);
  EXPECT_TRUE(signup->m_btnAgree->isEnabled());
  signup->m_chkButton[0]->Set(false);
  EXPECT_FALSE(signup->m_btnAgree->isEnabled());
  signup->m_chkButton[0]->Set(true);
  signup->OnClickAgree();
  tw.RunFrame();
  EXPECT_FALSE(cm()->IsShown(eCtrl::PopupSignup));
  EXPECT_TRUE(DialogShown());
  EXPECT_EQ(PomelCalls(), 0u);
}

// The terms popup's buttons, tapped as a user would.
engine::SceneObject* FindBelow(engine::SceneObject* root, const std::string& name) {
  // Depth first: a child's own name is tested before its subtree, and the root's name is not
  // tested. The result still belongs to the tree, and is null when nothing matches.
  for (const auto& child : root->children()) {
    if (child->name() == name) return child.get();
    if (engine::SceneObject* found = FindBelow(child.get(), name)) return found;
  }
  return nullptr;
}

bool TapTerms(TestWorld& tw, KVTCtrlPopupSignup* signup, const std::string& button) {
  // Opens the popup and runs a frame before looking for the button, then taps it by its path. A
  // button that is not found gives false, so the caller's ASSERT_TRUE stops there.
  signup->SetPopup();
  tw.RunFrame();
  engine::SceneObject* o = FindBelow(signup->sceneObject(), button);
  return o && tw.Tap(o->Path());
}

TEST_F(Login, EachTermsViewOpensItsOwnPageInTheWebView) {
  const std::pair<const char*, const char16_t*> cases[] = {{"btnView0", u"signup1"}, {"btnView1", u"signup2"}};
  auto* signup = cm()->GetCtrl<KVTCtrlPopupSignup>(eCtrl::PopupSignup);
  auto* web = cm()->GetCtrl<KVTCtrlWebView>(eCtrl::PopupWebView);
  ASSERT_TRUE(signup && web);
  for (const auto& [button, page] : cases) {
    SCOPED_TRACE(button);
    // Hidden and emptied before each tap, so the second button cannot pass on the page that the
    // first one opened.
    web->sceneObject()->SetActive(false);
    web->m_szUrl.clear();
    ASSERT_TRUE(TapTerms(tw, signup, button));
    tw.RunFrame();
    EXPECT_TRUE(web->sceneObject()->IsShown());
    // Checked apart from the comparison below, which would also hold if both the lookup and the
    // view gave an empty address.
    EXPECT_FALSE(web->m_szUrl.empty());
    EXPECT_EQ(web->m_szUrl, KVTDataManager::inst()->GetString(u"url", page));
    EXPECT_FALSE(tw.world().app().IsQuitRequested());
  }
}

TEST_F(Login, TheTermsExitEndsTheApplication) {
  ASSERT_TRUE(TapTerms(tw, cm()->GetCtrl<KVTCtrlPopupSignup>(eCtrl::PopupSignup), "btnExit"));
  EXPECT_TRUE(tw.world().app().IsQuitRequested());
}

TEST_F(Login, TheTermsDoneEndsTheApplication) {
  ASSERT_TRUE(TapTerms(tw, cm()->GetCtrl<KVTCtrlPopupSignup>(eCtrl::PopupSignup), "btnDone"));
  EXPECT_TRUE(tw.world().app().IsQuitRequested());
}

// ---------------------------------------------------------------- guest logins

TEST_F(Login, ANewGuestAtTheFirstStartGoesToClubCreationAfterOneLogin) {
  GiveUUID();
  ShowLogin(std::nullopt);
  // Set after ShowLogin(), which clears it; the language popup is then hidden as if it had been
  // answered.
  login()->bFirstLogin = true;
  cm()->SetShown(eCtrl::PopupLanguage, false);
  login()->OnClickGuestLogin();
  ASSERT_TRUE(RunUntilPanel(eKVTPanel::CreateClub));
  EXPECT_EQ(server.Count("GuestLogin"), 1u);
  // ClubOf() gives an optional, so 0 says that the account exists and has no club, unlike an
  // account the server does not know.
  EXPECT_EQ(server.ClubOf(kGuest), 0);  // the server made the account
  EXPECT_EQ(U8(KVTWebServer::GetAccount()), kGuest);
  EXPECT_EQ(File(), "21,,");
}

TEST_F(Login, AReturningGuestLogsInWithoutATap) {
  GiveUUID();
  server.AddAccount(kGuest, "", 777);
  ShowLogin(u"21,,");
  ASSERT_TRUE(RunUntilPanel(eKVTPanel::Home));
  const ServerRequest guest = server.Received("GuestLogin").at(0);
  // The names are compared as a vector, so their order counts too: a field that is added, dropped
  // or moved fails here.
  EXPECT_EQ(guest.FieldNames(), (std::vector<std::string>{"OS", "Version", "Message", "Account", "Special", "DeviceID",
                                                          "PhoneNumber", "NetworkCountry", "GCM", "GCMID",
                                                          "GCMRegister"}));
  EXPECT_EQ(guest.Field("Account"), kGuest);
  EXPECT_EQ(guest.Field("Special"), "");
  // The club ID comes out of the login reply and goes into the request for the whole club state.
  EXPECT_EQ(server.Received("MyClubTotalData").at(0).Field("ClubID"), "777");
  EXPECT_EQ(club()->m_cMyClubInfo.GetInt(eKVTMSGClubInfo::ID), 777);
  EXPECT_EQ(U8(ws()->GetLoginKey()), server.LoginKey());  // from the daily record
  EXPECT_EQ(club()->GetDailyCount(), server.DailyCount());
  EXPECT_EQ(club()->m_cMyPlayerList.nCount, 3);
  EXPECT_TRUE(club()->m_cPriceInfo.has_value());
}

TEST_F(Login, AReturningGuestWithoutAClubAsksTwiceThenCreatesOne) {
  GiveUUID();
  ShowLogin(u"21,,");
  ASSERT_TRUE(RunUntilPanel(eKVTPanel::CreateClub));
  // Twice here, but once in the first-start test above, where bFirstLogin is set and the login
  // begins with a tap.
  EXPECT_EQ(server.Count("GuestLogin"), 2u);
  EXPECT_EQ(server.Count("MyClubTotalData"), 0u);
  // The club-creation screen's request brings a club and so the whole club state.
  ws()->RequestWebServerCreateClub(u"Blue Lions", 1);
  ASSERT_TRUE(RunUntilPanel(eKVTPanel::Home));
  const ServerRequest create = server.Received("CreateClub").at(0);
  EXPECT_EQ(create.Field("Account"), kGuest);
  EXPECT_EQ(create.Field("DeckSet"), "1");
  // The server picks the new club's ID, so it is looked up instead of being written here as a
  // number.
  EXPECT_EQ(server.Received("MyClubTotalData").at(0).Field("ClubID"), std::to_string(*server.ClubOf(kGuest)));
}

TEST_F(Login, AGuestLoginThatFailsShowsTheDialogAgain) {
  struct Case {
    const char* name;
    ServerReply reply;
  };
  const Case cases[] = {
      {"refused", ServerReply::Json(TestGameServer::Envelope(903000000, 1))},
      {"never answered", ServerReply::Silent()},
  };
  GiveUUID();
  // Either way the user must get the dialog back: after a refusal from the reply, and without any
  // reply once the network wait has run out.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trace.clear();
    server.Answer("GuestLogin", c.reply);
    ShowLogin(u"21,,");
    EXPECT_FALSE(DialogShown());
    // The limit is in game seconds, ten to a wall second: the silent case outlasts fNetworkWait
    // with 3 s to spare. The dialog was hidden just before, so the condition cannot hold from the
    // start.
    ASSERT_TRUE(RunScaled(KVTGlobal::fNetworkWait + 3, 10.0, [&] { return DialogShown(); }));
    EXPECT_EQ(pm()->GetCurPanel(), eKVTPanel::Login);
  }
}

TEST_F(Login, AGuestLoginWithoutADeviceIDShowsTheDialogAgain) {
  // GiveUUID() is left out on purpose: without the device ID no guest login is posted, and only
  // the network wait brings the dialog back.
  ShowLogin(u"21,,");
  EXPECT_FALSE(DialogShown());
  tw.RunSeconds(KVTGlobal::fNetworkWait + 1);
  EXPECT_TRUE(DialogShown());
  EXPECT_EQ(server.Count("GuestLogin"), 0u);
}

// ---------------------------------------------------------------- messenger and account logins

TEST_F(Login, AMessengerLoginARefusalAndARelogin) {
  AnswerAndroid("AndroidPhoneInfo", u"{\"DeviceID\":\"dev-1\",\"PhoneNumber\":\"010\",\"NetworkCountry\":\"kr\"}");
  ShowLogin(u"20,,");
  ASSERT_EQ(act->Count("PomelLogin"), 1u);
  EXPECT_FALSE(DialogShown());
  // The messenger asks for a new login: the dialog comes back, and the next tap is interactive.
  AnswerPomel("PomelRelogin", u"");
  EXPECT_TRUE(DialogShown());
  login()->OnClickPomelLogin();
  // A tap uses the interactive call, while the automatic login at the start used PomelLogin.
  EXPECT_EQ(act->Count("PomelClickLogin"), 1u);
  EXPECT_FALSE(DialogShown());
  PomelAnswers("pm-1");
  ASSERT_TRUE(RunUntilPanel(eKVTPanel::CreateClub));
  // The phone details given at the top of the test arrive in the login request, next to the
  // messenger's user ID as the account.
  const ServerRequest r = server.Received("PomelLogin").at(0);
  EXPECT_EQ(r.Field("Account"), "pm-1");
  EXPECT_EQ(r.Field("DeviceID"), "dev-1");
  EXPECT_EQ(r.Field("PhoneNumber"), "010");
  EXPECT_EQ(r.Field("NetworkCountry"), "kr");
  EXPECT_EQ(r.Field("GCM"), "1");
  EXPECT_EQ(U8(KVTWebServer::GetAccount()), "pm-1");
  EXPECT_EQ(File(), "20,,");
  // An answer while another screen is current changes nothing.
  login()->OnPomelAuth(true);
  tw.RunFrames(3);
  EXPECT_EQ(server.Count("PomelLogin"), 1u);
}

TEST_F(Login, AMessengerLoginRefusedByTheServerShowsTheDialogAgain) {
  server.AnswerJson("PomelLogin", TestGameServer::Envelope(902000000, 1));
  ShowLogin(u"20,,");
  PomelAnswers("pm-2");
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(2);
  EXPECT_TRUE(DialogShown());
  EXPECT_EQ(pm()->GetCurPanel(), eKVTPanel::Login);
}

TEST_F(Login, AnAccountLoginNeverWritesThePassword) {
  server.AddAccount("kim", "pw1", 900);
  ShowLogin(u"20,,");
  login()->m_inpAccount->SetValue(u"kim");
  login()->m_inpPassword->SetValue(u"wrong");
  login()->OnClickLogin();
  ASSERT_TRUE(RunUntilIdle());
  const std::vector<std::string> toasts = Toasts();
  // Searched for instead of compared with the whole list, so other toasts may appear beside it.
  EXPECT_NE(std::find(toasts.begin(), toasts.end(), ServerText(2000001)), toasts.end());
  EXPECT_EQ(pm()->GetCurPanel(), eKVTPanel::Login);
  login()->m_inpPassword->SetValue(u"pw1");
  login()->OnClickLogin();
  ASSERT_TRUE(RunUntilPanel(eKVTPanel::Home));
  EXPECT_EQ(server.Received("Login").back().Field("Password"), "pw1");
  // The line keeps its leading 20 and gains the account, with nothing after the last comma. The
  // next check holds whatever the line's format: the password must not occur anywhere in the file.
  EXPECT_EQ(File(), "20,kim,");
  EXPECT_EQ(File().find("pw1"), std::string::npos);
}

TEST_F(Login, AccountButtonsCheckTheirInputsFirst) {
  struct Case {
    const char16_t* account;
    const char16_t* password;
    bool newAccount;
    bool toast;  // client message 1
  };
  // An empty input stops either button without a word. A space, a hyphen or an exclamation mark in
  // a new account's name or password stops it with a toast.
  const Case cases[] = {
      {u"", u"pw", false, false}, {u"kim", u"", false, false}, {u"", u"pw", true, false},
      {u"kim", u"", true, false}, {u"ki m", u"pw", true, true}, {u"kim", u"p-w", true, true},
      {u"kim!", u"pw", true, true},
  };
  ShowLogin(u"20,,");
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.account) + "/" + U8(c.password));
    trace.clear();
    login()->m_inpAccount->SetValue(c.account);
    login()->m_inpPassword->SetValue(c.password);
    c.newAccount ? login()->OnClickNewAccount() : login()->OnClickLogin();
    tw.RunFrames(3);
    // The total over all kinds and all cases so far, so one request from any case fails this and
    // the ones after it.
    EXPECT_EQ(server.Count(), 0u);
    EXPECT_EQ(Toasts().size(), c.toast ? 1u : 0u);
    if (c.toast) {
      EXPECT_EQ(Toasts().at(0), U8(dm()->GetClientMessage(1)));
    }
  }
  // Letters of both cases and digits pass the check, so this one reaches the server and makes an
  // account without a club.
  login()->m_inpAccount->SetValue(u"Kim7");
  login()->m_inpPassword->SetValue(u"pw9");
  login()->OnClickNewAccount();
  ASSERT_TRUE(RunUntilPanel(eKVTPanel::CreateClub));
  EXPECT_EQ(server.ClubOf("Kim7"), 0);
  EXPECT_EQ(File(), "20,Kim7,");
}

TEST_F(Login, LoginRepliesWithoutAUsableRecordChangeNothing) {
  struct Case {
    const char* kind;
    int number;
    const char* extra;
  };
  const Case cases[] = {
      {"PomelLogin", 902, ""},                                  // no record
      {"PomelLogin", 902, R"({"Login":["pm-9"]})"},             // a short row
      {"GuestLogin", 903, R"({"Login":"x"})"},                  // not a row
      {"CreateClub", 3, R"({"CreateClub":["pm-9","77"]})"},     // a short row
  };
  // A marker that no reply contains: if it is still there afterwards, the reply has not touched
  // the account.
  KVTWebServer::SetAccount(u"before");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + c.extra);
    // The reply code is the kind's number times 1000000, as in 902000000 for 902, multiplied in 64
    // bits so that a larger number cannot overflow an int.
    server.AnswerJson(c.kind, TestGameServer::Envelope(int64_t{c.number} * 1000000, 0, 0, c.extra));
    // PomelLogin occurs in two cases, so the wait below counts from what has already been sent.
    const size_t sent = server.Count(c.kind);
    if (std::string(c.kind) == "CreateClub") {
      ws()->RequestWebServerCreateClub(u"Red", 1);
    } else if (std::string(c.kind) == "GuestLogin") {
      ws()->RequestWebServerGuestLogin(u"abc");
    } else {
      ws()->RequestWebServerPomelLogin(u"pm-9");
    }
    ASSERT_TRUE(RunUntilReceived(c.kind, sent + 1));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(U8(KVTWebServer::GetAccount()), "before");
    EXPECT_EQ(KVTClubManager::m_iGuestClubID, -1);
    EXPECT_EQ(server.Count("MyClubTotalData"), 0u);
    EXPECT_EQ(pm()->GetCurPanel(), eKVTPanel::Login);
  }
}

// ---------------------------------------------------------------- the club-name check

TEST_F(Login, AnAccountDeletionEmptiesTheLoginFileAndEndsTheApplicationOnlyWhenItSucceeds) {
  KVTFile::Write(u"Login.inl", u"1,someone");
  // Refused (still in an association): the file stays and the application goes on.
  server.AnswerJson("DeleteAccount", TestGameServer::Envelope(200000000, 1));
  ws()->RequestWebServerDeleteAccount();
  ASSERT_TRUE(RunUntilReceived("DeleteAccount", 1));
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(File(), "1,someone");
  EXPECT_FALSE(tw.world().app().IsQuitRequested());
  // Done: the file is emptied and the application ends.
  server.AnswerJson("DeleteAccount", TestGameServer::Envelope(200000000, 0));
  ws()->RequestWebServerDeleteAccount();
  ASSERT_TRUE(RunUntilReceived("DeleteAccount", 2));
  // Runs a fixed number of frames instead of waiting for idle, since the application is ending.
  tw.RunFrames(3);
  EXPECT_EQ(File(), "");
  // The quit may be only requested or already carried out after these frames; both count as ended.
  EXPECT_TRUE(tw.world().app().IsQuitRequested() || tw.world().app().HasQuit());
}

TEST_F(Login, TheClubNameCheckAnswersTheCreationScreen) {
  struct Case {
    int param;
    bool available;
    int text;  // 0: no toast
  };
  // Only 0 means that the name is free. 1 and 2 both report it as not available, but 2 does so
  // without a toast.
  const Case cases[] = {{0, true, 911000001}, {1, false, 911000002}, {2, false, 0}};
  // Created inactive under the panel manager and put into the CreateClub slot, so that the reply
  // finds the recorder where it looks for the creation screen, while the login panel stays
  // current.
  engine::SceneObject* o = tw->CreateObject("PanelCreateClubRecorder", pm()->sceneObject(), false);
  auto* create = o->AddComponent<CreateClubRecorder>();
  pm()->m_pnlList[static_cast<size_t>(eKVTPanel::CreateClub)] = create;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.param);
    trace.clear();
    create->answers.clear();
    // The third argument carries the result, and the second stays 0: a name that is taken is still
    // a successful reply.
    server.AnswerJson("DuplicateClubName", TestGameServer::Envelope(911000000, 0, c.param));
    ws()->RequestWebServerDuplicateClubName(u"Blue Lions");
    ASSERT_TRUE(RunUntilReceived("DuplicateClubName", 1));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(create->answers, std::vector<bool>{c.available});
    const std::vector<std::string> toasts = Toasts();
    if (c.text) {
      EXPECT_EQ(toasts, std::vector<std::string>{ServerText(c.text)});
    } else {
      EXPECT_TRUE(toasts.empty());
    }
  }
  EXPECT_EQ(server.Received("DuplicateClubName").at(0).FieldNames(),
            (std::vector<std::string>{"OS", "Version", "Message", "Account", "ClubName"}));
}

}  // namespace
}  // namespace kvt::test
