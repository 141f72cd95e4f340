/*
 * Moves, spins and scales the ball model from its record. UpdateBall fetches the record and asks
 * GetPosition where to draw it, which depends on the holder last set through SetForcePosition.
 * SetView swaps the flat and solid models, and UpdateBall relies on the mode it stores.
 */
#include "live/KVTLiveBall.h"

#include "engine/World.h"
#include "live/KVTLiveManager.h"
#include "live/KVTLiveMarshalling.h"
#include "live/KVTLivePlayer.h"
#include "live/KVTLiveState.h"

KVTLiveBall::KVTLiveBall() : m_curMode(eLiveCamMode::Dynamic1) {}

KVTLiveBall* KVTLiveBall::Build(engine::World& world, engine::SceneObject* obj) {
  auto* ball = obj->AddComponent<KVTLiveBall>();
  ball->m_kModel = world.CreateObject("Model", obj);
  world.CreateObject("Model_3D", ball->m_kModel.Get());
  world.CreateObject("Model_2D", ball->m_kModel.Get(), false);
  ball->m_kModel_Debug = world.CreateObject("Debug", obj);
  return ball;
}

void KVTLiveBall::Start() {
  if (m_kModel_Debug && !IsDevelopBuild()) m_kModel_Debug->SetActive(false);
  m_pData = {};
}

// While the ball is in a hand, m_kCalcPos is not updated and keeps the last free position.
engine::Vector3 KVTLiveBall::GetPosition(engine::Vector3 enginePos) {
  if (m_ballHasPlayer && m_ballHasPlayer->m_kHandDummy) return m_ballHasPlayer->m_kHandDummy->Position();
  m_kCalcPos = enginePos;
  return enginePos;
}

void KVTLiveBall::SetForcePosition(KVTLivePlayer* player) { m_ballHasPlayer = player; }

void KVTLiveBall::SetView(eLiveCamMode mode) {
  if (mode == m_curMode) return;
  if (m_kModel) {
    const bool top = mode == eLiveCamMode::Top;
    if (auto* flat = m_kModel->FindChild("Model_2D")) flat->SetActive(top);
    if (auto* body = m_kModel->FindChild("Model_3D")) body->SetActive(!top);
    // Only the top view scales the model, so leaving it must restore the size.
    if (!top) m_kModel->transform().localScale = engine::Vector3::One();
  }
  m_curMode = mode;
}

void KVTLiveBall::UpdateBall() {
  ++m_reads;
  KVTLiveMarshalling::Interface_GetBallData(m_pData);
  const engine::Vector3 raw{m_pData.kPos[0], m_pData.kPos[1], m_pData.kPos[2]};
  engine::Vector3 p = GetPosition(raw);
  const ePlayState s = KVTLiveState::m_eCurPlayMode;
  // This follows GetPosition, so the fixed height applies to a held ball too.
  if (s == ePlayState::GameOver || s == ePlayState::HalfTime || s == ePlayState::HalfTimeScene) p.y = 0.15f;
  transform().localPosition = p;
  // Spin values add up over the steps until OnShow clears the sum.
  m_BallVal = m_BallVal + engine::Vector3{m_pData.kVal[0], m_pData.kVal[1], m_pData.kVal[2]};
  if (m_kModel) m_kModel->transform().localAngles = m_BallVal;
  if (m_kModel && m_curMode == eLiveCamMode::Top) {
    // Height 0 gives a scale of 1.25 and height 3 gives 2.
    const float s2 = (raw.y + 1) * 0.25f + 1;
    m_kModel->transform().localScale = {s2, s2, s2};
  }
  if (m_kModel_Debug && IsDevelopBuild()) m_kModel_Debug->transform().localPosition = raw;
}
