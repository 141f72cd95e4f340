#pragma once
// InputRouter: the toolkit's event system. A touch on an object delivers the pointer events by
// name to that object's components (SceneObject::Send, no receiver required):
//   "OnPress"(bool)   pressed / released
//   "OnClick"()       a press and release on the same object
//   "OnDoubleClick"() the second click of a double tap
//   "OnHover"(bool)   the pointer entered / left the object
//   "OnDrag"(Vector2) pointer moved while pressed (the delta, carried as std::any)
//   "OnSelect"(bool)  the object gained / lost the input focus (a click selects it)
//
// Refusal: an object takes events only while it is shown and has an enabled HitBox. A
// refused touch returns false, delivers nothing and logs nothing; LastRefusal() says why.
//
// Queued gestures (Tap, DoubleTap, Press, Hover, Drag) are checked when queued and again when
// delivered, at the start of the next frame's event phase (World::AddEventDelivery), before
// any Tick. The ...Now forms deliver at once (for tests and code that simulates a user inside
// a frame). Each touch also calls Input::QueueTouch, so "any input" sees it next frame.
//
// Event state readable inside handlers: currentPointerId (-1 left mouse / primary, -2 right,
// -3 middle, >= 0 finger), current touched object, hovered and selected objects. The state
// belongs to the current world and resets with a new world.
//
// The touch position (UI space: the world x and y the UI is laid out in) follows the gestures:
// a press puts it at the centre of the pressed object's hit box and each drag step moves it by
// the delta. The platform or a test may also set it. TouchRay casts the UI camera's ray
// through it.
//
// An InputRouter component marks the camera that draws the UI (anchors bind to it); the static
// API works without one.
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

enum class PointerButton { Primary = -1, Secondary = -2, Middle = -3 };

class InputRouter : public Component {
 public:
  // ---- gestures, delivered next frame ----
  static bool Tap(SceneObject* obj, PointerButton button = PointerButton::Primary);  // press, release, click
  static bool Tap(std::string_view path, PointerButton button = PointerButton::Primary);
  // Two taps, then OnDoubleClick: press, release, click, press, release, click, double click.
  static bool DoubleTap(SceneObject* obj);
  static bool DoubleTap(std::string_view path);
  static bool Press(SceneObject* obj, bool pressed);       // OnPress(pressed) only
  static bool Hover(SceneObject* obj, bool over);          // OnHover(over); sets the hovered object
  // Press, OnDrag(delta) for each step, release (no click: a drag is not a click).
  static bool Drag(SceneObject* obj, Vector2 delta, int steps = 1);

  // ---- the same, delivered now ----
  static bool TapNow(SceneObject* obj, PointerButton button = PointerButton::Primary);
  static bool TapNow(std::string_view path, PointerButton button = PointerButton::Primary);
  static bool DoubleTapNow(SceneObject* obj);
  static bool PressNow(SceneObject* obj, bool pressed);
  static bool HoverNow(SceneObject* obj, bool over);
  static bool DragNow(SceneObject* obj, Vector2 delta, int steps = 1);

  // ---- checks ----
  static bool CanTouch(const SceneObject* obj);   // shown with an enabled HitBox
  static const std::string& LastRefusal();        // why the last touch was refused ("" if none)
  // Resolves a path from the world's roots; on a miss LastRefusal names the longest prefix
  // that exists.
  static SceneObject* Resolve(std::string_view path);

  // ---- state ----
  static int currentPointerId();                  // of the event being delivered; -1 outside
  static bool IsPrimaryButton() { return currentPointerId() == -1 || currentPointerId() >= 0; }
  static SceneObject* currentTouchedObject();     // the object receiving the current event
  static SceneObject* hoveredObject();
  static bool IsHighlighted(const SceneObject* obj) { return obj && hoveredObject() == obj; }
  static SceneObject* selectedObject();           // input focus
  static void SetSelectedObject(SceneObject* obj); // OnSelect(false) to the old, (true) to the new
  static size_t PendingCount();                   // queued events not yet delivered
  static Vector2 touchPosition();                 // (0, 0) before the first touch
  static void SetTouchPosition(Vector2 position);
};

}  // namespace engine::ui
