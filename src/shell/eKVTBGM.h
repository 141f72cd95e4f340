#pragma once
// Music ids. Each id is also the index of its music source in the audio manager; RANDOM plays
// START, BGM1 .. BGM8 in turn, NONE is silence.
namespace Kavetor {

enum class eKVTBGM {
  RANDOM = 0, NONE = 1, LOGIN = 2, MATCHPREV = 3, REWARD = 4, Victory = 5, Defeat = 6, START = 7,
  BGM1 = 8, BGM2 = 9, BGM3 = 10, BGM4 = 11, BGM5 = 12, BGM6 = 13, BGM7 = 14, BGM8 = 15, END = 16
};

constexpr int kBGMCount = 17;

// The member's name ("LOGIN", "BGM3"); "?" for a value outside the enumeration.
constexpr const char* BGMName(eKVTBGM id) {
  constexpr const char* kNames[kBGMCount] = {"RANDOM", "NONE", "LOGIN", "MATCHPREV", "REWARD", "Victory",
                                             "Defeat", "START", "BGM1", "BGM2", "BGM3", "BGM4",
                                             "BGM5",   "BGM6", "BGM7",  "BGM8",      "END"};
  const int i = static_cast<int>(id);
  return i >= 0 && i < kBGMCount ? kNames[i] : "?";
}

}  // namespace Kavetor
