#pragma once
// Game time: the sum of the scaled frame times, with the unscaled time beside it. Only the
// frame call advances it.
#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

struct Time {
  double time = 0;                    // scaled game time since start, seconds
  float deltaTime = 0;                // scaled length of the current frame; of the step inside a fixed step
  double unscaledTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;       // length of one fixed step
  float maxFixedTimePerFrame = 0.25f; // most fixed-step time one frame runs; a longer frame drops the rest
  bool inFixedStep = false;           // true while FixedTick runs
  int64_t frameCount = 0;             // frames begun

  // Local wall-clock date for the few places that ask for today's date; tests set it.
  std::function<std::chrono::system_clock::time_point()> now = [] { return std::chrono::system_clock::now(); };
};

}  // namespace engine
