#pragma once
// KVTLiveTeam: the teams of the live match. So far only the current opponent record, which the
// match modes (or the resume file) prepare before a match; the teams come with the live-match
// work.
#include <cstdint>
#include <optional>

#include "data/eKVTMatchType.h"

class KVTLiveTeam {
 public:
  struct OpponentTeam {
    eKVTMatchType eMatchType = eKVTMatchType::None;
    int32_t iClubID = 0;
  };

  static inline std::optional<OpponentTeam> m_OpponentTeam;  // absent until a mode prepared one
};
