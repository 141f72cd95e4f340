/*
 * Turns pointer events on its object into a message of a configurable name. The handlers check
 * that the component is enabled and that the event matches its trigger, and Send then passes the
 * message on without an argument.
 */
#include "engine/ui/UIButtonMessage.h"

#include "engine/GameObject.h"

namespace engine::ui {

UIButtonMessage::UIButtonMessage() {
  Handle("OnClick", &UIButtonMessage::OnClick);
  Handle("OnDoubleClick", &UIButtonMessage::OnDoubleClick);
  Handle("OnPress", &UIButtonMessage::OnPress);
  Handle("OnHover", &UIButtonMessage::OnHover);
}

void UIButtonMessage::Send() {
  if (functionName.empty() || !gameObject()) return;
  // This object stands in when no target is set.
  GameObject* t = target ? target.Get() : gameObject();
  if (includeChildren) {
    t->BroadcastMessage(functionName, {}, false);
  } else {
    t->SendMessage(functionName, {}, false);
  }
}

void UIButtonMessage::OnClick() {
  if (enabled() && trigger == Trigger::OnClick) Send();
}
void UIButtonMessage::OnDoubleClick() {
  if (enabled() && trigger == Trigger::OnDoubleClick) Send();
}
void UIButtonMessage::OnPress(bool pressed) {
  // One handler serves two triggers: true is the press, false the release.
  if (enabled() && ((pressed && trigger == Trigger::OnPress) || (!pressed && trigger == Trigger::OnRelease))) Send();
}
void UIButtonMessage::OnHover(bool over) {
  if (enabled() && ((over && trigger == Trigger::OnMouseOver) || (!over && trigger == Trigger::OnMouseOut))) Send();
}

}  // namespace engine::ui
