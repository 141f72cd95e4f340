#pragma once
// TextLayout: the toolkit's current text-layout settings and the text functions that use them.
// A label fills the settings (TextLabel::UpdateTextSettings) right before it measures or wraps;
// code that measures text itself (fit offsets, right-to-left re-wrapping) reads the settings
// as the label last left them. Like the real toolkit's, the settings are global and shared.
//
// Markup (when `encoding` is on): "[RRGGBB]" or "[RRGGBBAA]" (hexadecimal) starts a colour
// run, "[-]" ends the innermost one. Markup takes no width when measuring. Anything else in
// brackets is plain text.
//
// Index:  settings · markup · measuring · wrapping
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Font.h"

namespace engine::ui {

class TextLayout {
 public:
  // ---- settings (as the last prepared label set them) ----
  static inline Font* font = nullptr;        // null: Font::Default()
  static inline int fontSize = 16;           // the label's size
  static inline int finalSize = 16;          // size after shrinking
  static inline float lineWidth = 0;         // the label's line width (0: no wrapping)
  static inline float finalLineWidth = 0;    // the width text is wrapped to
  static inline float lineHeight = 0;        // the label's height limit (0: none)
  static inline FontStyle fontStyle = FontStyle::Normal;
  static inline float spacingX = 0;          // added after each glyph
  static inline float spacingY = 0;          // added between lines
  static inline int maxLines = 0;            // 0: no limit
  static inline bool encoding = true;        // colour markup is parsed
  static void Reset();                       // back to the values above

  // ---- markup ----
  // Length of the markup symbol that starts at text[pos] ("[-]", "[RRGGBB]", "[RRGGBBAA]"), 0
  // when none starts there. `color` receives a colour symbol's colour.
  static size_t MarkupLengthAt(std::u16string_view text, size_t pos, Color* color = nullptr);
  static std::u16string StripMarkup(std::u16string_view text);   // the text without markup
  struct Run {
    std::u16string text;
    Color color;
  };
  // The text cut into runs of one colour: text outside markup has `baseColor`; a colour
  // symbol's alpha is 1 unless it gives one. Empty runs are dropped.
  static std::vector<Run> ParseRuns(std::u16string_view text, Color baseColor);

  // ---- measuring (font, finalSize, fontStyle, spacing, encoding) ----
  static float GetGlyphWidth(char16_t ch);                 // advance + spacingX; 0 without a glyph
  static float LineWidthOf(std::u16string_view line);      // one line, markup skipped
  // Width of the widest line and the height of all lines ("\n" separates lines).
  static Vector2 MeasureShownSize(std::u16string_view text);

  // ---- wrapping (also finalLineWidth, lineHeight, maxLines) ----
  // Breaks text into lines no wider than finalLineWidth, at spaces when it can (the space at
  // a break is dropped), inside a word when the word alone is too wide. Existing line feeds
  // are kept. Stops at maxLines lines or when the next line would pass lineHeight; returns
  // false when text was cut off. Markup is copied and takes no width; finalLineWidth 0 means
  // no limit.
  static bool WrapText(std::u16string_view text, std::u16string& out);
};

}  // namespace engine::ui
