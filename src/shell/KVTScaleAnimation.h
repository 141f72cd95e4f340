#pragma once
// KVTScaleAnimation: the scale-in of a popup: a scale tween towards scaleTo over `duration`,
// shaped by the curve (an overshoot to 1.2 at 70 % that settles at 1). Closed: scale 0.
// KVTScaleAnimaiton_Close: a close button's click closes `anim`.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/KeyframeCurve.h"
#include "shell/KVTPopupAnimation.h"

class KVTScaleAnimation : public KVTPopupAnimation {
 public:
  engine::Vector3 scaleTo = engine::Vector3::One();
  engine::ui::KeyframeCurve animationCurve{{{0.0f, 0.0f, 0.0f, 1.0f}, {0.7f, 1.2f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}}};

  void open() override;
  void setDisable() override;
};

class KVTScaleAnimaiton_Close : public engine::Component {
 public:
  engine::Ref<KVTScaleAnimation> anim;

  KVTScaleAnimaiton_Close() { Handle("OnClick", &KVTScaleAnimaiton_Close::OnClick); }
  void OnClick() {
    if (KVTScaleAnimation* a = anim.Get()) a->setDisable();
  }
};
