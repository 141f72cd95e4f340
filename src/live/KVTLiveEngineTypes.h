#pragma once
// The match engine's records and enumerations as the client uses them, and the rule by which a
// text goes into a record's fixed UTF-16 array.
#include <algorithm>
#include <cstddef>
#include <string_view>

#include "Talvoquorn.h"

namespace KVTLiveEngine {

// At most N - 1 units of the text, then 0; the rest of the array 0. A club name is cut to 31
// units, a player name to 15.
template <size_t N>
void CopyText(char16_t (&field)[N], std::u16string_view text) {
  std::fill(std::begin(field), std::end(field), u'\0');
  const size_t n = std::min(text.size(), N - 1);
  std::copy_n(text.begin(), n, field);
}

constexpr int kMatchPlayers = KVT_MATCH_PLAYERS;  // engine player indices 0 to 35
constexpr int kTeamPlayers = KVT_TEAM_PLAYERS;

}  // namespace KVTLiveEngine
