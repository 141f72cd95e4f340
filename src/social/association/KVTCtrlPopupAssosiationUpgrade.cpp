#include "social/association/KVTCtrlPopupAssosiationUpgrade.h"

#include "engine/SceneObject.h"
#include "shell/KVTCtrlManager.h"

KVTCtrlPopupAssosiationUpgrade::KVTCtrlPopupAssosiationUpgrade() { Handle("OnClickExit", &KVTCtrlPopupAssosiationUpgrade::OnClickExit); }

void KVTCtrlPopupAssosiationUpgrade::SetPopup(int buffIndex, int buffLevel, int iContribution) {
  (void)buffIndex;
  (void)buffLevel;
  (void)iContribution;
  sceneObject()->SetActive(true);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->SetCollider(sceneObject());
}

void KVTCtrlPopupAssosiationUpgrade::OnClickExit() {
  sceneObject()->SetActive(false);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->ReleaseCollider(sceneObject());
}

KVTCtrl* KVTCtrlPopupAssosiationUpgrade::Build(engine::SceneObject* root) { return root->AddComponent<KVTCtrlPopupAssosiationUpgrade>(); }
