#pragma once
// The reward tier of an infinity-ladder rank: the first tier whose upper bound holds the rank.
// A rank of 0 (none) or past the last bound has no tier.
#include <optional>
#include <span>

namespace kvt::modes {

inline std::optional<size_t> InfinityRewardTier(int rank, std::span<const int> bounds) {
  if (rank <= 0) return std::nullopt;
  for (size_t k = 0; k < bounds.size(); ++k)
    if (bounds[k] >= rank) return k;
  return std::nullopt;
}

}  // namespace kvt::modes
