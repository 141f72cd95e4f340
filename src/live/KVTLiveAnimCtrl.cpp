/*
 * Translates each player record into animator parameters and reacts to the events of the clips
 * being played. InitAnimator must supply the animator and the player first, since UpdateAnimator
 * and the look-at pass do nothing without them. UpdateAnimator then smooths the common values,
 * sets those of the current action and may put the ball in a keeper's hands. The event handlers
 * bound in the constructor take or release the same ball through HoldBall, and OnEventEnd also
 * clears the locks. Tick turns the head separately from the record updates.
 */
#include "live/KVTLiveAnimCtrl.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Quaternion.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "live/KVTLiveBall.h"
#include "live/KVTLiveManager.h"
#include "live/KVTLivePlayer.h"
#include "live/KVTLiveState.h"

namespace {

// How long each idle variant is kept, in world time; the index is mCurIndex.
constexpr float kIdleDurations[4] = {3.6f, 4.6f, 3.3f, 4.3f};

struct KickRow {
  int code;
  int type;
};
// Kick code -> "Kick_Type"; any code not listed gives 1.
constexpr KickRow kKicks[] = {
    {50100, 2}, {50200, 3}, {50210, 3}, {50300, 4}, {50310, 4}, {50400, 8}, {50410, 8},
    {60000, 5}, {60010, 5}, {60100, 3}, {60110, 3}, {60300, 7}, {70000, 201}, {70010, 5},
    {80000, 202}, {80010, 201}, {80020, 200},
};

KVTLiveBall* Ball() {
  KVTLiveManager* live = KVTLiveManager::inst();
  return live && live->m_LiveRoot ? live->m_LiveRoot->m_Ball.Get() : nullptr;
}

// This is the position in the ball's record, not where the model is drawn, so distances stay tied
// to the record even while the ball is shown in a keeper's hand. Without a ball it is the origin.
engine::Vector3 BallEnginePos() {
  if (KVTLiveBall* b = Ball()) return {b->m_pData.kPos[0], b->m_pData.kPos[1], b->m_pData.kPos[2]};
  return {};
}

bool IsKeeperRestart(ePlayState s) {
  return s == ePlayState::GK_Catch_Short || s == ePlayState::GK_Catch || s == ePlayState::GK_Catch_Long;
}

}  // namespace

// Handlers are bound by name, so a string here must match the event name exactly. Several of them
// only forward: the throwing-ready event takes the ball, the throwing-start event releases it, and
// the ends of a throw and a kick run OnEventEnd.
KVTLiveAnimCtrl::KVTLiveAnimCtrl() {
  Handle("OnEventCatchBallStart", &KVTLiveAnimCtrl::OnEventCatchBallStart);
  Handle("OnEventThrowingReady", &KVTLiveAnimCtrl::OnEventThrowingReady);
  Handle("OnEventCatchBallEnd", &KVTLiveAnimCtrl::OnEventCatchBallEnd);
  Handle("OnEventThrowingStart", &KVTLiveAnimCtrl::OnEventThrowingStart);
  Handle("OnEventThrowingEnd", &KVTLiveAnimCtrl::OnEventThrowingEnd);
  Handle("OnEventKickEnd", &KVTLiveAnimCtrl::OnEventKickEnd);
  Handle("OnEventEnd", &KVTLiveAnimCtrl::OnEventEnd);
  Handle("OnEventLockRotation", &KVTLiveAnimCtrl::OnEventLockRotation);
  Handle("OnEventReleaseRotation", &KVTLiveAnimCtrl::OnEventReleaseRotation);
  Handle("OnEventKickStart", &KVTLiveAnimCtrl::OnEventKickStart);
  Handle("OnEventHeading", &KVTLiveAnimCtrl::OnEventHeading);
  Handle("OnEventTackle", &KVTLiveAnimCtrl::OnEventTackle);
}

