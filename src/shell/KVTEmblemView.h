#pragma once
// KVTEmblemView: a club emblem as the shell's plates show it; the club subsystem's emblem
// control is one, and registers its builder with the scene registry.
class KVTEmblemView {
 public:
  virtual void SetEmblem(int iEmblemParam) = 0;  // the four layers of an emblem value

 protected:
  ~KVTEmblemView() = default;
};
