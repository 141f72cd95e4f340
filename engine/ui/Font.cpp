/*
 * Keeps one font per name and measures characters by fixed rules. Get and Create share a registry
 * that fills on first use; GetGlyphInfo and Advance both rely on HasCharacter, so they agree on
 * which characters have a glyph.
 */
#include "engine/ui/Font.h"

#include <unordered_map>

namespace engine::ui {

namespace {

std::unordered_map<std::string, std::unique_ptr<Font>>& Registry() {
  static std::unordered_map<std::string, std::unique_ptr<Font>> fonts;
  return fonts;
}

bool IsWide(char16_t c) {
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6);
}

}  // namespace

Font* Font::Get(const std::string& name) {
  auto& reg = Registry();
  auto it = reg.find(name);
  if (it != reg.end()) return it->second.get();
  auto font = std::make_unique<Font>(name);
  // The map owns the font through a unique_ptr, so this pointer stays valid when the map rehashes.
  Font* raw = font.get();
  reg.emplace(name, std::move(font));
  return raw;
}

Font* Font::Create(const std::string& name, std::vector<std::string> names) {
  Font* f = Get(name);
  f->fontNames = std::move(names);
  return f;
}

Font* Font::Default() { return Get("Default"); }

void Font::RequestGlyphs(std::u16string_view, int, FontStyle) { ++requests_; }

bool Font::HasCharacter(char16_t c) const {
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
  // Each char16_t is judged alone, so either half of a surrogate pair has no glyph and advances 0.
  if (c >= 0xD800 && c <= 0xDFFF) return false;
  return c != 0xFFFE && c != 0xFFFF;
}

// At size 20, 'A' advances 10, a Hangul syllable 20 and an accented Latin letter 12.
float Font::Advance(char16_t c, int size) const {
  if (!HasCharacter(c)) return 0;
  if (c <= 0x7E) return size * 0.5f;
  if (IsWide(c)) return size * 1.0f;
  return size * 0.6f;
}

bool Font::GetGlyphInfo(char16_t c, GlyphInfo& info, int size, FontStyle style) const {
  if (!HasCharacter(c)) return false;
  info.index = c;
  info.size = size;
  info.style = style;
  info.advance = Advance(c, size);
  return true;
}

}  // namespace engine::ui
