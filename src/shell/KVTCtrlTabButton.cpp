#include "shell/KVTCtrlTabButton.h"

#include "engine/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIToggle.h"

void KVTCtrlTabButton::OnCreate() {
  if (auto* s = m_sprNormal.Get()) {
    s->gameObject()->SetActive(true);
    normalAlpha = s->alpha();
  }
  if (auto* s = m_sprSelected.Get()) {
    s->gameObject()->SetActive(true);
    selectedAlpha = s->alpha();
  }
  if (auto* toggle = gameObject()->GetComponent<engine::ui::UIToggle>()) {
    engine::Ref<KVTCtrlTabButton> self(this);
    toggle->onChange.Add([self] {
      if (KVTCtrlTabButton* tab = self.Get()) tab->SetButton();
    });
  }
  SetButton();
}

void KVTCtrlTabButton::SetButton() {
  auto* toggle = gameObject()->GetComponent<engine::ui::UIToggle>();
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
    if (auto* s = m_sprLock.Get()) s->gameObject()->SetActive(false);
    SetButton();
  } else {
    if (auto* s = m_sprLock.Get()) s->gameObject()->SetActive(true);
    if (auto* l = m_lblTitle.Get()) l->color = {0.5f, 0.5f, 0.5f, 1};
  }
  if (auto* box = gameObject()->GetComponent<engine::ui::BoxCollider>()) box->SetEnabled(bEnable);
}
