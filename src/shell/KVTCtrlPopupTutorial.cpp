#include "shell/KVTCtrlPopupTutorial.h"

#include <vector>

#include "engine/World.h"
#include "shell/KVTCtrlTutorial.h"
#include "shell/KVTPanelManager.h"
#include "shell/KVTTutorialManager.h"

KVTCtrlPopupTutorial::KVTCtrlPopupTutorial() {
  Handle("OnClickAddStep", &KVTCtrlPopupTutorial::OnClickAddStep);
  Handle("OnClickSkip", &KVTCtrlPopupTutorial::OnClickSkip);
  Handle("OnClickExit", &KVTCtrlPopupTutorial::OnClickExit);
  Handle("OnClickBaseSkip", &KVTCtrlPopupTutorial::OnClickBaseSkip);
}

void KVTCtrlPopupTutorial::OnCreate() {
  std::vector<engine::Ref<engine::SceneObject>> children;
  for (auto& c : sceneObject()->children()) children.emplace_back(c.get());
  for (auto& c : children)
    if (c) c->SetActive(false);
}

void KVTCtrlPopupTutorial::OnShow() {
  engine::SceneObject* skip = m_btnSkip.Get();
  if (!skip) return;
  const eKVTPanel cur = KVTPanelManager::inst()->GetCurPanel();
  skip->SetActive(cur != eKVTPanel::Live && cur != eKVTPanel::LivePrevious && cur != eKVTPanel::LiveReward);
}

void KVTCtrlPopupTutorial::Tick() { m_fUpdateTime += world().time().deltaTime; }

void KVTCtrlPopupTutorial::OnClickAddStep() {
  if (m_fUpdateTime < kTapGuard) return;
  KVTTutorialManager::inst()->AddStep();
  m_fUpdateTime = 0;
}

void KVTCtrlPopupTutorial::OnClickSkip() { KVTTutorialManager::inst()->Skip(); }

void KVTCtrlPopupTutorial::OnClickExit() {
  if (engine::SceneObject* collider = m_initCollider.Get()) collider->SetActive(true);
  sceneObject()->SetActive(false);
  KVTTutorialManager::inst()->Skip();
}

void KVTCtrlPopupTutorial::OnClickBaseSkip() {
  KVTTutorialManager* tm = KVTTutorialManager::inst();
  const bool basic = tm->IsProgress(eTutorialStage::Basic);
  tm->BaseSkip();
  if (basic) KVTPanelManager::inst()->SetCurPanel(eKVTPanel::Home);
}

// 1. the start blocker goes, the control follows bEnable; 2. no such step: bEnable (the step
// counts as shown, so the stage waits for an outside AddStep or Skip); 3. a hidden step is
// shown only on its own screen unless it is a Sub step; 4-6. a Timeout step never counts as
// shown: it is polled each frame and goes on once its time is over.
bool KVTCtrlPopupTutorial::SetEnable(const std::string& strName, bool bEnable) {
  if (engine::SceneObject* collider = m_initCollider.Get()) collider->SetActive(false);
  sceneObject()->SetActive(bEnable);

  engine::SceneObject* child = sceneObject()->FindChild(strName);
  KVTCtrlTutorial* step = child ? child->GetComponent<KVTCtrlTutorial>() : nullptr;
  if (!step) return bEnable;

  if (!child->IsShown()) {
    if (bEnable && step->m_eType != eCtrlTutorialType::Sub &&
        step->m_eActivePanel != KVTPanelManager::inst()->GetCurPanel())
      return false;
    step->SetEnable(bEnable);
  }
  if (!bEnable) return false;
  if (step->m_eType != eCtrlTutorialType::Timeout) return true;
  if (step->GetEndTime() <= static_cast<float>(world().time().time)) KVTTutorialManager::inst()->AddStep();
  return false;
}
