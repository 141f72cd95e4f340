/*
 * Routes selection to the group: a primary-button click or a call to OnActivateCheckMark ends in
 * OnChecked with this option's id, and neither switches the mark here; that takes a call to
 * TurnCheckMark.
 */
#include "shell/KVTCheckboxOption.h"

#include <string>

#include "engine/Log.h"
#include "engine/ui/InputRouter.h"
#include "shell/KVTCheckbox.h"

using engine::SceneObject;

KVTCheckboxOption::KVTCheckboxOption() {
  Handle("OnClick", &KVTCheckboxOption::OnClick);
  // Press and drag get handlers that do nothing, so only a click leads to a selection.
  SetHandler("OnPress", [](const engine::CallArg&) {});
  SetHandler("OnDrag", [](const engine::CallArg&) {});
}

void KVTCheckboxOption::OnClick() {
  if (!engine::ui::InputRouter::IsPrimaryButton()) {
    engine::Log::Info("KVTCheckboxOption: button " + std::to_string(engine::ui::InputRouter::currentPointerId()) +
                      " released on " + sceneObject()->name());
    return;
  }
  if (KVTCheckbox* group = m_listRoot.Get()) group->OnChecked(m_iID, this);
}

void KVTCheckboxOption::OnActivateCheckMark() {
  // A missing group is logged here, whereas OnClick ignores it silently.
  if (KVTCheckbox* group = m_listRoot.Get())
    group->OnChecked(m_iID, this);
  else
    engine::Log::Warning("KVTCheckboxOption: no group for " + sceneObject()->Path());
}

void KVTCheckboxOption::TurnCheckMark(bool a_bSwitch) {
  if (SceneObject* mark = m_trmCheckmark.Get()) mark->SetActive(a_bSwitch);
}

bool KVTCheckboxOption::IsCheckMarkShown() const {
  SceneObject* mark = m_trmCheckmark.Get();
  return mark && mark->IsActive();
}
