#pragma once
// Random: the one source of random integers and fractions of the program, seedable for tests.
#include <cstdint>

namespace engine {

class Random {
 public:
  Random() = delete;
  // An integer drawn uniformly from [minInclusive, maxExclusive); minInclusive when the range
  // is empty.
  static int Range(int minInclusive, int maxExclusive);
  static void Seed(uint32_t seed);
};

}  // namespace engine
