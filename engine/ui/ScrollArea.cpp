/*
 * Scrolls by moving the panel's transform and shifting its clip offset the opposite way, so the
 * visible window stays in place while the content slides under it. The content bounds are compared
 * with the clip region to get the normalized position, the bar values and the correction that
 * brings content back into view. Drags go through MoveRelative, which refreshes the bars; bar
 * changes arrive in OnBarChanged, which moves the content without writing the bars back.
 */
#include "engine/ui/ScrollArea.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/SpringSlide.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {
constexpr float kEpsilon = 0.001f;
float Mix(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
}  // namespace

ScrollArea::ScrollArea() = default;

WidgetLayer* ScrollArea::panel() const { return sceneObject() ? sceneObject()->GetComponent<WidgetLayer>() : nullptr; }

Rect ScrollArea::bounds() const {
  SceneObject* self = sceneObject();
  bool any = false;
  Rect b;
  for (Widget* w : self->GetComponentsBelow<Widget>(false)) {
    if (w->sceneObject() == self || !w->enabled()) continue;
    Rect r = w->RectIn(self);
    // The first rectangle replaces the default one; a union with it would stretch the bounds to
    // the origin.
    b = any ? b.Union(r) : r;
    any = true;
  }
  return b;  // none: the point at the origin
}

bool ScrollArea::shouldMove() const {
  WidgetLayer* p = panel();
  if (!p) return false;
  Rect b = bounds(), clip = p->finalClipRegion();
  return (canMoveHorizontally() && b.width() > clip.width() + kEpsilon) ||
         (canMoveVertically() && b.height() > clip.height() + kEpsilon);
}

void ScrollArea::Bind(Ref<ProgressBar>& slot, ProgressBar* bar) {
  slot = bar;
  if (!bar) return;
  Ref<ScrollArea> self(this);
  Ref<ProgressBar> bound(bar);
  bar->onChange.Add([self, bound] {
    ScrollArea* sv = self.Get();
    // The handler is not removed when another bar is bound, so it checks that the area exists and
    // still uses this bar.
    if (sv && bound && (sv->hBar_ == bound || sv->vBar_ == bound)) sv->OnBarChanged();
  });
  SyncBars();
}

void ScrollArea::SetHorizontalScrollBar(ProgressBar* bar) { Bind(hBar_, bar); }
void ScrollArea::SetVerticalScrollBar(ProgressBar* bar) { Bind(vBar_, bar); }

void ScrollArea::SyncBars() {
  WidgetLayer* p = panel();
  if (!p || (!hBar_ && !vBar_)) return;
  Rect b = bounds(), clip = p->finalClipRegion();
  auto sync = [](ProgressBar* bar, float content, float view, float scrolled) {
    if (!bar) return;
    auto* sb = dynamic_cast<ScrollBar*>(bar);
    if (content > view + kEpsilon) {
      // Content 300 in a view of 100, scrolled by 50, gives the value 50 / 200 = 0.25 and a bar
      // size of 1/3. The silent setter keeps this from coming back through onChange.
      bar->SetValueSilently(scrolled / (content - view));
      if (sb) sb->SetBarSize(view / content);
    } else {
      bar->SetValueSilently(0);
      if (sb) sb->SetBarSize(1);
    }
  };
  sync(hBar_.Get(), b.width(), clip.width(), clip.xMin - b.xMin);
  // Vertical scroll is measured from the top edge, so 0 shows the top of the content.
  sync(vBar_.Get(), b.height(), clip.height(), b.yMax - clip.yMax);
}

void ScrollArea::SetNormalizedPosition(float x, float y, bool updateScrollbars) {
  WidgetLayer* p = panel();
  if (!p) return;
  Rect b = bounds(), clip = p->finalClipRegion();
  float hx = clip.width() * 0.5f, hy = clip.height() * 0.5f;
  Vector2 c = clip.center();
  Vector2 want = c;
  // The range is that of the view's centre: content from 0 to 300 and a view of 100 let it run
  // from 50 to 250, so x = 0.5 gives 150.
  if (canMoveHorizontally()) want.x = Mix(b.xMin + hx, b.xMax - hx, x);
  if (canMoveVertically()) want.y = Mix(b.yMax - hy, b.yMin + hy, y);
  // The view shifts against the content, so bringing its centre from c to want takes a content
  // move of c - want.
  Move(c - want);
  if (updateScrollbars) SyncBars();
}

