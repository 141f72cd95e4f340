#include "social/association/KVTCtrlPopupAssosiationLevelUp.h"

#include "engine/SceneObject.h"
#include "shell/KVTCtrlManager.h"

KVTCtrlPopupAssosiationLevelUp::KVTCtrlPopupAssosiationLevelUp() { Handle("OnClickExit", &KVTCtrlPopupAssosiationLevelUp::OnClickExit); }

void KVTCtrlPopupAssosiationLevelUp::SetPopup(int iLevel, int iContribution) {
  (void)iLevel;
  (void)iContribution;
  sceneObject()->SetActive(true);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->SetCollider(sceneObject());
}

void KVTCtrlPopupAssosiationLevelUp::OnClickExit() {
  sceneObject()->SetActive(false);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->ReleaseCollider(sceneObject());
}

KVTCtrl* KVTCtrlPopupAssosiationLevelUp::Build(engine::SceneObject* root) { return root->AddComponent<KVTCtrlPopupAssosiationLevelUp>(); }
