/*
 * Finds the panel an object belongs to and derives a panel's effective alpha and clip rectangle.
 * Alpha multiplies up the chain of parent panels, so 0.5 inside 0.5 gives 0.25.
 */
#include "engine/ui/UIPanel.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine::ui {

UIPanel* UIPanel::Find(const GameObject* obj) {
  for (const GameObject* o = obj; o; o = o->parent())
    if (UIPanel* p = o->GetComponent<UIPanel>()) return p;
  return nullptr;
}

UIPanel* UIPanel::parentPanel() const {
  // Starts above this object; starting on it would find a panel there and finalAlpha would never
  // end.
  return gameObject() ? Find(gameObject()->parent()) : nullptr;
}

float UIPanel::finalAlpha() const {
  UIPanel* parent = parentPanel();
  return alpha * (parent ? parent->finalAlpha() : 1.0f);
}

Rect UIPanel::finalClipRegion() const {
  if (clipping == Clipping::None) {
    Vector2 size{1280, 720};
    if (World* w = World::Current()) size = {static_cast<float>(w->screen().width), static_cast<float>(w->screen().height)};
    return Rect::FromCenter(clipOffset, size);
  }
  return Rect::FromCenter(clipCenter + clipOffset, clipSize);
}

}  // namespace engine::ui
