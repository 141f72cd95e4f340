#pragma once
// Plays an interface sound on a pointer event of its object, or each time the object is
// shown; only while the component is enabled.
#include "engine/Component.h"
#include "shell/eKVTAudioClip.h"

namespace Kavetor {

class KVTPlaySound : public engine::Component {
 public:
  enum class Trigger { OnClick = 0, OnMouseOver = 1, OnMouseOut = 2, OnPress = 3, OnRelease = 4, OnShow = 5 };

  eKVTAudioClip audioClip = eKVTAudioClip::Base;
  Trigger trigger = Trigger::OnClick;

  KVTPlaySound();
  void OnShow() override;

 private:
  void OnClick();
  void OnHover(bool over);
  void OnPress(bool pressed);
  void Play(Trigger on);
};

}  // namespace Kavetor
