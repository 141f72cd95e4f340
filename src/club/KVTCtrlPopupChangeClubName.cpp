/*
 * Takes the new club name from an emptied input to the server's reply. SetPopup clears and shows
 * the dialog, OnClickApply checks the text and sends it, and OnSuccessChangeClubName reports the
 * save and closes through OnClickExit. The sending step itself does not close the dialog.
 */
#include "club/KVTCtrlPopupChangeClubName.h"

#include "club/KVTClubNameCheck.h"
#include "club/KVTClubWidgets.h"
#include "data/KVTDataManager.h"
#include "engine/World.h"
#include "engine/ui/HitBox.h"
#include "engine/ui/TextLabel.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlManager.h"

namespace ui = engine::ui;

// Buttons find their handlers by text, so these names must stay equal to the message strings in
// Build; the compiler cannot notice a difference.
KVTCtrlPopupChangeClubName::KVTCtrlPopupChangeClubName() {
  Handle("OnClickApply", &KVTCtrlPopupChangeClubName::OnClickApply);
  Handle("OnClickExit", &KVTCtrlPopupChangeClubName::OnClickExit);
}

void KVTCtrlPopupChangeClubName::OnHide() {
  if (ui::TextField* input = m_inpClubName.Get()) input->SetValue(u"");
}

void KVTCtrlPopupChangeClubName::SetPopup() {
  if (ui::TextField* input = m_inpClubName.Get()) input->SetValue(u"");
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) {
    cm->SetShown(eCtrl::PopupChangeClubName, true);
    cm->SetCollider(sceneObject());
  }
}

// The check receives the field itself, not just its text. When it returns false nothing is sent
// and the dialog stays as it is.
void KVTCtrlPopupChangeClubName::OnClickApply() {
  ui::TextField* input = m_inpClubName.Get();
  if (!input || !kvt::club::CheckClubName(*input)) return;
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerChangeClubName(input->value());
}

// Closing does not depend on the message: with either manager absent the notice is skipped, but
// the dialog still closes.
void KVTCtrlPopupChangeClubName::OnSuccessChangeClubName() {
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  const KVTDataManager* dm = KVTDataManager::inst();
  if (cm && dm) cm->ActiveMessage(dm->GetClientMessage(u"save"));
  OnClickExit();
}

void KVTCtrlPopupChangeClubName::OnClickExit() { kvt::club::ClosePopup(eCtrl::PopupChangeClubName, sceneObject()); }

KVTCtrl* KVTCtrlPopupChangeClubName::Build(engine::SceneObject* root) {
  auto* popup = root->AddComponent<KVTCtrlPopupChangeClubName>();
  engine::World& world = root->world();
  engine::SceneObject* inputObj = world.CreateObject("inpClubName", root);
  inputObj->transform().localPosition = {0, 60, 0};
  inputObj->AddComponent<ui::HitBox>()->size = {400, 60, 0};
  inputObj->AddComponent<ui::TextLabel>();
  popup->m_inpClubName = inputObj->AddComponent<ui::TextField>();
  kvt::club::MakeButton(root, root, "btnApply", "OnClickApply", -100, -60);
  kvt::club::MakeButton(root, root, "btnExit", "OnClickExit", 100, -60);
  return popup;
}
