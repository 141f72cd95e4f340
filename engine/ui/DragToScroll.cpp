/*
 * Passes presses and drags on a piece of content to its scroll view.
 */
#include "engine/ui/DragToScroll.h"

#include "engine/SceneObject.h"

namespace engine::ui {

DragToScroll::DragToScroll() {
  Handle("OnPress", &DragToScroll::OnPress);
  Handle("OnDrag", &DragToScroll::OnDrag);
}

void DragToScroll::OnCreate() {
  // A view set before creation is kept; the search upward runs only when none is set.
  if (!scrollView) scrollView = sceneObject()->GetComponentAbove<ScrollArea>();
}

void DragToScroll::OnPress(bool pressed) {
  if (ScrollArea* sv = scrollView.Get(); sv && enabled()) sv->Press(pressed);
}

void DragToScroll::OnDrag(Vector2 delta) {
  if (ScrollArea* sv = scrollView.Get(); sv && enabled()) sv->Drag(delta);
}

}  // namespace engine::ui
