#pragma once
// NamedTween: one named tween of the tween library, defined on an object and played, stopped
// and played again by name ("Focus", "Move"). An object may carry several; GetEvent finds one
// by name. Each is a move, a scale or a fade, with delay, time (or speed), easing and loop.
//
// - Play restarts the tween: the delay runs first, then the start values are taken from the
//   object as it is at that moment, so code may reset the object right before Play.
// - Stop leaves the object where it is and ends the tween without completion.
// - Timing as Tween: counting starts the frame after Play, the delay's leftover time goes
//   to the tween, and the tween completes in the frame its time is used up.
// - Completion (LoopType None): `completeCall` is sent to completeTarget (the own object when
//   none) with completeArg, no receiver required. The call may play it again.
//
// Moves along a path: `path` names a MotionPath. With travelToPathStart the object first travels from
// where it is to the path's first point (as part of the path); without it the object starts
// at the first point. The object moves at constant speed along the straight segments; with
// faceAlongPath its rotation looks along the current segment (LookAt with y up: x = pitch
// -asin(dir.y), y = yaw atan2(dir.x, dir.z), in degrees, z = 0). Path points are world
// positions; a path move sets the world position. With speed > 0 the time is the distance
// over the speed.
#include <string>
#include <string_view>
#include <vector>

#include "engine/CallArg.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Tween.h"

namespace engine::ui {

class NamedTween : public Component {
 public:
  enum class Type {
    MoveTo,     // to `position` (local or world per isLocal), or along `path`
    MoveBy,     // by the offset `position`
    ScaleTo,    // to `scale`
    ScaleFrom,  // from `scale` back to the scale it has when it starts
    FadeTo,     // alpha of the panel (else widget) on the object to `alpha`
  };

  std::string tweenName;
  Type type = Type::MoveTo;
  bool playAtStart = false;        // play at Start
  float delay = 0;
  float time = 1;                  // seconds
  float speed = 0;                 // moves: units per second in place of time (0: use time)
  TweenEase ease = TweenEase::Linear;
  TweenRepeat repeatMode = TweenRepeat::Once;
  bool useUnscaledTime = false;
  bool isLocal = true;             // position targets in local space (paths are world space)
  Vector3 position{};
  std::string path;                // MoveTo along this path when not empty
  bool travelToPathStart = true;
  bool faceAlongPath = false;
  Vector3 scale = Vector3::One();
  float alpha = 0;
  std::string completeCall;        // operation name sent on completion
  Ref<SceneObject> completeTarget;
  CallArg completeArg;

  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }

  static NamedTween* GetEvent(const SceneObject* obj, std::string_view name);  // nullptr when none
  static bool PlayEvent(SceneObject* obj, std::string_view name);  // false when there is no such event
  static bool StopEvent(SceneObject* obj, std::string_view name);

  void Start() override;
  void Tick() override;
  void OnHide() override;          // hiding the object stops the tween

 private:
  void Begin();                    // the delay is over: take the start values
  void Apply(float f);
  void Complete();

  bool playing_ = false;
  bool begun_ = false;
  double delayLeft_ = 0;
  double elapsed_ = 0;
  double length_ = 1;              // seconds of the tween proper
  bool forward_ = true;
  int64_t startFrame_ = -1;
  Vector3 fromV_{}, toV_{};
  float fromA_ = 1;
  std::vector<Vector3> points_;    // path move: world points
  std::vector<float> cumulative_;  // distance at each point
};

}  // namespace engine::ui
