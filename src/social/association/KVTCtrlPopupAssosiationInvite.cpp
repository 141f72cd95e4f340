#include "social/association/KVTCtrlPopupAssosiationInvite.h"

#include "engine/SceneObject.h"
#include "engine/ui/WidgetLayer.h"
#include "server/KVTWebServer.h"
#include "social/association/KVTAssosiationDialogParts.h"

namespace asso = kvt::social::asso;

KVTCtrlPopupAssosiationInvite::KVTCtrlPopupAssosiationInvite() {
  Handle("OnClickApply", &KVTCtrlPopupAssosiationInvite::OnClickApply);
  Handle("OnClickExit", &KVTCtrlPopupAssosiationInvite::OnClickExit);
}

void KVTCtrlPopupAssosiationInvite::SetPopup() {
  asso::Open(*this);
  asso::Clear(m_inpClubName);
}

void KVTCtrlPopupAssosiationInvite::OnClickApply() {
  if (!asso::CheckName(m_inpClubName)) return;
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerAssociationInvite(m_inpClubName->value());
  OnClickExit();
}

void KVTCtrlPopupAssosiationInvite::OnClickExit() { asso::Close(*this); }

void KVTCtrlPopupAssosiationInvite::OnHide() {
  KVTCtrl::OnHide();
  asso::Clear(m_inpClubName);
}

KVTCtrl* KVTCtrlPopupAssosiationInvite::Build(engine::SceneObject* root) {
  if (auto* layer = root->GetComponent<engine::ui::WidgetLayer>()) layer->depth = 33;
  auto* popup = root->AddComponent<KVTCtrlPopupAssosiationInvite>();
  popup->m_inpClubName = asso::MakeInput(root, "inpClubName", 0, 40);
  asso::MakeButton(root, "btnApply", "OnClickApply", -100, -100);
  asso::MakeButton(root, "btnExit", "OnClickExit", 100, -100);
  return popup;
}
