/*
 * Turns pointer events, received by name, into a message to a target. Each handler compares its
 * event with the configured trigger and, on a match, starts SendDelayed, which delivers the
 * message and then waits on CoolDown. The two routines share m_bCooldown: while it is set, a new
 * send ends at once.
 */
#include "shell/KVTButtonMessage.h"

#include <vector>

#include "engine/World.h"
#include "engine/ui/InputRouter.h"

namespace Kavetor {

KVTButtonMessage::KVTButtonMessage() {
  Handle("OnClick", &KVTButtonMessage::OnClick);
  Handle("OnDoubleClick", &KVTButtonMessage::OnDoubleClick);
  Handle("OnPress", &KVTButtonMessage::OnPress);
  Handle("OnHover", &KVTButtonMessage::OnHover);
}

void KVTButtonMessage::OnShow() {
  // A button hidden while highlighted checks the highlight again when shown, so an OnMouseOut
  // message can still go out if the pointer has left.
  if (mStarted && mHighlighted) OnHover(engine::ui::InputRouter::IsHighlighted(sceneObject()));
  // A cool-down that was cut short never clears its flag, which would leave the button blocked.
  m_bCooldown = false;
}

void KVTButtonMessage::OnClick() {
  if (enabled() && trigger == Trigger::OnClick) Send();
}

void KVTButtonMessage::OnDoubleClick() {
  if (enabled() && trigger == Trigger::OnDoubleClick) Send();
}

void KVTButtonMessage::OnPress(bool isPressed) {
  if (!enabled()) return;
  if ((isPressed && trigger == Trigger::OnPress) || (!isPressed && trigger == Trigger::OnRelease)) Send();
}

void KVTButtonMessage::OnHover(bool isOver) {
  if (!enabled()) return;
  if ((isOver && trigger == Trigger::OnMouseOver) || (!isOver && trigger == Trigger::OnMouseOut)) Send();
  mHighlighted = isOver;
}

void KVTButtonMessage::Send() { StartRoutine(SendDelayed(), "SendDelayed"); }

engine::Routine KVTButtonMessage::SendDelayed() {
  if (m_bCooldown || functionName.empty()) co_return;
  if (!target) target = sceneObject();
  if (engine::SceneObject* t = target.Get()) {
    if (includeChildren) {
      // Every shown object of the target's subtree, gathered before any receiver runs.
      std::vector<engine::Ref<engine::SceneObject>> receivers;
      std::vector<engine::SceneObject*> stack{t};
      while (!stack.empty()) {
        engine::SceneObject* o = stack.back();
        stack.pop_back();
        if (!o->IsShown()) continue;
        receivers.emplace_back(o);
        // Pushed in reverse so that the first child is popped first: receivers run parent before
        // child, in sibling order.
        for (size_t i = o->ChildCount(); i-- > 0;) stack.push_back(o->Child(i));
      }
      // Each reference is looked up again because an earlier receiver may have destroyed a later
      // one.
      for (auto& r : receivers)
        if (engine::SceneObject* o = r.Get()) o->Send(functionName, parameter, false);
    } else {
      t->Send(functionName, parameter, false);
    }
  }
  // The receiver may have hidden this button: then no cool-down runs.
  if (!sceneObject()->IsShown()) co_return;
  engine::RoutineHandle cooling = StartRoutine(CoolDown(), "CoolDown");
  co_await engine::WaitRoutine{cooling};
}

engine::Routine KVTButtonMessage::CoolDown() {
  m_bCooldown = true;
  co_await engine::WaitSeconds{m_fCooldown};
  m_bCooldown = false;
}

}  // namespace Kavetor
