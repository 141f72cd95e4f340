#pragma once
// KVTScaleAnimation: the scale-in of a popup. Shown (or `open`): a scale tween towards scaleTo
// over `duration` after `startDelay`, shaped by the curve (an overshoot to 1.2 at 70 % that
// settles at 1). Created, hidden or `close`: scale 0, and hidden when constrolActive.
// KVTScaleAnimaiton_Close: a close button's click closes `anim`.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/AnimationCurve.h"

class KVTScaleAnimation : public engine::Component {
 public:
  bool constrolActive = false;  // also hide the object when closing
  float duration = 0.2f;
  float startDelay = 0.2f;
  engine::Vector3 scaleTo = engine::Vector3::One();
  engine::ui::AnimationCurve animationCurve{{{0.0f, 0.0f, 0.0f, 1.0f}, {0.7f, 1.2f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}}};

  void open();
  void close() { setDisable(); }
  void setDisable();

  void OnCreate() override { setDisable(); }
  void OnShow() override { open(); }
  void OnHide() override { setDisable(); }
};

class KVTScaleAnimaiton_Close : public engine::Component {
 public:
  engine::Ref<KVTScaleAnimation> anim;

  KVTScaleAnimaiton_Close() { Handle("OnClick", &KVTScaleAnimaiton_Close::OnClick); }
  void OnClick() {
    if (KVTScaleAnimation* a = anim.Get()) a->setDisable();
  }
};
