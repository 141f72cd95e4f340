#include "social/association/KVTCtrlPopupAssosiationDonation.h"

#include "engine/SceneObject.h"
#include "shell/KVTCtrlManager.h"

KVTCtrlPopupAssosiationDonation::KVTCtrlPopupAssosiationDonation() { Handle("OnClickExit", &KVTCtrlPopupAssosiationDonation::OnClickExit); }

void KVTCtrlPopupAssosiationDonation::SetPopup() {
  sceneObject()->SetActive(true);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->SetCollider(sceneObject());
}

void KVTCtrlPopupAssosiationDonation::OnClickExit() {
  sceneObject()->SetActive(false);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->ReleaseCollider(sceneObject());
}

KVTCtrl* KVTCtrlPopupAssosiationDonation::Build(engine::SceneObject* root) { return root->AddComponent<KVTCtrlPopupAssosiationDonation>(); }
