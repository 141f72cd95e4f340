#pragma once
// Font: the stand-in for a TrueType font. It renders nothing; it reports glyph advances from
// fixed metrics so that text can be measured the same way on every machine.
//
// Metrics (advance of one glyph at font size s, in pixels):
//   - no glyph: control characters (below U+0020, U+007F to U+009F), lone surrogates, U+FFFE
//     and U+FFFF; the line feed is handled by the layout, not the font
//   - s x 0.5   ASCII printable (U+0020 to U+007E), the space included
//   - s x 1.0   wide scripts: Hangul Jamo (U+1100-U+11FF), CJK symbols, kana, Hangul
//               compatibility Jamo and CJK ideographs (U+2E80-U+9FFF), Hangul syllables
//               (U+AC00-U+D7AF), CJK compatibility (U+F900-U+FAFF), full-width forms
//               (U+FF00-U+FF60, U+FFE0-U+FFE6)
//   - s x 0.6   every other character with a glyph (Latin-1, Arabic, symbols, ...)
// Style does not change the advance. The line height is s.
//
// Fonts live for the whole process: Get returns a stable pointer, so labels may keep it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

struct GlyphInfo {
  char16_t index = 0;
  int size = 0;
  FontStyle style = FontStyle::Normal;
  float advance = 0;  // pixels
};

class Font {
 public:
  // The font of that name, created on first use with fontNames = {name}.
  static Font* Get(const std::string& name);
  // The font of that name with these OS font names (the names a TrueType font falls back
  // through); an existing font keeps its pointer and takes the new names.
  static Font* Create(const std::string& name, std::vector<std::string> fontNames);
  static Font* Default();  // "Default"

  const std::string& name() const { return name_; }
  std::vector<std::string> fontNames;  // = {name}

  // Asks the font to render the glyphs of `text` at that size and style. Measuring works
  // without it; the requests are counted for inspection.
  void RequestGlyphs(std::u16string_view text, int size, FontStyle style = FontStyle::Normal);
  int requestCount() const { return requests_; }

  bool HasCharacter(char16_t ch) const;
  // False (info untouched) when the font has no glyph for ch.
  bool GetGlyphInfo(char16_t ch, GlyphInfo& info, int size, FontStyle style = FontStyle::Normal) const;
  float Advance(char16_t ch, int size) const;  // 0 without a glyph

  explicit Font(std::string name) : fontNames{name}, name_(std::move(name)) {}

 private:
  std::string name_;
  int requests_ = 0;
};

}  // namespace engine::ui
