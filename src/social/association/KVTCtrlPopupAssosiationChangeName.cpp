#include "social/association/KVTCtrlPopupAssosiationChangeName.h"

#include "data/KVTGlobal.h"
#include "engine/SceneObject.h"
#include "engine/ui/WidgetLayer.h"
#include "server/KVTWebServer.h"
#include "social/association/KVTAssosiationDialogParts.h"

namespace asso = kvt::social::asso;

KVTCtrlPopupAssosiationChangeName::KVTCtrlPopupAssosiationChangeName() {
  Handle("OnClickApply", &KVTCtrlPopupAssosiationChangeName::OnClickApply);
  Handle("OnClickExit", &KVTCtrlPopupAssosiationChangeName::OnClickExit);
}

void KVTCtrlPopupAssosiationChangeName::SetPopup(int iContribution) {
  asso::Open(*this);
  asso::Clear(m_inpClubName);
  asso::Enable(m_btnApply, iContribution >= KVTGlobal::associationNameChangeCost);
}

void KVTCtrlPopupAssosiationChangeName::OnClickApply() {
  if (!asso::CheckName(m_inpClubName)) return;
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerAssociationNameChange(m_inpClubName->value());
  OnClickExit();
}

void KVTCtrlPopupAssosiationChangeName::OnClickExit() { asso::Close(*this); }

void KVTCtrlPopupAssosiationChangeName::OnHide() {
  KVTCtrl::OnHide();
  asso::Clear(m_inpClubName);
}

KVTCtrl* KVTCtrlPopupAssosiationChangeName::Build(engine::SceneObject* root) {
  if (auto* layer = root->GetComponent<engine::ui::WidgetLayer>()) layer->depth = 33;
  auto* popup = root->AddComponent<KVTCtrlPopupAssosiationChangeName>();
  popup->m_inpClubName = asso::MakeInput(root, "inpClubName", 0, 40);
  popup->m_btnApply = asso::MakeButton(root, "btnApply", "OnClickApply", -100, -100);
  asso::MakeButton(root, "btnExit", "OnClickExit", 100, -100);
  return popup;
}
