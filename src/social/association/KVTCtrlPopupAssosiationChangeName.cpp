/*
 * Adds a cost check to the shared name dialog and supplies the rename request in Send.
 */
#include "social/association/KVTCtrlPopupAssosiationChangeName.h"

#include "data/KVTGlobal.h"
#include "server/KVTWebServer.h"
#include "social/association/KVTAssosiationDialogParts.h"

void KVTCtrlPopupAssosiationChangeName::SetPopup(int iContribution) {
  OpenEmpty();
  // A fund exactly equal to the cost is enough.
  kvt::social::asso::Enable(m_btnApply, iContribution >= KVTGlobal::associationNameChangeCost);
}

void KVTCtrlPopupAssosiationChangeName::Send(const std::u16string& name) {
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerAssociationNameChange(name);
}

KVTCtrl* KVTCtrlPopupAssosiationChangeName::Build(engine::SceneObject* root) {
  engine::Ref<engine::ui::ImageSwapButton> apply;
  // BuildDialog hands the apply button back through the pointer, so that SetPopup can switch it on
  // or off.
  auto* popup = BuildDialog<KVTCtrlPopupAssosiationChangeName>(root, &apply);
  popup->m_btnApply = apply;
  return popup;
}
