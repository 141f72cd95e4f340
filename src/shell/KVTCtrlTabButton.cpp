/*
 * Both background sprites stay active, and the tab's state is shown by setting one's alpha to 0
 * and the other's to its scene value. SetButton reads the toggle afresh at every call, so the
 * toggle alone holds the selection.
 */
#include "shell/KVTCtrlTabButton.h"

#include "engine/SceneObject.h"
#include "engine/ui/HitBox.h"
#include "engine/ui/ToggleSwitch.h"

void KVTCtrlTabButton::OnCreate() {
  if (auto* s = m_sprNormal.Get()) {
    s->sceneObject()->SetActive(true);
    // Has to be read before the SetButton call below, which overwrites the alpha of one of the
    // sprites with 0.
    normalAlpha = s->alpha();
  }
  if (auto* s = m_sprSelected.Get()) {
    s->sceneObject()->SetActive(true);
    selectedAlpha = s->alpha();
  }
  if (auto* toggle = sceneObject()->GetComponent<engine::ui::ToggleSwitch>()) {
    // The callback holds a Ref and checks it, so a toggle change after the tab is gone does
    // nothing.
    engine::Ref<KVTCtrlTabButton> self(this);
    toggle->onChange.Add([self] {
      if (KVTCtrlTabButton* tab = self.Get()) tab->SetButton();
    });
  }
  SetButton();
}

void KVTCtrlTabButton::SetButton() {
  auto* toggle = sceneObject()->GetComponent<engine::ui::ToggleSwitch>();
  const bool selected = toggle && toggle->value();
  if (auto* s = m_sprNormal.Get()) s->SetAlpha(selected ? 0 : normalAlpha);
  if (auto* s = m_sprSelected.Get()) s->SetAlpha(selected ? selectedAlpha : 0);
  const engine::Color& colour = selected ? m_clrSelected : m_clrNormal;
  if (auto* l = m_lblTitle.Get()) l->color = colour;
  if (auto* s = m_sprIcon.Get()) s->color = colour;
}

void KVTCtrlTabButton::SetEnable(bool bEnable) {
  enable = bEnable;
  if (bEnable) {
    if (auto* s = m_sprLock.Get()) s->sceneObject()->SetActive(false);
    // Brings back the title colour that locking replaced with grey, according to the toggle's
    // present state.
    SetButton();
  } else {
    if (auto* s = m_sprLock.Get()) s->sceneObject()->SetActive(true);
    if (auto* l = m_lblTitle.Get()) l->color = {0.5f, 0.5f, 0.5f, 1};
  }
  if (auto* box = sceneObject()->GetComponent<engine::ui::HitBox>()) box->SetEnabled(bEnable);
}
