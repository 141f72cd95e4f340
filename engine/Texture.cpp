/*
 * Decodes PNG bytes in two libpng steps, reading the header and then the pixels, with the size
 * check between them so that a refused picture costs no pixel buffer. The texture's name is left
 * empty.
 */
#include "engine/Texture.h"

#include <png.h>

namespace engine {

std::optional<Texture> DecodePng(std::string_view bytes, int maxWidth, int maxHeight, std::string* error) {
  auto fail = [&](std::string reason) -> std::optional<Texture> {
    if (error) *error = std::move(reason);
    return std::nullopt;
  };
  if (bytes.empty()) return fail("no bytes");
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    std::string reason = image.message;
    png_image_free(&image);
    return fail("not a PNG picture: " + reason);
  }
  if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(maxWidth) ||
      image.height > static_cast<png_uint_32>(maxHeight)) {
    std::string reason = "picture of " + std::to_string(image.width) + "x" + std::to_string(image.height) + " refused";
    png_image_free(&image);
    return fail(std::move(reason));
  }
  // Set before PNG_IMAGE_SIZE, which depends on it: at four bytes per pixel, 100x50 needs 20000
  // bytes.
  image.format = PNG_FORMAT_RGBA;
  Texture tex;
  tex.width = static_cast<int>(image.width);
  tex.height = static_cast<int>(image.height);
  tex.rgba.resize(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means tightly packed rows. On success libpng releases its own state, so only
  // the failure paths free it.
  if (!png_image_finish_read(&image, nullptr, tex.rgba.data(), 0, nullptr)) {
    std::string reason = image.message;
    png_image_free(&image);
    return fail("broken PNG picture: " + reason);
  }
  return tex;
}

}  // namespace engine
