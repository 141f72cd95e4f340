/*
 * Draws integers from one shared generator, seeded from the random device on first use; Seed
 * restarts its sequence.
 */
#include "engine/Random.h"

#include <random>

namespace engine {
namespace {
std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}
}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // This distribution includes both ends, hence the minus one.
  std::uniform_int_distribution<int> pick(minInclusive, maxExclusive - 1);
  return pick(Generator());
}

void Random::Seed(uint32_t seed) { Generator().seed(seed); }

}  // namespace engine
