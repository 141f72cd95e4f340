#include "social/association/KVTCtrlPopupAssosiationFound.h"

#include "engine/SceneObject.h"
#include "shell/KVTCtrlManager.h"

KVTCtrlPopupAssosiationFound::KVTCtrlPopupAssosiationFound() { Handle("OnClickExit", &KVTCtrlPopupAssosiationFound::OnClickExit); }

void KVTCtrlPopupAssosiationFound::SetPopup() {
  sceneObject()->SetActive(true);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->SetCollider(sceneObject());
}

void KVTCtrlPopupAssosiationFound::OnClickExit() {
  sceneObject()->SetActive(false);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->ReleaseCollider(sceneObject());
}

KVTCtrl* KVTCtrlPopupAssosiationFound::Build(engine::SceneObject* root) { return root->AddComponent<KVTCtrlPopupAssosiationFound>(); }
