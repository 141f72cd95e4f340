/*
 * Runs the settings screen: volumes, push, eco mode, language, account linking, logout, withdrawal
 * and a few popups. OnCreate hides the account parts, OnShow picks those that fit a guest or a
 * linked account, and OnUpdatePanel fills the labels and brings sliders and toggles in line with
 * the stored settings. Risky account actions and the mail link first open a confirmation with a
 * handle, and OnPopupOK carries out the action that belongs to it. The login kind is asked of the
 * Android manager each time and not stored here.
 */
#include "modes/KVTPanelOption.h"

#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/ToggleSwitch.h"
#include "modes/KVTCtrlPopupDailyCheck.h"
#include "modes/KVTCtrlWebView.h"
#include "modes/KVTModesScene.h"
#include "platform/KVTAndroidManager.h"
#include "platform/KVTPomelManager.h"
#include "server/KVTCtrlPopupCoupon.h"
#include "server/KVTPanelLogin.h"
#include "server/KVTWebServer.h"
#include "shell/KVTAudioManager.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTPanelManager.h"

namespace {

constexpr int kInAssociationMessage = 130;  // "serverMsg": a club in an association cannot withdraw

KVTDataManager* Data() { return KVTDataManager::inst(); }
void Confirm(engine::SceneObject* receiver, int handle, ePopupType look, const char16_t* key) {
  // Without a data manager the popup still opens, but with empty text.
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->ActivePopup(handle, receiver, look, Data() ? Data()->GetPopupMessage(key) : u"");
}

}  // namespace

KVTPanelOption::KVTPanelOption() {
  // These names must match the message strings given to the sliders and buttons in Build, since
  // the two sides are joined only by text.
  Handle("OnChangeSliderBGM", &KVTPanelOption::OnChangeSliderBGM);
  Handle("OnChangeSliderEffect", &KVTPanelOption::OnChangeSliderEffect);
  Handle("OnClickPushAlarm", &KVTPanelOption::OnClickPushAlarm);
  Handle("OnClickEcoMode", &KVTPanelOption::OnClickEcoMode);
  Handle("OnClickLanguage", &KVTPanelOption::OnClickLanguage);
  Handle("OnClickPomelLink", &KVTPanelOption::OnClickPomelLink);
  Handle("OnClickGoogleLink", &KVTPanelOption::OnClickGoogleLink);
  Handle("OnClickLogout", &KVTPanelOption::OnClickLogout);
  Handle("OnClickSecession", &KVTPanelOption::OnClickSecession);
  Handle("OnClickCoupon", &KVTPanelOption::OnClickCoupon);
  Handle("OnClickDailyCheck", &KVTPanelOption::OnClickDailyCheck);
  Handle("OnClickOpenEvent", &KVTPanelOption::OnClickOpenEvent);
  Handle("OnClickLinkEmail", &KVTPanelOption::OnClickLinkEmail);
  Handle("OnPopupOK", &KVTPanelOption::OnPopupOK);
  Handle("OnPopupCancel", &KVTPanelOption::OnPopupCancel);
}

bool KVTPanelOption::IsGuest() {
  const KVTAndroidManager* android = KVTAndroidManager::inst();
  // Without an Android manager the user counts as not a guest, which shows the logout and
  // withdrawal parts.
  return android && android->GetGuestLogin() != 0;
}

std::u16string KVTPanelOption::MaskDeviceID(const std::u16string& id) {
  std::u16string out(id.size(), u'*');
  // Shows the first and last four characters and stars the rest: "abcd1234wxyz" becomes
  // "abcd****wxyz". An id of eight characters or fewer is starred completely, since both ends
  // together would reveal all of it.
  if (id.size() > 8) {
    out.replace(0, 4, id, 0, 4);
    out.replace(id.size() - 4, 4, id, id.size() - 4, 4);
  }
  return out;
}

