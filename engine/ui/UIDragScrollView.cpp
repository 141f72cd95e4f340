/*
 * Forwards presses and drags on its object to a scroll view, so that an item can scroll the view
 * it belongs to.
 */
#include "engine/ui/UIDragScrollView.h"

#include "engine/GameObject.h"

namespace engine::ui {

UIDragScrollView::UIDragScrollView() {
  Handle("OnPress", &UIDragScrollView::OnPress);
  Handle("OnDrag", &UIDragScrollView::OnDrag);
}

void UIDragScrollView::OnCreate() {
  // A scroll view assigned beforehand wins over the search through the parents.
  if (!scrollView) scrollView = gameObject()->GetComponentInParent<UIScrollView>();
}

void UIDragScrollView::OnPress(bool pressed) {
  if (UIScrollView* sv = scrollView.Get(); sv && enabled()) sv->Press(pressed);
}

void UIDragScrollView::OnDrag(Vector2 delta) {
  if (UIScrollView* sv = scrollView.Get(); sv && enabled()) sv->Drag(delta);
}

}  // namespace engine::ui
