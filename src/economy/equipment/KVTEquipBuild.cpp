/*
 * Assembles the scene pieces of the equipment popups in code: a button starts as a plain child
 * node and gains a hit area and a message component, while the tab helper searches a tree that is
 * already built.
 */
#include "economy/equipment/KVTEquipBuild.h"

#include <functional>

#include "engine/World.h"
#include "engine/ui/UI.h"
#include "shell/KVTButtonMessage.h"

namespace kvt::economy {

engine::SceneObject* Node(engine::SceneObject* parent, const std::string& name) {
  return parent->world().CreateObject(name, parent);
}

engine::SceneObject* MessageButton(engine::SceneObject* parent, engine::SceneObject* target, const std::string& name,
                                   const std::string& message, int parameter) {
  engine::SceneObject* o = Node(parent, name);
  o->AddComponent<engine::ui::HitBox>()->size = {100, 60, 0};
  auto* b = o->AddComponent<Kavetor::KVTButtonMessage>();
  b->target = target;
  b->functionName = message;
  b->parameter = parameter;
  b->m_fCooldown = 0;
  return o;
}

void FirstTabOn(engine::SceneObject* root, int group) {
  // Held in a std::function so that it can call itself; the walk starts with root and goes on
  // below every match.
  std::function<void(engine::SceneObject*)> visit = [&](engine::SceneObject* o) {
    if (o->name() == "btnTab1")
      if (auto* t = o->GetComponent<engine::ui::ToggleSwitch>(); t && t->group == group) t->Set(true, false);
    for (size_t i = 0; i < o->ChildCount(); ++i) visit(o->Child(i));
  };
  visit(root);
}

}  // namespace kvt::economy