void KVTPanelOption::SetSliders() {
  // The silent setter is used because the values come from the stored volumes; a change message
  // would only write the option file again.
  if (auto* s = m_sliderBGM.Get()) s->SetValueSilently(KVTDataManager::m_fVolumeBGM);
  if (auto* s = m_sliderEffect.Get()) s->SetValueSilently(KVTDataManager::m_fVolumeEffect);
}

void KVTPanelOption::OnCreate() {
  KVTPanel::OnCreate();
  SetSliders();
  // Everything that depends on the account starts hidden. OnShow turns on the Pomel and withdrawal
  // parts as needed; the two Google parts stay hidden as far as this class goes.
  for (engine::SceneObject* part : {m_trmGoogleLink.Get(), m_trmGoogleLogout.Get(), m_trmPomelLink.Get(),
                                    m_trmPomelLogout.Get(), m_trmSecession.Get()})
    modes_scene::SetShown(part, false);
  modes_scene::SetShown(m_btnCoupon.Get(), true);
}

void KVTPanelOption::OnShow() {
  KVTPanel::OnShow();
  // Worked out at every showing, because the login may have changed since the last one. A guest
  // gets the link part; other users get logout and withdrawal.
  const bool guest = IsGuest();
  modes_scene::SetShown(m_trmPomelLink.Get(), guest);
  modes_scene::SetShown(m_trmPomelLogout.Get(), !guest);
  modes_scene::SetShown(m_trmSecession.Get(), !guest);
}

void KVTPanelOption::OnUpdatePanel() {
  if (!m_bInit) return;
  if (auto* l = m_lblAccount.Get()) {
    if (IsGuest()) {
      // The manager needs no null check here: IsGuest returns true only when it exists.
      l->text = MaskDeviceID(KVTAndroidManager::inst()->GetUUID());
    } else {
      const KVTPomelManager* pomel = KVTPomelManager::inst();
      l->text = pomel ? pomel->GetUserID() : u"";
    }
  }
  if (auto* l = m_lblVersion.Get())
    if (const KVTWebServer* ws = KVTWebServer::inst()) l->text = ws->GetBundleVersion();
  SetSliders();
  const KVTAndroidManager* android = KVTAndroidManager::inst();
  // The buttons are numbered from 1 while the settings count from 0, hence the + 1: unregistered
  // (0) selects "btnTab1" and registered (1) "btnTab2". Without an Android manager push shows as
  // off.
  SetToggle(kGroupPush, (android ? android->IsFCMRegister() : 0) + 1);
  // The same shift applies to languages: value 0 belongs to "btnTab1".
  SetToggle(kGroupLanguage, static_cast<int>(KVTDataManager::GetCurrentLang()) + 1);
  m_bInit = false;
}

void KVTPanelOption::OnChangeSliderBGM() {
  if (Kavetor::KVTAudioManager* audio = Kavetor::KVTAudioManager::inst())
    if (auto* s = m_sliderBGM.Get()) audio->SetVolumeBGM(s->value());
  // Runs after the audio manager has received the new volume, and again for every change message
  // of the slider.
  if (Data()) Data()->WriteOptionFile();
}

void KVTPanelOption::OnChangeSliderEffect() {
  if (Kavetor::KVTAudioManager* audio = Kavetor::KVTAudioManager::inst())
    if (auto* s = m_sliderEffect.Get()) audio->SetVolumeEffect(s->value());
  if (Data()) Data()->WriteOptionFile();
}

void KVTPanelOption::OnClickPushAlarm(int idx) {
  KVTAndroidManager* android = KVTAndroidManager::inst();
  if (!android) return;
  // The parameter is the switch position from Build, 1 for on and 0 for off; other values do
  // nothing.
  if (idx == 1) android->ServerFCMRegister();
  else if (idx == 0) android->ServerFCMUnregister();
}

void KVTPanelOption::OnClickEcoMode(int idx) {
  if (idx == 1) KVTPanelManager::m_IsEcoMode = true;
  else if (idx == 0) KVTPanelManager::m_IsEcoMode = false;
}

