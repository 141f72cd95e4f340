#pragma once
// ClickRelay: on a pointer event of its object, sends an operation name (no argument) to
// a target object (its own object when none), optionally to the target's shown descendants
// too. No receiver is required. Acts only while the component is enabled.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine::ui {

class ClickRelay : public Component {
 public:
  enum class Trigger { OnClick, OnMouseOver, OnMouseOut, OnPress, OnRelease, OnDoubleClick };

  ClickRelay();

  Ref<SceneObject> target;       // none: the own object
  std::string functionName;      // empty: nothing is sent
  Trigger trigger = Trigger::OnClick;
  bool includeChildren = false;

  void Send();  // sends now, as the trigger would

 private:
  void OnClick();
  void OnDoubleClick();
  void OnPress(bool pressed);
  void OnHover(bool over);
};

}  // namespace engine::ui
