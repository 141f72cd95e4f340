#include "shell/KVTCheckboxOption.h"

#include <string>

#include "engine/Log.h"
#include "engine/ui/UICamera.h"
#include "shell/KVTCheckbox.h"

using engine::GameObject;

KVTCheckboxOption::KVTCheckboxOption() {
  Handle("OnClick", &KVTCheckboxOption::OnClick);
  SetHandler("OnPress", [](const engine::CallArg&) {});
  SetHandler("OnDrag", [](const engine::CallArg&) {});
}

void KVTCheckboxOption::OnClick() {
  if (!engine::ui::UICamera::IsPrimaryButton()) {
    engine::Log::Info("KVTCheckboxOption: button " + std::to_string(engine::ui::UICamera::currentTouchID()) +
                      " released on " + gameObject()->name());
    return;
  }
  if (KVTCheckbox* group = m_listRoot.Get()) group->OnChecked(m_iID, this);
}

void KVTCheckboxOption::OnActivateCheckMark() {
  if (KVTCheckbox* group = m_listRoot.Get())
    group->OnChecked(m_iID, this);
  else
    engine::Log::Warning("KVTCheckboxOption: no group for " + gameObject()->Path());
}

void KVTCheckboxOption::TurnCheckMark(bool a_bSwitch) {
  if (GameObject* mark = m_trmCheckmark.Get()) mark->SetActive(a_bSwitch);
}

bool KVTCheckboxOption::IsCheckMarkShown() const {
  GameObject* mark = m_trmCheckmark.Get();
  return mark && mark->activeSelf();
}
