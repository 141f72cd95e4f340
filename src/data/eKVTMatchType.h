#pragma once
// The match modes, as the server numbers them.
enum class eKVTMatchType {
  None = -1, Arcade = 0, WorldRanking = 1, Friendly = 2, Tournament = 3, TalvoLeague = 4, AMatch = 5, Infinity = 6
};
