/*
 * Prepares the shared TextLayout settings from the label, then lets TextLayout wrap and measure.
 * UpdateTextSettings has to run before measuring, because the settings are static and the last
 * label to fill them wins. strippedText and coloredRuns skip it, as they need no metrics.
 */
#include "engine/ui/TextLabel.h"

#include <cmath>

namespace engine::ui {

void TextLabel::UpdateTextSettings() const {
  TextLayout::font = font();
  TextLayout::fontSize = fontSize;
  TextLayout::finalSize = fontSize;
  TextLayout::fontStyle = fontStyle;
  TextLayout::spacingX = static_cast<float>(spacingX);
  TextLayout::spacingY = static_cast<float>(spacingY);
  TextLayout::encoding = parseMarkup;
  TextLayout::maxLines = multiLine ? maxLineCount : 1;
  // Zero switches wrapping off in WrapText.
  TextLayout::lineWidth = overflowMode == Overflow::ResizeFreely ? 0.0f : static_cast<float>(width);
  TextLayout::finalLineWidth = TextLayout::lineWidth;
  bool limitHeight = overflowMode == Overflow::ShrinkContent || overflowMode == Overflow::ClampContent;
  TextLayout::lineHeight = limitHeight ? static_cast<float>(height) : 0.0f;
  if (overflowMode != Overflow::ShrinkContent) return;
  // Shrink one size at a time until the text fits the width and the height.
  std::u16string scratch;
  // A size fits when WrapText returns true; finalSize then stays at that size for the callers.
  for (int size = fontSize; size > 1; --size) {
    TextLayout::finalSize = size;
    if (TextLayout::WrapText(text, scratch)) return;
  }
  // Size 1 is taken without a test, so the text may still be cut.
  TextLayout::finalSize = fontSize > 0 ? 1 : fontSize;
}

std::u16string TextLabel::shownText() const {
  UpdateTextSettings();
  std::u16string out;
  TextLayout::WrapText(text, out);
  return out;
}

Vector2 TextLabel::shownSize() const {
  std::u16string shown = shownText();      // leaves the settings prepared
  return TextLayout::MeasureShownSize(shown);
}

int TextLabel::finalFontSize() const {
  UpdateTextSettings();
  return TextLayout::finalSize;
}

std::u16string TextLabel::strippedText() const { return TextLayout::StripMarkup(text); }

std::vector<TextLayout::Run> TextLabel::coloredRuns() const {
  if (!parseMarkup) return {{text, color}};
  return TextLayout::ParseRuns(text, color);
}

void TextLabel::FitToText() {
  Vector2 s = shownSize();
  // Rounded up, since a width cut to whole pixels would be narrower than the text: 50.2 becomes
  // 51.
  if (overflowMode == Overflow::ResizeFreely) width = static_cast<int>(std::ceil(s.x));
  if (overflowMode == Overflow::ResizeFreely || overflowMode == Overflow::ResizeHeight)
    height = static_cast<int>(std::ceil(s.y));
}

}  // namespace engine::ui
