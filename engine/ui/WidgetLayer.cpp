/*
 * Finds the nearest layer by climbing the object tree, and uses that search to multiply alpha
 * through the enclosing layers.
 */
#include "engine/ui/WidgetLayer.h"

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine::ui {

WidgetLayer* WidgetLayer::Find(const SceneObject* obj) {
  for (const SceneObject* o = obj; o; o = o->parent())
    if (WidgetLayer* p = o->GetComponent<WidgetLayer>()) return p;
  return nullptr;
}

WidgetLayer* WidgetLayer::parentPanel() const {
  // The search starts one level up; otherwise a layer would find itself and finalAlpha would
  // recurse without end.
  return sceneObject() ? Find(sceneObject()->parent()) : nullptr;
}

float WidgetLayer::finalAlpha() const {
  WidgetLayer* parent = parentPanel();
  return alpha * (parent ? parent->finalAlpha() : 1.0f);
}

Rect WidgetLayer::finalClipRegion() const {
  // ConstrainOnly also uses the clip rectangle below, although hasClipping is false for it.
  if (clipping == Clipping::None) {
    Vector2 size{1280, 720};
    if (World* w = World::Current()) size = {static_cast<float>(w->screen().width), static_cast<float>(w->screen().height)};
    return Rect::FromCenter(clipOffset, size);
  }
  return Rect::FromCenter(clipCenter + clipOffset, clipSize);
}

}  // namespace engine::ui
