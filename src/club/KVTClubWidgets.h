#pragma once
// Small builders and setters shared by the club screens and popups.
#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/TextLabel.h"
#include "server/KVTLoginButton.h"
#include "shell/KVTCtrlManager.h"

namespace kvt::club {

// A label `name` under `parent` at (x, y).
inline engine::ui::TextLabel* MakeLabel(engine::SceneObject* parent, const std::string& name, float x, float y) {
  engine::SceneObject* o = parent->world().CreateObject(name, parent);
  o->transform().localPosition = {x, y, 0};
  return o->AddComponent<engine::ui::TextLabel>();
}

// A button `name` under `parent` at (x, y) that sends `message` to `target` when tapped.
inline engine::SceneObject* MakeButton(engine::SceneObject* parent, engine::SceneObject* target, const std::string& name,
                                       const char* message, float x, float y, float width = 160, float height = 60) {
  return kvt::server::MakeLoginButton(parent, target, name.c_str(), message, x, y, width, height);
}

inline void SetLabel(engine::Ref<engine::ui::TextLabel>& label, std::u16string text) {
  if (engine::ui::TextLabel* l = label.Get()) l->text = std::move(text);
}

// Hides the popup in `slot` and removes its modal blocker.
inline void ClosePopup(eCtrl slot, engine::SceneObject* popup) {
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) {
    cm->SetShown(slot, false);
    cm->ReleaseCollider(popup);
  }
}

}  // namespace kvt::club
