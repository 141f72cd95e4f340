#pragma once
// UICamera: the toolkit's event system. A touch on an object delivers the pointer events by
// name to that object's components (GameObject::SendMessage, no receiver required):
//   "OnPress"(bool)   pressed / released
//   "OnClick"()       a press and release on the same object
//   "OnDoubleClick"() the second click of a double tap
//   "OnHover"(bool)   the pointer entered / left the object
//   "OnDrag"(Vector2) pointer moved while pressed (the delta, carried as std::any)
//   "OnSelect"(bool)  the object gained / lost the input focus (a click selects it)
//
// Refusal: an object takes events only while it is shown and has an enabled BoxCollider. A
// refused touch returns false, delivers nothing and logs nothing; LastRefusal() says why.
//
// Queued gestures (Tap, DoubleTap, Press, Hover, Drag) are checked when queued and again when
// delivered, at the start of the next frame's event phase (World::AddEventDelivery), before
// any Tick. The ...Now forms deliver at once (for tests and code that simulates a user inside
// a frame). Each touch also calls Input::QueueTouch, so "any input" sees it next frame.
//
// Event state readable inside handlers: currentTouchID (-1 left mouse / primary, -2 right,
// -3 middle, >= 0 finger), current touched object, hovered and selected objects. The state
// belongs to the current world and resets with a new world.
//
// A UICamera component marks the camera that draws the UI (anchors bind to it); the static
// API works without one.
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

enum class PointerButton { Primary = -1, Secondary = -2, Middle = -3 };

class UICamera : public Component {
 public:
  // ---- gestures, delivered next frame ----
  static bool Tap(GameObject* obj, PointerButton button = PointerButton::Primary);  // press, release, click
  static bool Tap(std::string_view path, PointerButton button = PointerButton::Primary);
  // Two taps, then OnDoubleClick: press, release, click, press, release, click, double click.
  static bool DoubleTap(GameObject* obj);
  static bool DoubleTap(std::string_view path);
  static bool Press(GameObject* obj, bool pressed);        // OnPress(pressed) only
  static bool Hover(GameObject* obj, bool over);           // OnHover(over); sets the hovered object
  // Press, OnDrag(delta) for each step, release (no click: a drag is not a click).
  static bool Drag(GameObject* obj, Vector2 delta, int steps = 1);

  // ---- the same, delivered now ----
  static bool TapNow(GameObject* obj, PointerButton button = PointerButton::Primary);
  static bool TapNow(std::string_view path, PointerButton button = PointerButton::Primary);
  static bool DoubleTapNow(GameObject* obj);
  static bool PressNow(GameObject* obj, bool pressed);
  static bool HoverNow(GameObject* obj, bool over);
  static bool DragNow(GameObject* obj, Vector2 delta, int steps = 1);

  // ---- checks ----
  static bool CanTouch(const GameObject* obj);    // shown with an enabled BoxCollider
  static const std::string& LastRefusal();        // why the last touch was refused ("" if none)
  // Resolves a path from the world's roots; on a miss LastRefusal names the longest prefix
  // that exists.
  static GameObject* Resolve(std::string_view path);

  // ---- state ----
  static int currentTouchID();                    // of the event being delivered; -1 outside
  static bool IsPrimaryButton() { return currentTouchID() == -1 || currentTouchID() >= 0; }
  static GameObject* currentTouchedObject();      // the object receiving the current event
  static GameObject* hoveredObject();
  static bool IsHighlighted(const GameObject* obj) { return obj && hoveredObject() == obj; }
  static GameObject* selectedObject();            // input focus
  static void SetSelectedObject(GameObject* obj); // OnSelect(false) to the old, (true) to the new
  static size_t PendingCount();                   // queued events not yet delivered
};

}  // namespace engine::ui
