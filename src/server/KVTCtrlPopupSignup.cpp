/*
 * Runs the sign-up popup, which holds back the login choice until two boxes are ticked. Each
 * change of a box leads to OnClickCheckBox, which recomputes whether the agree button is enabled.
 * Agreeing opens the login dialog and hides the popup, while exit and done both quit the app. The
 * view buttons open the web view for index 0 or 1.
 */
#include "server/KVTCtrlPopupSignup.h"

#include <string>

#include "engine/World.h"
#include "engine/ui/ClickRelay.h"
#include "engine/ui/HitBox.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/WidgetLayer.h"
#include "server/KVTLoginButton.h"
#include "server/KVTPanelLogin.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTPanelManager.h"
#include "shell/KVTWebViewOpener.h"

namespace ui = engine::ui;

KVTCtrlPopupSignup::KVTCtrlPopupSignup() {
  Handle("OnClickCheckBox", &KVTCtrlPopupSignup::OnClickCheckBox);
  Handle("OnClickView", &KVTCtrlPopupSignup::OnClickView);
  // A button sends only its message name, so each view button gets a message of its own that fixes
  // the index.
  SetHandler("OnClickView0", [this](const engine::CallArg&) { OnClickView(0); });
  SetHandler("OnClickView1", [this](const engine::CallArg&) { OnClickView(1); });
  Handle("OnClickAgree", &KVTCtrlPopupSignup::OnClickAgree);
  Handle("OnClickExit", &KVTCtrlPopupSignup::OnClickExit);
  Handle("OnClickDone", &KVTCtrlPopupSignup::OnClickDone);
}

void KVTCtrlPopupSignup::OnCreate() {
  if (ui::ImageSwapButton* agree = m_btnAgree.Get()) agree->SetIsEnabled(false);
}

void KVTCtrlPopupSignup::SetPopup() {
  // Disabled on each showing; only a box change that finds both boxes ticked enables it.
  if (ui::ImageSwapButton* agree = m_btnAgree.Get()) agree->SetIsEnabled(false);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->SetShown(eCtrl::PopupSignup, true);
}

void KVTCtrlPopupSignup::OnClickCheckBox() {
  bool both = true;
  // A box that does not exist counts as unticked, so the button stays disabled. With box 0 on and
  // box 1 off, the result is false.
  for (const auto& box : m_chkButton) both = both && box.Get() && box.Get()->value();
  if (ui::ImageSwapButton* agree = m_btnAgree.Get()) agree->SetIsEnabled(both);
}

void KVTCtrlPopupSignup::OnClickView(int index) {
  // Only the two indexes that the view buttons send are passed on to the web view.
  if (index != 0 && index != 1) return;
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  if (auto* web = cm ? cm->GetCtrl<KVTWebViewOpener>(eCtrl::PopupWebView) : nullptr)
    web->OpenWebView(eWebViewType::Signup, index);
}

void KVTCtrlPopupSignup::OnClickAgree() {
  KVTPanelManager* pm = KVTPanelManager::inst();
  // The login dialog opens only while the login screen is the current panel; elsewhere agreeing
  // just hides the popup.
  if (pm && pm->GetCurPanel() == eKVTPanel::Login)
    if (auto* login = pm->GetPanel<KVTPanelLogin>(eKVTPanel::Login)) login->SetLoginDialog();
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->SetShown(eCtrl::PopupSignup, false);
}

void KVTCtrlPopupSignup::OnClickExit() { world().app().Quit(); }
void KVTCtrlPopupSignup::OnClickDone() { world().app().Quit(); }

namespace {

engine::SceneObject* MakeButton(engine::SceneObject* root, const char* name, const char* message, float y) {
  return kvt::server::MakeLoginButton(root, root, name, message, 0, y, 160, 60);
}

}  // namespace

KVTCtrl* KVTCtrlPopupSignup::Build(engine::SceneObject* root) {
  if (auto* layer = root->GetComponent<ui::WidgetLayer>()) layer->depth = 36;
  auto* popup = root->AddComponent<KVTCtrlPopupSignup>();
  for (int i = 0; i < 2; ++i) {
    // The rows lie at y = 150 - 100 * i, so 150 and 50, and each view button sits on its box's row
    // at x = 200. The box's click message is empty because the toggle reports changes itself.
    engine::SceneObject* box = MakeButton(root, i == 0 ? "chkTerms0" : "chkTerms1", "", 150.0f - 100.0f * i);
    auto* toggle = box->AddComponent<ui::ToggleSwitch>();
    toggle->allowAllOff = true;
    // The callback keeps a plain pointer to the popup, so the popup must live as long as the
    // toggle; both are built under the same root.
    toggle->onChange.Add([popup] { popup->OnClickCheckBox(); });
    popup->m_chkButton[static_cast<size_t>(i)] = toggle;
    MakeButton(root, i == 0 ? "btnView0" : "btnView1", i == 0 ? "OnClickView0" : "OnClickView1", 150.0f - 100.0f * i)
        ->transform()
        .localPosition.x = 200;
  }
  // The reference is to the ImageSwapButton added here, the component whose SetIsEnabled the other
  // methods call.
  popup->m_btnAgree = MakeButton(root, "btnAgree", "OnClickAgree", -150)->AddComponent<ui::ImageSwapButton>();
  MakeButton(root, "btnExit", "OnClickExit", -250)->transform().localPosition.x = -200;
  MakeButton(root, "btnDone", "OnClickDone", -250)->transform().localPosition.x = 200;
  return popup;
}
