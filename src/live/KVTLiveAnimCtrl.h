#pragma once
// KVTLiveAnimCtrl: drives a player model's animator from its engine record. It turns the
// movement and action codes and their parameters into the animator's named parameters, smooths
// them, picks idle variants, makes the head look at the ball and answers the clips' events
// (catch, throw, kick, end of an action) by handing the ball to a keeper, releasing it and
// clearing the model's locks.
#include "engine/Animator.h"
#include "engine/Ref.h"
#include "live/KVTLiveEngineTypes.h"

class KVTLivePlayer;

class KVTLiveAnimCtrl : public engine::Component {
 public:
  KVTLiveAnimCtrl();

  engine::Ref<engine::Animator> m_kAnimator;
  engine::Ref<KVTLivePlayer> m_kPlayer;
  float lookWeight = 0.1f;
  float lookSmoother = 1.0f;
  float m_fDistOfBall = 0;
  float m_PrevMoveType = 0, m_PrevDirMove = 0, m_PrevHeight = 0, m_PrevTense = 0;
  int32_t m_ePreState = 0, m_eCurState = 0;
  float mLastIndex = 0;
  int32_t mCurIndex = 0;
  float mNextBreak = 0;

  void UpdateAnimator(const sPlayerData& data);
  void InitState();
  void InitAnimator(engine::Animator* animator, KVTLivePlayer* player);
  void UpdateLookAt();

  // The "Kick_Type" of a kick code; for a goalkeeper the play state may replace it.
  static int KickType(float kickCode, bool keeper, ePlayState state);

  void OnEventCatchBallStart();
  void OnEventThrowingReady() { OnEventCatchBallStart(); }
  void OnEventCatchBallEnd();
  void OnEventThrowingStart() { OnEventCatchBallEnd(); }
  void OnEventThrowingEnd() { OnEventEnd(); }
  void OnEventKickEnd(int) { OnEventEnd(); }
  void OnEventEnd();
  void OnEventLockRotation() {}
  void OnEventReleaseRotation() {}
  void OnEventKickStart(int) {}
  void OnEventHeading(int) {}
  void OnEventTackle() {}

  void Tick() override;  // the animator's look-at pass, once per animation update

 private:
  void HoldBall(bool hold);
};
