#pragma once
// TextMesh: a text drawn as a mesh in the scene rather than as a widget, and MeshRenderer, the
// renderer that draws an object's mesh. Both hold state only; nothing is drawn.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Font.h"

namespace engine::ui {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class TextAlignment { Left, Center, Right };

class TextMesh : public Component {
 public:
  std::u16string text;
  Font* font = nullptr;
  int fontSize = 0;  // 0: the font's own size
  float characterSize = 1;
  float lineSpacing = 1;
  TextAnchor anchor = TextAnchor::UpperLeft;
  TextAlignment alignment = TextAlignment::Left;
  Color color = Color::White();
};

class MeshRenderer : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
};

}  // namespace engine::ui
