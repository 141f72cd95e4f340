/*
 * Turns pointer events into a named operation on another object. The constructor binds the event
 * names to handlers, each handler checks that the component is enabled and that the event matches
 * the trigger, and Send does the sending.
 */
#include "engine/ui/ClickRelay.h"

#include "engine/SceneObject.h"

namespace engine::ui {

ClickRelay::ClickRelay() {
  Handle("OnClick", &ClickRelay::OnClick);
  Handle("OnDoubleClick", &ClickRelay::OnDoubleClick);
  Handle("OnPress", &ClickRelay::OnPress);
  Handle("OnHover", &ClickRelay::OnHover);
}

// Checks neither enabled() nor the trigger; the handlers do that, so a direct call sends even
// while disabled.
void ClickRelay::Send() {
  if (functionName.empty() || !sceneObject()) return;
  SceneObject* t = target ? target.Get() : sceneObject();
  if (includeChildren) {
    t->Broadcast(functionName, {}, false);
  } else {
    t->Send(functionName, {}, false);
  }
}

void ClickRelay::OnClick() {
  if (enabled() && trigger == Trigger::OnClick) Send();
}
void ClickRelay::OnDoubleClick() {
  if (enabled() && trigger == Trigger::OnDoubleClick) Send();
}
void ClickRelay::OnPress(bool pressed) {
  if (enabled() && ((pressed && trigger == Trigger::OnPress) || (!pressed && trigger == Trigger::OnRelease))) Send();
}
void ClickRelay::OnHover(bool over) {
  if (enabled() && ((over && trigger == Trigger::OnMouseOver) || (!over && trigger == Trigger::OnMouseOut))) Send();
}

}  // namespace engine::ui
