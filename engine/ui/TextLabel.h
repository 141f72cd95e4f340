#pragma once
// TextLabel: a text widget. The text may carry colour markup ("[RRGGBB]...[-]"); measuring and
// wrapping skip it. The label's width is its line width; how a text that does not fit is
// treated depends on the overflow method.
//
// Measuring always goes through the toolkit's shared text settings (TextLayout): UpdateTextSettings
// fills them from this label, and shownText/shownSize call it themselves.
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

enum class Overflow {
  ShrinkContent,  // wrap to the width; shrink the font until the text fits the height
  ClampContent,   // wrap to the width; lines past the height are cut off
  ResizeFreely,   // no wrapping; the widget takes the text's size
  ResizeHeight,   // wrap to the width; the widget takes the text's height
};

class TextLabel : public Widget {
 public:
  std::u16string text;               // with markup
  Font* customFont = nullptr;        // null: Font::Default()
  int fontSize = 16;
  FontStyle fontStyle = FontStyle::Normal;
  Overflow overflowMode = Overflow::ShrinkContent;
  int maxLineCount = 0;              // 0: no limit
  int spacingX = 0;
  int spacingY = 0;
  bool parseMarkup = true;           // parse colour markup
  bool multiLine = true;             // false: one line only

  Font* font() const { return customFont ? customFont : Font::Default(); }

  // Fills the shared text settings from this label (font, size, style, spacing, line width =
  // width unless ResizeFreely, height limit for Shrink/Clamp). finalSize is the size the text
  // is shown at after shrinking.
  void UpdateTextSettings() const;

  // The text as shown: wrapped to the line width (markup kept), cut per the overflow method.
  std::u16string shownText() const;
  // Width and height of shownText in pixels.
  Vector2 shownSize() const;
  int finalFontSize() const;                 // fontSize, or less after shrinking
  std::u16string strippedText() const;       // text without markup
  std::vector<TextLayout::Run> coloredRuns() const;  // text in runs of one colour (base: color)

  // Resizes the widget to the printed size (ResizeFreely; ResizeHeight: the height only).
  void FitToText();
};

}  // namespace engine::ui
