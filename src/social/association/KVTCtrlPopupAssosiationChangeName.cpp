#include "social/association/KVTCtrlPopupAssosiationChangeName.h"

#include "engine/SceneObject.h"
#include "shell/KVTCtrlManager.h"

KVTCtrlPopupAssosiationChangeName::KVTCtrlPopupAssosiationChangeName() { Handle("OnClickExit", &KVTCtrlPopupAssosiationChangeName::OnClickExit); }

void KVTCtrlPopupAssosiationChangeName::SetPopup(int iContribution) {
  (void)iContribution;
  sceneObject()->SetActive(true);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->SetCollider(sceneObject());
}

void KVTCtrlPopupAssosiationChangeName::OnClickExit() {
  sceneObject()->SetActive(false);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->ReleaseCollider(sceneObject());
}

KVTCtrl* KVTCtrlPopupAssosiationChangeName::Build(engine::SceneObject* root) { return root->AddComponent<KVTCtrlPopupAssosiationChangeName>(); }
