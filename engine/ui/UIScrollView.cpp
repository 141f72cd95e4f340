/*
 * Scrolls content by moving its own transform and shifting the panel's clip offset the opposite
 * way, so the view stays in place while the children pass through it. Content bounds and clip
 * region are compared in this object's local space. Drags, bar changes, resets and instant
 * corrections all end in Move. Scrollbars are updated silently from the position, and a change
 * made on a bar comes back through OnBarChanged.
 */
#include "engine/ui/UIScrollView.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIScrollBar.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

namespace {
// Slack for float rounding, so content that just fills the view doesn't count as larger.
constexpr float kEpsilon = 0.001f;
float Mix(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
}  // namespace

UIScrollView::UIScrollView() = default;

UIPanel* UIScrollView::panel() const { return gameObject() ? gameObject()->GetComponent<UIPanel>() : nullptr; }

Rect UIScrollView::bounds() const {
  GameObject* self = gameObject();
  bool any = false;
  Rect b;
  for (UIWidget* w : self->GetComponentsInChildren<UIWidget>(false)) {
    if (w->gameObject() == self || !w->enabled()) continue;
    Rect r = w->RectIn(self);
    // The first rectangle replaces the default one; a union with it would pull the origin into the
    // bounds.
    b = any ? b.Union(r) : r;
    any = true;
  }
  return b;  // none: the point at the origin
}

bool UIScrollView::shouldMove() const {
  UIPanel* p = panel();
  if (!p) return false;
  Rect b = bounds(), clip = p->finalClipRegion();
  return (canMoveHorizontally() && b.width() > clip.width() + kEpsilon) ||
         (canMoveVertically() && b.height() > clip.height() + kEpsilon);
}

void UIScrollView::Bind(Ref<UIProgressBar>& slot, UIProgressBar* bar) {
  slot = bar;
  if (!bar) return;
  Ref<UIScrollView> self(this);
  Ref<UIProgressBar> bound(bar);
  bar->onChange.Add([self, bound] {
    UIScrollView* sv = self.Get();
    // The handler stays on a bar after another takes its slot, so it acts only while this bar is
    // still bound.
    if (sv && bound && (sv->hBar_ == bound || sv->vBar_ == bound)) sv->OnBarChanged();
  });
  UpdateScrollbars();
}

void UIScrollView::SetHorizontalScrollBar(UIProgressBar* bar) { Bind(hBar_, bar); }
void UIScrollView::SetVerticalScrollBar(UIProgressBar* bar) { Bind(vBar_, bar); }

void UIScrollView::UpdateScrollbars() {
  UIPanel* p = panel();
  if (!p || (!hBar_ && !vBar_)) return;
  Rect b = bounds(), clip = p->finalClipRegion();
  // scrolled is the length of content hidden to the left or above. Content of 400 in a view of
  // 100, scrolled by 150, gives value 0.5 and bar size 0.25.
  auto sync = [](UIProgressBar* bar, float content, float view, float scrolled) {
    if (!bar) return;
    auto* sb = dynamic_cast<UIScrollBar*>(bar);
    if (content > view + kEpsilon) {
      bar->SetValueSilently(scrolled / (content - view));
      if (sb) sb->SetBarSize(view / content);
    } else {
      bar->SetValueSilently(0);
      if (sb) sb->SetBarSize(1);
    }
  };
  sync(hBar_.Get(), b.width(), clip.width(), clip.xMin - b.xMin);
  sync(vBar_.Get(), b.height(), clip.height(), b.yMax - clip.yMax);
}

void UIScrollView::SetDragAmount(float x, float y, bool updateScrollbars) {
  UIPanel* p = panel();
  if (!p) return;
  Rect b = bounds(), clip = p->finalClipRegion();
  float hx = clip.width() * 0.5f, hy = clip.height() * 0.5f;
  Vector2 c = clip.center();
  Vector2 want = c;
  // The view's centre stays half a view away from the content's ends. For content from 0 to 400
  // and a view of 100 it ranges from 50 to 350, so 0.5 wants 200.
  if (canMoveHorizontally()) want.x = Mix(b.xMin + hx, b.xMax - hx, x);
  // Vertical amounts run downwards, so 0 is the top of the content.
  if (canMoveVertically()) want.y = Mix(b.yMax - hy, b.yMin + hy, y);
  Move(c - want);
  if (updateScrollbars) UpdateScrollbars();
}

// An axis whose content fits the view reports 0.
Vector2 UIScrollView::GetDragAmount() const {
  UIPanel* p = panel();
  if (!p) return {};
  Rect b = bounds(), clip = p->finalClipRegion();
  Vector2 out{};
  if (b.width() > clip.width() + kEpsilon) out.x = Clamp01((clip.xMin - b.xMin) / (b.width() - clip.width()));
  if (b.height() > clip.height() + kEpsilon) out.y = Clamp01((b.yMax - clip.yMax) / (b.height() - clip.height()));
  return out;
}

void UIScrollView::ResetPosition() {
  // A spring still running would pull the content away from the start again.
  if (auto* sp = gameObject()->GetComponent<SpringPanel>()) sp->SetEnabled(false);
  SetDragAmount(0, 0, true);
}

bool UIScrollView::RestrictWithinBounds(bool instant) {
  UIPanel* p = panel();
  if (!p) return false;
  Rect b = bounds(), clip = p->finalClipRegion();
  // delta: how far the content moves; the view moves by -delta in the panel's space.
  auto constrain = [](float cMin, float cMax, float vMin, float vMax, bool startIsMax) {
    // Larger content may leave no gap at an edge. For content from 10 to 410 and a view from 0 to
    // 100, the result is -10, which closes the gap at the low end.
    if (cMax - cMin > vMax - vMin) {  // content covers the view
      if (startIsMax) {
        if (vMax > cMax) return vMax - cMax;
        if (vMin < cMin) return vMin - cMin;
      } else {
        if (vMin < cMin) return vMin - cMin;
        if (vMax > cMax) return vMax - cMax;
      }
      return 0.0f;
    }
    if (cMin < vMin) return vMin - cMin;  // content stays inside the view
    if (cMax > vMax) return vMax - cMax;
    return 0.0f;
  };
  Vector2 d{};
  if (canMoveHorizontally()) d.x = constrain(b.xMin, b.xMax, clip.xMin, clip.xMax, false);
  if (canMoveVertically()) d.y = constrain(b.yMin, b.yMax, clip.yMin, clip.yMax, true);
  // Tiny corrections count as none; the return value tells whether one was applied or started.
  if (std::fabs(d.x) < kEpsilon && std::fabs(d.y) < kEpsilon) return false;
  if (instant) {
    MoveRelative(d);
  } else {
    Vector3 to = transform().localPosition + Vector3{d.x, d.y, 0};
    SpringPanel::Begin(gameObject(), to, springStrength);
  }
  return true;
}

void UIScrollView::Move(Vector2 delta) {
  UIPanel* p = panel();
  if (!p) return;
  transform().localPosition.x += delta.x;
  transform().localPosition.y += delta.y;
  // Without this the clip region would travel with the content and the same part would stay
  // visible.
  p->clipOffset = p->clipOffset - delta;
}

void UIScrollView::MoveRelative(Vector2 delta) {
  Move(delta);
  UpdateScrollbars();
}

void UIScrollView::Press(bool pressed) {
  if (pressed) {
    pressed_ = true;
    // Stops a running spring so that it doesn't work against the new drag.
    if (auto* sp = gameObject()->GetComponent<SpringPanel>()) sp->SetEnabled(false);
    return;
  }
  // A release counts only after a press that reached this view.
  if (!pressed_) return;
  pressed_ = false;
  // MomentumAndSpring eases back into bounds; the other effects jump there.
  if (restrictWithinPanel && panel()) RestrictWithinBounds(dragEffect != DragEffect::MomentumAndSpring);
}

void UIScrollView::Drag(Vector2 delta) {
  if (!pressed_ || !enabled()) return;
  if (disableDragIfFits && !shouldMove()) return;
  MoveRelative({canMoveHorizontally() ? delta.x : 0.0f, canMoveVertically() ? delta.y : 0.0f});
}

void UIScrollView::OnBarChanged() {
  if (syncing_) return;
  syncing_ = true;
  Vector2 now = GetDragAmount();
  // An axis without a bar keeps its present amount, so moving one bar doesn't scroll the other
  // way.
  float x = hBar_ ? hBar_->value() : now.x;
  float y = vBar_ ? vBar_->value() : now.y;
  // Passing false leaves the bars untouched while one of them is driving the move.
  SetDragAmount(x, y, false);
  syncing_ = false;
}

}  // namespace engine::ui
