#include "social/association/KVTCtrlPopupAssosiationInvite.h"

#include "engine/SceneObject.h"
#include "shell/KVTCtrlManager.h"

KVTCtrlPopupAssosiationInvite::KVTCtrlPopupAssosiationInvite() { Handle("OnClickExit", &KVTCtrlPopupAssosiationInvite::OnClickExit); }

void KVTCtrlPopupAssosiationInvite::SetPopup() {
  sceneObject()->SetActive(true);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->SetCollider(sceneObject());
}

void KVTCtrlPopupAssosiationInvite::OnClickExit() {
  sceneObject()->SetActive(false);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->ReleaseCollider(sceneObject());
}

KVTCtrl* KVTCtrlPopupAssosiationInvite::Build(engine::SceneObject* root) { return root->AddComponent<KVTCtrlPopupAssosiationInvite>(); }
