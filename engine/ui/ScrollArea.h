#pragma once
// ScrollArea: scrolls the content of its object's panel (the WidgetLayer on the same object,
// required). Scrolling moves the panel's object and shifts the panel's clipOffset the other
// way, so the visible region stays put while the content moves.
//
// - Content bounds: the union of the rectangles of the shown widgets below the scroll view's
//   object (its own widgets excluded), in the panel's local space.
// - Drag amount (x, y), 0..1: x = 0 puts the view at the content's left edge, 1 at its right
//   edge; y = 0 at the top, 1 at the bottom. Only the axes of `movement` move.
// - Restricting pulls the content back so that it covers the view (content larger than the
//   view) or lies inside the view (content smaller). With no widgets the content is the
//   point at the scroll view's origin.
// - Scroll bars follow every move; a bar's change (user or code) sets the drag amount.
// - Headless drags move the content by the exact delta, with no momentum; on release the
//   view is restricted (with a SpringSlide for MomentumAndSpring, at once otherwise).
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/WidgetGeometry.h"
#include "engine/ui/WidgetLayer.h"

namespace engine::ui {

class ScrollArea : public Component {
 public:
  enum class Movement { Horizontal, Vertical, Unrestricted };
  enum class DragEffect { None, Momentum, MomentumAndSpring };

  ScrollArea();

  Movement movement = Movement::Horizontal;
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  bool restrictOnRelease = true;
  bool noDragWhenFits = false;
  float springStrength = 13;        // of the restricting spring

  bool canMoveHorizontally() const { return movement != Movement::Vertical; }
  bool canMoveVertically() const { return movement != Movement::Horizontal; }

  WidgetLayer* panel() const;       // the panel on the own object
  Rect bounds() const;              // content bounds in the panel's space
  bool shouldMove() const;          // the content is larger than the view on a moving axis

  // ---- scroll bars ----
  ProgressBar* horizontalScrollBar() const { return hBar_.Get(); }
  ProgressBar* verticalScrollBar() const { return vBar_.Get(); }
  void SetHorizontalScrollBar(ProgressBar* bar);    // binds (and unbinds the old one)
  void SetVerticalScrollBar(ProgressBar* bar);
  void SyncBars();                  // bars' values and sizes from the content position (silent)

  // ---- position ----
  // Moves the content to the normalised position. updateScrollbars false leaves the bars'
  // values as they are (the scroll-position restore of the lists relies on it).
  void SetNormalizedPosition(float x, float y, bool updateScrollbars);
  Vector2 GetNormalizedPosition() const;  // the current normalised position
  void ResetPosition();             // drag amount (0, 0), bars updated, running spring stopped
  // Returns whether the content had to move. instant false: a SpringSlide moves it.
  bool RestrictToView(bool instant);
  void MoveRelative(Vector2 delta); // moves the content by delta (panel space)

  // ---- user drag ----
  void Press(bool pressed);         // release restricts when restrictOnRelease
  void Drag(Vector2 delta);         // only while pressed; the delta on the moving axes
  bool isDragging() const { return pressed_; }

 private:
  void OnBarChanged();
  void Move(Vector2 delta);         // MoveRelative without the bars
  void Bind(Ref<ProgressBar>& slot, ProgressBar* bar);
  Ref<ProgressBar> hBar_, vBar_;
  bool pressed_ = false;
  bool syncing_ = false;
};

}  // namespace engine::ui
