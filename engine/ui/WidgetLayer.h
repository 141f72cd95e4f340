#pragma once
// WidgetLayer: a layer of widgets. Its alpha fades every widget below it (down to the next panel,
// which multiplies in its own), it can clip its content to a region, and its static flag says
// that its widgets never move.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/WidgetGeometry.h"

namespace engine::ui {

enum class Clipping { None, SoftClip, ConstrainOnly };

class WidgetLayer : public Component {
 public:
  float alpha = 1;                 // own alpha, 0..1
  int depth = 0;                   // draw order among panels
  bool staticWidgets = false;      // widgets never move (skip their movement checks)
  Clipping clipping = Clipping::None;
  // The clip region in the panel's local space: centre and size. Scroll views move the
  // content by moving the panel and shifting clipOffset the other way.
  Vector2 clipCenter{};
  Vector2 clipSize{};
  Vector2 clipOffset{};
  Vector2 clipSoftness{};

  float finalAlpha() const;        // alpha x the final alpha of the enclosing panel (if any)
  // The visible region in local space: clip region moved by clipOffset. Without clipping the
  // screen size (centred) stands in.
  Rect finalClipRegion() const;
  bool hasClipping() const { return clipping == Clipping::SoftClip; }

  // Tells the panel that its widgets changed; counted for inspection.
  void Refresh() { ++refreshCount_; }
  int refreshCount() const { return refreshCount_; }

  // The panel on obj or its nearest ancestor; nullptr when none.
  static WidgetLayer* Find(const SceneObject* obj);
  // The panel above this one (on an ancestor of its object), or nullptr.
  WidgetLayer* parentPanel() const;

 private:
  int refreshCount_ = 0;
};

}  // namespace engine::ui