Vector2 ScrollArea::GetNormalizedPosition() const {
  WidgetLayer* p = panel();
  if (!p) return {};
  Rect b = bounds(), clip = p->finalClipRegion();
  Vector2 out{};
  if (b.width() > clip.width() + kEpsilon) out.x = Clamp01((clip.xMin - b.xMin) / (b.width() - clip.width()));
  if (b.height() > clip.height() + kEpsilon) out.y = Clamp01((b.yMax - clip.yMax) / (b.height() - clip.height()));
  return out;
}

void ScrollArea::ResetPosition() {
  // A spring still running would pull the panel away from the position set next.
  if (auto* sp = sceneObject()->GetComponent<SpringSlide>()) sp->SetEnabled(false);
  SetNormalizedPosition(0, 0, true);
}

bool ScrollArea::RestrictToView(bool instant) {
  WidgetLayer* p = panel();
  if (!p) return false;
  Rect b = bounds(), clip = p->finalClipRegion();
  // delta: how far the content moves; the view moves by -delta in the panel's space.
  auto constrain = [](float cMin, float cMax, float vMin, float vMax, bool startIsMax) {
    if (cMax - cMin > vMax - vMin) {  // content covers the view
      if (startIsMax) {
        if (vMax > cMax) return vMax - cMax;
        if (vMin < cMin) return vMin - cMin;
      } else {
        // Content 0..300 seen through -20..80 gives -20: the content moves left until its edge
        // meets the view's edge.
        if (vMin < cMin) return vMin - cMin;
        if (vMax > cMax) return vMax - cMax;
      }
      return 0.0f;
    }
    // Content smaller than the view is only pushed back inside; it may rest anywhere within the
    // view.
    if (cMin < vMin) return vMin - cMin;  // content stays inside the view
    if (cMax > vMax) return vMax - cMax;
    return 0.0f;
  };
  Vector2 d{};
  if (canMoveHorizontally()) d.x = constrain(b.xMin, b.xMax, clip.xMin, clip.xMax, false);
  if (canMoveVertically()) d.y = constrain(b.yMin, b.yMax, clip.yMin, clip.yMax, true);
  if (std::fabs(d.x) < kEpsilon && std::fabs(d.y) < kEpsilon) return false;
  if (instant) {
    MoveRelative(d);
  } else {
    Vector3 to = transform().localPosition + Vector3{d.x, d.y, 0};
    SpringSlide::Begin(sceneObject(), to, springStrength);
  }
  return true;
}

void ScrollArea::Move(Vector2 delta) {
  WidgetLayer* p = panel();
  if (!p) return;
  transform().localPosition.x += delta.x;
  transform().localPosition.y += delta.y;
  p->clipOffset = p->clipOffset - delta;
}

void ScrollArea::MoveRelative(Vector2 delta) {
  Move(delta);
  SyncBars();
}

void ScrollArea::Press(bool pressed) {
  if (pressed) {
    pressed_ = true;
    // A new press takes over from a spring that is still sliding the panel.
    if (auto* sp = sceneObject()->GetComponent<SpringSlide>()) sp->SetEnabled(false);
    return;
  }
  if (!pressed_) return;
  pressed_ = false;
  // Only MomentumAndSpring slides back; the other drag effects correct the position at once.
  if (restrictOnRelease && panel()) RestrictToView(dragEffect != DragEffect::MomentumAndSpring);
}

void ScrollArea::Drag(Vector2 delta) {
  if (!pressed_ || !enabled()) return;
  if (noDragWhenFits && !shouldMove()) return;
  MoveRelative({canMoveHorizontally() ? delta.x : 0.0f, canMoveVertically() ? delta.y : 0.0f});
}

void ScrollArea::OnBarChanged() {
  if (syncing_) return;
  syncing_ = true;
  Vector2 now = GetNormalizedPosition();
  // An axis without a bar keeps its present position, so moving one bar does not reset the other
  // direction.
  float x = hBar_ ? hBar_->value() : now.x;
  float y = vBar_ ? vBar_->value() : now.y;
  SetNormalizedPosition(x, y, false);
  syncing_ = false;
}

}  // namespace engine::ui
