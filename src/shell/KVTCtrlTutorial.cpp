/*
 * SetEnable shows a step with its text, aims its buttons at the tutorial control and keeps them
 * disabled. The label's end event then calls OnLabelAnimEnd, which lets the player go on. The
 * start time noted on showing feeds GetEndTime, by which the tutorial control ends Timeout steps.
 */
#include "shell/KVTCtrlTutorial.h"

#include "data/KVTDataManager.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/ClickRelay.h"
#include "engine/ui/EdgePin.h"
#include "engine/ui/SheetImage.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTTutorialManager.h"

namespace {

void AimAt(engine::SceneObject* button, engine::SceneObject* target) {
  if (!button) return;
  for (engine::ui::ClickRelay* msg : button->GetComponents<engine::ui::ClickRelay>()) msg->target = target;
}

}  // namespace

KVTCtrlTutorial::KVTCtrlTutorial() { Handle("OnLabelAnimEnd", &KVTCtrlTutorial::OnLabelAnimEnd); }

void KVTCtrlTutorial::SetEnable(bool bEnable) {
  engine::SceneObject* obj = sceneObject();
  // Tested before the object is activated below, so enabling a step already shown does not extend
  // its time. Shown at 12 s with the default 5 s, it ends at 17 s.
  if (bEnable && !obj->IsActive()) m_fStartTime = static_cast<float>(world().time().time);

  if (engine::ui::TextLabel* label = m_lblText.Get()) {
    // Switched off first because an already active label would not restart its typing.
    label->sceneObject()->SetActive(false);
    if (KVTDataManager* dm = KVTDataManager::inst())
      label->text = dm->GetString(u"tutorial", engine::text::FromUtf8(obj->name()));
    label->sceneObject()->SetActive(bEnable);  // restarts the typing
  }
  obj->SetActive(bEnable);
  if (!bEnable) return;

  // The buttons and the tap area wait for the typing's end; they all reach the tutorial control.
  engine::SceneObject* control = obj->parent();
  // The step's parent is used only when the manager or its tutorial slot is not there.
  if (KVTCtrlManager* cm = KVTCtrlManager::inst())
    if (KVTCtrl* c = cm->GetCtrl(eCtrl::PopupTutorial)) control = c->sceneObject();
  for (engine::ui::ImageSwapButton* button : {m_btnNext.Get(), m_btnSkip.Get()}) {
    if (!button) continue;
    button->SetIsEnabled(false);
    AimAt(button->sceneObject(), control);
  }
  if (engine::SceneObject* tap = m_objClickNext.Get()) {
    tap->SetActive(false);
    AimAt(tap, control);
  }
  // Blockers of the other step types turn fully transparent while their objects stay active.
  if (m_eType != eCtrlTutorialType::Basic)
    if (engine::SceneObject* root = m_rootCollider.Get())
      for (auto& child : root->children())
        if (auto* sprite = child->GetComponent<engine::ui::SheetImage>()) sprite->color = {0, 0, 0, 0};
  if (KVTTutorialManager* tm = KVTTutorialManager::inst())
    for (engine::ui::EdgePin* anchor : obj->GetComponentsBelow<engine::ui::EdgePin>(true))
      anchor->router = tm->m_2DCamera;
}

void KVTCtrlTutorial::OnLabelAnimEnd() {
  if (auto* next = m_btnNext.Get()) next->SetIsEnabled(true);
  if (auto* skip = m_btnSkip.Get()) skip->SetIsEnabled(true);
  // Timeout steps get no tap area, as they go on when their time is over.
  if (m_eType != eCtrlTutorialType::Timeout)
    if (engine::SceneObject* tap = m_objClickNext.Get()) tap->SetActive(true);
}
