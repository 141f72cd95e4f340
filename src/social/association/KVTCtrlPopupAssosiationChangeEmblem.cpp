#include "social/association/KVTCtrlPopupAssosiationChangeEmblem.h"

#include "engine/SceneObject.h"
#include "shell/KVTCtrlManager.h"

KVTCtrlPopupAssosiationChangeEmblem::KVTCtrlPopupAssosiationChangeEmblem() { Handle("OnClickExit", &KVTCtrlPopupAssosiationChangeEmblem::OnClickExit); }

void KVTCtrlPopupAssosiationChangeEmblem::SetPopup(const std::u16string& strAddress) {
  (void)strAddress;
  sceneObject()->SetActive(true);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->SetCollider(sceneObject());
}

void KVTCtrlPopupAssosiationChangeEmblem::OnClickExit() {
  sceneObject()->SetActive(false);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->ReleaseCollider(sceneObject());
}

KVTCtrl* KVTCtrlPopupAssosiationChangeEmblem::Build(engine::SceneObject* root) { return root->AddComponent<KVTCtrlPopupAssosiationChangeEmblem>(); }
