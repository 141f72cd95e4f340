#pragma once
// Scene pieces the equipment popups share: plain nodes, buttons that send a named call with a
// number to a target, and switching on the first tab of a toggle group under a node.
#include <string>

#include "engine/SceneObject.h"

namespace kvt::economy {

engine::SceneObject* Node(engine::SceneObject* parent, const std::string& name);
engine::SceneObject* MessageButton(engine::SceneObject* parent, engine::SceneObject* target, const std::string& name,
                                   const std::string& message, int parameter = 0);
// Every toggle named "btnTab1" below `root` in `group` switched on (the others of the group off).
void FirstTabOn(engine::SceneObject* root, int group);

}  // namespace kvt::economy
