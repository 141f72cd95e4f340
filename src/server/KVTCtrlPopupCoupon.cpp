/*
 * Runs the coupon popup from typed code to server reply. SetPopup shows it with an empty input and
 * sets the collider that OnClickExit later releases, so the two belong together. Apply checks the
 * text locally and sends it, leaving the popup open; OnSuccessConpon shows the mail message and
 * closes it. Build assembles the objects and connects the buttons to the handlers by message name.
 */
#include "server/KVTCtrlPopupCoupon.h"

#include <string>

#include "data/Debug.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/World.h"
#include "engine/ui/HitBox.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/WidgetLayer.h"
#include "server/KVTLoginButton.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlManager.h"

namespace ui = engine::ui;

namespace {

// A coupon code is English letters and digits only.
bool IsCouponChar(char16_t ch) {
  // Unavailable and blank characters are refused first, even if a later test would accept them.
  if (KVTGlobal::IsUnavailableChar(ch) || KVTGlobal::IsBlank(ch)) return false;
  return KVTGlobal::IsEnglish(ch) || KVTGlobal::IsNumeric(ch);
}

void ClearInput(const engine::Ref<ui::TextField>& input) {
  if (ui::TextField* field = input.Get()) field->SetValue(u"");
}

}  // namespace

KVTCtrlPopupCoupon::KVTCtrlPopupCoupon() {
  Handle("OnClickApply", &KVTCtrlPopupCoupon::OnClickApply);
  Handle("OnClickExit", &KVTCtrlPopupCoupon::OnClickExit);
}

void KVTCtrlPopupCoupon::SetPopup() {
  ClearInput(m_inpCoupon);
  sceneObject()->SetActive(true);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->SetCollider(sceneObject());
}

void KVTCtrlPopupCoupon::OnClickApply() {
  // A missing input field reads as empty text and ends at the check below, with a log entry but no
  // message to the player.
  const std::u16string code = m_inpCoupon.Get() ? m_inpCoupon.Get()->value() : std::u16string{};
  if (code.empty()) {
    Debug::Log(u"CouponNumber is null");
    return;
  }
  for (const char16_t ch : code) {
    // The first unsuitable character stops the whole request: "AB-12" fails at the dash, shows
    // client message 1 and sends nothing. The text stays in the field for correction.
    if (!IsCouponChar(ch)) {
      KVTCtrlManager* cm = KVTCtrlManager::inst();
      const KVTDataManager* dm = KVTDataManager::inst();
      if (cm && dm) cm->ActiveMessage(dm->GetClientMessage(1));
      return;
    }
  }
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerReceiveCoupon(code);
}

void KVTCtrlPopupCoupon::OnClickExit() {
  sceneObject()->SetActive(false);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->ReleaseCollider(sceneObject());
}

void KVTCtrlPopupCoupon::OnSuccessConpon() {
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  const KVTDataManager* dm = KVTDataManager::inst();
  if (cm && dm) cm->ActiveMessage(dm->GetClientMessage(u"receiveMail"));
  // Closes through the exit handler so that the collider is released too, even when no message
  // could be shown.
  OnClickExit();
}

void KVTCtrlPopupCoupon::OnHide() { ClearInput(m_inpCoupon); }

KVTCtrl* KVTCtrlPopupCoupon::Build(engine::SceneObject* root) {
  if (auto* layer = root->GetComponent<ui::WidgetLayer>()) layer->depth = 30;
  auto* popup = root->AddComponent<KVTCtrlPopupCoupon>();
  engine::SceneObject* input = root->world().CreateObject("inpCoupon", root);
  input->transform().localPosition = {0, 60, 0};
  input->AddComponent<ui::HitBox>()->size = {400, 60, 0};
  input->AddComponent<ui::TextLabel>();
  popup->m_inpCoupon = input->AddComponent<ui::TextField>();
  // The message names must match those registered in the constructor, or a click finds no handler.
  kvt::server::MakeLoginButton(root, root, "btnApply", "OnClickApply", 0, -60, 160, 60);
  kvt::server::MakeLoginButton(root, root, "btnExit", "OnClickExit", 300, 200, 80, 80);
  return popup;
}