void KVTPanelOption::OnClickLanguage() {
  // Pressing a language button does not choose that language; each of them opens the same popup,
  // so no index is needed.
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->SetShown(eCtrl::PopupLanguage, true);
}

void KVTPanelOption::OnClickPomelLink() {
  // The part is hidden for linked accounts, and the press is tested again here. The Google link
  // uses the same handle, so both confirmations lead to the same step in OnPopupOK.
  if (IsGuest()) Confirm(sceneObject(), kHandleLink, ePopupType::Confirm, u"pomelLink");
}

void KVTPanelOption::OnClickGoogleLink() {
  if (IsGuest()) Confirm(sceneObject(), kHandleLink, ePopupType::Confirm, u"googleLink");
}

void KVTPanelOption::OnClickLogout() { Confirm(sceneObject(), kHandleLogout, ePopupType::Confirm, u"logout"); }

void KVTPanelOption::OnClickSecession() {
  const KVTClubManager* club = KVTClubManager::inst();
  // A club in an association gets only a message and never reaches the confirmation, so the
  // withdrawal in OnPopupOK cannot be started from here.
  if (club && club->GetAssociationID() != 0) {
    if (KVTCtrlManager* cm = KVTCtrlManager::inst())
      cm->ActiveMessage(Data() ? Data()->GetString(u"serverMsg", kInAssociationMessage) : u"");
    return;
  }
  Confirm(sceneObject(), kHandleSecession, ePopupType::Confirm, u"secession");
}

void KVTPanelOption::OnClickCoupon() {
  if (KVTCtrlManager* cm = KVTCtrlManager::inst())
    if (auto* popup = cm->GetCtrl<KVTCtrlPopupCoupon>(eCtrl::PopupCoupon)) popup->SetPopup();
}

void KVTPanelOption::OnClickDailyCheck() {
  KVTClubManager* club = KVTClubManager::inst();
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  // Both managers are needed: one supplies the reward state and day count, the other the popup.
  if (!club || !cm) return;
  if (auto* popup = cm->GetCtrl<KVTCtrlPopupDailyCheck>(eCtrl::PopupDailyCheck)) {
    const bool reward = club->IsDailyReward();
    popup->SetPopup(reward, club->GetDailyCount());
  }
}

void KVTPanelOption::OnClickOpenEvent() {
  if (KVTCtrlManager* cm = KVTCtrlManager::inst())
    if (auto* web = cm->GetCtrl<KVTWebViewOpener>(eCtrl::PopupWebView)) web->OpenWebView(eWebViewType::Event, 0);
}

void KVTPanelOption::OnClickLinkEmail() { Confirm(sceneObject(), kHandleMail, ePopupType::Warning, u"email"); }

void KVTPanelOption::OnPopupOK(int handle) {
  switch (handle) {
    case kHandleLink:
      if (KVTPanelManager* pm = KVTPanelManager::inst()) {
        // The login screen is told about the guest's change of login before it becomes the current
        // one, so the flag is already set when it opens.
        if (auto* login = pm->GetPanel<KVTPanelLogin>(eKVTPanel::Login)) login->SetGusetChangeLogin(true);
        pm->SetCurPanel(eKVTPanel::Login);
      }
      break;
    case kHandleLogout:
      if (KVTPomelManager* pomel = KVTPomelManager::inst()) pomel->Logout();
      break;
    case kHandleMail:
      if (KVTAndroidManager* android = KVTAndroidManager::inst()) android->OpenGMail(KVTGlobal::GetMailAddress());
      break;
    case kHandleSecession:
      if (KVTPomelManager* pomel = KVTPomelManager::inst()) pomel->SignOut();
      break;
    // Handles of other popups, and unknown ones, are ignored.
    default: break;
  }
}

