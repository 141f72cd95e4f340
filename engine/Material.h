#pragma once
// Material: the headless stand-in for a renderer material: a name (the shader and textures it
// stands for) and a main colour. Copies are plain values; a tinted copy of a base material is
// made with Copy and then given its own colour.
#include <memory>
#include <string>

#include "engine/Math.h"

namespace engine {

class Material {
 public:
  Material() = default;
  explicit Material(std::string materialName, Color mainColor = Color::White())
      : name(std::move(materialName)), color(mainColor) {}

  std::string name;
  Color color = Color::White();

  std::unique_ptr<Material> Copy() const { return std::make_unique<Material>(*this); }
};

}  // namespace engine