// The play state wins for a keeper: at GoalKick the result is 2 whatever the code. In other states
// a keeper uses the table like anyone else, so 60300 gives 7 and an unlisted code gives 1.
int KVTLiveAnimCtrl::KickType(float kickCode, bool keeper, ePlayState state) {
  if (keeper) {
    switch (state) {
      case ePlayState::ShortGoalKick: return 4;
      case ePlayState::GoalKick: return 2;
      case ePlayState::LongGoalKick: return 1;
      case ePlayState::GK_Catch_Short:
      case ePlayState::GK_Catch:
      case ePlayState::GK_Catch_Long: return 1000;
      default: break;
    }
  }
  const int code = static_cast<int>(kickCode);
  for (const KickRow& row : kKicks)
    if (row.code == code) return row.type;
  return 1;
}

void KVTLiveAnimCtrl::InitAnimator(engine::Animator* animator, KVTLivePlayer* player) {
  m_kAnimator = animator;
  m_kPlayer = player;
}

void KVTLiveAnimCtrl::InitState() {
  if (!m_kAnimator) return;
  m_kAnimator->SetInteger("AnimMoveType", 0);
  m_kAnimator->SetInteger("AnimStateType", 0);
}

// The ball has a single holder, so the latest call decides; a null player releases it.
void KVTLiveAnimCtrl::HoldBall(bool hold) {
  if (KVTLiveBall* b = Ball()) b->SetForcePosition(hold ? m_kPlayer.Get() : nullptr);
}

void KVTLiveAnimCtrl::OnEventCatchBallStart() { HoldBall(true); }
void KVTLiveAnimCtrl::OnEventCatchBallEnd() { HoldBall(false); }

// UpdateAnimator also calls this on each update during half time and after the match, so it has to
// bear being repeated. Resetting the celebration trigger keeps a pending one from firing after the
// action has ended.
void KVTLiveAnimCtrl::OnEventEnd() {
  if (m_kAnimator) {
    m_kAnimator->SetFloat("IsThrowingStart", 0);
    m_kAnimator->SetFloat("Tense", 0);
    m_kAnimator->SetFloat("DirEvent", 0);
    m_kAnimator->SetTrigger("Trigger_EndEvent");
    m_kAnimator->ResetTrigger("Trigger_Celemony");
  }
  if (m_kPlayer) {
    m_kPlayer->m_bIsForceRot = false;
    m_kPlayer->m_bIsForcePos = false;
  }
  HoldBall(false);
}

