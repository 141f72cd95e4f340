#pragma once
// Tween: named tween events on an object (a move along a named path, or any named effect) and
// the named paths themselves. State only: a playing event records what it plays; the actor's
// movement along the path is left to the frame that draws it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

struct TweenPath {
  std::string name;
  std::vector<Vector3> nodes;
};

class TweenEvent : public Component {
 public:
  std::string eventName;
  bool playAutomatically = true;
  // Move settings.
  std::string pathName;
  float speed = 0;
  bool moveToPath = false;
  bool orientToPath = false;
  bool linear = false;
  std::string onComplete;
  bool isPlaying = false;
  int plays = 0;

  void Play() {
    isPlaying = true;
    ++plays;
  }
  void Stop() { isPlaying = false; }
};

// The events on an object by name.
inline TweenEvent* FindTween(const std::vector<TweenEvent*>& events, std::string_view name) {
  for (TweenEvent* e : events)
    if (e->eventName == name) return e;
  return nullptr;
}

}  // namespace engine
