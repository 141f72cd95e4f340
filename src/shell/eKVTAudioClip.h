#pragma once
// The interface sounds; each value is also the index of its clip.
namespace Kavetor {

enum class eKVTAudioClip {
  None = 0, GetStart, GetEnd, Success, Fail, Progress, Grade1, Grade2, Grade3, Grade4, Grade5,
  Base, Open, Pang, Appear, Inter, Outer, Button1, Button2
};

}  // namespace Kavetor
