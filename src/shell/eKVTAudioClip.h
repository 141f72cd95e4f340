#pragma once
// Interface sounds. Each is also the index of its clip in the audio manager.
namespace Kavetor {

enum class eKVTAudioClip {
  None = 0, GetStart = 1, GetEnd = 2, Success = 3, Fail = 4, Progress = 5, Grade1 = 6, Grade2 = 7,
  Grade3 = 8, Grade4 = 9, Grade5 = 10, Base = 11, Open = 12, Pang = 13, Appear = 14, Inter = 15,
  Outer = 16, Button1 = 17, Button2 = 18
};

constexpr int kAudioClipCount = 19;

}  // namespace Kavetor
