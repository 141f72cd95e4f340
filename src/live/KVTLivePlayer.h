#pragma once
// KVTLivePlayer: one of the 36 player models. Bound to one engine player index, it reads that
// player's record once per fixed step, moves and turns with smoothing, hands the record to its
// animation driver and keeps its name card readable from the camera in use. Substitutes (index in
// team 11 to 17) are parked off the pitch and read nothing.
//
// Rotations start from the identity and the smoothing normalises both ends, so neither the zero
// rotation of a fresh model nor the unnormalised parking rotation can turn into NaN.
#include <memory>
#include <string>
#include <vector>

#include "club/KVTClubTypes.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Quaternion.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "live/KVTLiveEngineTypes.h"
#include "live/KVTLiveObject.h"

enum class eLiveCamMode;
class KVTLiveAnimCtrl;
class KVTLiveAnimation;

class KVTLivePlayer : public KVTLiveObject {
 public:
  KVTLivePlayer();
  ~KVTLivePlayer() override;

  engine::Ref<engine::SceneObject> m_kModel;
  engine::Ref<engine::SceneObject> m_kHandDummy;
  engine::Ref<engine::SceneObject> m_kRootNC;
  engine::Ref<engine::SceneObject> m_kRootCam;
  std::shared_ptr<engine::Material> nameCard;
  engine::Color HomeNameColor{1, 1, 1, 1};
  engine::Color AwayNameColor{1, 1, 1, 1};
  engine::Color HomeNameKickerColor{1, 1, 0, 1};
  engine::Color AwayNameKickerColor{1, 1, 0, 1};
  sPlayerData m_pData{};
  engine::Ref<engine::Animator> animCtrl;
  engine::Ref<KVTLiveAnimCtrl> animDriver;
  engine::Ref<engine::LegacyAnimation> animLegacyCtrl;
  std::unique_ptr<KVTLiveAnimation> m_animLegacy;
  bool bUsingAnimator = true;
  int32_t m_iPlayerID = 0;
  int32_t m_iIndex = -1;
  int32_t m_iTeam = -1;
  int32_t m_custumeId = 0;
  int32_t m_iIndexInTeam = -1;
  bool m_bIsPlayed = false;
  int32_t m_iGoals = 0;
  int32_t m_iAssists = 0;
  engine::Ref<engine::SceneObject> m_trmBallPos;
  engine::Ref<engine::Camera> m_camFornt;
  engine::Ref<engine::Camera> m_camBack;
  std::u16string m_szName;
  std::u16string m_szLevel;
  eKVTPosition m_ePosition = eKVTPosition::GK;
  std::vector<std::shared_ptr<engine::Material>> m_matSkins;  // 0 outfield, 1 goalkeeper
  bool m_bIsForcePos = false;
  bool m_bIsForceRot = false;
  engine::Vector3 m_kCalcPos{};
  engine::Quaternion m_kCalcRot = engine::Quaternion::Identity();

  int m_nameCardDraws = 0;  // how often the name card was redrawn

  void SetBaseInfo(int iIndex, int iTeamIndex);
  void SetCustume(std::u16string szName, std::u16string szLevel, eKVTPosition ePos, int licenseID, int height,
                  int weight, int iUniformSet);
  void SetNameCard();
  void SetView(eLiveCamMode mode);
  engine::Vector3 GetPosition(engine::Vector3 target);
  engine::Quaternion GetRotation(engine::Quaternion target);
  void LockPosition();
  void ReleasePosition() { m_bIsForcePos = false; }
  void LockRotation() { m_bIsForceRot = true; }
  void ReleaseRotation() { m_bIsForceRot = false; }
  // The turn from fwd to targetDir in degrees, 0 to below 360, counted the other way round when
  // it goes clockwise about the world's up.
  static float ContAngle(engine::Vector3 fwd, engine::Vector3 targetDir);
  static int AngleDir(engine::Vector3 fwd, engine::Vector3 targetDir, engine::Vector3 up);

  // Where a parked substitute of that engine index stands.
  static engine::Vector3 ParkedPosition(int32_t iIndex);

  // The model template: the body with its parts, the flat marker, the hand point, the name card
  // with its role marker, the two cameras and the animator with its driver, under `obj`.
  static KVTLivePlayer* Build(engine::World& world, engine::SceneObject* obj);

  void Start() override;  // the preparation
  void FixedTick() override;

 private:
  engine::SceneObject* Part3D(const char* name) const;
};
