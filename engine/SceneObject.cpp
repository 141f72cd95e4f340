/*
 * Keeps a tree of named objects in which visibility, path and world position are worked out by
 * walking parent links rather than stored. Ownership sits in the parent's child list or the
 * world's root list, so moving an object means moving its pointer between lists. Changes to
 * activity or parent compare IsShown before and after, and hand the subtree to the world's
 * Reconcile only when the answer differs. Edits that alter a path first freeze it for callbacks
 * still running. Calls by name pass through Send or Broadcast to Deliver.
 */
#include "engine/SceneObject.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}
SceneObject::~SceneObject() {
  if (world_->inCallback_.empty()) return;
  // Must come before the loop: freezing reads the path through object_. It also covers callbacks
  // of descendants, whose own destructors run later, when children_ is released.
  world_->FreezePaths(this);
  for (World::CallbackScope* scope : world_->inCallback_)
    if (scope->object_ == this) scope->object_ = nullptr;
}

void SceneObject::SetName(std::string name) {
  // A rename changes the path of the whole subtree, so running callbacks in it keep the old one
  // for their reports.
  if (!world_->inCallback_.empty()) world_->FreezePaths(this);
  name_ = std::move(name);
}

std::string SceneObject::Path() const {
  // With capacity 0 this first call writes nothing and only measures.
  std::string path(WritePath(nullptr, 0), '/');
  WritePath(path.data(), path.size());
  return path;
}

size_t SceneObject::WritePath(char* out, size_t capacity) const {
  size_t size = name_.size();
  for (const SceneObject* p = parent_; p; p = p->parent_) size += p->name_.size() + 1;
  // Filled from the end, skipping what lies before the last `capacity` characters.
  const size_t skip = size > capacity ? size - capacity : 0;
  auto put = [&](size_t at, std::string_view text) {  // text at [at, at + size), clipped at `skip`
    // For "root/child" and capacity 4, size is 10 and skip is 6; "child" starts at 5, so its first
    // letter is cut and "hild" lands at out[0].
    size_t from = at >= skip ? 0 : std::min(skip - at, text.size());
    if (from == text.size()) return;
    std::copy(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), out + (at + from - skip));
  };
  size_t end = size;
  for (const SceneObject* o = this; o && end > skip; o = o->parent_) {
    end -= o->name_.size();
    put(end, o->name_);
    // The root's name has no separator before it, and decrementing end here would wrap around.
    if (end == 0) break;
    put(--end, "/");
  }
  return size;
}

// Each level scales its local offset by the parent's world scale: a parent at 10 with scale 2 puts
// a child at local 3 on 16. Angles take no part.
Vector3 SceneObject::Position() const {
  if (!parent_) return transform_.localPosition;
  return parent_->Position() + Vector3::Scale(transform_.localPosition, parent_->WorldScale());
}

Vector3 SceneObject::WorldScale() const {
  if (!parent_) return transform_.localScale;
  return Vector3::Scale(parent_->WorldScale(), transform_.localScale);
}

SceneObject* SceneObject::Child(size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
  for (auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    // Empty parts are skipped, so "a//b" equals "a/b". The first child of a matching name is
    // followed without backtracking to a later namesake.
    cur = part.empty() ? cur : cur->FindChild(part);
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  // A path without any name, such as "/", never leaves this object and counts as not found.
  return const_cast<SceneObject*>(cur == this ? nullptr : cur);
}

int SceneObject::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : world_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void SceneObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : world_->roots_;
  int cur = SiblingIndex();
  if (cur < 0) return;
  // The index is the final position, counted after removal: in A B C D, moving A to 2 gives B C A
  // D, and 9 becomes 3, the end.
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  auto self = std::move(list[static_cast<size_t>(cur)]);
  list.erase(list.begin() + cur);
  list.insert(list.begin() + index, std::move(self));
}

bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
  for (const SceneObject* p = parent_; p; p = p->parent_)
    if (p == ancestor) return true;
  return false;
}

