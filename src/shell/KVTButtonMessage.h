#pragma once
// Kavetor::KVTButtonMessage: the message button of list rows and popups. On its trigger event
// it sends functionName with parameter by name to its target (and the target's shown
// descendants with includeChildren), then cools down for m_fCooldown seconds, during which
// further triggers send nothing. A receiver that hides the button stops the cool-down before
// it starts; showing the button again makes it ready at once.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace Kavetor {

class KVTButtonMessage : public engine::Component {
 public:
  enum class Trigger { OnClick = 0, OnMouseOver = 1, OnMouseOut = 2, OnPress = 3, OnRelease = 4, OnDoubleClick = 5 };

  engine::Ref<engine::SceneObject> target;  // none: the own object (filled in at the first send)
  std::string functionName;                // empty: nothing is sent
  int parameter = 0;
  Trigger trigger = Trigger::OnClick;
  bool includeChildren = false;
  float m_fCooldown = 1.0f;
  bool m_bCooldown = false;
  bool mStarted = false;
  bool mHighlighted = false;

  KVTButtonMessage();

  void Start() override { mStarted = true; }
  void OnShow() override;

 private:
  void OnClick();
  void OnDoubleClick();
  void OnPress(bool isPressed);
  void OnHover(bool isOver);
  void Send();
  engine::Routine SendDelayed();
  engine::Routine CoolDown();
};

}  // namespace Kavetor
