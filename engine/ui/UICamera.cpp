/*
 * Turns simulated touches into named messages on game objects. A gesture call builds a list of
 * events, and Submit checks the target, then delivers the list at once or queues it for the
 * world's delivery hook. Delivery runs the list in order and keeps the touch id and the current,
 * hovered and selected objects up to date for handlers to read. The state is tied to the current
 * world; without one, gestures return false and the getters return their defaults.
 */
#include "engine/ui/UICamera.h"

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/BoxCollider.h"

namespace engine::ui {

namespace {

enum class Kind { Press, Click, DoubleClick, Hover, Drag };

struct Event {
  Kind kind;
  CallArg arg;
};

// One touch with its events in delivery order. The target is looked up again before each event,
// since a handler may destroy it.
struct Gesture {
  Ref<GameObject> target;
  int touchId = -1;
  std::vector<Event> events;
};

// The event state of one world. The world's delivery hook owns it, so it ends with the world
// and a later world starts afresh.
struct EventState {
  World* world = nullptr;
  std::vector<Gesture> queue;
  Ref<GameObject> hovered, selected, current;
  int touchId = -1;
  std::string lastRefusal;

  void DeliverQueued();
  void Deliver(Gesture& g);
};

// Weak, so this pointer doesn't keep the state alive once the world drops its hook.
std::weak_ptr<EventState> g_state;
const std::string kEmpty;

EventState* State() {
  World* w = World::Current();
  if (!w) return nullptr;
  std::shared_ptr<EventState> s = g_state.lock();
  // The world is compared too, because the state of another world may still be alive when this one
  // becomes current.
  if (s && s->world == w) return s.get();
  s = std::make_shared<EventState>();
  s->world = w;
  // Capturing s by value makes the hook a shared owner. Without that the state would die on return
  // and leave the caller a dangling pointer.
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

// Returns the first reason that applies, or an empty string if the object can be touched.
std::string RefusalFor(const GameObject* obj) {
  if (!obj) return "no object";
  if (!obj->IsShown()) return obj->Path() + " is hidden";
  BoxCollider* c = obj->GetComponent<BoxCollider>();
  if (!c) return obj->Path() + " has no collider";
  if (!c->enabled()) return obj->Path() + " has its collider disabled";
  return {};
}

void EventState::DeliverQueued() {
  // Swap, then run: gestures queued by handlers wait for the next frame.
  std::vector<Gesture> batch;
  batch.swap(queue);
  for (Gesture& g : batch) {
    // A gesture refused at this point is dropped whole, and the rest of the batch still runs.
    if (std::string why = RefusalFor(g.target.Get()); !why.empty()) {
      lastRefusal = why;
      continue;
    }
    Deliver(g);
  }
}

void EventState::Deliver(Gesture& g) {
  for (Event& e : g.events) {
    GameObject* obj = g.target.Get();
    if (!obj) return;
    // Saved and put back around each event because a handler may call one of the ...Now forms,
    // which enters Deliver again and would otherwise leave its own id and object behind.
    int prevId = touchId;
    Ref<GameObject> prevCurrent = current;
    touchId = g.touchId;
    current = obj;
    // Selection moves before the press is sent, so OnSelect arrives ahead of OnPress.
    if (e.kind == Kind::Press && std::get<bool>(e.arg)) UICamera::SetSelectedObject(obj);
    if (e.kind == Kind::Hover) {
      if (std::get<bool>(e.arg)) {
        hovered = obj;
      } else if (hovered.Get() == obj) {
        hovered.Reset();
      }
    }
    obj->SendMessage(NameOf(e.kind), e.arg, false);
    touchId = prevId;
    current = prevCurrent;
  }
}

Gesture MakeGesture(GameObject* obj, int touchId, std::initializer_list<Event> events) {
  Gesture g;
  g.target = obj;
  g.touchId = touchId;
  g.events = events;
  return g;
}

// True means accepted; a queued gesture can still be refused at delivery. Acceptance clears the
// last refusal.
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

// The button's enum value doubles as the touch id, so Secondary gives -2.
Gesture Blank(GameObject* obj, PointerButton b) { return MakeGesture(obj, static_cast<int>(b), {}); }

Gesture TapGesture(GameObject* obj, PointerButton b) {
  Gesture g = Blank(obj, b);
  g.events = TapEvents();
  return g;
}

Gesture DoubleTapGesture(GameObject* obj) {
  Gesture g = Blank(obj, PointerButton::Primary);
  g.events = TapEvents();
  for (auto& e : TapEvents()) g.events.push_back(e);
  g.events.push_back({Kind::DoubleClick, {}});
  return g;
}

Gesture DragGesture(GameObject* obj, Vector2 delta, int steps) {
  Gesture g = Blank(obj, PointerButton::Primary);
  g.events.push_back({Kind::Press, true});
  // A count below 1 is taken as 1. Each step carries the full delta: three steps of (10, 0) add up
  // to 30.
  for (int i = 0; i < (steps < 1 ? 1 : steps); ++i) g.events.push_back({Kind::Drag, std::any(delta)});
  g.events.push_back({Kind::Press, false});
  return g;
}

}  // namespace

// Tries the full path first, then grows a prefix slash by slash until one is not found. For
// "A/B/C" with only A present, the refusal says it was found up to A. A hit leaves the last
// refusal unchanged.
GameObject* UICamera::Resolve(std::string_view path) {
  EventState* s = State();
  if (!s) return nullptr;
  if (GameObject* o = s->world->FindObject(path)) return o;
  std::string found;
  for (size_t pos = path.find('/'); pos != std::string_view::npos; pos = path.find('/', pos + 1)) {
    if (!s->world->FindObject(path.substr(0, pos))) break;
    found = std::string(path.substr(0, pos));
  }
  s->lastRefusal = "no object at " + std::string(path) + (found.empty() ? " (no root of that name)" : " (found up to " + found + ")");
  return nullptr;
}

bool UICamera::CanTouch(const GameObject* obj) { return RefusalFor(obj).empty(); }

const std::string& UICamera::LastRefusal() {
  EventState* s = State();
  return s ? s->lastRefusal : kEmpty;
}

bool UICamera::Tap(GameObject* obj, PointerButton button) { return Submit(TapGesture(obj, button), false); }
bool UICamera::Tap(std::string_view path, PointerButton button) {
  GameObject* o = Resolve(path);
  // On a miss nothing is submitted, so the reason stored by Resolve remains readable.
  return o && Tap(o, button);
}
bool UICamera::DoubleTap(GameObject* obj) { return Submit(DoubleTapGesture(obj), false); }
bool UICamera::DoubleTap(std::string_view path) {
  GameObject* o = Resolve(path);
  return o && DoubleTap(o);
}
bool UICamera::Press(GameObject* obj, bool pressed) {
  return Submit(MakeGesture(obj, -1, {{Kind::Press, pressed}}), false);
}
bool UICamera::Hover(GameObject* obj, bool over) { return Submit(MakeGesture(obj, -1, {{Kind::Hover, over}}), false); }
bool UICamera::Drag(GameObject* obj, Vector2 delta, int steps) { return Submit(DragGesture(obj, delta, steps), false); }

bool UICamera::TapNow(GameObject* obj, PointerButton button) { return Submit(TapGesture(obj, button), true); }
bool UICamera::TapNow(std::string_view path, PointerButton button) {
  GameObject* o = Resolve(path);
  return o && TapNow(o, button);
}
bool UICamera::DoubleTapNow(GameObject* obj) { return Submit(DoubleTapGesture(obj), true); }
bool UICamera::PressNow(GameObject* obj, bool pressed) {
  return Submit(MakeGesture(obj, -1, {{Kind::Press, pressed}}), true);
}
bool UICamera::HoverNow(GameObject* obj, bool over) { return Submit(MakeGesture(obj, -1, {{Kind::Hover, over}}), true); }
bool UICamera::DragNow(GameObject* obj, Vector2 delta, int steps) { return Submit(DragGesture(obj, delta, steps), true); }

int UICamera::currentTouchID() {
  EventState* s = State();
  return s ? s->touchId : -1;
}
GameObject* UICamera::currentTouchedObject() {
  EventState* s = State();
  return s ? s->current.Get() : nullptr;
}
GameObject* UICamera::hoveredObject() {
  EventState* s = State();
  return s ? s->hovered.Get() : nullptr;
}
GameObject* UICamera::selectedObject() {
  EventState* s = State();
  return s ? s->selected.Get() : nullptr;
}
void UICamera::SetSelectedObject(GameObject* obj) {
  EventState* s = State();
  // Selecting the object that is already selected sends nothing.
  if (!s || s->selected.Get() == obj) return;
  Ref<GameObject> old = s->selected;
  // Stored before either message goes out, so handlers on both objects already read the new
  // selection.
  s->selected = obj;
  if (GameObject* o = old.Get()) o->SendMessage("OnSelect", CallArg(false), false);
  if (obj) obj->SendMessage("OnSelect", CallArg(true), false);
}
// Counts gestures rather than single events: a queued double tap counts as one.
size_t UICamera::PendingCount() {
  EventState* s = State();
  return s ? s->queue.size() : 0;
}

}  // namespace engine::ui
