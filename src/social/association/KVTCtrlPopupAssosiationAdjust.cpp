#include "social/association/KVTCtrlPopupAssosiationAdjust.h"

#include "engine/SceneObject.h"
#include "shell/KVTCtrlManager.h"

KVTCtrlPopupAssosiationAdjust::KVTCtrlPopupAssosiationAdjust() { Handle("OnClickExit", &KVTCtrlPopupAssosiationAdjust::OnClickExit); }

void KVTCtrlPopupAssosiationAdjust::SetPopup(int buffIndex, int buffLevel, int iContribution, int iMemberCount) {
  (void)buffIndex;
  (void)buffLevel;
  (void)iContribution;
  (void)iMemberCount;
  sceneObject()->SetActive(true);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->SetCollider(sceneObject());
}

void KVTCtrlPopupAssosiationAdjust::OnClickExit() {
  sceneObject()->SetActive(false);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->ReleaseCollider(sceneObject());
}

KVTCtrl* KVTCtrlPopupAssosiationAdjust::Build(engine::SceneObject* root) { return root->AddComponent<KVTCtrlPopupAssosiationAdjust>(); }
