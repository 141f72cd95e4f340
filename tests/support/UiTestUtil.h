#pragma once
// Small helpers for UI tests: touchable objects and a component that records the pointer
// events it receives by name.
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/ui/HitBox.h"
#include "engine/ui/InputRouter.h"

namespace kvt::test {

// Records "press:1", "press:0", "click", "double", "hover:1", "drag:x,y" in arrival order,
// each with the frame number when `withFrame` is set ("click@3").
class UiEventRecorder : public engine::Component {
 public:
  explicit UiEventRecorder(std::vector<std::string>* out, bool withFrame = false) : out_(out), withFrame_(withFrame) {
    Handle("OnPress", &UiEventRecorder::OnPress);
    Handle("OnClick", &UiEventRecorder::OnClick);
    Handle("OnDoubleClick", &UiEventRecorder::OnDoubleClick);
    Handle("OnHover", &UiEventRecorder::OnHover);
    Handle("OnDrag", &UiEventRecorder::OnDrag);
  }

 private:
  void Note(std::string s) {
    if (withFrame_) s += "@" + std::to_string(world().time().frameCount);
    out_->push_back(std::move(s));
  }
  void OnPress(bool down) { Note(down ? "press:1" : "press:0"); }
  void OnClick() { Note("click"); }
  void OnDoubleClick() { Note("double"); }
  void OnHover(bool over) { Note(over ? "hover:1" : "hover:0"); }
  void OnDrag(engine::Vector2 d) { Note("drag:" + std::to_string(static_cast<int>(d.x)) + "," + std::to_string(static_cast<int>(d.y))); }

  std::vector<std::string>* out_;
  bool withFrame_;
};

// An object with a HitBox, under parent (a root when null).
inline engine::SceneObject* MakeTouchable(engine::World& w, const std::string& name, engine::SceneObject* parent = nullptr) {
  engine::SceneObject* o = w.CreateObject(name, parent);
  o->AddComponent<engine::ui::HitBox>();
  return o;
}

}  // namespace kvt::test
