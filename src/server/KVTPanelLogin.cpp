/*
 * Restores the last login method and runs it to an answer or back to the login dialog.
 * ReadLoginFile turns the saved line into the guest flag, and SetLoginDialog picks the guest or
 * the Pomel login from that flag; on a first start BeginStep holds this back so that the player
 * chooses. Requests go out through KVTWebServer, while routines poll shared counters and ids once
 * per frame, because the answers arrive outside this class. The guest flag lives in
 * KVTAndroidManager and has to be set before WriteFile, which builds the saved line from it.
 */
#include "server/KVTPanelLogin.h"

#include <algorithm>
#include <optional>

#include "club/KVTClubManager.h"
#include "data/Debug.h"
#include "data/KVTDataManager.h"
#include "data/KVTFile.h"
#include "data/KVTGlobal.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/ClickRelay.h"
#include "engine/ui/HitBox.h"
#include "engine/ui/WidgetLayer.h"
#include "platform/KVTAndroidManager.h"
#include "platform/KVTPomelManager.h"
#include "server/KVTAccountRequests.h"
#include "server/KVTCtrlPopupSignup.h"
#include "server/KVTLoginButton.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTCtrlPopupLanguage.h"
#include "shell/KVTPanelManager.h"

namespace ui = engine::ui;

namespace {

constexpr int kKorean = 0;  // the language index of Korean
constexpr const char* kGuestRoutine = "UpdateGuestLogin";
constexpr const char* kWatchRoutine = "WatchLogin";

// Progress of one awaited login request.
struct LoginWait {
  // Compared with the requests in flight, so it must be the kind that was really sent.
  eKVTMessage kind;
  // A queued request may wait for the slot before it is listed. Without this flag, that wait would
  // look like a request that was already dropped.
  bool seen = false;  // the request has been in flight
  // Seconds, added up by the calling routine after each frame; Poll itself doesn't advance it.
  float waited = 0;
};

// 1: answered; -1: refused, given up or unanswered within the network wait; 0: still waiting.
int Poll(LoginWait& w, bool answered) {
  // Tested first, so an answer that arrives in the same frame as the time-out still counts.
  if (answered) return 1;
  const bool inFlight = KVTWebServer::IsExistSameMessage(w.kind);
  w.seen = w.seen || inFlight;
  const KVTWebServer* ws = kvt::server::Existing<KVTWebServer>();
  // The request was listed and is gone. If a received message is still held, the dispatcher may
  // yet apply it, so the wait goes on; otherwise the request was given up.
  if (w.seen && !inFlight && !(ws && ws->m_bRevMessage)) return -1;
  return w.waited > KVTGlobal::fNetworkWait ? -1 : 0;
}

// The answers of the logins that set the account, counted so that a watch sees one come.
int LoginAnswers() { return KVTPanelLogin::m_iLoginAnswers; }

}  // namespace

KVTPanelLogin::KVTPanelLogin() {
  // These names are the messages the buttons send, so they must match the strings passed to
  // MakeButton in Build.
  Handle("OnClickPomelLogin", &KVTPanelLogin::OnClickPomelLogin);
  Handle("OnClickGuestLogin", &KVTPanelLogin::OnClickGuestLogin);
  Handle("OnClickGoogleLogin", &KVTPanelLogin::OnClickGoogleLogin);
  Handle("OnClickNewAccount", &KVTPanelLogin::OnClickNewAccount);
  Handle("OnClickLogin", &KVTPanelLogin::OnClickLogin);
  Handle("OnPopupOK", &KVTPanelLogin::OnPopupOK);
}

void KVTPanelLogin::OnCreate() {
  // Every group starts hidden; the dialog appears later through ShowDialogOnly, once ReadLoginFile
  // or BeginStep has decided what to do.
  for (auto& group : m_trmLogin)
    if (engine::SceneObject* g = group.Get()) g->SetActive(false);
  if (ui::SheetImage* title = m_sprPomelTitle.Get()) title->sceneObject()->SetActive(true);
  if (ui::TextLabel* copyright = m_lblCopyright.Get()) copyright->text = u"(c) Kavetor Games. All rights reserved.";
  if (ui::SheetImage* title = m_sprIranTitle.Get()) title->sceneObject()->SetActive(false);
}

