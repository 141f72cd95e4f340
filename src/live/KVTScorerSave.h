#pragma once
// KVTScorerSave: one line of the live screen's scorer log: a goal or an assist, by whom, in which
// minute, and that player's count of them in this match so far.
#include "engine/Ref.h"

class KVTLivePlayer;

struct KVTScorerSave {
  bool m_isGoaler = true;
  engine::Ref<KVTLivePlayer> m_player;
  int32_t m_min = 0;
  int32_t m_count = 0;
};