KVTPanel* KVTPanelOption::Build(engine::SceneObject* root) {
  using namespace modes_scene;
  auto* screen = root->AddComponent<KVTPanelOption>();
  screen->m_lblAccount = Label(root, "lblAccount", {-300, 300, 0});
  screen->m_lblVersion = Label(root, "lblVersion", {300, 300, 0});
  // Each slider needs a hit box to be touched, and its change message goes to root, where the
  // screen's handlers are.
  auto slider = [&](const std::string& name, const std::string& message, float y) {
    engine::SceneObject* o = Node(root, name, {0, y, 0});
    o->AddComponent<engine::ui::HitBox>()->size = {400, 40, 0};
    auto* s = o->AddComponent<engine::ui::Slider>();
    s->onChange.Add(root, message);
    return s;
  };
  screen->m_sliderBGM = slider("sliderBGM", "OnChangeSliderBGM", 220);
  screen->m_sliderEffect = slider("sliderEffect", "OnChangeSliderEffect", 160);
  // Two-way switches: "btnTab1" is 0 (off), "btnTab2" is 1 (on).
  auto twoWay = [&](const std::string& name, const std::string& message, int group, float y) {
    engine::SceneObject* part = Node(root, name, {0, y, 0});
    for (int i = 0; i < 2; ++i) {
      // The two buttons stand at x -60 and 60 and carry 0 and 1, the values that the push and eco
      // handlers test for.
      engine::SceneObject* t = ParamButton(part, root, "btnTab" + std::to_string(i + 1), message, i,
                                           {static_cast<float>(-60 + 120 * i), 0, 0});
      // The shared group number ties the two buttons together and must differ between the
      // switches; SetToggle addresses the buttons by the same number.
      t->AddComponent<engine::ui::ToggleSwitch>()->group = group;
    }
    return part;
  };
  screen->m_trmPushMenu = twoWay("PushMenu", "OnClickPushAlarm", kGroupPush, 100);
  twoWay("EcoMode", "OnClickEcoMode", kGroupEco, 40);
  engine::SceneObject* language = Node(root, "Language", {0, -20, 0});
  // One button per data language in enum order, which the + 1 in OnUpdatePanel relies on. They
  // carry no parameter, in line with OnClickLanguage.
  for (int e = 0; e < kDataStringCount; ++e) {
    engine::SceneObject* t = Button(language, root, "btnTab" + std::to_string(e + 1), "OnClickLanguage",
                                    {static_cast<float>(-450 + 100 * e), 0, 0});
    t->AddComponent<engine::ui::ToggleSwitch>()->group = kGroupLanguage;
  }
  // Wraps the button in its own node and returns the node, so showing or hiding a part takes the
  // button with it.
  auto part = [&](const std::string& name, const std::string& button, const std::string& message, engine::Vector3 pos) {
    engine::SceneObject* o = Node(root, name, pos);
    Button(o, root, button, message);
    return o;
  };
  screen->m_trmGoogleLink = part("GoogleLink", "btnLink", "OnClickGoogleLink", {-300, -100, 0});
  screen->m_trmGoogleLogout = part("GoogleLogout", "btnLogout", "OnClickLogout", {-300, -160, 0});
  screen->m_trmPomelLink = part("PomelLink", "btnLink", "OnClickPomelLink", {0, -100, 0});
  // Both logout parts send the same message and so share one confirmation.
  screen->m_trmPomelLogout = part("PomelLogout", "btnLogout", "OnClickLogout", {0, -160, 0});
  screen->m_trmSecession = part("Secession", "btnSecession", "OnClickSecession", {300, -160, 0});
  screen->m_btnCoupon = Button(root, root, "btnCoupon", "OnClickCoupon", {-300, -240, 0});
  Button(root, root, "btnDailyCheck", "OnClickDailyCheck", {-100, -240, 0});
  screen->m_btnEventPage = Button(root, root, "btnEventPage", "OnClickOpenEvent", {100, -240, 0});
  Button(root, root, "btnEmail", "OnClickLinkEmail", {300, -240, 0});
  return screen;
}
