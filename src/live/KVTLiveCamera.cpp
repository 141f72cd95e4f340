/*
 * Follows the ball with the live camera and hands over to special cameras when the play state
 * calls for them. On each update UpdateCamera moves the camera according to its mode, then
 * ProcessMountingCams starts a camera work, switches on a player's own camera or calls
 * StopMountingCams. lastPlayer links the last two: it records whose camera was switched on, so
 * that it can be switched off again.
 */
#include "live/KVTLiveCamera.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "live/KVTLiveManager.h"
#include "live/KVTLivePlayer.h"
#include "live/KVTLiveState.h"
#include "live/KVTTweenCamera.h"

using engine::Clamp;
using engine::Vector3;

KVTLiveCamera::KVTLiveCamera() : m_eMode(eLiveCamMode::Dynamic1) {}

void KVTLiveCamera::InitCamera() {
  m_curCamera = sceneObject()->GetComponent<engine::Camera>();
  if (m_tweenCam) m_tweenCam->StopSelected();
}

int KVTLiveCamera::AngleDir(Vector3 fwd, Vector3 targetDir, Vector3 up) {
  const float d = engine::Dot(engine::Cross(fwd, targetDir), up);
  engine::Log::Info(engine::text::ToUtf8(engine::text::Format(u"Angle {0}", d)));
  return d > 0 ? 1 : (d < 0 ? -1 : 0);
}

float KVTLiveCamera::ContAngle(Vector3 fwd, Vector3 targetDir, float /*fDelta*/) {
  return Clamp(engine::Angle(fwd, targetDir), 50, 130);
}

// The clamp comes before the ball's height is taken off, so the result can fall below 10. For z =
// 50 and y = 3 it is 35 - 15 - 3 = 17.
float KVTLiveCamera::DynamicPitch(Vector3 b) { return Clamp(35 - 0.3f * b.z, 10, 33) - b.y; }

void KVTLiveCamera::UpdateCamera() {
  const float dt = world().time().fixedDeltaTime;
  const Vector3 b = m_trmBallPos ? m_trmBallPos->Position() : Vector3{};
  engine::Transform& t = transform();
  // In this mode only x follows the ball, at a fifth of its offset and within m_limitBound.
  if (m_eMode == eLiveCamMode::Static1 && m_trmCamPos) {
    engine::Transform& cp = m_trmCamPos->transform();
    cp.localPosition = {0.2f * b.x, cp.localPosition.y, cp.localPosition.z};
    const Vector3 target{Clamp(m_trmCamPos->Position().x, -m_limitBound, m_limitBound), t.localPosition.y, t.localPosition.z};
    t.localPosition = engine::Lerp(t.localPosition, target, dt * smooth);
  } else if (m_eMode == eLiveCamMode::Dynamic1 && m_trmCamPos) {
    // A ball at (10, 1, 20) puts the chase point at (2, 13, 30).
    m_trmCamPos->transform().localPosition = {0.2f * b.x, b.y + 12, 0.3f * b.z + 24};
    Vector3 target = m_trmCamPos->Position();
    target.x = Clamp(target.x, -m_limitBound, m_limitBound);
    target.z = Clamp(target.z, 0, 2 * m_limitBound);
    // For z = 20, k is 0.6, which takes 60% of each limit off the target; a negative z adds at
    // most half of it.
    const float k = 0.03f * b.z;
    target.y -= b.y + Clamp(k * m_limitHeight, -0.5f * m_limitHeight, m_limitHeight);
    target.z -= Clamp(k * m_limitForward, -0.5f * m_limitForward, m_limitForward);
    // The camera catches up faster as z grows: z = 20 gives a factor of 6, and anything up to
    // about 3.3 gives 1.
    const float f = std::max(1.0f, 0.3f * b.z);
    t.localPosition = engine::Lerp(t.localPosition, target, f * dt * smooth);
    // The rotation is rebuilt from a fixed base each step, so turns do not add up. Yaw is applied
    // before pitch, and uses the camera position just set above.
    m_rotation = engine::Quaternion{0, 1, 0, 1}.Normalized();
    const float yaw = ContAngle(m_rotation.Forward(), b - sceneObject()->Position(), 0);
    m_rotation = m_rotation * engine::Quaternion::AngleAxis(yaw, {0, 1, 0});
    m_rotation = m_rotation * engine::Quaternion::AngleAxis(DynamicPitch(b), {1, 0, 0});
    if (IsDevelopBuild()) {
      const Vector3 eye = sceneObject()->Position();
      engine::DebugLines& lines = world().debugLines();
      lines.Ray(eye, b - eye, engine::Color{1, 0, 0, 1});                   // towards the ball
      lines.Line(eye, m_trmCamPos->Position(), engine::Color{0, 0, 1, 1});  // to the chase point
    }
  }
  ProcessMountingCams(m_eMode);
}

void KVTLiveCamera::ProcessMountingCams(eLiveCamMode eMode) {
  if (!m_tweenCam) return;
  auto is = [](ePlayState s) { return KVTLiveState::IsValidCurPlayMode(s, true); };
  const sGameState& gs = KVTLiveState::m_State;
  eTweenCameraworks work;
  if (is(ePlayState::BeforeKickOff) || is(ePlayState::HalfTime)) {
    if (eMode != eLiveCamMode::Dynamic1) {
      StopMountingCams();
      return;
    }
    work = eTweenCameraworks::Intro;
  } else if (is(ePlayState::Celemony)) {
    // Any other celebration type leaves the current camera as it is.
    if (gs.iCelemonyType != 0) return;
    // This is set before the lookup and goes back to -1 if there is no model, so StopMountingCams
    // has nothing to switch off.
    lastPlayer = gs.mainPlayerIndex;
    KVTLiveManager* live = KVTLiveManager::inst();
    KVTLivePlayer* model = live ? live->FindPlayerModel(lastPlayer) : nullptr;
    if (!model) {
      lastPlayer = -1;
      return;
    }
    if (model->animCtrl) model->animCtrl->SetTrigger("Trigger_Celemony");
    m_curCamera = model->m_camFornt;
    if (m_curCamera) m_curCamera->SetEnabled(true);
    return;
  } else if (is(ePlayState::GoalKick)) {
    if (eMode != eLiveCamMode::Dynamic1) return;
    const float x = m_trmCamPos ? m_trmCamPos->Position().x : 0;
    // An x of exactly 0, or no chase point, selects the away side.
    work = x > 0 ? eTweenCameraworks::Home_GoalKick : eTweenCameraworks::Away_GoalKick;
  } else if (is(ePlayState::GameOver) && gs.iMin > 5) {
    work = eTweenCameraworks::Around;
  } else {
    StopMountingCams();
    return;
  }
  m_tweenCam->StartSelected(work);
  m_curCamera = m_tweenCam->actor ? m_tweenCam->actor->GetComponent<engine::Camera>() : nullptr;
}

// Ordinary play calls this on every update, so it must bear repetition; resetting lastPlayer means
// the player's cameras are switched off once.
void KVTLiveCamera::StopMountingCams() {
  ++m_stops;
  if (lastPlayer != -1) {
    KVTLiveManager* live = KVTLiveManager::inst();
    if (KVTLivePlayer* model = live ? live->FindPlayerModel(lastPlayer) : nullptr) {
      if (model->m_camFornt) model->m_camFornt->SetEnabled(false);
      if (model->m_camBack) model->m_camBack->SetEnabled(false);
    }
    lastPlayer = -1;
  }
  InitCamera();
}
