#pragma once
// KVTLiveCamera: one of the three follow cameras (dynamic, static, top). Once per fixed step the
// current one chases the ball within its limits and, by the play state, may hand the view to a
// camera work flown along a named path or to the scorer's front camera during a celebration.
#include "engine/Camera.h"
#include "engine/Quaternion.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "live/KVTLiveObject.h"

enum class eLiveCamMode;
class KVTTweenCamera;

class KVTLiveCamera : public KVTLiveObject {
 public:
  KVTLiveCamera();

  eLiveCamMode m_eMode;
  engine::Ref<engine::SceneObject> m_trmCamPos;
  engine::Ref<engine::SceneObject> m_trmBallPos;
  engine::Ref<KVTTweenCamera> m_tweenCam;
  float smooth = 3;
  float m_limitHeight = 5;
  float m_limitForward = 15;
  float m_limitBound = 30;
  engine::Ref<engine::Camera> m_curCamera;
  int32_t lastPlayer = -1;
  engine::Quaternion m_rotation = engine::Quaternion::Identity();  // the camera's orientation

  int m_stops = 0;  // StopMountingCams calls

  void InitCamera();
  void UpdateCamera();
  void ProcessMountingCams(eLiveCamMode eMode);
  void StopMountingCams();
  static float ContAngle(engine::Vector3 fwd, engine::Vector3 targetDir, float fDelta);
  static int AngleDir(engine::Vector3 fwd, engine::Vector3 targetDir, engine::Vector3 up);

  // The pitch the dynamic camera takes for a ball at that point.
  static float DynamicPitch(engine::Vector3 ball);

  void OnShow() override { InitCamera(); }
};
