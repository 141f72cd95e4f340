#pragma once
// KVTCtrlUniform: the 2D preview of one uniform set: four sprites (shirt, shorts, shoes,
// gloves), each showing its part's sprite in the part's uniform colour.
#include <array>
#include <string>

#include "engine/Ref.h"
#include "engine/ui/SheetImage.h"
#include "shell/KVTCtrl.h"

class KVTCtrlUniform : public KVTCtrl {
 public:
  std::array<engine::Ref<engine::ui::SheetImage>, 4> m_sprPart;  // in eUniformPart order

  // Shows the set; a missing set leaves the preview as it was, a part numbered below 1 hides
  // that part's sprite.
  void SetUniform(int iUniformSet);

  // A preview named `name` under `parent`, with the sprites "sprUpper", "sprLower",
  // "sprShoes" and "sprGloves".
  static KVTCtrlUniform* Build(engine::SceneObject* parent, const std::string& name);
};
