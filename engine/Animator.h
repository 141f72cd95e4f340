#pragma once
// Animator: the state of a skeletal animation controller without the skeleton. Parameters are set
// and read back by name (floats, ints, bools and triggers); the clips' events are raised by name
// as calls on the animated object; the inverse-kinematics pass keeps the look-at target and
// weight it was last given. LegacyAnimation: named clips on layers, played and cross-faded by
// name. Both hold state only; nothing is drawn.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace engine {

class Animator : public Component {
 public:
  float speed = 1;
  Vector3 lookAtPosition{};
  float lookAtWeight = 0;

  void SetFloat(std::string_view name, float v) { floats_[std::string(name)] = v; }
  float GetFloat(std::string_view name) const { return Get(floats_, name, 0.0f); }
  void SetInteger(std::string_view name, int v) { ints_[std::string(name)] = v; }
  int GetInteger(std::string_view name) const { return Get(ints_, name, 0); }
  void SetBool(std::string_view name, bool v) { bools_[std::string(name)] = v; }
  bool GetBool(std::string_view name) const { return Get(bools_, name, false); }
  void SetTrigger(std::string_view name) { triggers_[std::string(name)] = true; }
  void ResetTrigger(std::string_view name) { triggers_[std::string(name)] = false; }
  bool IsTriggerSet(std::string_view name) const { return Get(triggers_, name, false); }

  void SetLookAtPosition(Vector3 p) { lookAtPosition = p; }
  void SetLookAtWeight(float w) { lookAtWeight = w; }

  // An event of a clip: the call by that name on the animated object.
  void RaiseEvent(std::string_view name, const CallArg& arg = {}) {
    if (sceneObject()) sceneObject()->Send(name, arg, false);
  }

 private:
  template <class M, class V>
  static V Get(const M& m, std::string_view name, V fallback) {
    auto it = m.find(std::string(name));
    return it == m.end() ? fallback : it->second;
  }
  std::map<std::string, float> floats_;
  std::map<std::string, int> ints_;
  std::map<std::string, bool> bools_;
  std::map<std::string, bool> triggers_;
};

class LegacyAnimation : public Component {
 public:
  struct Clip {
    std::string name;
    int layer = 0;
  };
  std::vector<Clip> clips;  // in the template's order
  std::string playing;      // the clip last played or faded to

  Clip* Find(std::string_view name) {
    for (auto& c : clips)
      if (c.name == name) return &c;
    return nullptr;
  }
  void Play(std::string_view name) { playing = std::string(name); }
  void CrossFade(std::string_view name) { playing = std::string(name); }
};

}  // namespace engine