void KVTPanelLogin::OnShow() {
  Debug::Log("Login Enable");
  if (auto* m = kvt::server::Existing<KVTAndroidManager>()) m->CallActivity("Login");
  ReadLoginFile();
}

void KVTPanelLogin::OnHide() {
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) {
    if (cm->IsShown(eCtrl::PopupLanguage)) cm->SetShown(eCtrl::PopupLanguage, false);
    if (cm->IsShown(eCtrl::PopupSignup)) cm->SetShown(eCtrl::PopupSignup, false);
  }
}

// The line has the form kind,account,password. The first digit of the kind is the login type and
// an optional second digit is the guest flag, so "21,abc," is type 2 with guest flag 1 and account
// abc.
void KVTPanelLogin::ReadLoginFile() {
  const std::optional<std::u16string> line = KVTFile::Read(filename);
  if (!line || line->empty()) {
    // A second show while the first start is still waiting restarts it, so two copies never wait
    // on the language popup together.
    StopRoutine("BeginStep");
    StartRoutine(BeginStep(), "BeginStep");
    return;
  }
  std::vector<std::u16string> fields = engine::text::Split(*line, u',');
  // Short lines are padded with empty fields, which makes fields[1] and fields[2] below valid:
  // "21" becomes "21", "", "".
  fields.resize(std::max<size_t>(fields.size(), 3));
  const std::u16string& kind = fields[0];
  if (kind == u"1" || kind == u"10" || kind == u"11" || kind == u"3" || kind == u"30" || kind == u"31") {
    // Google and Iran: the guest flag keeps its value.
  } else if (kind == u"2" || kind == u"20") {
    SetGuestFlag(0);
  } else if (kind == u"21") {
    // A guest who asked to change login gets flag 0, so SetLoginDialog takes the Pomel path and
    // OnPomelAuth can send the change request. Otherwise 1 resumes the guest login.
    SetGuestFlag(m_bGuestChangeLogin ? 0 : 1);
  } else {
    SetGuestFlag(0);
    if (ui::TextField* account = m_inpAccount.Get()) account->SetValue(fields[1]);
    if (ui::TextField* password = m_inpPassword.Get()) password->SetValue(fields[2]);
  }
  // Runs after the branches above, so a password meant for the input field has been copied there
  // before the file loses it.
  if (!fields[2].empty()) {
    // A file of an older build holds a password: keep the rest, drop the password.
    Debug::LogWarning("Login.inl held a password; written again without it");
    KVTFile::Write(filename, kind + u"," + fields[1] + u",");
  }
  SetLoginDialog();
}

void KVTPanelLogin::ShowDialogOnly() {
  for (size_t i = 0; i < m_trmLogin.size(); ++i)
    if (engine::SceneObject* g = m_trmLogin[i].Get()) g->SetActive(i == kLoginDialog);
}

void KVTPanelLogin::HideDialog() {
  if (m_trmLogin.size() > kLoginDialog)
    if (engine::SceneObject* g = m_trmLogin[kLoginDialog].Get()) g->SetActive(false);
}

bool KVTPanelLogin::IsLoginDialogShown() const {
  return m_trmLogin.size() > kLoginDialog && m_trmLogin[kLoginDialog].Get() && m_trmLogin[kLoginDialog].Get()->IsActive();
}

// The dialog is shown first and hidden again by the login that starts. On a first start the early
// return leaves it open for a tap.
void KVTPanelLogin::SetLoginDialog() {
  ShowDialogOnly();
  if (bFirstLogin) return;
  if (GuestFlag() == 1) {
    OnClickGuestLogin();
  } else {
    OnClickPomelLogin();
  }
}

