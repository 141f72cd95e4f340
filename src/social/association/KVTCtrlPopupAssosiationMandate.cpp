#include "social/association/KVTCtrlPopupAssosiationMandate.h"

#include "engine/SceneObject.h"
#include "shell/KVTCtrlManager.h"

KVTCtrlPopupAssosiationMandate::KVTCtrlPopupAssosiationMandate() { Handle("OnClickExit", &KVTCtrlPopupAssosiationMandate::OnClickExit); }

void KVTCtrlPopupAssosiationMandate::SetPopup(int userID, const std::u16string& strName) {
  (void)userID;
  (void)strName;
  sceneObject()->SetActive(true);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->SetCollider(sceneObject());
}

void KVTCtrlPopupAssosiationMandate::OnClickExit() {
  sceneObject()->SetActive(false);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->ReleaseCollider(sceneObject());
}

KVTCtrl* KVTCtrlPopupAssosiationMandate::Build(engine::SceneObject* root) { return root->AddComponent<KVTCtrlPopupAssosiationMandate>(); }
