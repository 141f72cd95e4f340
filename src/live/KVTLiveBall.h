#pragma once
// KVTLiveBall: the ball. Once per fixed step, before the engine tick, it reads the ball's record,
// places itself (in the hand of a keeper who holds it), spins by the record's spin values and, in
// the top view, grows with its height.
#include "engine/Quaternion.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "live/KVTLiveEngineTypes.h"
#include "live/KVTLiveObject.h"

enum class eLiveCamMode;
class KVTLivePlayer;

class KVTLiveBall : public KVTLiveObject {
 public:
  KVTLiveBall();

  engine::Ref<engine::SceneObject> m_kModel;
  engine::Ref<engine::SceneObject> m_kModel_Debug;
  sBallData m_pData{};
  engine::Vector3 m_BallVal{};
  eLiveCamMode m_curMode;
  engine::Vector3 m_kCalcPos{};
  engine::Ref<KVTLivePlayer> m_ballHasPlayer;

  int m_reads = 0;  // records read

  void UpdateBall();
  engine::Vector3 GetPosition(engine::Vector3 enginePos);
  void SetForcePosition(KVTLivePlayer* player);
  void SetView(eLiveCamMode mode);
  int View() const { return static_cast<int>(m_curMode); }

  // The ball's model: "Model_3D" and "Model_2D" under a model root, and the debug marker.
  static KVTLiveBall* Build(engine::World& world, engine::SceneObject* obj);

  void Start() override;
  void OnShow() override { m_BallVal = {}; }
};
