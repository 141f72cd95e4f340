#pragma once
// Small builders of the mode screens' scene objects: nodes, labels and buttons by name.
#include <string>

#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/ClickRelay.h"
#include "engine/ui/HitBox.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/ToggleSwitch.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCheckbox.h"
#include "shell/KVTCheckboxOption.h"
#include "shell/KVTCtrlList.h"

namespace modes_scene {

inline engine::SceneObject* Node(engine::SceneObject* parent, const std::string& name, engine::Vector3 pos = {}) {
  engine::SceneObject* o = parent->world().CreateObject(name, parent);
  o->transform().localPosition = pos;
  return o;
}

inline engine::ui::TextLabel* Label(engine::SceneObject* parent, const std::string& name, engine::Vector3 pos = {}) {
  return Node(parent, name, pos)->AddComponent<engine::ui::TextLabel>();
}

// A button whose message reaches `target` without a parameter.
inline engine::SceneObject* Button(engine::SceneObject* parent, engine::SceneObject* target, const std::string& name,
                                   const std::string& message, engine::Vector3 pos = {}) {
  engine::SceneObject* o = Node(parent, name, pos);
  o->AddComponent<engine::ui::HitBox>()->size = {80, 60, 0};
  auto* relay = o->AddComponent<engine::ui::ClickRelay>();
  relay->target = target;
  relay->functionName = message;
  return o;
}

// A button whose message carries an integer parameter.
inline engine::SceneObject* ParamButton(engine::SceneObject* parent, engine::SceneObject* target,
                                        const std::string& name, const std::string& message, int parameter,
                                        engine::Vector3 pos = {}) {
  engine::SceneObject* o = Node(parent, name, pos);
  o->AddComponent<engine::ui::HitBox>()->size = {80, 60, 0};
  auto* msg = o->AddComponent<Kavetor::KVTButtonMessage>();
  msg->target = target;
  msg->functionName = message;
  msg->parameter = parameter;
  return o;
}

inline void SetShown(engine::SceneObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

// Shows `row` of the title list as the chosen one: its toggle on, its check mark in the list's group.
inline void CheckTitleRow(KVTCtrlList* titles, engine::SceneObject* row) {
  if (auto* toggle = row->GetComponent<engine::ui::ToggleSwitch>()) toggle->SetValue(true);
  if (auto* option = row->GetComponent<KVTCheckboxOption>()) {
    if (KVTCheckbox* group = titles->m_checkbox.Get()) group->kSelected(row);
    option->OnActivateCheckMark();
  }
}

}  // namespace modes_scene
