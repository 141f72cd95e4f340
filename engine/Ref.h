#pragma once
// Ref<T>: a reference that knows when its target was destroyed. Every engine object owns a
// life token; a Ref watches it and reads as absent once the object is gone. Anything held
// across frames (destroy queue, routine hosts, tweens, UI events, HTTP owners, singletons)
// holds a Ref, never a bare pointer.
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

namespace detail {
struct Life {};
}  // namespace detail

// Base of every engine object that can be referenced.
class Object {
 public:
  Object() : life_(std::make_shared<detail::Life>()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  std::weak_ptr<detail::Life> LifeToken() const { return life_; }

 private:
  std::shared_ptr<detail::Life> life_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target) {
    if (target) life_ = static_cast<const Object*>(target)->LifeToken();
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return life_.expired() ? nullptr : ptr_; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  bool IsAlive() const { return Get() != nullptr; }
  void Reset() {
    ptr_ = nullptr;
    life_.reset();
  }
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<detail::Life> life_;
};

}  // namespace engine
