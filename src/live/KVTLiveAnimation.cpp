/*
 * Plays legacy clips to match a player's movement. InitialAnimation must run first to sort the
 * clips into idle and movement; UpdateAnimation then smooths the speed, asks ChooseMoveClip for an
 * index and cross-fades to that clip.
 */
#include "live/KVTLiveAnimation.h"

#include "engine/Quaternion.h"
#include "engine/World.h"
#include "live/KVTLivePlayer.h"
#include "live/KVTLiveState.h"

void KVTLiveAnimation::InitialAnimation(engine::LegacyAnimation* clips, KVTLivePlayer* player) {
  m_animComponent = clips;
  m_kPlayer = player;
  if (!clips) return;
  // Movement clips keep the order in which they are found, and ChooseMoveClip's numbers are
  // positions in that order. The stored pointers refer into this container, so it must not be
  // changed afterwards.
  for (auto& clip : clips->clips) {
    if (clip.name == "IDLE") {
      clip.layer = 0;
      mIdle = &clip;
      clips->Play(clip.name);
    } else if (clip.name.starts_with("MOVE")) {
      clip.layer = 0;
      mMove.push_back(&clip);
    }
  }
}

// Moving sideways at speed 0.9 gives 2 and at 3 gives 7; any action, or a speed up to 0.1, gives
// -1.
int KVTLiveAnimation::ChooseMoveClip(int32_t moveCode, int32_t actionCode, float s) {
  if (actionCode != static_cast<int32_t>(eAnimStateType::NOTTING) || s <= 0.1f) return -1;
  switch (static_cast<eAnimMoveType>(moveCode)) {
    case eAnimMoveType::IDLE:
    case eAnimMoveType::IDLE_DEFENCE:
    case eAnimMoveType::GK_IDLE: return s <= 1.1f ? 0 : s <= 2.5f ? 3 : s <= 4.36f ? 4 : 5;
    case eAnimMoveType::MOVE_SIDE: return s <= 1.1f ? 2 : 7;
    case eAnimMoveType::MOVE_BACK: return s <= 1.1f ? 1 : 6;
    case eAnimMoveType::MOVE_DRIBBLE: return s <= 1.1f ? 0 : s <= 3.9f ? 8 : s <= 5 ? 9 : 10;
    default: return -1;
  }
}

void KVTLiveAnimation::UpdateAnimation(const sPlayerData& data) {
  if (!m_animComponent || !m_kPlayer) return;
  const float dt = m_kPlayer->world().time().fixedDeltaTime;
  const float target =
      KVTLiveState::m_bEndMatch ? 0.0f : engine::Vector3{data.kVal[0], data.kVal[1], data.kVal[2]}.Magnitude();
  m_moveSpeed = engine::Lerp(m_moveSpeed, target, m_moveSpeed <= target ? dt * 5 : dt * 7);
  const int i = ChooseMoveClip(data.eAnimMove, data.eAnimState, m_moveSpeed);
  // A model with too few movement clips falls back to idle.
  const engine::LegacyAnimation::Clip* clip = i >= 0 && i < static_cast<int>(mMove.size()) ? mMove[static_cast<size_t>(i)] : mIdle;
  if (clip) m_animComponent->CrossFade(clip->name);
}
