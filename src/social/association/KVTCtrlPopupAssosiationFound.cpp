#include "social/association/KVTCtrlPopupAssosiationFound.h"

#include "engine/SceneObject.h"
#include "engine/ui/WidgetLayer.h"
#include "server/KVTWebServer.h"
#include "social/association/KVTAssosiationDialogParts.h"

namespace asso = kvt::social::asso;

KVTCtrlPopupAssosiationFound::KVTCtrlPopupAssosiationFound() {
  Handle("OnClickApply", &KVTCtrlPopupAssosiationFound::OnClickApply);
  Handle("OnClickExit", &KVTCtrlPopupAssosiationFound::OnClickExit);
}

void KVTCtrlPopupAssosiationFound::SetPopup() {
  asso::Open(*this);
  asso::Clear(m_inpClubName);
}

void KVTCtrlPopupAssosiationFound::OnClickApply() {
  if (!asso::CheckName(m_inpClubName)) return;
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerAssociationFound(m_inpClubName->value());
  OnClickExit();
}

void KVTCtrlPopupAssosiationFound::OnClickExit() { asso::Close(*this); }

void KVTCtrlPopupAssosiationFound::OnHide() {
  KVTCtrl::OnHide();
  asso::Clear(m_inpClubName);
}

KVTCtrl* KVTCtrlPopupAssosiationFound::Build(engine::SceneObject* root) {
  if (auto* layer = root->GetComponent<engine::ui::WidgetLayer>()) layer->depth = 33;
  auto* popup = root->AddComponent<KVTCtrlPopupAssosiationFound>();
  popup->m_inpClubName = asso::MakeInput(root, "inpClubName", 0, 40);
  asso::MakeButton(root, "btnApply", "OnClickApply", -100, -100);
  asso::MakeButton(root, "btnExit", "OnClickExit", 100, -100);
  return popup;
}
