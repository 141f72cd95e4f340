#pragma once
// Callback: one callback of a widget event (toggle change, tween finished, input submit,
// ...), either a function or an operation name sent to a target object. A CallbackList
// is the list a widget executes when its event happens.
//
// - Execute runs over a copy of the list: a callback may add to or clear the list; callbacks
//   added during Execute run next time.
// - A by-name delegate sends `method` to `target` (SceneObject::Send, no receiver
//   required, no argument); a destroyed target is skipped. A hidden target receives nothing.
// - One-shot delegates are removed after their first run.
#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace engine::ui {

struct Callback {
  std::function<void()> fn;      // called when set
  Ref<SceneObject> target;       // else: `method` is sent to this object
  std::string method;
  bool oneShot = false;

  Callback() = default;
  Callback(std::function<void()> f, bool once = false) : fn(std::move(f)), oneShot(once) {}
  Callback(SceneObject* t, std::string m, bool once = false) : target(t), method(std::move(m)), oneShot(once) {}

  bool IsValid() const { return fn != nullptr || (target && !method.empty()); }
  void Execute() const;
};

class CallbackList {
 public:
  void Add(Callback d) { list_.push_back(std::move(d)); }
  void Add(std::function<void()> fn, bool oneShot = false) { list_.emplace_back(std::move(fn), oneShot); }
  void Add(SceneObject* target, std::string method, bool oneShot = false) {
    list_.emplace_back(target, std::move(method), oneShot);
  }
  void Set(Callback d) {       // replaces the whole list with this one delegate
    list_.clear();
    list_.push_back(std::move(d));
  }
  void Clear() { list_.clear(); }
  bool IsEmpty() const { return list_.empty(); }
  size_t size() const { return list_.size(); }
  const std::vector<Callback>& delegates() const { return list_; }

  void Execute();  // in list order, inside the engine's callback boundary (one failure skips one)

 private:
  std::vector<Callback> list_;
};

}  // namespace engine::ui