void KVTLiveAnimCtrl::UpdateAnimator(const sPlayerData& data) {
  engine::Animator* a = m_kAnimator.Get();
  KVTLivePlayer* p = m_kPlayer.Get();
  if (!a || !p) return;
  const float dt = world().time().fixedDeltaTime;
  const ePlayState state = KVTLiveState::m_eCurPlayMode;
  m_ePreState = m_eCurState;
  m_eCurState = data.eAnimState;

  // The reset runs before the record is applied, so values written further down replace its zeros.
  if (KVTLiveState::m_bHalfTime || KVTLiveState::m_bEndMatch) OnEventEnd();
  const float v = engine::Vector3{data.kVal[0], data.kVal[1], data.kVal[2]}.Magnitude();
  const float speed = a->GetFloat("Speed");
  // Speed falls faster than it rises. With a step of 0.02 the factors are 0.14 and 0.1, so 2 moves
  // towards 4 as 2.2, while 4 moves towards 2 as 3.72.
  a->SetFloat("Speed", engine::Lerp(speed, v, speed <= v ? dt * 5 : dt * 7));
  a->SetInteger("AnimStateType", data.eAnimState);
  a->SetInteger("AnimMoveType", data.eAnimMove);
  m_fDistOfBall = engine::Distance(p->transform().localPosition, BallEnginePos());
  a->SetFloat("m_fDistOfBall", m_fDistOfBall);
  // A new action code drops the rotation lock. This must stay above the switch, where headers and
  // keeper actions set the lock again.
  if (m_ePreState != m_eCurState) p->m_bIsForceRot = false;
  const float now = static_cast<float>(world().time().time);
  if (now > mNextBreak) {
    mCurIndex = engine::Random::Range(0, 4);
    mNextBreak = now + kIdleDurations[mCurIndex];
  }
  // The blend glides to the chosen variant instead of jumping: from 0 towards 3 with a step of
  // 0.02, the first value is 0.6.
  mLastIndex = engine::Lerp(mLastIndex, static_cast<float>(mCurIndex), dt * 10);
  a->SetFloat("Random", mLastIndex);

  const bool keeper = p->m_ePosition == eKVTPosition::GK;
  auto logState = [&] {
    engine::Log::Info(engine::text::ToUtf8(engine::text::Format(u"-----------------------eAnimState : {0}", data.eAnimState)));
  };
  // The two action parameters change meaning with the action: the first is a kick code for KICK, a
  // height for TRAPPING and a direction for HEADING.
  switch (static_cast<eAnimStateType>(data.eAnimState)) {
    case eAnimStateType::NOTTING: {
      const auto move = static_cast<eAnimMoveType>(data.eAnimMove);
      switch (move) {
        case eAnimMoveType::IDLE:
        case eAnimMoveType::MOVE_SIDE:
        case eAnimMoveType::MOVE_BACK:
        case eAnimMoveType::MOVE_DRIBBLE:
        case eAnimMoveType::GK_IDLE: {
          m_PrevMoveType = engine::Lerp(m_PrevMoveType, static_cast<float>(data.eAnimMove) / 1000.0f, dt * 10);
          a->SetFloat("Move_Type", m_PrevMoveType);
          m_PrevDirMove = engine::Lerp(m_PrevDirMove, data.fAnimMoveParam1, dt * 10);
          a->SetFloat("DirMove", m_PrevDirMove);
          const bool tense = data.eAiStrategy == static_cast<int32_t>(eAIStrategy::GK_Tense) ||
                             data.eAiStrategy == static_cast<int32_t>(eAIStrategy::GK_Tense_2);
          m_PrevTense = engine::Lerp(m_PrevTense, tense ? 1.0f : 0.0f, dt * 10);
          a->SetFloat("Tense", m_PrevTense);
          // The trigger needs the ball's holder, a midfielder or striker, within 0.5 of the
          // target. Other moves reset it, so that an unused one does not fire later.
          if (move == eAnimMoveType::MOVE_DRIBBLE) {
            const engine::Vector3 target{data.kTargetPos[0], data.kTargetPos[1], data.kTargetPos[2]};
            if (p->m_iIndex == KVTLiveState::m_State.iBallPlayer &&
                engine::Distance(p->transform().localPosition, target) < 0.5f &&
                (p->m_ePosition == eKVTPosition::MF || p->m_ePosition == eKVTPosition::ST))
              a->SetTrigger("DribbleTrigger");
          } else {
            a->ResetTrigger("DribbleTrigger");
          }
          if (state == ePlayState::Celemony) {
            // The smoothed speed picks the celebration: 0.05 gives type 0 and drops the trigger,
            // 1.5 gives type 1, and 2 or more gives type 2.
            const float s = a->GetFloat("Speed");
            if (s < 0.1f) {
              a->SetInteger("CelemonyType", 0);
              a->ResetTrigger("Trigger_Celemony");
            } else {
              a->SetInteger("CelemonyType", s < 2 ? 1 : 2);
            }
          } else {
            a->ResetTrigger("Trigger_Celemony");
          }
          break;
        }
        case eAnimMoveType::GK_IDLE_DANGER:
        case eAnimMoveType::GK_IDLE_BALL:
          m_PrevDirMove = engine::Lerp(m_PrevDirMove, data.fAnimMoveParam1, dt * 10);
          a->SetFloat("DirMove", m_PrevDirMove);
          m_PrevHeight = engine::Lerp(m_PrevHeight, data.fAnimMoveParam2, dt * 10);
          a->SetFloat("Height", m_PrevHeight);
          // The hold taken here lasts only in a keeper restart; in other play states the release
          // at the end of this method undoes it in the same call.
          if (m_fDistOfBall < 2) {
            a->SetBool("IsCatchBall", true);
            HoldBall(true);
          }
          break;
        default: break;
      }
      break;
    }
    case eAnimStateType::KICK: {
      const int kick = KickType(data.fAnimStateParam1, keeper, state);
      a->SetInteger("Kick_Type", kick);
      a->SetFloat("Kick_FootType", data.fAnimStateParam2);
      engine::Log::Info(engine::text::ToUtf8(
          engine::text::Format(u"CurPlayMode : {0}, Kick_Type : {1}", static_cast<int>(state), kick)));
      break;
    }
    case eAnimStateType::TRAPPING:
      a->SetFloat("Height", data.fAnimStateParam1);
      a->SetFloat("Kick_FootType", data.fAnimStateParam2);
      break;
    case eAnimStateType::THROW:
      // OnEventEnd may have left this trigger set, and it could cut the new throw short.
      a->ResetTrigger("Trigger_EndEvent");
      a->SetFloat("IsThrowingStart", data.fAnimStateParam1);
      break;
    case eAnimStateType::HEADING:
      a->SetFloat("DirEvent", data.fAnimStateParam1);
      p->m_bIsForceRot = true;
      break;
    case eAnimStateType::TACKLE: a->SetFloat("DirEvent", data.fAnimStateParam1); break;
    case eAnimStateType::GK_PUNCH:
    case eAnimStateType::GK_TACKLE:
      a->SetFloat("DirEvent", data.fAnimStateParam1);
      a->SetFloat("Height", data.fAnimStateParam2);
      logState();
      p->m_bIsForceRot = true;
      break;
    case eAnimStateType::GK_CATCH:
    case eAnimStateType::GK_CATCH_MOVE:
      a->SetFloat("DirEvent", data.fAnimStateParam1);
      a->SetFloat("Height", data.fAnimStateParam2);
      if (m_fDistOfBall < 2) {
        a->SetBool("IsCatchBall", true);
        HoldBall(true);
      }
      logState();
      p->m_bIsForceRot = true;
      break;
    default: break;
  }

  // The ball stays held during a keeper restart or while the action is GK_CATCH. Testing
  // IsCatchBall first matters because the ball is shared: without it, the update of any other
  // player would take the ball from the keeper.
  if (!IsKeeperRestart(state) && a->GetBool("IsCatchBall") &&
      data.eAnimState != static_cast<int32_t>(eAnimStateType::GK_CATCH)) {
    HoldBall(false);
    a->SetBool("IsCatchBall", false);
  }
}

void KVTLiveAnimCtrl::Tick() { UpdateLookAt(); }

void KVTLiveAnimCtrl::UpdateLookAt() {
  if (KVTLiveState::m_bEndMatch || KVTLiveState::m_eCurPlayMode == ePlayState::Celemony) return;
  KVTLivePlayer* p = m_kPlayer.Get();
  if (!p || !p->m_trmBallPos || !m_kAnimator) return;
  const engine::Vector3 target = p->m_trmBallPos->Position();
  const float dt = world().time().deltaTime;
  // The weight aimed at grows with distance: 0.25 at 5 units and 0.5 at 10. It uses deltaTime, not
  // the fixed step, because it runs from Tick.
  lookWeight = engine::Lerp(lookWeight, 0.05f * engine::Distance(p->sceneObject()->Position(), target), dt * lookSmoother);
  m_kAnimator->SetLookAtWeight(lookWeight);
  m_kAnimator->SetLookAtPosition(target);
}
