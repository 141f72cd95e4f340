/*
 * Runs the popup for writing a memo. SetPopup opens it for a recipient, OnClickSend hands name and
 * text to the web server, and the popup stays open until OnSuccessSend or the exit button closes
 * it. Opening sets the collider in the control manager and OnClickExit releases it, so closing has
 * to go through OnClickExit.
 */
#include "social/mail/KVTCtrlPopupEMail.h"

#include "club/KVTClubWidgets.h"
#include "data/KVTDataManager.h"
#include "data/KVTToast.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/HitBox.h"
#include "engine/ui/WidgetLayer.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlManager.h"

namespace ui = engine::ui;

KVTCtrlPopupEMail::KVTCtrlPopupEMail() {
  // These names must match the function names given to the buttons in Build.
  Handle("OnClickSend", &KVTCtrlPopupEMail::OnClickSend);
  Handle("OnClickExit", &KVTCtrlPopupEMail::OnClickExit);
}

void KVTCtrlPopupEMail::SetPopup(int targetID, const std::u16string& targetName) {
  sceneObject()->SetActive(true);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->SetCollider(sceneObject());
  ui::TextField* name = m_inpClubName.Get();
  if (!name) return;
  ui::HitBox* touch = name->sceneObject()->GetComponent<ui::HitBox>();
  // With -1 the player types the recipient, so the name field accepts touches. Otherwise the name
  // is filled in and its hit box disabled: 0 gives the text for everyone, another id gives
  // targetName.
  if (targetID == -1) {
    if (touch) touch->SetEnabled(true);
    return;
  }
  name->SetValue(targetID == 0 ? std::u16string(kEveryone) : targetName);
  if (touch) touch->SetEnabled(false);
}

void KVTCtrlPopupEMail::OnClickSend() {
  const ui::TextField* contents = m_inpContents.Get();
  // Empty contents end here with a toast and no request; the popup stays open so that the text can
  // still be entered.
  if (!contents || contents->value().empty()) {
    const KVTDataManager* dm = KVTDataManager::inst();
    KVTToast::Show(dm ? dm->GetString(u"label", u"memoContent") : std::u16string{});
    return;
  }
  const ui::TextField* name = m_inpClubName.Get();
  if (KVTWebServer* ws = KVTWebServer::inst())
    ws->RequestWebServerSendMemo(name ? name->value() : std::u16string{}, contents->value());
}

void KVTCtrlPopupEMail::OnSuccessSend() { OnClickExit(); }

void KVTCtrlPopupEMail::OnClickExit() {
  sceneObject()->SetActive(false);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->ReleaseCollider(sceneObject());
}

void KVTCtrlPopupEMail::OnHide() {
  KVTCtrl::OnHide();
  // Clearing both fields here keeps a later opening with -1, which writes no name, from starting
  // with the last recipient.
  if (ui::TextField* name = m_inpClubName.Get()) name->SetValue(u"");
  if (ui::TextField* contents = m_inpContents.Get()) contents->SetValue(u"");
}

KVTCtrl* KVTCtrlPopupEMail::Build(engine::SceneObject* root) {
  if (auto* layer = root->GetComponent<ui::WidgetLayer>()) layer->depth = 34;
  auto* popup = root->AddComponent<KVTCtrlPopupEMail>();
  engine::World& world = root->world();
  auto field = [&](const char* name, float y, float height) {
    engine::SceneObject* obj = world.CreateObject(name, root);
    obj->transform().localPosition = {0, y, 0};
    obj->AddComponent<ui::HitBox>()->size = {500, height, 0};
    kvt::club::MakeLabel(obj, "Label", 0, 0);
    return obj->AddComponent<ui::TextField>();
  };
  popup->m_inpClubName = field("inpClubName", 150, 50);
  popup->m_inpContents = field("inpContents", 0, 200);
  kvt::club::MakeButton(root, root, "btnSend", "OnClickSend", -100, -180);
  kvt::club::MakeButton(root, root, "btnExit", "OnClickExit", 100, -180);
  return popup;
}
