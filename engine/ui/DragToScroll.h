#pragma once
// DragToScroll: put on a row or any part of a scroll view's content so that pressing and
// dragging it scrolls the view. Forwards OnPress and OnDrag to the scroll view (the one set,
// else the first above its object at creation).
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/ScrollArea.h"

namespace engine::ui {

class DragToScroll : public Component {
 public:
  DragToScroll();
  Ref<ScrollArea> scrollView;
  void OnCreate() override;

 private:
  void OnPress(bool pressed);
  void OnDrag(Vector2 delta);
};

}  // namespace engine::ui
