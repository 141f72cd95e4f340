/*
 * Turns the engine's game state into play-state changes, sounds and camera switches. Tick reads
 * the state, shifts the current play state into the last one and plays a sound where the two
 * differ, so its steps must stay in that order. The state and play modes are static and shared
 * with code that has no pointer to this component, while the cameras, ball and crowd timer belong
 * to the instance. The camera methods all pick their camera through
 * KVTLiveManager::m_curCameraType.
 */
#include "live/KVTLiveState.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "live/KVTLiveManager.h"
#include "live/KVTLiveMarshalling.h"

namespace {
using S = eKVTLiveAudioSource;
constexpr float kCrowdSubVolume = 0.4f;
constexpr float kCloneAfter = 16.0f;  // seconds of crowd sound before its second copy joins
}  // namespace

// Both play modes go back to GameOver together, so a first read that gives GameOver does not count
// as a new state and blows no whistle.
void KVTLiveState::ResetClassSettings() {
  m_State = sGameState{};
  m_eCurPlayMode = ePlayState::GameOver;
  m_eLastPlayMode = ePlayState::GameOver;
  m_bEndMatch = false;
  m_bHalfTime = false;
  iHomeAddvantage = 0;
  m_bEnableState = false;
}

bool KVTLiveState::IsValidCurPlayMode(ePlayState eState, bool bDuration) {
  if (bDuration) return m_eCurPlayMode == eState;
  return m_eCurPlayMode == eState && m_eLastPlayMode != eState;
}

void KVTLiveState::OnCreate() {
  if (m_templatePlayer) m_templatePlayer->sceneObject()->SetActive(false);
}

void KVTLiveState::Tick() {
  KVTLiveManager* live = KVTLiveManager::inst();
  // With no match running, the crowd loops are stopped and the timer is held at 0, so the next
  // match again starts with one loop and gets the second after 16 seconds.
  if (!KVTLiveManager::m_bEnableMatch) {
    DisableSound();
    bmgTimer = 0;
    return;
  }
  m_bEnableState = true;
  // A failed read ends the frame here: play modes and flags keep their last values and no sound is
  // started.
  if (!KVTLiveMarshalling::Interface_GetGameStateData(m_State)) return;
  // Must follow the read, which brings in the engine's score. With an advantage of 2, a score of 1
  // becomes 3 for every reader of m_State.
  m_State.iScore[1] += iHomeAddvantage;
  // Saved before the new mode is stored. On the first frame of a goal the two modes differ, on the
  // next both are Goal, so the cheer is started once.
  m_eLastPlayMode = m_eCurPlayMode;
  m_eCurPlayMode = static_cast<ePlayState>(m_State.ePlayMode);
  m_bEndMatch = m_eCurPlayMode == ePlayState::GameOver;
  m_bHalfTime = m_eCurPlayMode == ePlayState::HalfTime || m_eCurPlayMode == ePlayState::HalfTimeScene;
  if (!live) return;

  bmgTimer += static_cast<float>(world().time().deltaTime);
  live->PlayAudioSource(S::CrowdBG2_Long, kCrowdSubVolume);
  if (bmgTimer > kCloneAfter) live->PlayAudioSource(S::CrowdBG2_Long_Clone, kCrowdSubVolume);

  auto began = [](ePlayState s) { return IsValidCurPlayMode(s, false); };
  if (began(ePlayState::BeforeKickOff) || began(ePlayState::HalfTime)) {
    live->PlayAudioSource(S::WhistleLong, 0);
    // Compares the scores with iHomeAddvantage already added.
    if (m_State.iScore[1] > m_State.iScore[0]) live->PlayAudioSource(S::CrowdBG1_Shot, 0);
  } else if (began(ePlayState::HalfTimeScene)) {
    live->PlayAudioSource(S::WhistleTwo, 0);
  } else if (began(ePlayState::Whistle)) {
    live->PlayAudioSource(S::WhistleShot, 0);
  } else if (began(ePlayState::GameOver)) {
    live->PlayAudioSource(S::WhistleTwo, 0);
  }
  if (began(ePlayState::Goal))
    live->PlayAudioSource(m_State.mainPlayerIndex >= 0 && m_State.mainPlayerIndex < KVTLiveEngine::kTeamPlayers
                              ? S::CrowdGoal
                              : S::CrowdJeer,
                          0);
}

void KVTLiveState::SetCurCamera(eLiveCamMode eMode) {
  // m_curCameraType is static and may already equal eMode before this object has enabled a camera,
  // so m_bFirst lets the first call through.
  if (!m_bFirst && eMode == KVTLiveManager::m_curCameraType) return;
  // Has to run before the type changes, because GetCurCamera would then return the new camera and
  // the old one's works would go on.
  if (KVTLiveCamera* cam = GetCurCamera()) cam->StopMountingCams();
  KVTLiveManager::m_curCameraType = eMode;
  m_bFirst = false;
  if (m_Ball) m_Ball->SetView(eMode);
  if (KVTLiveManager* live = KVTLiveManager::inst())
    for (auto& model : live->m_cLiveInfo.allPlayerModel)
      if (model) model->SetView(eMode);
  EnableCamera(true);
}

void KVTLiveState::EnableCamera(bool bEnable) {
  const int current = static_cast<int>(KVTLiveManager::m_curCameraType);
  for (int i = 0; i < static_cast<int>(m_Camera.size()); ++i)
    if (m_Camera[static_cast<size_t>(i)]) m_Camera[static_cast<size_t>(i)]->sceneObject()->SetActive(bEnable && i == current);
}

KVTLiveCamera* KVTLiveState::GetCurCamera() const {
  // A negative type turns into a huge unsigned number here, so the one size check rejects it too.
  const auto i = static_cast<size_t>(KVTLiveManager::m_curCameraType);
  return i < m_Camera.size() ? m_Camera[i].Get() : nullptr;
}

void KVTLiveState::InitCamera() {
  if (KVTLiveCamera* cam = GetCurCamera()) cam->InitCamera();
  if (m_Ball) m_Ball->transform().localPosition = {0, 0, 0};
}

void KVTLiveState::UpdateCamera() {
  if (KVTLiveCamera* cam = GetCurCamera(); cam && cam->m_curCamera) cam->UpdateCamera();
}

void KVTLiveState::DisableSound() {
  if (KVTLiveManager* live = KVTLiveManager::inst()) {
    live->StopAudioSource(S::CrowdBG2_Long);
    live->StopAudioSource(S::CrowdBG2_Long_Clone);
  }
}
