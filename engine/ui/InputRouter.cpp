/*
 * Simulates pointer input by turning calls such as Tap or Drag into gestures, which are lists of
 * events for one target. Submit checks the target and either delivers the gesture at once (the Now
 * variants) or queues it for the world's delivery hook. Deliver then sends the events by name and
 * keeps the touch, hover and selection state that the query functions read. That state belongs to
 * the current world; without one, gestures are refused and queries return empty values.
 */
#include "engine/ui/InputRouter.h"

#include <any>
#include <memory>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/HitBox.h"

namespace engine::ui {

namespace {

enum class Kind { Press, Click, DoubleClick, Hover, Drag };

struct Event {
  Kind kind;
  CallArg arg;
};

struct Gesture {
  Ref<SceneObject> target;
  int touchId = -1;
  std::vector<Event> events;
};

// The event state of one world. The world's delivery hook owns it, so it ends with the world
// and a later world starts afresh.
struct EventState {
  World* world = nullptr;
  std::vector<Gesture> queue;
  Ref<SceneObject> hovered, selected, current;
  int touchId = -1;
  Vector2 touchPosition{};
  std::string lastRefusal;

  void DeliverQueued();
  void Deliver(Gesture& g);
};

// Weak, so this pointer does not keep the state alive after its world's hook is gone.
std::weak_ptr<EventState> g_state;
const std::string kEmpty;

// Creates the state and registers its hook on first use in a world. Returns null when no world is
// current, so callers must check.
EventState* State() {
  World* w = World::Current();
  if (!w) return nullptr;
  std::shared_ptr<EventState> s = g_state.lock();
  if (s && s->world == w) return s.get();
  s = std::make_shared<EventState>();
  s->world = w;
  w->AddEventDelivery([s] { s->DeliverQueued(); });
  g_state = s;
  return s.get();
}

const char* NameOf(Kind k) {
  switch (k) {
    case Kind::Press: return "OnPress";
    case Kind::Click: return "OnClick";
    case Kind::DoubleClick: return "OnDoubleClick";
    case Kind::Hover: return "OnHover";
    case Kind::Drag: return "OnDrag";
  }
  return "";
}

// An empty string means the object can be touched. The tests run in order and the first failure
// gives the reason.
std::string RefusalFor(const SceneObject* obj) {
  if (!obj) return "no object";
  if (!obj->IsShown()) return obj->Path() + " is hidden";
  HitBox* c = obj->GetComponent<HitBox>();
  if (!c) return obj->Path() + " has no collider";
  if (!c->enabled()) return obj->Path() + " has its collider disabled";
  return {};
}

// Where a press on obj touches: the centre of its hit box in UI space.
Vector2 HitCentre(const SceneObject* obj) {
  const Vector3 p = obj->Position();
  const HitBox* box = obj->GetComponent<HitBox>();
  // The box centre is in local units and needs the world scale: position x 100, centre x 10 and
  // scale 2 touch at x 120.
  const Vector3 c = box ? Vector3::Scale(box->center, obj->WorldScale()) : Vector3{};
  return {p.x + c.x, p.y + c.y};
}

void EventState::DeliverQueued() {
  // Swap, then run: gestures queued by handlers wait for the next frame.
  std::vector<Gesture> batch;
  batch.swap(queue);
  for (Gesture& g : batch) {
    // Checked again although Submit has done so, because the target may have been hidden, disabled
    // or destroyed while the gesture waited.
    if (std::string why = RefusalFor(g.target.Get()); !why.empty()) {
      lastRefusal = why;
      continue;
    }
    Deliver(g);
  }
}

void EventState::Deliver(Gesture& g) {
  for (Event& e : g.events) {
    // Looked up for each event, since a handler may destroy the target; the rest of the gesture is
    // then dropped.
    SceneObject* obj = g.target.Get();
    if (!obj) return;
    // Saved and restored around the event, because a handler may call a Now variant that delivers
    // another gesture inside this one.
    int prevId = touchId;
    Ref<SceneObject> prevCurrent = current;
    touchId = g.touchId;
    current = obj;
    if (e.kind == Kind::Press && std::get<bool>(e.arg)) {
      touchPosition = HitCentre(obj);
      // Selection changes before the press is sent, so OnSelect arrives ahead of OnPress.
      InputRouter::SetSelectedObject(obj);
    }
    if (e.kind == Kind::Drag)
      if (const std::any* a = std::get_if<std::any>(&e.arg); a && a->type() == typeid(Vector2))
        touchPosition = touchPosition + std::any_cast<Vector2>(*a);
    if (e.kind == Kind::Hover) {
      if (std::get<bool>(e.arg)) {
        hovered = obj;
      } else if (hovered.Get() == obj) {
        hovered.Reset();
      }
    }
    obj->Send(NameOf(e.kind), e.arg, false);
    touchId = prevId;
    current = prevCurrent;
  }
}

Gesture MakeGesture(SceneObject* obj, int touchId, std::initializer_list<Event> events) {
  Gesture g;
  g.target = obj;
  g.touchId = touchId;
  g.events = events;
  return g;
}

// True means the gesture was accepted, not that a handler reacted. A refusal stores its reason in
// lastRefusal; an accepted gesture clears it.
bool Submit(Gesture g, bool now) {
  EventState* s = State();
  if (!s) return false;
  if (std::string why = RefusalFor(g.target.Get()); !why.empty()) {
    s->lastRefusal = why;
    return false;
  }
  s->lastRefusal.clear();
  s->world->input().QueueTouch();
  if (now) {
    s->Deliver(g);
  } else {
    s->queue.push_back(std::move(g));
  }
  return true;
}

std::vector<Event> TapEvents() { return {{Kind::Press, true}, {Kind::Press, false}, {Kind::Click, {}}}; }

// The button's number serves as the touch id, so handlers can tell buttons apart through
// currentPointerId. Plain presses and hovers use -1 instead.
Gesture Blank(SceneObject* obj, PointerButton b) { return MakeGesture(obj, static_cast<int>(b), {}); }

Gesture TapGesture(SceneObject* obj, PointerButton b) {
  Gesture g = Blank(obj, b);
  g.events = TapEvents();
  return g;
}

// Seven events: press, release and click twice over, then the double click. Handlers of OnClick
// therefore run twice before OnDoubleClick.
Gesture DoubleTapGesture(SceneObject* obj) {
  Gesture g = Blank(obj, PointerButton::Primary);
  g.events = TapEvents();
  for (auto& e : TapEvents()) g.events.push_back(e);
  g.events.push_back({Kind::DoubleClick, {}});
  return g;
}

// delta applies to each step and is not divided: (5, 0) with 3 steps moves the touch by 15 in x.
// Fewer than one step counts as one, and no click follows the release.
Gesture DragGesture(SceneObject* obj, Vector2 delta, int steps) {
  Gesture g = Blank(obj, PointerButton::Primary);
  g.events.push_back({Kind::Press, true});
  for (int i = 0; i < (steps < 1 ? 1 : steps); ++i) g.events.push_back({Kind::Drag, std::any(delta)});
  g.events.push_back({Kind::Press, false});
  return g;
}

}  // namespace

SceneObject* InputRouter::Resolve(std::string_view path) {
  EventState* s = State();
  if (!s) return nullptr;
  if (SceneObject* o = s->world->FindObject(path)) return o;
  std::string found;
  // Tries ever longer prefixes to report how far the path exists. If "Root/Menu/Play" fails and
  // only "Root" exists, the text ends with "(found up to Root)".
  for (size_t pos = path.find('/'); pos != std::string_view::npos; pos = path.find('/', pos + 1)) {
    if (!s->world->FindObject(path.substr(0, pos))) break;
    found = std::string(path.substr(0, pos));
  }
  s->lastRefusal = "no object at " + std::string(path) + (found.empty() ? " (no root of that name)" : " (found up to " + found + ")");
  return nullptr;
}

// Only asks: LastRefusal keeps its earlier text.
bool InputRouter::CanTouch(const SceneObject* obj) { return RefusalFor(obj).empty(); }

const std::string& InputRouter::LastRefusal() {
  EventState* s = State();
  // Refers to the live text, so a later gesture can change it; copy it to keep it.
  return s ? s->lastRefusal : kEmpty;
}

bool InputRouter::Tap(SceneObject* obj, PointerButton button) { return Submit(TapGesture(obj, button), false); }
bool InputRouter::Tap(std::string_view path, PointerButton button) {
  // When the path does not resolve, nothing is submitted and LastRefusal holds Resolve's message.
  SceneObject* o = Resolve(path);
  return o && Tap(o, button);
}
bool InputRouter::DoubleTap(SceneObject* obj) { return Submit(DoubleTapGesture(obj), false); }
bool InputRouter::DoubleTap(std::string_view path) {
  SceneObject* o = Resolve(path);
  return o && DoubleTap(o);
}
bool InputRouter::Press(SceneObject* obj, bool pressed) {
  return Submit(MakeGesture(obj, -1, {{Kind::Press, pressed}}), false);
}
bool InputRouter::Hover(SceneObject* obj, bool over) { return Submit(MakeGesture(obj, -1, {{Kind::Hover, over}}), false); }
bool InputRouter::Drag(SceneObject* obj, Vector2 delta, int steps) { return Submit(DragGesture(obj, delta, steps), false); }

bool InputRouter::TapNow(SceneObject* obj, PointerButton button) { return Submit(TapGesture(obj, button), true); }
bool InputRouter::TapNow(std::string_view path, PointerButton button) {
  SceneObject* o = Resolve(path);
  return o && TapNow(o, button);
}
bool InputRouter::DoubleTapNow(SceneObject* obj) { return Submit(DoubleTapGesture(obj), true); }
bool InputRouter::PressNow(SceneObject* obj, bool pressed) {
  return Submit(MakeGesture(obj, -1, {{Kind::Press, pressed}}), true);
}
bool InputRouter::HoverNow(SceneObject* obj, bool over) { return Submit(MakeGesture(obj, -1, {{Kind::Hover, over}}), true); }
bool InputRouter::DragNow(SceneObject* obj, Vector2 delta, int steps) { return Submit(DragGesture(obj, delta, steps), true); }

int InputRouter::currentPointerId() {
  EventState* s = State();
  return s ? s->touchId : -1;
}
SceneObject* InputRouter::currentTouchedObject() {
  EventState* s = State();
  return s ? s->current.Get() : nullptr;
}
SceneObject* InputRouter::hoveredObject() {
  EventState* s = State();
  return s ? s->hovered.Get() : nullptr;
}
SceneObject* InputRouter::selectedObject() {
  EventState* s = State();
  return s ? s->selected.Get() : nullptr;
}
void InputRouter::SetSelectedObject(SceneObject* obj) {
  EventState* s = State();
  // Selecting the same object again sends nothing.
  if (!s || s->selected.Get() == obj) return;
  Ref<SceneObject> old = s->selected;
  // Stored before the messages go out, so handlers on both objects already read the new selection.
  // The old object hears first; null just deselects.
  s->selected = obj;
  if (SceneObject* o = old.Get()) o->Send("OnSelect", CallArg(false), false);
  if (obj) obj->Send("OnSelect", CallArg(true), false);
}
Vector2 InputRouter::touchPosition() {
  EventState* s = State();
  return s ? s->touchPosition : Vector2{};
}
void InputRouter::SetTouchPosition(Vector2 position) {
  if (EventState* s = State()) s->touchPosition = position;
}
size_t InputRouter::PendingCount() {
  EventState* s = State();
  // The batch being delivered has already left the queue, so a handler sees only gestures queued
  // since.
  return s ? s->queue.size() : 0;
}

}  // namespace engine::ui
