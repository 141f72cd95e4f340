#pragma once
// KVTLiveTrace: the lines `kvt-client --trace` prints about a live match, as a viewer would
// follow it: the clock once a minute with the score, each play state as it begins, each goal with
// the scorer's and assister's names, and the statistics at half time and at the end.
#include <string>

#include "live/KVTLiveEngineTypes.h"

class KVTLivePlayer;

class KVTLiveTrace {
 public:
  static const char* StateName(int32_t state);
  // Once per frame of the live screen with the current game state.
  static void Frame(const sGameState& state, bool stateBegan);
  static void Goal(const sGameState& state, const KVTLivePlayer* scorer, const KVTLivePlayer* assister);
  static void Statistics(const char* when, const sGameState& state);
  static void Reset() { s_lastMinute = -1; }

 private:
  static inline int s_lastMinute = -1;
};
