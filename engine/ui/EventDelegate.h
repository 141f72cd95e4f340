#pragma once
// EventDelegate: one callback of a widget event (toggle change, tween finished, input submit,
// ...), either a function or an operation name sent to a target object. An EventDelegateList
// is the list a widget executes when its event happens.
//
// - Execute runs over a copy of the list: a callback may add to or clear the list; callbacks
//   added during Execute run next time.
// - A by-name delegate sends `method` to `target` (GameObject::SendMessage, no receiver
//   required, no argument); a destroyed target is skipped. A hidden target receives nothing.
// - One-shot delegates are removed after their first run.
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine::ui {

struct EventDelegate {
  std::function<void()> fn;      // called when set
  Ref<GameObject> target;        // else: `method` is sent to this object
  std::string method;
  bool oneShot = false;

  EventDelegate() = default;
  EventDelegate(std::function<void()> f, bool once = false) : fn(std::move(f)), oneShot(once) {}
  EventDelegate(GameObject* t, std::string m, bool once = false) : target(t), method(std::move(m)), oneShot(once) {}

  bool IsValid() const { return fn != nullptr || (target && !method.empty()); }
  void Execute() const;
};

class EventDelegateList {
 public:
  void Add(EventDelegate d) { list_.push_back(std::move(d)); }
  void Add(std::function<void()> fn, bool oneShot = false) { list_.emplace_back(std::move(fn), oneShot); }
  void Add(GameObject* target, std::string method, bool oneShot = false) {
    list_.emplace_back(target, std::move(method), oneShot);
  }
  void Set(EventDelegate d) {  // replaces the whole list with this one delegate
    list_.clear();
    list_.push_back(std::move(d));
  }
  void Clear() { list_.clear(); }
  bool IsEmpty() const { return list_.empty(); }
  size_t size() const { return list_.size(); }
  const std::vector<EventDelegate>& delegates() const { return list_; }

  void Execute();  // in list order, inside the engine's callback boundary (one failure skips one)

 private:
  std::vector<EventDelegate> list_;
};

}  // namespace engine::ui
