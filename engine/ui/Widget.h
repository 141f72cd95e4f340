#pragma once
// Widget: base of everything drawn (labels, sprites, textures). It holds the look that all
// widgets share: colour with alpha, size, depth and pivot. Its final alpha is its own alpha
// times the final alpha of its panel (the panel on its object or the nearest above it).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/WidgetGeometry.h"

namespace engine::ui {

class WidgetLayer;

class Widget : public Component {
 public:
  Color color = Color::White();  // alpha lives in color.a
  int width = 100;               // pixels
  int height = 100;
  int depth = 0;
  Pivot pivot = Pivot::Center;

  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = Clamp01(a); }
  float finalAlpha() const;       // color.a x panel()->finalAlpha()
  WidgetLayer* panel() const;     // the panel on its object or the nearest ancestor
  // Shown and not faded out (final alpha above 0.001).
  bool isVisible() const;

  // The widget's rectangle in its own local space (pivot at the origin).
  Rect localRect() const;
  // The rectangle in `ancestor`'s local space (positions and scales in between applied).
  Rect RectIn(const SceneObject* ancestor) const;

  void MarkChanged() { ++changeCount_; }
  int changeCount() const { return changeCount_; }

 private:
  int changeCount_ = 0;
};

}  // namespace engine::ui
