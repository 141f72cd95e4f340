#pragma once
// One local squad preset: two team styles, nine role holders, player id -> formation slot.
#include <vector>

#include "engine/OrderedMap.h"

struct sDataSquadItem {
  std::vector<int> m_mTactics = std::vector<int>(2, 0);  // team style attack, defence
  std::vector<int> m_mRole = std::vector<int>(9, 0);     // player id per set-piece role
  engine::OrderedMap<int, int> m_mPlayer;                 // player id -> slot, in entry order
};
