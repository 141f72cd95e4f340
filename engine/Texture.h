#pragma once
// Texture: a decoded picture held in memory (8-bit RGBA rows, top row first), named after where
// it came from. Pictures arrive as PNG bytes (downloads, files) and are decoded with libpng.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes
};

// Decodes PNG bytes. The header is read first: a picture wider than maxWidth or higher than
// maxHeight is refused before its pixels are decoded. None (with the reason in `error` when
// given) for bytes that are not a whole PNG picture.
std::optional<Texture> DecodePng(std::string_view bytes, int maxWidth, int maxHeight, std::string* error = nullptr);

}  // namespace engine
