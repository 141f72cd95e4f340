#pragma once
// TextureImage: a widget that shows a whole texture (a downloaded emblem, a picture), named by
// the texture it shows.
#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

struct UVRect {
  float x = 0, y = 0, width = 1, height = 1;
  friend bool operator==(const UVRect&, const UVRect&) = default;
};

class TextureImage : public Widget {
 public:
  std::string textureName;  // texture name or address; empty: nothing shown
  int textureWidth = 0;     // pixel size of the texture, 0 when unknown
  int textureHeight = 0;
  UVRect uvRect;
};

}  // namespace engine::ui
