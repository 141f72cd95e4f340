#pragma once
// SceneObject: a named node of the scene tree with a transform, ordered children and
// components. It is shown when it and all its ancestors are active. The tree owns: a parent
// owns its children and components; the world owns the roots.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/CallArg.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class World;

struct Transform {
  Vector3 localPosition{};
  Vector3 localScale = Vector3::One();
  Vector3 localAngles{};
};

class SceneObject : public Object {
 public:
  SceneObject(World& world, std::string name);
  ~SceneObject() override;

  World& world() const { return *world_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name);
  std::string Path() const;  // "root/child/grandchild"
  // The last `capacity` characters of the path (all of it when it fits) into `out`; returns
  // the path's length.
  size_t WritePath(char* out, size_t capacity) const;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Vector3 Position() const;  // world position (translation and scale of the ancestors)
  Vector3 WorldScale() const;

  // ---- hierarchy ----
  SceneObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
  size_t ChildCount() const { return children_.size(); }
  SceneObject* Child(size_t index) const;
  SceneObject* FindChild(std::string_view name) const;  // direct child by name
  SceneObject* Find(std::string_view path) const;      // "a/b/c" below this object
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetParent(SceneObject* newParent);  // nullptr makes it a root of the world
  bool IsChildOf(const SceneObject* ancestor) const;

  // ---- activity ----
  bool IsActive() const { return active_; }
  bool IsShown() const;  // active with all ancestors
  void SetActive(bool active);
  bool IsMarkedForDestroy() const { return markedForDestroy_; }
  bool keptAcrossLoads() const { return keep_; }

  // ---- components ----
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    // A step its type does not override keeps it out of that step's frame list.
    if constexpr (requires { &T::Tick; }) raw->noTick_ = std::is_same_v<decltype(&T::Tick), void (Component::*)()>;
    if constexpr (requires { &T::FixedTick; })
      raw->noFixedTick_ = std::is_same_v<decltype(&T::FixedTick), void (Component::*)()>;
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentAbove() const {     // this object first, then its ancestors
    for (const SceneObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  // This object and its descendants, depth first; hidden ones only when asked.
  template <class T>
  std::vector<T*> GetComponentsBelow(bool includeHidden = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeHidden);
    return out;
  }
  template <class T>
  T* GetComponentBelow(bool includeHidden = false) const {
    auto all = GetComponentsBelow<T>(includeHidden);
    return all.empty() ? nullptr : all.front();
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // ---- calls by name ----
  // Every component of this object that has the handler, synchronously; a hidden object
  // receives nothing. A call nobody took is an error log when `required`.
  bool Send(std::string_view name, const CallArg& arg = {}, bool required = true);
  // The same, over this object and all its shown descendants.
  bool Broadcast(std::string_view name, const CallArg& arg = {}, bool required = true);

 private:
  friend class World;
  void Attach(std::unique_ptr<Component> c);
  bool Deliver(std::string_view name, const CallArg& arg);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeHidden) const {
    if (!includeHidden && !IsShown()) return;
    CollectInShownChildren<T>(out, includeHidden);
  }
  // Below an object known to be shown (or when hidden ones count): only each child's own
  // active flag decides, not a walk up to the root for every object.
  template <class T>
  void CollectInShownChildren(std::vector<T*>& out, bool includeHidden) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& ch : children_)
      if (includeHidden || ch->active_) ch->CollectInShownChildren<T>(out, includeHidden);
  }

  World* world_;
  std::string name_;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform transform_;
  bool active_ = true;
  bool markedForDestroy_ = false;
  bool keep_ = false;
};

}  // namespace engine
