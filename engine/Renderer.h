#pragma once
// Renderer: draws its object with one material (state only). The material may be replaced by a
// copy of its own, as a dressed model's parts are.
#include <memory>

#include "engine/Component.h"
#include "engine/Material.h"

namespace engine {

class Renderer : public Component {
 public:
  std::shared_ptr<Material> material = std::make_shared<Material>();
};

// A camera's on/off switch and the direction it looks in are its object's; this marks the object
// that turns a name card towards a camera.
class Billboard : public Component {
 public:
  Vector3 target{};  // the world point the card faces
};

}  // namespace engine