engine::Routine KVTPanelLogin::BeginStep() {
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  auto* language = cm ? cm->GetCtrl<KVTCtrlPopupLanguage>(eCtrl::PopupLanguage) : nullptr;
  // Set before any path reaches SetLoginDialog, which would otherwise start a login at once. It
  // also keeps UpdateGuestLogin from asking a second time.
  bFirstLogin = true;
  if (!language) {
    SetLoginDialog();
    co_return;
  }
  cm->SetShown(eCtrl::PopupLanguage, true);
  // The popup can be destroyed during the wait. The reference then yields null, which ends the
  // wait and leads to the plain login dialog below.
  engine::Ref<KVTCtrlPopupLanguage> picker = language;
  auto languageChosen = [picker] { return !picker.Get() || picker.Get()->IsChanged(); };
  co_await engine::WaitUntil{languageChosen};
  auto* signup = cm->GetCtrl<KVTCtrlPopupSignup>(eCtrl::PopupSignup);
  if (picker.Get() && picker.Get()->GetSelected() == kKorean && signup) {
    signup->SetPopup();
  } else {
    SetLoginDialog();
  }
}

// Saves type 2 with the current guest flag: flag 0 and account abc give "20,abc,". The last comma
// keeps the password field present but empty.
void KVTPanelLogin::WriteFile() {
  const ui::TextField* account = m_inpAccount.Get();
  KVTFile::Write(filename, u"2" + engine::text::ToString(int64_t{GuestFlag()}) + u"," +
                               (account ? account->value() : std::u16string{}) + u",");
}

bool KVTPanelLogin::IsCurrent() {
  const KVTPanelManager* pm = KVTPanelManager::inst();
  return pm && pm->GetCurPanel() == eKVTPanel::Login;
}

// Without the Android manager the flag reads as 0 and SetGuestFlag has no effect, so the choice
// falls to the Pomel login.
int KVTPanelLogin::GuestFlag() { return kvt::server::Existing<KVTAndroidManager>() ? kvt::server::Existing<KVTAndroidManager>()->GetGuestLogin() : 0; }

void KVTPanelLogin::SetGuestFlag(int guest) {
  if (auto* m = kvt::server::Existing<KVTAndroidManager>()) m->SetGuestLogin(guest);
}

// ---------------------------------------------------------------- logins

void KVTPanelLogin::OnClickGuestLogin() {
  if (!IsCurrent()) return;
  HideDialog();
  // Repeated taps restart the routine instead of running two guest logins side by side.
  StopRoutine(kGuestRoutine);
  StartRoutine(UpdateGuestLogin(), kGuestRoutine);
}

// Waits for the device's UUID, asks the server for the guest account, then stores the account and
// club id and writes the file. A failure shows the dialog and leaves the file as it was.
engine::Routine KVTPanelLogin::UpdateGuestLogin() {
  if (!IsCurrent()) co_return;
  const KVTAndroidManager* android = kvt::server::Existing<KVTAndroidManager>();
  std::u16string uuid = android ? android->GetUUID() : std::u16string{};
  float waited = 0;
  while (uuid.empty()) {
    if (waited > KVTGlobal::fNetworkWait) {
      Debug::LogWarning("Guest login: the device gave no UUID");
      ShowDialogOnly();
      co_return;
    }
    co_await engine::WaitFrame{};
    waited += world().time().deltaTime;
    // Looked up again each frame, since the manager may appear or go away while the routine is
    // suspended.
    android = kvt::server::Existing<KVTAndroidManager>();
    uuid = android ? android->GetUUID() : std::u16string{};
  }
  SetGuestFlag(1);
  KVTWebServer* ws = KVTWebServer::inst();
  for (int round = 0; round < 2; ++round) {
    if (round == 1) {
      // A returning guest whose club id came back 0 asks once more.
      if (bFirstLogin || KVTClubManager::m_iGuestClubID != 0) break;
      // -1 marks "no answer yet" for the poll below. Without this reset the old 0 would count as
      // the second answer. If the second answer is 0 too, it is accepted, as there is no third
      // round.
      KVTClubManager::m_iGuestClubID = -1;
    }
    if (ws) ws->RequestWebServerGuestLogin(uuid);
    // Created anew in each round, so the second request gets the full network wait of its own.
    LoginWait wait{eKVTMessage::GuestLogin};
    int state = 0;
    while ((state = Poll(wait, KVTClubManager::m_iGuestClubID != -1)) == 0) {
      co_await engine::WaitFrame{};
      wait.waited += world().time().deltaTime;
      // Once another screen is current, the routine ends without touching the dialog, the account
      // or the file.
      if (!IsCurrent()) co_return;
    }
    if (state < 0) {
      Debug::LogWarning("Guest login: no answer");
      ShowDialogOnly();
      co_return;
    }
  }
  const std::u16string account = KVTClubManager::m_szGuestAccount;
  const int clubID = KVTClubManager::m_iGuestClubID;
  KVTWebServer::SetAccount(account);
  if (KVTClubManager* club = KVTClubManager::inst()) club->SetMyClubID(clubID);
  WriteFile();
}

