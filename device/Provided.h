#pragma once
// Providable<T>: one instance put aside for the next bridge that starts, which takes it in
// place of building its own desktop stand-in (tests put their scripted ones here).
#include <memory>
#include <utility>

namespace device {

template <class T>
class Providable {
 public:
  static void Provide(std::shared_ptr<T> instance) { Slot() = std::move(instance); }
  static std::shared_ptr<T> TakeProvided() {
    std::shared_ptr<T> out;
    out.swap(Slot());
    return out;
  }

 private:
  static std::shared_ptr<T>& Slot() {
    static std::shared_ptr<T> slot;
    return slot;
  }
};

}  // namespace device
