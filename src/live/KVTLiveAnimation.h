#pragma once
// KVTLiveAnimation: the fallback driver of a model whose template has only legacy clips. It picks
// a clip by movement code and smoothed speed and cross-fades to it by name every step.
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "live/KVTLiveEngineTypes.h"

class KVTLivePlayer;

class KVTLiveAnimation {
 public:
  engine::LegacyAnimation* m_animComponent = nullptr;
  KVTLivePlayer* m_kPlayer = nullptr;
  const engine::LegacyAnimation::Clip* mIdle = nullptr;
  std::vector<const engine::LegacyAnimation::Clip*> mMove;
  float m_moveSpeed = 0;

  void InitialAnimation(engine::LegacyAnimation* clips, KVTLivePlayer* player);
  void UpdateAnimation(const sPlayerData& data);
  // The index into mMove for that movement code and speed; -1 for the idle clip.
  static int ChooseMoveClip(int32_t moveCode, int32_t actionCode, float speed);
};