// Starts the messenger login, automatic or by click. The server request follows later, when
// OnPomelAuth receives the result.
void KVTPanelLogin::OnClickPomelLogin() {
  if (!IsCurrent()) return;
  HideDialog();
  KVTPomelManager* pomel = kvt::server::Existing<KVTPomelManager>();
  if (!pomel) return;
  if (pomel->GetAutoLogin()) {
    pomel->Login();
  } else {
    pomel->ClickLogin();
  }
}

void KVTPanelLogin::OnPomelAuth(bool bSuccess) {
  if (!IsCurrent()) return;
  if (!bSuccess) {
    ShowDialogOnly();
    return;
  }
  const std::u16string userID = kvt::server::Existing<KVTPomelManager>() ? kvt::server::Existing<KVTPomelManager>()->GetUserID() : std::u16string{};
  KVTWebServer* ws = KVTWebServer::inst();
  // Must come before StartWatch, because WatchLogin ends as soon as it finds the dialog shown
  // after a frame.
  HideDialog();
  if (m_bGuestChangeLogin) {
    const KVTAndroidManager* android = kvt::server::Existing<KVTAndroidManager>();
    if (ws) ws->RequestWebServerGuestChangePomelLogin(userID, android ? android->GetUUID() : std::u16string{});
    // Cleared once the change request has been made, so the next successful messenger login sends
    // the ordinary request.
    m_bGuestChangeLogin = false;
    StartWatch(eKVTMessage::GuestChangePomelLogin);
  } else {
    if (ws) ws->RequestWebServerPomelLogin(userID);
    StartWatch(eKVTMessage::PomelLogin);
  }
  // Before WriteFile, so that the file says "20" and the next start resumes the Pomel login, not
  // the guest one.
  SetGuestFlag(0);
  WriteFile();
}

void KVTPanelLogin::StartWatch(eKVTMessage kind) {
  StopRoutine(kWatchRoutine);
  StartRoutine(WatchLogin(kind), kWatchRoutine);
}

engine::Routine KVTPanelLogin::WatchLogin(eKVTMessage kind) {
  // The counter is compared with its value at the start, not with zero, since earlier logins of
  // this run have raised it: from 3, a change to 4 is the answer.
  const int before = LoginAnswers();
  LoginWait wait{kind};
  int state = 0;
  while ((state = Poll(wait, LoginAnswers() != before)) == 0) {
    co_await engine::WaitFrame{};
    wait.waited += world().time().deltaTime;
    if (!IsCurrent() || IsLoginDialogShown()) co_return;
  }
  if (state < 0) {
    Debug::LogWarning("Login: no answer");
    ShowDialogOnly();
  }
}

// An empty text passes, because the loop finds nothing to refuse; OnClickNewAccount therefore
// tests for empty first. "ab12" passes, "ab 12" fails on the blank.
bool KVTPanelLogin::ValidAccountText(const std::u16string& text) {
  for (char16_t ch : text)
    if (KVTGlobal::IsUnavailableChar(ch) || KVTGlobal::IsBlank(ch) || !(KVTGlobal::IsEnglish(ch) || KVTGlobal::IsNumeric(ch)))
      return false;
  return true;
}