// Appends the object as the last child of its new parent. The local transform stays as it is, so
// the world position can change.
void SceneObject::SetParent(SceneObject* newParent) {
  if (newParent == parent_ || newParent == this || (newParent && newParent->IsChildOf(this))) {
    // Keeping the same parent is a silent no-op; only a move that would form a cycle is logged.
    if (newParent && newParent != parent_) Log::Error("SetParent: " + Path() + " cannot become a child of its own subtree");
    return;
  }
  bool wasShown = IsShown();
  if (!world_->inCallback_.empty()) world_->FreezePaths(this);
  auto& from = parent_ ? parent_->children_ : world_->roots_;
  auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
  if (it == from.end()) return;
  // Holding the pointer here keeps the object alive while its old slot is erased.
  std::unique_ptr<SceneObject> self = std::move(*it);
  from.erase(it);
  parent_ = newParent;
  (newParent ? newParent->children_ : world_->roots_).push_back(std::move(self));
  bool nowShown = IsShown();
  // Comes last because the hide and show callbacks may change the tree again.
  if (wasShown != nowShown) world_->Reconcile(this);
}

bool SceneObject::IsShown() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void SceneObject::SetActive(bool active) {
  if (active_ == active) return;
  bool wasShown = IsShown();
  active_ = active;
  // Under a hidden parent only the flag changes and no callback runs; it takes effect once the
  // ancestors are shown.
  if (wasShown != IsShown()) world_->Reconcile(this);
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // Set before the world sees the component, since NeedsShow reads the object's visibility through
  // it.
  raw->object_ = this;
  components_.push_back(std::move(c));
  world_->Register(raw);
  if (world_->IsBuilding()) {
    // During a build the show steps wait for the builder to end; otherwise they run before
    // AddComponent returns.
    world_->NoteShowDue(raw);
  } else if (World::NeedsShow(raw)) {
    world_->ShowComponent(raw);
  }
}

bool SceneObject::Deliver(std::string_view name, const CallArg& arg) {
  // Targets are gathered first because a handler may add or destroy components; those added during
  // the call do not receive it.
  std::vector<Ref<Component>> targets;
  for (auto& c : components_)
    if (!c->destroyed_ && c->FindHandler(name)) targets.emplace_back(c.get());
  World& world = *world_;
  bool any = false;
  for (auto& t : targets) {
    Component* c = t.Get();
    if (!c) continue;
    // Looked up again, as an earlier handler may have removed this one.
    const Component::Handler* h = c->FindHandler(name);
    if (!h) continue;
    any = true;
    Component::Handler copy = *h;  // the handler may replace itself
    world.Guard(name, c, [&] { copy(arg); });
  }
  return any;
}

bool SceneObject::Send(std::string_view name, const CallArg& arg, bool required) {
  bool any = IsShown() && Deliver(name, arg);
  if (!any && required) Log::Error("Send " + std::string(name) + " has no receiver! (" + Path() + ")");
  return any;
}

bool SceneObject::Broadcast(std::string_view name, const CallArg& arg, bool required) {
  if (!IsShown()) {
    if (required) Log::Error("Broadcast " + std::string(name) + " has no receiver! (" + Path() + ")");
    return false;
  }
  std::vector<Ref<SceneObject>> order;
  std::vector<SceneObject*> stack{this};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    order.emplace_back(o);
    // Pushed in reverse so the first child is popped first: an object precedes its children, and
    // each child's subtree finishes before the next sibling.
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
      if ((*it)->active_) stack.push_back(it->get());
  }
  bool any = false;
  for (auto& r : order)
    if (SceneObject* o = r.Get(); o && o->IsShown()) any = o->Deliver(name, arg) || any;
  if (!any && required) Log::Error("Broadcast " + std::string(name) + " has no receiver! (" + Path() + ")");
  return any;
}

}  // namespace engine
