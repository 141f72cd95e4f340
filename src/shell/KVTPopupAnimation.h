#pragma once
// KVTPopupAnimation: the two states of a popup's opening animation. Shown (or `open`): the
// opening tween runs towards full after `startDelay`. Created, hidden or `close`: the closed
// state (setDisable), and the object hidden when constrolActive.
#include "engine/Component.h"

class KVTPopupAnimation : public engine::Component {
 public:
  bool constrolActive = false;  // also hide the object when closing
  float duration = 0.2f;
  float startDelay = 0.2f;

  virtual void open() = 0;
  virtual void setDisable() = 0;
  void close() { setDisable(); }

  void OnCreate() override { setDisable(); }
  void OnShow() override { open(); }
  void OnHide() override { setDisable(); }
};