void KVTPanelLogin::OnClickNewAccount() {
  const std::u16string account = m_inpAccount.Get() ? m_inpAccount.Get()->value() : std::u16string{};
  const std::u16string password = m_inpPassword.Get() ? m_inpPassword.Get()->value() : std::u16string{};
  auto refuse = [] {
    KVTCtrlManager* cm = KVTCtrlManager::inst();
    const KVTDataManager* dm = KVTDataManager::inst();
    if (cm && dm) cm->ActiveMessage(dm->GetClientMessage(1));
  };
  if (account.empty()) {
    Debug::Log("Account is null");
    return;
  }
  if (!ValidAccountText(account)) return refuse();
  if (password.empty()) {
    Debug::Log("Password is null");
    return;
  }
  if (!ValidAccountText(password)) return refuse();
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerNewAccount(account, password);
  SetGuestFlag(0);
  WriteFile();
}

// The dialog stays open while the request runs, so no watch is needed to bring it back.
void KVTPanelLogin::OnClickLogin() {
  if (!IsCurrent()) return;
  const std::u16string account = m_inpAccount.Get() ? m_inpAccount.Get()->value() : std::u16string{};
  const std::u16string password = m_inpPassword.Get() ? m_inpPassword.Get()->value() : std::u16string{};
  if (account.empty()) {
    Debug::Log("Account is null");
    return;
  }
  if (password.empty()) {
    Debug::Log("Password is null");
    return;
  }
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerLogin(account, password);
  SetGuestFlag(0);
  WriteFile();
}

// ---------------------------------------------------------------- the screen's objects

namespace {

engine::SceneObject* MakeButton(engine::SceneObject* parent, engine::SceneObject* target, const char* name,
                                const char* message, float x, float y) {
  return kvt::server::MakeLoginButton(parent, target, name, message, x, y, 240, 70);
}

ui::TextField* MakeInput(engine::SceneObject* parent, const char* name, float y, bool password) {
  engine::SceneObject* obj = parent->world().CreateObject(name, parent);
  obj->transform().localPosition = {0, y, 0};
  obj->AddComponent<ui::HitBox>()->size = {400, 60, 0};
  obj->AddComponent<ui::TextLabel>();
  auto* input = obj->AddComponent<ui::TextField>();
  if (password) input->inputType = ui::TextField::InputType::Password;
  return input;
}

}  // namespace

KVTPanel* KVTPanelLogin::Build(engine::SceneObject* root) {
  auto* login = root->AddComponent<KVTPanelLogin>();
  engine::World& world = root->world();
  for (int i = 0; i < 3; ++i)
    login->m_trmLogin.push_back(world.CreateObject("trmLogin" + std::to_string(i), root));
  engine::SceneObject* dialog = login->m_trmLogin[kLoginDialog].Get();
  login->m_inpAccount = MakeInput(dialog, "inpAccount", 120, false);
  login->m_inpPassword = MakeInput(dialog, "inpPassword", 40, true);
  // Buttons sit under the dialog, so they hide with it, but they send to root, where the panel
  // component and its handlers are.
  MakeButton(dialog, root, "btnLogin", "OnClickLogin", -130, -60);
  MakeButton(dialog, root, "btnNewAccount", "OnClickNewAccount", 130, -60);
  MakeButton(dialog, root, "btnPomelLogin", "OnClickPomelLogin", 0, -160);
  MakeButton(dialog, root, "btnGuestLogin", "OnClickGuestLogin", 0, -260);
  login->m_sprPomelTitle = world.CreateObject("sprPomelTitle", root)->AddComponent<ui::SheetImage>();
  login->m_sprIranTitle = world.CreateObject("sprIranTitle", root)->AddComponent<ui::SheetImage>();
  engine::SceneObject* copyright = world.CreateObject("lblCopyright", root);
  copyright->transform().localPosition = {0, -340, 0};
  login->m_lblCopyright = copyright->AddComponent<ui::TextLabel>();
  return login;
}
