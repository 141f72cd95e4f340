#pragma once
// The reward tier of a final rank in a mode's table of rank bounds, tier 0 first. The tables
// run in one of two directions:
// - Upper: each bound is the last rank of its tier, rising (the infinity ladder: 1, 2, 3, 5,
//   ...); the tier is the first whose bound is at or above the rank.
// - Lower: each bound is the first rank of its tier, falling (the world ranking and the
//   league: 7, 4, 3, 2, 1); the tier is the first whose bound is at or below the rank, and
//   ranks past `lastRank` earn nothing.
// A rank of 0 or below (no rank) has no tier, nor has a rank past the last upper bound.
#include <climits>
#include <cstddef>
#include <optional>
#include <span>

namespace kvt::modes {

enum class eTierBound { Upper, Lower };

inline std::optional<size_t> RewardTier(int rank, std::span<const int> bounds, eTierBound direction,
                                        int lastRank = INT_MAX) {
  if (rank <= 0 || rank > lastRank) return std::nullopt;
  for (size_t k = 0; k < bounds.size(); ++k)
    if (direction == eTierBound::Upper ? bounds[k] >= rank : bounds[k] <= rank) return k;
  return std::nullopt;
}

}  // namespace kvt::modes
