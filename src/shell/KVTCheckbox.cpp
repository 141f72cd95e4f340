/*
 * Keeps one option of a group as the selection. Init sets the marks and toggles of the shown
 * options from an id, without a message; OnChecked moves the mark from the old option to the new
 * one and notifies the target. Tick repeats an Init that was made while the group was hidden.
 */
#include "shell/KVTCheckbox.h"

#include "engine/ui/ToggleSwitch.h"
#include "shell/KVTCheckboxOption.h"

using engine::SceneObject;

KVTCheckbox::KVTCheckbox() {
  // The group's own pointer events select nothing.
  SetHandler("OnClick", [](const engine::CallArg&) {});
  SetHandler("OnPress", [](const engine::CallArg&) {});
  SetHandler("OnDrag", [](const engine::CallArg&) {});
}

void KVTCheckbox::Init(int a_iOption) {
  // The search below covers shown options only, so a hidden group needs a second pass.
  if (!sceneObject()->IsShown()) m_bChanged = true;
  m_iSelected = a_iOption;
  m_kSelected = nullptr;
  for (KVTCheckboxOption* option : sceneObject()->GetComponentsBelow<KVTCheckboxOption>()) {
    const bool chosen = option->m_iID == a_iOption;
    if (chosen) m_kSelected = option;
    option->TurnCheckMark(chosen);
    if (auto* toggle = option->sceneObject()->GetComponent<engine::ui::ToggleSwitch>()) toggle->SetValue(chosen);
  }
}

void KVTCheckbox::OnChecked(int a_iID, KVTCheckboxOption* a_kOption, int /*a_iInputType*/) {
  // Both id and option are compared, as several options may share an id. Picking the same one
  // again just restores a mark that ClearSelected may have hidden.
  if (a_iID != m_iSelected || m_kSelected.Get() != a_kOption) {
    if (KVTCheckboxOption* old = m_kSelected.Get()) old->TurnCheckMark(false);
    if (a_kOption) a_kOption->TurnCheckMark(true);
    if (!m_szOnChangeFunctionName.empty()) {
      if (!m_kTarget) m_kTarget = sceneObject();
      if (SceneObject* target = m_kTarget.Get()) target->Send(m_szOnChangeFunctionName, a_iID, false);
    }
  } else if (a_kOption) {
    a_kOption->TurnCheckMark(true);
  }
  // Stored after the message, so a selection the receiver sets meanwhile is overwritten.
  m_iSelected = a_iID;
  m_kSelected = a_kOption;
}

void KVTCheckbox::ClearSelected() {
  if (KVTCheckboxOption* option = m_kSelected.Get()) option->TurnCheckMark(false);
}

SceneObject* KVTCheckbox::kSelected() const {
  KVTCheckboxOption* option = m_kSelected.Get();
  return option ? option->sceneObject() : nullptr;
}

void KVTCheckbox::kSelected(SceneObject* obj) { m_kSelected = obj ? obj->GetComponent<KVTCheckboxOption>() : nullptr; }

void KVTCheckbox::Tick() {
  if (!m_bChanged) return;
  m_bChanged = false;
  Init(m_iSelected);
}
