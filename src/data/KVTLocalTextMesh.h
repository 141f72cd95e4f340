#pragma once
// KVTLocalTextMesh: holds the text mesh on its object and that mesh's renderer, taken when it is
// created. It has no language behaviour and does not register with the data manager.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/TextMesh.h"

class KVTLocalTextMesh : public engine::Component {
 public:
  engine::Ref<engine::ui::TextMesh> mesh;
  engine::Ref<engine::ui::MeshRenderer> render;

  void OnCreate() override;
};
