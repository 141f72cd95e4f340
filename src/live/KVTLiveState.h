#pragma once
// KVTLiveState: the component on the live root. It knows the root's parts (the three match
// cameras, the ball, the player template and the player attach point) and, once per rendered
// frame while a match runs, reads the engine's game state into a class-wide copy that every live
// screen, model, camera and result step reads. It keeps the current and the previous play state,
// derives the end-of-match and half-time flags, plays the crowd loops, whistles, cheers and jeers
// through the live-match manager's sound sources, and switches, enables and steps the current
// match camera.
#include <array>
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "live/KVTLiveEngineTypes.h"
#include "live/KVTLiveObjects.h"

enum class eLiveCamMode;

class KVTLiveState : public engine::Component {
 public:
  // ---- class-wide: the game state as last read (element 1 of each per-side array is the
  // user's side); all zero until the first read ----
  static inline sGameState m_State{};
  static inline ePlayState m_eCurPlayMode = ePlayState::GameOver;
  static inline ePlayState m_eLastPlayMode = ePlayState::GameOver;
  static inline bool m_bEndMatch = false;
  static inline bool m_bHalfTime = false;
  static inline int32_t iHomeAddvantage = 0;
  static inline bool m_bEnableState = false;

  // ---- the root's parts ----
  std::array<engine::Ref<KVTLiveCamera>, 3> m_Camera;
  engine::Ref<KVTLivePlayer> m_templatePlayer;
  // Makes a copy of the player template under `parent` (the copy is made hidden).
  std::function<KVTLivePlayer*(engine::SceneObject* parent)> m_makePlayer;
  engine::Ref<KVTLiveBall> m_Ball;
  engine::Ref<engine::SceneObject> m_trmPlayerAttachRoot;
  bool m_bFirst = true;
  float bmgTimer = 0;

  static void ResetClassSettings();

  // With bDuration: the current play state is eState; without: it began in this frame.
  static bool IsValidCurPlayMode(ePlayState eState, bool bDuration);

  void SetCurCamera(eLiveCamMode eMode);
  void EnableCamera(bool bEnable);
  void InitCamera();
  void UpdateCamera();
  void DisableSound();
  KVTLiveCamera* GetCurCamera() const;

  void OnCreate() override;
  void OnHide() override { m_bEnableState = false; }
  void Tick() override;  // the per-frame read
};
