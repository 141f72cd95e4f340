#pragma once
// Keyboard input latched once per frame. A down and an up queued for the same frame are both
// visible in that frame. The back key is reported as Escape, read as released.
#include <set>
#include <vector>

namespace engine {

enum class KeyCode {
  None, Escape, Return, Space, Backspace, Tab,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Mouse0,
};

class Input {
 public:
  // ---- queued by the platform or a test, latched at the start of the next frame ----
  void QueueKeyDown(KeyCode k) { queue_.push_back({k, true}); }
  void QueueKeyUp(KeyCode k) { queue_.push_back({k, false}); }
  void QueueKeyTap(KeyCode k) { QueueKeyDown(k); QueueKeyUp(k); }
  void QueueTouch() { touchQueued_ = true; }  // any pointer press (movie cancel, taps)

  // ---- read during the frame ----
  bool WasPressed(KeyCode k) const { return down_.count(k) != 0; }
  bool WasReleased(KeyCode k) const { return up_.count(k) != 0; }
  bool IsHeld(KeyCode k) const { return held_.count(k) != 0; }
  bool AnyInputDown() const { return !down_.empty() || touched_; }

  void Latch();  // frame phase 1

 private:
  struct Event { KeyCode key; bool down; };
  std::vector<Event> queue_;
  bool touchQueued_ = false;
  bool touched_ = false;
  std::set<KeyCode> down_, up_, held_;
};

inline void Input::Latch() {
  down_.clear();
  up_.clear();
  for (const auto& e : queue_) {
    if (e.down) {
      down_.insert(e.key);
      held_.insert(e.key);
    } else {
      up_.insert(e.key);
      held_.erase(e.key);
    }
  }
  queue_.clear();
  touched_ = touchQueued_;
  touchQueued_ = false;
}

}  // namespace engine
